#pragma once

#include <initializer_list>

#include "platform/base/RefPtr.h"
#include "platform/scene/Layer.h"
#include "platform/widgets/MenuItemLabel.h"

namespace platform {

// A layer holding menu items. It claims a touch that begins on an enabled, shown item
// (isShownAt), keeps the item under the finger selected while it moves, and activates that
// item when the touch ends on it. Placed at (0, 0) by default; items are placed in its
// coordinates.
class Menu : public Layer {
public:
    // Ahead of buttons and plain layers.
    static constexpr int kTouchPriority = -2;

    // Autoreleased; null items are left out.
    static Menu* create(std::initializer_list<MenuItemLabel*> items = {});

    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    // Drops a touch in progress: the touch dispatcher forgets a leaving layer's touches.
    void onExit() override;

protected:
    Menu();

private:
    // The topmost enabled, visible item under the touch, or null.
    MenuItemLabel* itemForTouch(Touch* touch);
    void press(MenuItemLabel* item);

    bool mEnabled = true;
    bool mTracking = false;
    RefPtr<MenuItemLabel> mPressed;  // the item under the finger
};

}  // namespace platform
