/*
 * Keeps a node as large as its label and calls a member on the target when activated. rect() and
 * visit() both run followLabelSize() first, so a changed text is picked up at the next hit test or
 * draw without the label reporting it.
 */
#include "platform/widgets/MenuItemLabel.h"

namespace platform {

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SenderHandler selector) {
    return autoreleased(new MenuItemLabel(label, target, selector));
}

MenuItemLabel::MenuItemLabel(Node* label, Ref* target, SenderHandler selector) : mTarget(target), mSelector(selector) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setLabel(label);
}

void MenuItemLabel::setLabel(Node* label) {
    if (mLabel) removeChild(mLabel.get(), true);
    mLabel = label;
    if (!label) {
        setContentSize(Size{});
        return;
    }
    // Puts the label's corner on the item's own origin, so the content size copied from an
    // unscaled label covers it.
    label->setAnchorPoint(Vec2{0, 0});
    label->setPosition(Vec2{0, 0});
    addChild(label);
    followLabelSize();
}

void MenuItemLabel::followLabelSize() {
    if (mLabel && getContentSize() != mLabel->getContentSize()) setContentSize(mLabel->getContentSize());
}

Rect MenuItemLabel::rect() {
    followLabelSize();
    return boundingBox();
}

void MenuItemLabel::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    followLabelSize();
    Node::visit(renderer, parentToWorld);
}

void MenuItemLabel::setTarget(Ref* target, SenderHandler selector) {
    mTarget = target;
    mSelector = selector;
}

void MenuItemLabel::setEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) mSelected = false;
}

void MenuItemLabel::activate() {
    // A disabled item, or one lacking a target or a selector, ignores the activation.
    if (!mEnabled || !mTarget || !mSelector) return;
    // The callback may take the menu, and with it this item, off the screen.
    RefPtr<MenuItemLabel> keepAlive(this);
    (mTarget->*mSelector)(this);
}

}  // namespace platform
