#pragma once

#include <optional>
#include <string>

#include "platform/render/BitmapFontLabel.h"
#include "platform/render/Sprite.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/Node.h"

namespace yiv {

// The text box of the layouts. Its creator places it (the position is the box's centre)
// and sizes it, then fills it from a text id of the string table (TextCache). A fill
// shows one child on the box's position: a system-font label wrapped and aligned inside
// the box's size, a bitmap-font label, or an image (a sheet frame or an image file). A
// later fill replaces the child; an id without an entry or without formatting leaves the
// box empty, and a formatting that cannot draw the data shows a message box with the id.
//
// Alignment names: "LeftTop", "LeftMiddle", "LeftBottom", "CenterTop", "CenterMiddle",
// "CenterBottom", "RightTop", "RightMiddle", "RightBottom"; any other name, or none,
// centres both ways. Bitmap-font text aligned left (right) moves the box left (right) by
// half its width, so that the text starts (ends) at the box's edge; every refill shifts
// from the box's own position again, never from where the previous fill moved it.
class CCText : public platform::Node {
public:
    // Autoreleased; empty until filled.
    static CCText* create();

    // Fills the box from a text id (loading the text tables on first use).
    void SetTextWithString(const std::string& id);
    void SetTextWithString(const char* id);

    // The child now shown; at most one of the three is set.
    platform::SystemFontLabel* getSystemFontLabel() const { return mSystemFontLabel; }
    platform::Sprite* getImageSprite() const { return mImageSprite; }
    platform::BitmapFontLabel* getBitmapFontLabel() const { return mBitmapFontLabel; }

private:
    CCText() = default;

    // Puts the box back where it stood before a bitmap-font fill moved it, unless its
    // creator has placed it anew since.
    void undoShift();
    void shiftBy(float dx);

    platform::SystemFontLabel* mSystemFontLabel = nullptr;
    platform::Sprite* mImageSprite = nullptr;
    platform::BitmapFontLabel* mBitmapFontLabel = nullptr;

    struct Shift {
        platform::Vec2 from;
        platform::Vec2 to;
    };
    std::optional<Shift> mShift;
};

}  // namespace yiv
