#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/TouchDispatcher.h"

namespace platform {
namespace {
TouchDispatcher& touches() { return Director::shared().getTouchDispatcher(); }
KeyDispatcher& keys() { return Director::shared().getKeyDispatcher(); }
}  // namespace

Layer* Layer::create() { return autoreleased(new Layer); }

Layer::Layer() { setContentSize(Director::shared().getWinSize()); }

// Switching on registers a running layer even when the switch was on already: the
// dispatchers may have dropped every delegate at once, and the switch brings it back.
void Layer::setTouchEnabled(bool enabled) {
    mTouchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        touches().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    mKeypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        keys().addDelegate(this);
    else
        keys().removeDelegate(this);
}

void Layer::setTouchPriority(int priority) {
    if (priority == mTouchPriority) return;
    mTouchPriority = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == mSwallowsTouches) return;
    mSwallowsTouches = swallows;
    reregisterTouches();
}

void Layer::reregisterTouches() {
    if (!isRunning() || !mTouchEnabled) return;
    touches().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() { touches().addTargetedDelegate(this, mTouchPriority, mSwallowsTouches); }

void Layer::onEnter() {
    // Registered before the children enter, so a layer hears equal-priority input before
    // the layers inside it.
    if (mTouchEnabled) registerWithTouchDispatcher();
    if (mKeypadEnabled) keys().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    touches().removeDelegate(this);
    keys().removeDelegate(this);
    Node::onExit();
}

bool Layer::touchBegan(Touch*) { return false; }
void Layer::touchMoved(Touch*) {}
void Layer::touchEnded(Touch*) {}
void Layer::touchCancelled(Touch*) {}
void Layer::keyClicked(int, int) {}
void Layer::keyBackClicked() {}
void Layer::keyMenuClicked() {}

}  // namespace platform
