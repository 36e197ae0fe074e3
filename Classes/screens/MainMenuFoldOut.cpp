// The main menu's fold-out group: the help, sound and difficulty buttons and the strip
// behind them fly out of the settings button and back into it.
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseBackIn.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "platform/widgets/ControlButton.h"
#include "screens/HomePosition.h"
#include "screens/MainMenuScene.h"

using platform::ControlButton;
using platform::Node;
using platform::Vec2;

namespace {

// Where the layout put a button; handset navigation records it.
Vec2 initialPosition(const ControlButton* button) {
    // Only a TabIndex in the user object counts; otherwise the current position is taken, which is
    // the layout's only while the button is at rest.
    if (const auto* record = dynamic_cast<const TabIndex*>(button->getUserObject()))
        return record->GetInitialButtonPosition();
    return button->getPosition();
}

platform::FiniteTimeAction* flyOut(float duration, Vec2 to) {
    // EaseBackOut runs slightly past the target and settles back on it.
    return platform::EaseBackOut::create(platform::MoveTo::create(duration, to));
}

platform::FiniteTimeAction* flyBack(float duration, Vec2 to) {
    // EaseBackIn draws back a little before setting off, the mirror of flyOut.
    return platform::EaseBackIn::create(platform::MoveTo::create(duration, to));
}

void settle(Node* node, bool visible, Vec2 position) {
    node->setVisible(visible);
    // Running moves are stopped before the position is set, or they would carry the node away from
    // it.
    node->stopAllActions();
    node->setPosition(position);
}

}  // namespace

// With a sender the group is animated out of or into it; a null sender puts everything in its end
// state at once.
void MainMenuScene::DisplayControlButtons(bool show, Node* sender) {
    if (!show && m_buttonStrip) hideStrip(sender);
    for (ControlButton* button : m_settingsButtons) moveButton(button, show, sender);
    if (show && m_buttonStrip) showStrip(sender);
}

void MainMenuScene::hideStrip(Node* sender) {
    if (!sender) {
        settle(m_buttonStrip, false, screens::HomePosition::of(m_buttonStrip));
        return;
    }
    // Half the button's width to the right of where the strip is now: from x 500, with a button 80
    // wide, to 540.
    const Vec2 to = m_buttonStrip->getPosition() + Vec2{sender->getContentSize().width / 2, 0};
    m_buttonStrip->runAction(platform::Sequence::create(
        flyBack(kStripBackTime, to),
        platform::CallFuncN::create(this, platform::handler<platform::NodeHandler>(&MainMenuScene::EndOfBaseAnimation))));
}

void MainMenuScene::showStrip(Node* sender) {
    const Vec2 home = screens::HomePosition::of(m_buttonStrip);
    if (!sender) {
        settle(m_buttonStrip, true, home);
        return;
    }
    // The opening starts from the same half-width offset, measured from home, so the strip slides
    // left into place.
    settle(m_buttonStrip, true, home + Vec2{sender->getContentSize().width / 2, 0});
    m_buttonStrip->runAction(
        platform::Sequence::create(flyOut(kFlyOutTime, home), platform::DelayTime::create(kFlyOutRest)));
}

void MainMenuScene::moveButton(ControlButton* button, bool show, Node* sender) {
    const Vec2 initial = initialPosition(button);
    if (!sender) {
        settle(button, show, initial);
        return;
    }
    if (show) {
        settle(button, true, sender->getPosition());
        button->runAction(
            platform::Sequence::create(flyOut(kFlyOutTime, initial), platform::DelayTime::create(kFlyOutRest)));
        return;
    }
    // Each button carries the same closing callback, and the first to finish hides the whole group
    // and stops the other moves.
    button->runAction(platform::Sequence::create(
        flyBack(kFlyOutTime, sender->getPosition()),
        platform::CallFuncN::create(this, platform::handler<platform::NodeHandler>(&MainMenuScene::EndOfSettingClicked))));
}

// Runs the hide again without a sender, which returns the buttons and the strip to their recorded
// positions, ready for the next opening.
void MainMenuScene::EndOfSettingClicked(Node*) { DisplayControlButtons(false, nullptr); }

void MainMenuScene::EndOfBaseAnimation(Node* strip) { strip->setVisible(false); }
