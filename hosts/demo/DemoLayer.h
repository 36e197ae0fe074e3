#pragma once

#include <string>

#include "platform/scene/Layer.h"

namespace platform {
class BitmapFontLabel;
class ControlButton;
class Scene;
class ScrollView;
class Sprite;
}  // namespace platform

namespace demo {

// A small scene of our own that shows every kind of node the platform draws: a gradient
// sky, sprites from one sheet (an arrow and its mirror image), a sprite batch of coins, a
// running figure played as a frame animation, a nine-patch panel around a scroll view, a
// system-font title and a bitmap-font counter, a button, a menu and a particle fountain,
// with background music. The button counts presses: a tap, or a select key (down
// highlights it, up presses it); each press plays a click. The menu's "RESET" sets the
// count back to 0. Laid out for an 800 x 480 design resolution.
class DemoLayer : public platform::Layer {
public:
    static constexpr float kDesignWidth = 800;
    static constexpr float kDesignHeight = 480;
    // The layer is the scene's child with this tag.
    static constexpr int kLayerTag = 1;
    static constexpr int kSelectKey = 51;
    static constexpr int kSelectKeyAlternative = 99;

    // What a host does to show the demo once its view and asset root are set: loads the
    // assets, gives the view the demo's design resolution and runs the scene. False, with
    // the file that cannot be read in `missing`.
    static bool run(std::string& missing);
    // Autoreleased; the demo's assets must be loaded first (DemoAssets::load).
    static platform::Scene* scene();
    static DemoLayer* create();

    int presses() const { return mPresses; }
    platform::ControlButton* button() const { return mButton; }
    platform::BitmapFontLabel* counter() const { return mCounter; }
    platform::Sprite* arrow() const { return mArrow; }
    platform::Sprite* mirroredArrow() const { return mMirroredArrow; }
    platform::ScrollView* scrollView() const { return mScrollView; }

    void onEnter() override;
    void onExit() override;
    void keyClicked(int keyCode, int state) override;

private:
    DemoLayer();

    void addSky();
    void addHeadings();
    void addPanel();
    void addFigures();
    void addControls();
    void addCoinsAndSparks();

    void onButton(platform::Ref* sender, unsigned int event);
    void onReset(platform::Ref* sender);
    void press();
    void showCount();

    int mPresses = 0;
    bool mSelectHeld = false;  // a select key went down here and is not up yet
    // Children of this layer, which keeps them alive.
    platform::ControlButton* mButton = nullptr;
    platform::BitmapFontLabel* mCounter = nullptr;
    platform::Sprite* mArrow = nullptr;
    platform::Sprite* mMirroredArrow = nullptr;
    platform::ScrollView* mScrollView = nullptr;
};

}  // namespace demo
