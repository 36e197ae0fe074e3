#pragma once

namespace platform {
class BitmapFontLabel;
class Node;
}  // namespace platform

namespace screens {

// The best distance as the menu and the game-over pop-up show it: a caption text box of
// their layouts beside a number in the HUD's digit font, which the screen makes at its
// layout marker.
inline constexpr const char* kBestFont = "Localization/EN/k4vqvscore.fnt";

// The stored best in plain decimal ("%d", so a best below zero keeps its sign) at (x, y)
// in `parent` with z-order `z`, centred there or (`leftAligned`) starting there; nullptr
// when no best is stored yet.
platform::BitmapFontLabel* makeBestLabel(platform::Node* parent, float x, float y, int z, bool leftAligned);

}  // namespace screens
