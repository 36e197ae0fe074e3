/*
 * A button built from a title and one background per state, which follows a single finger and
 * reports to registered targets. Changes of looks end in relayout, and changes of state in
 * showCurrentBackground, which picks the sprite to show. touchBegan starts tracking, and the later
 * touch methods send events only while it lasts, apart from a cancel that finds the button still
 * highlighted. Flags are updated before events are sent, because a handler may change the button
 * or let go of it.
 */
#include "platform/widgets/ControlButton.h"

#include <algorithm>

#include "platform/scene/Touch.h"
#include "platform/widgets/ShownOnScreen.h"

namespace platform {

ControlButton* ControlButton::create(Node* title, NinePatchSprite* background) {
    auto* button = autoreleased(new ControlButton());
    if (background) button->setBackground(background, State::Normal);
    if (title) button->setTitle(title);
    return button;
}

ControlButton::ControlButton() {
    setContentSize(Size{});
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// --- looks ---

void ControlButton::setBackground(NinePatchSprite* sprite, State state) {
    Background& slot = mBackgrounds[static_cast<std::size_t>(state)];
    RefPtr<NinePatchSprite> old = slot.sprite;
    // Marks the state as set even when the sprite is null: such a state shows no background, while
    // one never set falls back to the normal one.
    slot.given = true;
    slot.sprite = sprite;
    bool oldStillUsed =
        std::any_of(mBackgrounds.begin(), mBackgrounds.end(), [&](const Background& b) { return b.sprite == old; });
    // One sprite may serve several states, so it leaves the tree only when no slot uses it. This
    // also covers setting the same sprite again.
    if (old && !oldStillUsed) removeChild(old.get(), true);
    if (sprite && sprite->getParent() != this) addChild(sprite, -1);
    relayout();
}

void ControlButton::setBackgroundFrame(SpriteFrame* frame, State state) {
    setBackground(frame ? NinePatchSprite::createWithSpriteFrame(frame) : nullptr, state);
}

NinePatchSprite* ControlButton::backgroundFor(State state) const {
    const Background& slot = mBackgrounds[static_cast<std::size_t>(state)];
    return slot.given ? slot.sprite.get() : mBackgrounds[static_cast<std::size_t>(State::Normal)].sprite.get();
}

ControlButton::State ControlButton::getState() const {
    // The order is the precedence: a selected button shows Highlighted while pressed and Selected
    // again after release.
    if (!mEnabled) return State::Disabled;
    if (mHighlighted) return State::Highlighted;
    if (mSelected) return State::Selected;
    return State::Normal;
}

void ControlButton::setTitle(Node* title) {
    if (title == mTitle.get()) return;
    if (mTitle) removeChild(mTitle.get(), true);
    mTitle = title;
    if (title) {
        // relayout places the title at the button's centre, which centres it only with this
        // anchor.
        title->setAnchorPoint(Vec2{0.5f, 0.5f});
        addChild(title, 1);
    }
    relayout();
}

void ControlButton::setAdjustsBackgroundToTitle(bool adjust) {
    mAdjustBackground = adjust;
    relayout();
}

void ControlButton::setPreferredSize(Size size) {
    mPreferredSize = size;
    relayout();
}

void ControlButton::relayout() {
    // Both sides must be positive to count; a preferred size of 120 x 0 is ignored.
    bool preferred = mPreferredSize.width > 0 && mPreferredSize.height > 0;
    Size size;
    if (mAdjustBackground && mTitle) {
        // The bounding box includes the title's scale, which its content size would not.
        Size title = mTitle->boundingBox().size;
        // The larger of title plus margins and preferred size wins, side by side: if the margin
        // were 10, a title 80 wide would ask for 100, and a preferred width of 120 would still
        // prevail.
        size = {std::max(title.width + 2 * kTitleMarginX, preferred ? mPreferredSize.width : 0),
                std::max(title.height + 2 * kTitleMarginY, preferred ? mPreferredSize.height : 0)};
    } else if (preferred) {
        size = mPreferredSize;
    } else if (NinePatchSprite* normal = backgroundFor(State::Normal)) {
        size = normal->getContentSize();
    } else {
        // Without a normal background, the first other one with a nonzero size decides, and
        // failing that the title.
        for (const Background& b : mBackgrounds)
            if (b.sprite && size == Size{}) size = b.sprite->getContentSize();
        if (size == Size{} && mTitle) size = mTitle->boundingBox().size;
    }

    Vec2 centre{size.width / 2, size.height / 2};
    for (const Background& b : mBackgrounds) {
        if (!b.sprite) continue;
        b.sprite->setContentSize(size);
        b.sprite->setPosition(centre);
    }
    if (mTitle) mTitle->setPosition(centre);
    setContentSize(size);
    // Sprites may have been added or replaced since the last choice, so visibility is settled
    // again.
    showCurrentBackground();
}

void ControlButton::showCurrentBackground() {
    NinePatchSprite* current = backgroundFor(getState());
    // Compared by sprite, not by state, so a sprite shared between states stays visible; with no
    // current sprite they are all hidden.
    for (const Background& b : mBackgrounds)
        if (b.sprite) b.sprite->setVisible(b.sprite.get() == current);
}

// --- state ---

void ControlButton::setEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) {
        // A touch in progress ends here: it sends nothing more.
        mHighlighted = false;
        mTracking = false;
    }
    showCurrentBackground();
}

void ControlButton::setHighlighted(bool highlighted) {
    mHighlighted = highlighted;
    showCurrentBackground();
}

void ControlButton::setSelected(bool selected) {
    mSelected = selected;
    showCurrentBackground();
}

// --- target-action ---

void ControlButton::addTarget(Ref* target, ControlHandler action, unsigned int events) {
    for (Registration& r : mRegistrations) {
        if (r.target == target && r.action == action) {
            // The same target and action share one entry: adding it for TouchDown and later for
            // TouchUpInside leaves both bits set, and neither event calls it twice.
            r.events |= events;
            return;
        }
    }
    // The number identifies the entry while handlers add or remove others and shift its place in
    // the vector.
    mRegistrations.push_back({target, action, events, mNextRegistration++});
}

void ControlButton::removeTarget(Ref* target, ControlHandler action, unsigned int events) {
    // A null target or null action matches everything, so passing both as null takes these events
    // from all registrations.
    for (Registration& r : mRegistrations)
        if ((!target || r.target == target) && (!action || r.action == action)) r.events &= ~events;
    std::erase_if(mRegistrations, [](const Registration& r) { return r.events == 0; });
}

void ControlButton::sendActionsForControlEvents(unsigned int events) {
    // A handler may drop the last other reference to the button, or change the
    // registrations: those removed meanwhile are not called.
    RefPtr<ControlButton> keepAlive(this);
    // Events go out one at a time, lowest bit first: a mask of 5 sends 1, then 4.
    for (unsigned int bit = 0; bit < ControlEvent::Count; ++bit) {
        unsigned int event = 1u << bit;
        if (!(events & event)) continue;
        // Collected before the first call, so a handler registered during this event waits for a
        // later one.
        std::vector<unsigned long> ids;
        for (const Registration& r : mRegistrations)
            if (r.events & event) ids.push_back(r.id);
        for (unsigned long id : ids) {
            auto it = std::find_if(mRegistrations.begin(), mRegistrations.end(),
                                   [&](const Registration& r) { return r.id == id; });
            if (it == mRegistrations.end() || !(it->events & event)) continue;
            // Copied out first, since the call may erase the entry or move the vector's storage.
            Ref* target = it->target;
            ControlHandler action = it->action;
            (target->*action)(this, event);
        }
    }
}

// --- touches ---

bool ControlButton::isTouchInside(Touch* touch) const {
    Size size = getContentSize();
    // Tested in the button's own space, so position, scale and anchor, its own and its ancestors',
    // are taken into account.
    return touch && Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ControlButton::touchBegan(Touch* touch) {
    // While one finger is tracked a second one is refused, so the flags describe a single touch.
    if (mTracking || !mEnabled || !touch || !isShownAt(*this, touch->getLocation()) || !isTouchInside(touch))
        return false;
    // Set before the event goes out: a handler that disables the button clears the tracking again,
    // and the claimed touch then stays silent.
    mTracking = true;
    mTouchInside = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    if (!mTracking) return;
    bool inside = isTouchInside(touch);
    bool wasInside = mTouchInside;
    mTouchInside = inside;
    if (inside != wasInside) setHighlighted(inside);
    // Chosen from the last and the present position: sliding out sends TouchDragExit once, further
    // moves outside send TouchDragOutside, and coming back sends TouchDragEnter.
    sendActionsForControlEvents(inside && wasInside ? ControlEvent::TouchDragInside
                                : inside            ? ControlEvent::TouchDragEnter
                                : wasInside         ? ControlEvent::TouchDragExit
                                                    : ControlEvent::TouchDragOutside);
}

void ControlButton::touchEnded(Touch* touch) {
    if (!mTracking) return;
    mTracking = false;
    setHighlighted(false);
    // Tests the place where the finger lifted, which may differ from the last move.
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(Touch*) {
    // A highlight alone is enough to go on, so one set through setHighlighted is also reset and
    // reported as a cancel.
    if (!mTracking && !mHighlighted) return;
    mTracking = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::onExit() {
    if (mTracking) {
        // Left set, this would make touchBegan refuse touches after the button enters again. The
        // touch ends without an event.
        mTracking = false;
        setHighlighted(false);
    }
    Layer::onExit();
}

}  // namespace platform
