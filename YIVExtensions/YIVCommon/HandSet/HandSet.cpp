/*
 * Moves a key-driven focus between a screen's buttons and clicks the focused one. No pointer to
 * the focused button is kept: it is found by walking the registry for the record marked hovered,
 * so that flag and the visible pulse must change together. A key step starts in SetHighLightOn,
 * which follows tab numbers from record to record and hands the button it finds to the two-button
 * SetHoverOn. The single-button SetHoverOn and RemoveHover change the visual and leave the flag to
 * their callers.
 */
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"

#include <cstddef>
#include <cstring>

#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Log.h"
#include "platform/widgets/ControlButton.h"
#include "platform/widgets/ControlEvent.h"

using platform::ControlButton;
using platform::Dictionary;

// Clear the focus with ResetHover before turning this off: once it is false, ResetHover and
// RemoveHover return early and a running pulse goes on.
bool HandSet::mEnabled = false;

namespace {

constexpr const char* kLogTag = "HandSet";
constexpr float kPulseStep = 0.2f;

// Null for a null button and for one whose user object is missing or of another class; findButton
// passes over such buttons.
TabIndex* recordOf(ControlButton* button) {
    return button ? dynamic_cast<TabIndex*>(button->getUserObject()) : nullptr;
}

// The first button of the registry, in its order, that `matches`.
template <class Match>
ControlButton* findButton(Dictionary* registry, Match matches) {
    if (!registry) return nullptr;
    for (const Dictionary::Entry& entry : registry->entries()) {
        auto* button = dynamic_cast<ControlButton*>(entry.object.get());
        if (TabIndex* record = recordOf(button); record && matches(*record)) return button;
    }
    return nullptr;
}

bool usable(const ControlButton& button) { return button.isVisible() && button.isEnabled(); }

}  // namespace

void HandSet::SetHoverOn(ControlButton* button) {
    if (!mEnabled || !button) return;
    button->setHighlighted(true);
    // Never two pulses at once: they would fight over the scale.
    button->stopActionByTag(kHoverActionTag);
    auto* pulse = platform::RepeatForever::create(platform::Sequence::create(
        platform::ScaleTo::create(kPulseStep, 1.1f), platform::ScaleTo::create(kPulseStep, 0.9f)));
    pulse->setTag(kHoverActionTag);
    button->runAction(pulse);
}

void HandSet::RemoveHover(ControlButton* button) {
    if (!mEnabled || !button) return;
    button->setHighlighted(false);
    // The pulse may be stopped anywhere between 0.9 and 1.1, so the scale is set back to 1.
    button->setScale(1.0f);
    button->stopActionByTag(kHoverActionTag);
}

// A null `button`, or one without a record, takes the focus from `previous` and gives it to none.
// A `button` that is already hovered keeps its pulse without a restart.
void HandSet::SetHoverOn(ControlButton* button, ControlButton* previous) {
    if (!mEnabled || button == previous) return;
    if (TabIndex* record = recordOf(button); record && !record->IsHovered()) {
        SetHoverOn(button);
        record->SetHovered(true);
    }
    if (TabIndex* record = recordOf(previous)) {
        record->SetHovered(false);
        RemoveHover(previous);
    }
}

void HandSet::SetHoverOn(Dictionary* registry, const char* name) {
    if (!mEnabled) return;
    ResetHover(registry);
    if (!name) return;
    ControlButton* button = findButton(registry, [&](const TabIndex& record) {
        return record.GetName() && std::strcmp(record.GetName(), name) == 0;
    });
    if (!button) return;
    SetHoverOn(button);
    recordOf(button)->SetHovered(true);
}

void HandSet::ResetHover(Dictionary* registry) {
    if (!mEnabled) return;
    if (ControlButton* button = FindHoverObject(registry)) {
        recordOf(button)->SetHovered(false);
        RemoveHover(button);
    }
}

ControlButton* HandSet::FindHoverObject(Dictionary* registry) {
    if (!mEnabled) return nullptr;
    return findButton(registry, [](const TabIndex& record) { return record.IsHovered(); });
}

ControlButton* HandSet::FindObjectWithTab(Dictionary* registry, int id) {
    // 0 also matches a button that was given no number; SetHighLightOn ends its walk at 0 and so
    // does not ask for it.
    if (!mEnabled) return nullptr;
    return findButton(registry, [&](const TabIndex& record) { return record.GetId() == id; });
}

// With buttons 1, 2 and 3 chained by their kTabRight numbers and 2 hidden, a step right from 1
// looks up 2, reads 3 from its record and moves the focus to 3.
bool HandSet::SetHighLightOn(Dictionary* registry, TabType direction) {
    if (!mEnabled) return false;
    ControlButton* focused = FindHoverObject(registry);
    if (!focused) {
        platform::Log::debug(kLogTag, "Error unable to find a highlighted control widget");
        return false;
    }
    int next = recordOf(focused)->GetIndex(direction);
    // Each look-up finds one of the registry's buttons; once there have been more look-ups
    // than it holds entries, one was found twice: the chain runs in a ring of hidden or
    // disabled buttons and would never end.
    for (std::size_t lookups = 0; next != 0; ++lookups) {
        if (lookups > registry->count()) {
            platform::Log::debug(kLogTag, "Error tab index %d leads in a ring of unusable widgets",
                                 recordOf(focused)->GetIndex(direction));
            return true;
        }
        ControlButton* target = FindObjectWithTab(registry, next);
        if (!target) {
            platform::Log::debug(kLogTag, "Error unable to find a widget with tab index %d", next);
            return false;
        }
        if (usable(*target)) {
            SetHoverOn(target, focused);
            return true;
        }
        next = recordOf(target)->GetIndex(direction);
    }
    return true;
}

void HandSet::SetClickOnHoveredButton(Dictionary* registry) {
    if (!mEnabled) return;
    ControlButton* focused = FindHoverObject(registry);
    // Checked at the click as well, since a button can be hidden or disabled after it got the
    // focus.
    if (!focused || !usable(*focused)) {
        platform::Log::debug(kLogTag, "Error unable to find a highlighted control widget");
        return;
    }
    focused->sendActionsForControlEvents(platform::ControlEvent::TouchUpInside);
}
