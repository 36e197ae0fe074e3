#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/AffineTransform.h"
#include "platform/base/Geometry.h"
#include "platform/base/Handlers.h"
#include "platform/base/Ref.h"

namespace platform {

class Action;
class Renderer;

// A node of the scene graph. Children are kept ordered by z-order, then by the order in
// which they were added; a node retains its children, its actions (through the action
// manager) and its user object. The anchor point is a fraction of the content size and
// defaults to (0, 0); sprites and labels set (0.5, 0.5).
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();  // autoreleased
    Node();
    ~Node() override;

    // --- tree ---
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;  // the first child with that tag
    const std::vector<Node*>& getChildren() const { return mChildren; }
    std::size_t getChildrenCount() const { return mChildren.size(); }
    Node* getParent() const { return mParent; }
    void reorderChild(Node* child, int zOrder);
    // Removal with cleanup also stops the removed node's actions and schedules, recursively.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    int getZOrder() const { return mZOrder; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    // --- geometry, in the parent's coordinates ---
    virtual void setPosition(Vec2 position) { mPosition = position; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return mPosition; }
    virtual void setAnchorPoint(Vec2 anchor) { mAnchorPoint = anchor; }
    Vec2 getAnchorPoint() const { return mAnchorPoint; }
    virtual void setContentSize(Size size) { mContentSize = size; }
    Size getContentSize() const { return mContentSize; }
    void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    virtual void setScaleX(float scale) { mScaleX = scale; }
    virtual void setScaleY(float scale) { mScaleY = scale; }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    // Only meaningful when both scales are equal.
    float getScale() const { return mScaleX; }
    virtual void setVisible(bool visible) { mVisible = visible; }
    bool isVisible() const { return mVisible; }

    // Opacity and colour tint; drawing nodes use them, plain nodes only keep them.
    virtual void setOpacity(std::uint8_t opacity) { mOpacity = opacity; }
    std::uint8_t getOpacity() const { return mOpacity; }
    virtual void setColor(Color3B color) { mColor = color; }
    Color3B getColor() const { return mColor; }

    // The content rectangle through this node's transform, in the parent's coordinates.
    // A negative scale mirrors the node but the box keeps a positive size.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- data the game attaches ---
    void setUserData(void* data) { mUserData = data; }
    void* getUserData() const { return mUserData; }
    void setUserObject(Ref* object);  // retained
    Ref* getUserObject() const { return mUserObject; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- scheduling ---
    // update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // A named callback on this node's own members: every frame (interval 0) or every
    // `interval` seconds; scheduleOnce runs it once after `delay` (0: at the next tick).
    void schedule(UpdateHandler handler, float interval = 0);
    void scheduleOnce(UpdateHandler handler, float delay);
    void unschedule(UpdateHandler handler);
    // The same for a callback on another object, paused and resumed with this node.
    void schedule(Ref* target, UpdateHandler handler, float interval, unsigned int repeat, float delay);
    void scheduleOnce(Ref* target, UpdateHandler handler, float delay);
    void unschedule(Ref* target, UpdateHandler handler);
    void unscheduleAllCallbacks();

    // Actions and callbacks of this node only (not its children).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- lifecycle ---
    // Called when the node (or an ancestor) joins or leaves a running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return mRunning; }
    // Stops actions and callbacks of this node and all its descendants.
    virtual void cleanup();

    // --- drawing ---
    // Draws this node and its children, children with negative z-order first.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone; plain nodes draw nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // The drawing order around this node, for every walk that draws: `visitChild(child)`
    // for each child with a negative z-order, then `drawSelf()`, then `visitChild(child)`
    // for the other children.
    template <class VisitChild, class DrawSelf>
    void walkInZOrder(VisitChild visitChild, DrawSelf drawSelf) const {
        std::size_t i = 0;
        for (; i < mChildren.size() && mChildren[i]->mZOrder < 0; ++i) visitChild(mChildren[i]);
        drawSelf();
        for (; i < mChildren.size(); ++i) visitChild(mChildren[i]);
    }

private:
    void insertChild(Node* child, int zOrder);
    // Lets go of a child already taken out of the list: no parent, exited if it was
    // running, cleaned up if asked, and this node's reference released.
    static void detach(Node* child, bool cleanup);

    std::vector<Node*> mChildren;
    Node* mParent = nullptr;
    int mZOrder = 0;
    int mTag = kNoTag;

    Vec2 mPosition;
    Vec2 mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1;
    float mScaleY = 1;
    bool mVisible = true;
    std::uint8_t mOpacity = 255;
    Color3B mColor;

    void* mUserData = nullptr;
    Ref* mUserObject = nullptr;
    bool mRunning = false;
};

}  // namespace platform
