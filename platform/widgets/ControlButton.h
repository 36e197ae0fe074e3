#pragma once

#include <array>
#include <vector>

#include "platform/base/Handlers.h"
#include "platform/base/RefPtr.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Layer.h"
#include "platform/widgets/ControlEvent.h"

namespace platform {

// A button: a nine-patch background per state and an optional title label on top, centred
// on its position (anchor (0.5, 0.5)). It claims a touch that begins inside it while it is
// enabled and shown at that point (isShownAt), highlights while the finger is on it and
// sends control events to the targets registered for them. Targets are not retained: they
// are the screens that own the button.
class ControlButton : public Layer {
public:
    enum class State { Normal, Highlighted, Selected, Disabled };

    // Ahead of plain layers (priority 0), so a screen that takes taps still lets its
    // buttons have theirs.
    static constexpr int kTouchPriority = -1;
    // Room around the title when the background fits itself to it.
    static constexpr float kTitleMarginX = 12;
    static constexpr float kTitleMarginY = 2;

    // Autoreleased. The title (any label node) and background may be null.
    static ControlButton* create(Node* title = nullptr, NinePatchSprite* background = nullptr);

    // --- looks ---
    // A state never given a background shows the normal one; a state given null shows none.
    void setBackground(NinePatchSprite* sprite, State state);
    void setBackgroundFrame(SpriteFrame* frame, State state);
    // What the state shows, after the fallback to normal.
    NinePatchSprite* backgroundFor(State state) const;
    State getState() const;

    void setTitle(Node* title);
    Node* getTitle() const { return mTitle.get(); }
    // On: the background is sized to the title plus margins (and at least the preferred
    // size). Off: it takes the preferred size, or else keeps the normal background's size
    // (its picture's own size unless that background was given another).
    void setAdjustsBackgroundToTitle(bool adjust);
    bool adjustsBackgroundToTitle() const { return mAdjustBackground; }
    void setPreferredSize(Size size);
    Size getPreferredSize() const { return mPreferredSize; }
    // Sizes the backgrounds and places the title again (after the title's text changed).
    void relayout();

    // --- state ---
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return mHighlighted; }
    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }

    // --- target-action ---
    // The member is called with (this button, the event) for each event of the mask.
    // Adding the same target and member again adds the new events to it.
    void addTarget(Ref* target, ControlHandler action, unsigned int events);
    // A null target and action remove every registration for the events.
    void removeTarget(Ref* target, ControlHandler action, unsigned int events);
    // Sends the events of the mask, lowest bit first, as a touch would.
    void sendActionsForControlEvents(unsigned int events);

    // --- touches ---
    bool isTouchInside(Touch* touch) const;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    // Also called with no touch by whoever needs a pressed button to let go. A button
    // neither tracking a touch nor highlighted has nothing to let go and sends nothing.
    void touchCancelled(Touch* touch) override;

    // Lets go of a touch in progress without sending anything: the touch dispatcher
    // forgets a leaving layer's touches, and the screen that owns the targets may be going.
    void onExit() override;

protected:
    ControlButton();

private:
    struct Background {
        bool given = false;
        RefPtr<NinePatchSprite> sprite;
    };
    struct Registration {
        Ref* target;
        ControlHandler action;
        unsigned int events;
        unsigned long id;
    };

    void showCurrentBackground();

    std::array<Background, 4> mBackgrounds;
    RefPtr<Node> mTitle;
    bool mAdjustBackground = true;
    Size mPreferredSize;

    bool mEnabled = true;
    bool mHighlighted = false;
    bool mSelected = false;
    bool mTracking = false;     // a touch claimed by this button is down
    bool mTouchInside = false;  // where that touch was last

    std::vector<Registration> mRegistrations;
    unsigned long mNextRegistration = 0;
};

}  // namespace platform
