/*
 * Turns one touch at a time into a press on a menu item. touchBegan claims the touch, touchMoved
 * shifts the selection through press(), and touchEnded or touchCancelled lets go. mTracking tells
 * whether a claimed touch is down, mPressed which item is marked. Disabling the menu or leaving
 * the scene takes the cancel path, which activates nothing.
 */
#include "platform/widgets/Menu.h"

#include "platform/scene/Touch.h"
#include "platform/widgets/ShownOnScreen.h"

namespace platform {

Menu* Menu::create(std::initializer_list<MenuItemLabel*> items) {
    auto* menu = autoreleased(new Menu());
    for (MenuItemLabel* item : items)
        if (item) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) touchCancelled(nullptr);
}

MenuItemLabel* Menu::itemForTouch(Touch* touch) {
    if (!touch) return nullptr;
    Vec2 point = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // Later children are drawn over earlier ones, so they answer first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemLabel*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItemLabel* item) {
    if (item == mPressed.get()) return;
    if (mPressed) mPressed->setSelected(false);
    mPressed = item;
    if (item) item->setSelected(true);
}

bool Menu::touchBegan(Touch* touch) {
    if (mTracking || !mEnabled || !touch || !isShownAt(*this, touch->getLocation())) return false;
    MenuItemLabel* item = itemForTouch(touch);
    if (!item) return false;
    mTracking = true;
    press(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    // A finger that slides off the items leaves mPressed null but mTracking true, so sliding back
    // onto one selects it again.
    if (mTracking) press(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
    if (!mTracking) return;
    mTracking = false;
    // The item is copied before press(nullptr) clears mPressed. When nothing is pressed and the
    // touch ends on nothing, both sides are null and nothing is activated.
    RefPtr<MenuItemLabel> item = itemForTouch(touch) == mPressed.get() ? mPressed : nullptr;
    press(nullptr);
    if (item) item->activate();
}

void Menu::touchCancelled(Touch*) {
    mTracking = false;
    press(nullptr);
}

void Menu::onExit() {
    touchCancelled(nullptr);
    Layer::onExit();
}

}  // namespace platform
