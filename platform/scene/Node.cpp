/*
 * Keeps a tree of nodes in drawing order and passes entering, leaving, cleanup and drawing down
 * through it. Children come in through insertChild and leave through detach, which also settle the
 * z-order and the reference held on them. The running flag links the tree to time: actions and
 * callbacks started on a node that is not running start paused, and onEnter resumes them.
 * Transforms are worked out from position, scale and anchor when asked for, so a moved parent
 * needs no update of its descendants.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/base/RefPtr.h"
#include "platform/scene/Action.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace platform {
namespace {
Scheduler& scheduler() { return Director::shared().getScheduler(); }
ActionManager& actions() { return Director::shared().getActionManager(); }

// The children as they are now, kept alive while callbacks change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
}  // namespace

Node* Node::create() { return autoreleased(new Node); }

Node::Node() = default;

// Actions and callbacks retain their node, so a node that dies has none left to stop.
Node::~Node() {
    // A child that someone else still retains outlives this node, so its parent pointer is cleared
    // before the reference goes.
    for (Node* child : mChildren) {
        child->mParent = nullptr;
        child->release();
    }
    if (mUserObject) mUserObject->release();
}

// --- tree ---

void Node::addChild(Node* child) { addChild(child, child ? child->mZOrder : 0, child ? child->mTag : kNoTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->mTag : kNoTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is; moving it means removing it there
    // first. The shorter overloads pass null on to this check.
    if (!child || child->mParent || child == this) return;
    child->retain();
    child->mParent = this;
    child->mTag = tag;
    insertChild(child, zOrder);
    // Comes last, so an onEnter override finds the child already in the list with its parent, tag
    // and z-order set.
    if (mRunning) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    child->mZOrder = zOrder;
    // After the children already at that z-order, so siblings keep the order they came in.
    auto at = std::upper_bound(mChildren.begin(), mChildren.end(), zOrder,
                               [](int z, const Node* c) { return z < c->mZOrder; });
    // Adding z-order 0 to children at -1, 0, 0, 2 puts the new one at index 3, just before the 2.
    mChildren.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : mChildren)
        if (child->mTag == tag) return child;
    return nullptr;
}

// The reference taken by addChild stays with the child, so nothing is retained or released here.
// Even with an unchanged z-order the child moves behind its equals in the list and is drawn after
// them.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) return;
    mChildren.erase(it);
    insertChild(child, zOrder);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (mParent) mParent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) return;
    RefPtr<Node> keep = child;
    // Out of the list before detach runs onExit and cleanup: those may change the children, which
    // would invalidate the iterator.
    mChildren.erase(it);
    detach(child, cleanup);
}

// An unknown tag gives null, which is never in the list, so removeChild returns at once.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied first, so callbacks run by detach may add children without disturbing
    // this walk, and a sibling they try to remove is not found and so not released twice.
    children.swap(mChildren);
    for (Node* child : children) detach(child, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
    // An onExit override already sees no parent. The release stays last because it may destroy the
    // child.
    child->mParent = nullptr;
    if (child->mRunning) child->onExit();
    if (cleanup) child->cleanup();
    child->release();
}

// --- geometry ---

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, mContentSize.width, mContentSize.height));
}

AffineTransform Node::nodeToParentTransform() const {
    // Moved by the anchor, scaled, then placed: written out, as every node drawn asks for it.
    const Vec2 anchor{mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
    // With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the offset is (200 -
    // 2 * 50, 100 - 2 * 25) = (100, 50), so the anchor point (50, 25) lands exactly on the
    // position.
    return {mScaleX, 0, 0, mScaleY, mPosition.x - mScaleX * anchor.x, mPosition.y - mScaleY * anchor.y};
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    // Each parent's transform is applied after what has been gathered so far, from the innermost
    // outwards; the order matters because scaling and moving do not commute.
    for (const Node* p = mParent; p; p = p->mParent) transform = p->nodeToParentTransform().after(transform);
    return transform;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverse().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// --- data ---

void Node::setUserObject(Ref* object) {
    if (object == mUserObject) return;
    // Retained before the old object is released, since that release could otherwise destroy the
    // new one if the old one held its last reference.
    if (object) object->retain();
    if (mUserObject) mUserObject->release();
    mUserObject = object;
}

// --- actions ---

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, !mRunning);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
std::size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

// --- scheduling ---

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, !mRunning); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::schedule(UpdateHandler handler, float interval) {
    // The delay of 0 makes the first call come at the next unpaused tick, not after one interval:
    // with an interval of 0.5 it runs at once, then about every half second.
    schedule(this, handler, interval, Scheduler::kRepeatForever, 0);
}

void Node::scheduleOnce(UpdateHandler handler, float delay) { scheduleOnce(this, handler, delay); }

void Node::unschedule(UpdateHandler handler) { unschedule(this, handler); }

void Node::schedule(Ref* target, UpdateHandler handler, float interval, unsigned int repeat, float delay) {
    scheduler().schedule(this, target, handler, interval, repeat, delay, !mRunning);
}

void Node::scheduleOnce(Ref* target, UpdateHandler handler, float delay) {
    scheduler().scheduleOnce(this, target, handler, delay, !mRunning);
}

// The scheduler matches the target and handler alone, so this also ends a callback that was
// scheduled through another node.
void Node::unschedule(Ref* target, UpdateHandler handler) { scheduler().unschedule(target, handler); }

// Covers callbacks this node owns and those other nodes scheduled on it.
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild; the check on the child's own flag below then keeps it from entering twice.
    mRunning = true;
    resumeSchedulerAndActions();
    for (auto& child : snapshot(mChildren))
        if (child->mParent == this && !child->mRunning) child->onEnter();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added meanwhile is not entered and new
    // schedules start paused.
    mRunning = false;
    for (auto& child : snapshot(mChildren))
        if (child->mParent == this && child->mRunning) child->onExit();
}

// Scheduled callbacks retain their node, so a node removed without this stays alive as long as
// they do.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : snapshot(mChildren))
        if (child->mParent == this) child->cleanup();
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, as the children are reached only from here.
    if (!mVisible) return;
    const AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    // Walks the live list, not a snapshot, so drawing code must not add or remove children of this
    // node.
    walkInZOrder([&](Node* child) { child->visit(renderer, toWorld); }, [&] { draw(renderer, toWorld); });
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace platform
