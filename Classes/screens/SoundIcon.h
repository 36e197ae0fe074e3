#pragma once

namespace platform {
class Node;
}

namespace screens {

// The sprite frames of a sound button's icon.
inline constexpr const char* kSoundOnFrame = "k4vicaud";
inline constexpr const char* kSoundMutedFrame = "k4vicmute";
// A layout button's icon is its child with this tag.
inline constexpr int kButtonIconTag = 2;

// Shows on the button's icon whether sound is muted; a button without an icon, or a frame
// missing from the sprite-frame cache, leaves it as it is.
void showSoundIcon(platform::Node* button, bool muted);

}  // namespace screens
