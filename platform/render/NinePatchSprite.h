#pragma once

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/scene/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace platform {

// A picture drawn at any size in nine pieces: the corners keep their size, the edges
// stretch along their length and the middle both ways. The stretched part is the middle
// third of each axis unless cap insets say otherwise. Centred on its position (anchor
// (0.5, 0.5)); setContentSize sets the drawn size, which starts as the picture's. Tinted,
// faded and mirrored like a sprite. The picture is the frame's rectangle: a frame trimmed
// of its transparent border is stretched without that border.
class NinePatchSprite : public Node {
public:
    // Autoreleased; nullptr when the file cannot be loaded or the frame is missing.
    static NinePatchSprite* create(const std::string& file);
    static NinePatchSprite* createWithSpriteFrameName(const std::string& name);
    static NinePatchSprite* createWithSpriteFrame(SpriteFrame* frame);

    // The stretched rectangle, in the frame's own pixels from its top left.
    void setCapInsets(const Rect& stretched) { mStretched = stretched; }
    const Rect& getCapInsets() const { return mStretched; }
    Size getOriginalSize() const { return mFrame->getRect().size; }
    SpriteFrame* getSpriteFrame() const { return mFrame.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    explicit NinePatchSprite(SpriteFrame* frame);

    RefPtr<SpriteFrame> mFrame;
    Rect mStretched;
};

}  // namespace platform
