/*
 * Turns a text id into one child node of the box. The id leads to a TextCache entry made of data
 * and formatting, and the types of these two decide between a system-font label, a bitmap-font
 * label and an image. The old child and the old shift are removed before the entry is looked up,
 * so the early returns leave an empty box at its own position. A shift recorded by shiftBy stays
 * in mShift until undoShift takes it back at the next fill.
 */
#include "YIVExtensions/YIVCommon/Textbox/CCText.h"

#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "platform/base/MessageBox.h"
#include "platform/render/SpriteFrameCache.h"

namespace yiv {
namespace {

using platform::HorizontalAlignment;
using platform::VerticalAlignment;

constexpr const char* kTitle = "YIVExtensions/YIVCommon/Textbox/CCText";

// The defaults serve as the fallback: alignmentNamed returns an empty `{}` for a name that is not
// in the table.
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Center;
};

struct NamedAlignment {
    const char* name;
    Alignment alignment;
};

constexpr NamedAlignment kAlignments[] = {
    {"LeftTop", {HorizontalAlignment::Left, VerticalAlignment::Top}},
    {"LeftMiddle", {HorizontalAlignment::Left, VerticalAlignment::Center}},
    {"LeftBottom", {HorizontalAlignment::Left, VerticalAlignment::Bottom}},
    {"CenterTop", {HorizontalAlignment::Center, VerticalAlignment::Top}},
    {"CenterMiddle", {HorizontalAlignment::Center, VerticalAlignment::Center}},
    {"CenterBottom", {HorizontalAlignment::Center, VerticalAlignment::Bottom}},
    {"RightTop", {HorizontalAlignment::Right, VerticalAlignment::Top}},
    {"RightMiddle", {HorizontalAlignment::Right, VerticalAlignment::Center}},
    {"RightBottom", {HorizontalAlignment::Right, VerticalAlignment::Bottom}},
};

Alignment alignmentNamed(const std::string& name) {
    for (const NamedAlignment& named : kAlignments)
        if (name == named.name) return named.alignment;
    return {};
}

// The sprite an image description names: "sheet.plist;frame" for a frame of a sheet
// (nullptr when the sheet has no such frame), otherwise an image file.
platform::Sprite* imageSprite(const std::string& description) {
    const std::size_t separator = description.find(';');
    if (separator == std::string::npos) return platform::Sprite::create(description);
    // The sheet has to be loaded before its frame can be found by name. "ui.plist;star" loads
    // "ui.plist" and then asks for the frame "star".
    platform::SpriteFrameCache::shared().addSpriteFramesWithFile(description.substr(0, separator));
    return platform::Sprite::createWithSpriteFrameName(description.substr(separator + 1));
}

}  // namespace

CCText* CCText::create() {
    auto* text = new CCText();
    text->autorelease();
    return text;
}

// A null id becomes the empty id, since building a std::string from null is undefined.
void CCText::SetTextWithString(const char* id) { SetTextWithString(std::string(id ? id : "")); }

void CCText::SetTextWithString(const std::string& id) {
    TextCache* cache = TextCache::sharedTextCache();
    cache->CacheTextFromFile();
    removeAllChildrenWithCleanup(true);
    // The members do not own the children, so they are cleared together with the removal;
    // otherwise the getters would return dangling pointers.
    mSystemFontLabel = nullptr;
    mImageSprite = nullptr;
    mBitmapFontLabel = nullptr;
    // Has to run before shiftBy reads the position. A left-aligned box at x = 100 and 80 wide
    // moves to 60; without this step the next fill would move it on to 20.
    undoShift();

    const Text* text = cache->searchTextForID(id);
    if (!text || !text->getData() || !text->getFormatting()) return;
    const Data& data = *text->getData();
    const TextFormatting& formatting = *text->getFormatting();
    const platform::Size size = getContentSize();
    const Alignment alignment = alignmentNamed(text->getDimension());

    if (data.getType() == Data::kText && formatting.getType() == TextFormatting::kTtf) {
        mSystemFontLabel = platform::SystemFontLabel::create(data.getResource(), formatting.getFont(),
                                                             formatting.getSize(), size, alignment.horizontal,
                                                             alignment.vertical);
        mSystemFontLabel->setAnchorPoint({0.5f, 0.5f});
        addChild(mSystemFontLabel);
    } else if (data.getType() == Data::kText && formatting.getType() == TextFormatting::kBmp) {
        mBitmapFontLabel = platform::BitmapFontLabel::create(data.getResource(), formatting.getFont(), size.width,
                                                             alignment.horizontal);
        // For a bitmap font the formatting's size is a scale factor, whereas the system-font label
        // takes it as the font size.
        mBitmapFontLabel->setScale(formatting.getSize());
        // The lines sit on the box's vertical centre whatever the vertical alignment.
        if (alignment.horizontal == HorizontalAlignment::Right) {
            mBitmapFontLabel->setAnchorPoint({1.0f, 0.5f});
            shiftBy(size.width / 2);
        } else if (alignment.horizontal == HorizontalAlignment::Left) {
            mBitmapFontLabel->setAnchorPoint({0.0f, 0.5f});
            shiftBy(-size.width / 2);
        } else {
            mBitmapFontLabel->setAnchorPoint({0.5f, 0.5f});
        }
        addChild(mBitmapFontLabel);
    } else if (data.getType() != Data::kText && formatting.getType() == TextFormatting::kBmp) {
        // Images are described in the font of a "bmp" formatting; the data's resource is unused.
        mImageSprite = imageSprite(formatting.getFont());
        // An image that could not be created leaves the box empty without a message.
        if (!mImageSprite) return;
        mImageSprite->setAnchorPoint({0.5f, 0.5f});
        addChild(mImageSprite);
    } else {
        // The id is the message's whole text, never a format.
        platform::MessageBox::show(id.c_str(), kTitle);
    }
}

void CCText::undoShift() {
    // Exact comparison works because `to` is the very value given to setPosition. Going back to
    // the stored `from` also stays right if the box was resized between the fills.
    if (mShift && getPosition() == mShift->to) setPosition(mShift->from);
    mShift.reset();
}

void CCText::shiftBy(float dx) {
    const platform::Vec2 from = getPosition();
    const platform::Vec2 to{from.x + dx, from.y};
    setPosition(to);
    mShift = Shift{from, to};
}

}  // namespace yiv
