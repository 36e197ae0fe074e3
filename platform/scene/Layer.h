#pragma once

#include "platform/scene/KeyDelegate.h"
#include "platform/scene/Node.h"
#include "platform/scene/TouchDelegate.h"

namespace platform {

// A node that takes input. Each of its two input switches registers the layer with the
// director's dispatcher while the switch is on and the layer is running; switching on a
// running layer registers it again after its dispatcher dropped all delegates. The content
// size is the window size at creation.
class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    static Layer* create();  // autoreleased
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return mTouchEnabled; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return mKeypadEnabled; }

    // What the layer registers its touches with; a change while registered re-registers.
    // Priority 0 and swallowing by default.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return mTouchPriority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return mSwallowsTouches; }
    // Registers the layer as a targeted touch delegate; layers override it to register
    // otherwise.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    // Claims nothing and ignores every key, unless overridden.
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void keyClicked(int keyCode, int state) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    void reregisterTouches();

    bool mTouchEnabled = false;
    bool mKeypadEnabled = false;
    int mTouchPriority = 0;
    bool mSwallowsTouches = true;
};

}  // namespace platform
