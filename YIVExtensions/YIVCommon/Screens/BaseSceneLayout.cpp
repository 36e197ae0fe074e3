// The layout loader: layout property lists into the layer's nodes and registry.
#include <cmath>
#include <limits>
#include <string>

#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "YIVExtensions/YIVCommon/Textbox/CCText.h"
#include "platform/base/Log.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/Animate.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/widgets/ControlButton.h"
#include "platform/widgets/ControlEvent.h"
#include "platform/widgets/ScrollView.h"

using platform::ControlButton;
using platform::Node;
using platform::PlistValue;

namespace {

// Builds a screen's nodes from a layout property list and makes them findable by key. loadPlist
// reads the file, loads its sprite sheets and hands the dictionary to loadPlistNodes, which turns
// the numbered entries into LayoutEntry records; createEntry then picks a builder by the entry's
// type. The builders share two stores: m_loadedNodes, from which a later load with clear set
// removes nodes, and m_uiRegistry, which maps a selector or name to its node. The sheets have to
// come before the nodes, because buttons and sprites look up their frames by name in the shared
// cache.
constexpr const char* kLogTag = "BaseScene";
constexpr const char* kExitSelector = "btnexit";
constexpr int kButtonIconTag = 2;
constexpr int kButtonIconZOrder = 5;

// A layout size as the whole number the sprite loader takes: truncated, held to the
// integer range, 0 for what is not a number.
int truncated(float value) {
    // The test is negated so that NaN, for which every comparison is false, also ends in 0.
    // Infinities and magnitudes from 2147483648 up give 0 as well, because the integer maximum
    // rounds up to that value as a float. 64.9 gives 64 and -3.7 gives -3.
    if (!(std::fabs(value) < static_cast<float>(std::numeric_limits<int>::max()))) return 0;
    return static_cast<int>(value);
}

}  // namespace

// The fields of one entry, read once so that the builders need no access to the property list. The
// path is held by reference and must outlive the record; loadPlistNodes ensures this by passing
// the record as a temporary within a single call.
struct BaseScene::LayoutEntry {
    const std::string& file;  // the layout's, for the log lines
    int number;               // its key in "CCNodes"
    std::string name, type, btnSpriteName, selector;
    float x, y, width, height;
    int scale9;

    LayoutEntry(const std::string& file, int i, const PlistValue& node)
        : file(file),
          number(i),
          name(node["name"].text()),
          type(node["type"].text()),
          btnSpriteName(node["btnSpriteName"].text()),
          selector(node["selector"].text()),
          x(node["x"].floatValue()),
          y(node["y"].floatValue()),
          width(node["width"].floatValue()),
          height(node["height"].floatValue()),
          scale9(node["CCScale9"].intValue()) {}

    // The dictionary refuses an empty key, so an entry that needs one and has none is left
    // out with a log line.
    bool hasKey(const std::string& key) const {
        // Buttons are checked by their selector; sprites, texts and animations by their name.
        if (!key.empty()) return true;
        platform::Log::debug(kLogTag, "Layout %s entry %d (%s) has no registry key and is left out", file.c_str(),
                             number, type.c_str());
        return false;
    }
};

void BaseScene::loadPlist(const std::string& path, Node* parent, bool clear) {
    // Created before the file is read, because the exit button lookup below uses the registry even
    // when reading fails.
    if (!m_uiRegistry) m_uiRegistry = platform::Dictionary::create();
    const PlistValue layout = platform::PropertyList::readFile(path);
    if (!layout.isNone() && !layout.isDictionary())
        platform::Log::debug(kLogTag, "Layout %s is not a dictionary", path.c_str());
    // The reader has said what is wrong with the file; the player learns that the screen
    // could not be built rather than facing an empty one. (A missing file has its own
    // pop-up from the file utilities.)
    if (!layout.isDictionary() && platform::FileUtils::shared().isFileExist(path)) {
        const std::string message = "The layout \"" + path + "\" is damaged: its screen cannot be built.";
        platform::MessageBox::show(message.c_str(), "Damaged file");
    }
    // A file that cannot be read creates nothing and leaves the nodes of earlier loads.
    if (layout.isDictionary()) {
        // Must run before loadPlistNodes: a sprite whose frame is not in the cache yet would be
        // left out.
        addSpriteSheets(layout["PlistFiles"]);
        loadPlistNodes(layout, parent, clear, path);
    }
    // This runs after a failed read too, so it can find a button registered by an earlier load.
    // The cast passes over an object of another type stored under the same key.
    if (auto* exitButton = dynamic_cast<ControlButton*>(m_uiRegistry->objectForKey(kExitSelector))) {
        exitButton->addTarget(this, platform::handler<platform::ControlHandler>(&BaseScene::EnableHoverOnTouch),
                              platform::ControlEvent::TouchDown);
    }
    // The hook is called whether or not the file could be read, so an implementation must not take
    // it as proof that the layout's nodes exist.
    OnXmlUILoaded();
}

void BaseScene::loadPlistNodes(const PlistValue& layout, Node* parent, bool clear, const std::string& path) {
    if (!m_uiRegistry) m_uiRegistry = platform::Dictionary::create();
    // Without clear, the new nodes join those of earlier loads in the same list, and a later load
    // with clear set removes them together.
    if (clear && m_loadedNodes) {
        for (const platform::RefPtr<Node>& node : *m_loadedNodes) node->removeFromParentAndCleanup(true);
        m_loadedNodes.reset();
    }
    // addLoadedNode uses the list without testing for it, so it has to exist before the first
    // entry is created.
    if (!m_loadedNodes) m_loadedNodes.emplace();

    const PlistValue& nodes = layout["CCNodes"];
    // Entries are keyed "1", "2" and so on, and the number of entries is also the last key tried.
    // With the keys "1", "2" and "4" the count is 3: "3" is skipped as absent and "4" is never
    // reached, so the numbering must have no gaps.
    const std::size_t count = nodes.size();
    for (std::size_t i = 1; i <= count; ++i) {
        if (const PlistValue* node = nodes.find(std::to_string(i)))
            createEntry(LayoutEntry(path, static_cast<int>(i), *node), parent);
    }
}

void BaseScene::createEntry(const LayoutEntry& entry, Node* parent) {
    // One check covers every type, so the builders can calculate with these values. It also
    // applies where a value goes unused: a plain sprite with an infinite width is left out.
    if (!std::isfinite(entry.x) || !std::isfinite(entry.y) || !std::isfinite(entry.width) ||
        !std::isfinite(entry.height)) {
        platform::Log::debug(kLogTag, "Layout %s entry %d (%s) has a position or size that is no number and is left out",
                             entry.file.c_str(), entry.number, entry.type.c_str());
        return;
    }
    // The type text must match exactly. "CCNode" builds no node here; its name, position and size
    // just go to GetUIReference.
    if (entry.type == "CCControlButton") createButton(entry, parent);
    else if (entry.type == "CCSprite") createSprite(entry, parent);
    else if (entry.type == "CCText") createText(entry, parent);
    else if (entry.type == "CCAnimation") createAnimation(entry, parent);
    else if (entry.type == "CCScrollView") createScrollView(entry, parent);
    else if (entry.type == "CCNode") GetUIReference(entry.name, entry.x, entry.y, entry.width, entry.height);
    else platform::Log::debug(kLogTag, "Layout %s entry %d has the unknown type \"%s\" and is left out",
                              entry.file.c_str(), entry.number, entry.type.c_str());
}

// Attaches the node and records it for a later clear. It relies on loadPlistNodes having set up
// m_loadedNodes.
void BaseScene::addLoadedNode(Node* node, Node* parent) {
    parent->addChild(node);
    m_loadedNodes->push_back(node);
}

// Here the name selects the artwork and the selector is the registry key. The name "play_n" gives
// the base "play", so the other two states use "play_h" and "play_d".
void BaseScene::createButton(const LayoutEntry& entry, Node* parent) {
    if (!entry.hasKey(entry.selector)) return;
    // The name is the normal state's frame; its last two characters are the state suffix.
    const std::string base = entry.name.size() >= 2 ? entry.name.substr(0, entry.name.size() - 2) : std::string();
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::shared();
    ControlButton* button = ControlButton::create();
    button->setBackgroundFrame(frames.getSpriteFrame(entry.name), ControlButton::State::Normal);
    button->setBackgroundFrame(frames.getSpriteFrame(base + "_h"), ControlButton::State::Highlighted);
    button->setBackgroundFrame(frames.getSpriteFrame(base + "_d"), ControlButton::State::Selected);
    button->setAdjustsBackgroundToTitle(false);

    // The icon is optional: without a matching frame the button is simply built without one.
    if (Node* icon = loadXmlCCSprite(entry.btnSpriteName, entry.scale9 != 0, truncated(entry.width),
                                     truncated(entry.height))) {
        // The icon is placed in the button's own coordinates, at half its size: a button of 100 by
        // 40 has it at (50, 20).
        const platform::Size size = button->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        button->addChild(icon, kButtonIconZOrder, kButtonIconTag);
    }
    button->setPosition(entry.x, entry.y);

    platform::RefPtr<TabIndex> record = platform::adopt(new TabIndex(entry.selector.c_str()));
    // These are the same coordinates as in setPosition above; a change to one has to be made to
    // the other.
    record->SetInitialButtonPosition(platform::Vec2{entry.x, entry.y});
    button->setUserObject(record.get());

    // The exit button gets this handler for the release of the touch. Its TouchDown handler is
    // added by loadPlist after the nodes are built, so a direct call of loadPlistNodes does not
    // attach that one.
    if (entry.selector == kExitSelector) {
        // The handler only ends the application; it needs a screen as its target, which
        // the parent need not be.
        Ref* target = dynamic_cast<BaseScene*>(parent) ? static_cast<Ref*>(parent) : this;
        button->addTarget(target, platform::handler<platform::ControlHandler>(&BaseScene::OnExitButtonClicked),
                          platform::ControlEvent::TouchUpInside);
    }
    SetCCControlButtonSelector(button, entry.selector);
    addLoadedNode(button, parent);
    m_uiRegistry->setObject(button, entry.selector);
}

// The name serves as both frame name and key, flip suffix included: "arrow_fliph" shows the frame
// "arrow" mirrored but is registered as "arrow_fliph". If the frame is missing, nothing is
// registered.
void BaseScene::createSprite(const LayoutEntry& entry, Node* parent) {
    if (!entry.hasKey(entry.name)) return;
    Node* sprite = loadXmlCCSprite(entry.name, entry.scale9 != 0, truncated(entry.width), truncated(entry.height));
    if (!sprite) return;
    addLoadedNode(sprite, parent);
    sprite->setPosition(entry.x, entry.y);
    GetUIReference(sprite, entry.name);
    m_uiRegistry->setObject(sprite, entry.name);
}

void BaseScene::createText(const LayoutEntry& entry, Node* parent) {
    if (!entry.hasKey(entry.name)) return;
    yiv::CCText* text = yiv::CCText::create();
    text->setPosition(entry.x, entry.y);
    text->setContentSize(platform::Size{entry.width, entry.height});
    // The tag is the entry's key in the layout, so renumbering entries changes the tags: entry "7"
    // gets tag 7.
    text->setTag(entry.number);
    addLoadedNode(text, parent);
    text->SetTextWithString(entry.name);
    GetUIReference(text, entry.name);
    m_uiRegistry->setObject(text, entry.name);
}

// The name is the path of the animation file and also the registry key. If the animation cannot be
// loaded, the sprite is still added and registered, but runs no action.
void BaseScene::createAnimation(const LayoutEntry& entry, Node* parent) {
    if (!entry.hasKey(entry.name)) return;
    platform::Sprite* sprite = platform::Sprite::create();
    if (platform::Animation* animation = loadCCAnimationXml(entry.name))
        sprite->runAction(platform::Animate::create(animation));
    sprite->setPosition(entry.x, entry.y);
    parent->addChild(sprite);
    m_uiRegistry->setObject(sprite, entry.name);
    GetUIReference(sprite, entry.name);
}

void BaseScene::createScrollView(const LayoutEntry& entry, Node* parent) {
    // The content is a plain sprite; the two zeros go unused because a size matters only with
    // scale9 set.
    Node* content = loadXmlCCSprite(entry.name, false, 0, 0);
    if (!content) {
        platform::Log::debug(kLogTag, "Layout %s entry %d (scroll view) has no content \"%s\" and is left out",
                             entry.file.c_str(), entry.number, entry.name.c_str());
        return;
    }
    platform::ScrollView* view = platform::ScrollView::create(platform::Size{entry.width, entry.height}, content);
    // The layout gives the middle of the view, so half the size is taken off: x 200 with width 100
    // puts the view at 150.
    view->setPosition(entry.x - entry.width / 2, entry.y - entry.height / 2);
    view->setDirection(platform::ScrollView::Direction::Vertical);
    // The starting offset is half the content's height, downwards: content 600 high starts at
    // -300.
    view->setContentOffset(platform::Vec2{0, -content->getContentSize().height / 2}, false);
    parent->addChild(view);
    GetUIReference(view, entry.name);
}
