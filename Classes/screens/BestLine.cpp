/*
 * Reads the stored best distance and, if there is one, adds it to the parent as a number label;
 * otherwise nothing is added.
 */
#include "screens/BestLine.h"

#include <optional>
#include <string>

#include "gameplay/BestDistance.h"
#include "platform/render/BitmapFontLabel.h"

namespace screens {

platform::BitmapFontLabel* makeBestLabel(platform::Node* parent, float x, float y, int z, bool leftAligned) {
    const std::optional<std::int32_t> best = BestDistance::Stored();
    if (!best) return nullptr;
    platform::BitmapFontLabel* label = platform::BitmapFontLabel::create(std::to_string(*best), kBestFont);
    if (!label) return nullptr;
    // The anchor is the middle of the left edge, so longer numbers grow rightwards from x.
    if (leftAligned) label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    parent->addChild(label, z);
    return label;
}

}  // namespace screens
