/*
 * Keeps the box of each placeholder reported to it under the placeholder's name and, for four of
 * the names, also adds a child with fixed sample content in that place.
 */
#include "ShotScreen.h"

#include "platform/render/BitmapFontLabel.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/SystemFontLabel.h"

using namespace platform;

void ShotScreen::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    // A name met twice keeps only its last box.
    mMarkers[name] = {x, y, width, height};
    if (name == "score_node") {
        BitmapFontLabel* label = BitmapFontLabel::create("00420", "Localization/EN/k4vqvscore.fnt", 0,
                                                         HorizontalAlignment::Center);
        label->setAnchorPoint({0, 0.5f});
        // The anchor is the label's left edge while x is the box's centre, so half the width comes
        // off: x 300 and width 200 start the text at 200.
        label->setPosition(x - width / 2, y);
        addChild(label, 8);
    } else if (name == "Score_node") {
        BitmapFontLabel* label = BitmapFontLabel::create("1260", "Localization/EN/k4vbmpfont_01.fnt");
        label->setPosition(x, y);
        addChild(label, 21);
    } else if (name == "version_node") {
        SystemFontLabel* label = SystemFontLabel::create("1.0.0", "Arial", 20, {width, height},
                                                         HorizontalAlignment::Center, VerticalAlignment::Center);
        label->setPosition(x, y);
        addChild(label);
    } else if (name == "help_view_node") {
        GradientLayer* page = GradientLayer::create({255, 248, 232, 255}, {255, 248, 232, 255});
        page->setContentSize({width, height});
        // The layer is placed by its lower-left corner, not by its centre.
        page->setPosition(x - width / 2, y - height / 2);
        addChild(page);
    }
}
