#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Dictionary.h"
#include "platform/base/Handlers.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Layer.h"

namespace platform {
class Animation;
class ControlButton;
class PlistValue;
}  // namespace platform

// The layer of every screen and pop-up. A screen is built from layout property lists:
// loadPlist adds the sheets they name to the sprite-frame cache and creates their
// buttons, sprites, text boxes, animations and scroll views, registering them by name
// (buttons by selector) in one registry per layer that keeps insertion order (a key set
// again moves to the end) and only grows. The hooks 1 to 4 below let a screen bind its
// buttons, take its nodes and make its own for "CCNode" placeholders; released D-pad and
// select keys move and press the handset focus over the registry's buttons.
//
// A layout, tab or animation file that is missing or malformed costs one log line and
// creates nothing; the screen goes on with the rest. Entries without a registry key, and
// scroll views without their content, create nothing and are logged.
class BaseScene : public platform::Layer {
public:
    // The sound switch of the menus: true while muted. Held for the process only.
    static bool m_mute;
    // The orientation code last given to SetSceneOrientation; 2 at start.
    static int m_CurrentOrientation;

    // A new screen of type Screen (BaseScene or a class derived from it), created through
    // its init(); autoreleased, nullptr when init() fails.
    template <class Screen = BaseScene>
    static Screen* create();
    ~BaseScene() override;

    // Creation: key input on, no registry, no loaded nodes. Screens extend it.
    virtual bool init();

    // Loads one layout file (relative to the resource root) into children of `parent`;
    // `clear` first removes the nodes that earlier loads of this layer created. Ends with
    // OnXmlUILoaded(). A file that is there but is no layout creates nothing and shows a
    // message box saying that its screen cannot be built.
    void loadPlist(const std::string& path, platform::Node* parent, bool clear);
    // The node-creating half of loadPlist, for a layout already read from `path` (which the
    // log lines about its entries name). An entry with a position or size that is no
    // number, or of an unknown type, is left out with one log line.
    void loadPlistNodes(const platform::PlistValue& layout, platform::Node* parent, bool clear,
                        const std::string& path);
    // A sprite (or, with scale9, a nine-patch sprite of width by height) showing the frame
    // a sprite name names; "_fliph" and "_flipv" at its end mirror it. Autoreleased;
    // nullptr when the frame is not in the sprite-frame cache.
    platform::Node* loadXmlCCSprite(const std::string& name, bool scale9, int width, int height);
    // Loads an animation file into the animation cache, under the name it declares; a name
    // already cached keeps its first animation and the file's frames are not read. The
    // cached animation, or nullptr when the file cannot be read or names no sheets.
    static platform::Animation* loadCCAnimationXml(const std::string& path);
    // Reads a tab file into the navigation records of the registry's buttons and gives
    // the focus to its default button.
    void loadTabInfo(const std::string& path);

    // Control-event handlers. Exit ends the application; hover moves the handset focus to
    // the touched button (bound to touch down, so touch and keys agree).
    void OnExitButtonClicked(platform::Ref* sender, unsigned int controlEvent);
    void EnableHoverOnTouch(platform::Ref* sender, unsigned int controlEvent);
    // Binds a layout button the way every screen does: a tap (touch up inside) calls
    // `action` on this screen, a touch down moves the handset focus to it.
    void bindButton(platform::ControlButton* button, platform::ControlHandler action);

    // The node registry, nullptr before the first layout load.
    platform::Dictionary* GetUIRegistry() const { return m_uiRegistry.get(); }

    // --- the screen's hooks and handlers, in slot order ---
    // 1. Every layout button, with its "selector", before it joins its parent.
    virtual void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector);
    // 2. Every layout sprite, text box, animation sprite and scroll view, with its "name".
    virtual void GetUIReference(platform::Node* node, const std::string& name);
    // 3. Every "CCNode" placeholder: its name and rectangle (centre x, y; size).
    virtual void GetUIReference(const std::string& name, float x, float y, float width, float height);
    // 4. The end of every layout load.
    virtual void OnXmlUILoaded();
    // 5. On key release only: 19 to 22 move the focus, 51 and 99 press the focused button,
    // 104 and 105 act as the back key.
    void keyClicked(int keyCode, int keyState) override;
    // 6. Removes every child with clean-up, then turns key and touch input off.
    virtual void cleanUpScene();
    // 7, 8. Nothing here; screens reload their layout, the splash screen moves on.
    virtual void OnOrientationChanged();
    virtual void OnAdFailed();
    // 9. Records a new orientation code.
    virtual void SetSceneOrientation(int orientation);

protected:
    BaseScene() = default;

    platform::RefPtr<platform::Dictionary> m_uiRegistry;
    // The buttons, sprites and text boxes of the layout loads since the last clearing one.
    std::optional<std::vector<platform::RefPtr<platform::Node>>> m_loadedNodes;

private:
    struct LayoutEntry;

    // Adds the sprite sheets a "PlistFiles" dictionary names to the sprite-frame cache, in order.
    static void addSpriteSheets(const platform::PlistValue& sheets);

    void createEntry(const LayoutEntry& entry, platform::Node* parent);
    void createButton(const LayoutEntry& entry, platform::Node* parent);
    void createSprite(const LayoutEntry& entry, platform::Node* parent);
    void createText(const LayoutEntry& entry, platform::Node* parent);
    void createAnimation(const LayoutEntry& entry, platform::Node* parent);
    void createScrollView(const LayoutEntry& entry, platform::Node* parent);
    void addLoadedNode(platform::Node* node, platform::Node* parent);
};

template <class Screen>
Screen* BaseScene::create() {
    auto* screen = new Screen();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}
