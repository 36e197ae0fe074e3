#pragma once

#include "platform/base/Handlers.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {

// A menu entry showing a label (any label node). Centred on its position (anchor
// (0.5, 0.5)); its content size is the label's, followed when the label's text changes.
// Activating it calls the member on the target with the item as sender. The target is
// not retained: it owns the menu.
class MenuItemLabel : public Node {
public:
    // Autoreleased.
    static MenuItemLabel* create(Node* label, Ref* target = nullptr, SenderHandler selector = nullptr);

    void setLabel(Node* label);
    Node* getLabel() const { return mLabel.get(); }
    void setTarget(Ref* target, SenderHandler selector);

    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    bool isSelected() const { return mSelected; }
    // The menu marks the item under a pressed finger.
    void setSelected(bool selected) { mSelected = selected; }
    void activate();

    // The item's rectangle in its parent's (the menu's) coordinates.
    Rect rect();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    MenuItemLabel(Node* label, Ref* target, SenderHandler selector);
    void followLabelSize();

    RefPtr<Node> mLabel;
    Ref* mTarget;
    SenderHandler mSelector;
    bool mEnabled = true;
    bool mSelected = false;
};

}  // namespace platform
