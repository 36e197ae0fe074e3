/*
 * Holds the button slide, the one-shot disabling and the restart shared by the pop-ups, with
 * restartRun built on disableButton.
 */
#include "screens/PopUpButtons.h"

#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "platform/widgets/ControlButton.h"

namespace screens {
namespace {

constexpr float kSlideRestSeconds = 0.1f;

}  // namespace

void slideButtonIn(platform::ControlButton* button, float startX, float duration) {
    // The tab record wins over the present position, which may be a point midway through an
    // earlier slide. Only x is displaced: with a target of (200, 300) and startX -120, the button
    // runs from (-120, 300) to (200, 300).
    platform::Vec2 target = button->getPosition();
    if (auto* record = dynamic_cast<TabIndex*>(button->getUserObject())) target = record->GetInitialButtonPosition();
    button->setPosition(startX, target.y);
    button->runAction(platform::Sequence::create(platform::EaseBackOut::create(platform::MoveTo::create(duration, target)),
                                                 platform::DelayTime::create(kSlideRestSeconds)));
}

void disableButton(platform::Ref* sender) {
    if (auto* button = dynamic_cast<platform::ControlButton*>(sender)) button->setEnabled(false);
}

void restartRun(platform::Ref* sender) {
    disableButton(sender);
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->RemoveCurrentPopUp(sender);
    // The run is set up again on the existing world object, after the pop-up has been removed.
    if (CZukdax::mZukDaxGame) CZukdax::mZukDaxGame->InitZukdax();
}

}  // namespace screens
