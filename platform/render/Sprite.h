#pragma once

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace platform {

// A node showing one sprite frame, centred on its position (anchor (0.5, 0.5)); its
// content size is the frame's original size. Tinted by its colour, faded by its opacity,
// mirrored by a negative scale. Drawn as two triangles.
class Sprite : public Node {
public:
    // All autoreleased. An empty sprite shows nothing until it is given a frame.
    static Sprite* create();
    // The whole picture of an image file; nullptr when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // nullptr when the sprite-frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // nullptr without a frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // Shows another frame; the content size follows it. nullptr empties the sprite.
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return mFrame.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return mFrame.get() == frame; }
    Texture* getTexture() const { return mFrame ? mFrame->getTexture() : nullptr; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Adds this sprite's quad, through `nodeToWorld`, to a shared list (the sprite batch
    // draws all its sprites in one call). Nothing for an empty sprite.
    void appendQuad(const AffineTransform& nodeToWorld, QuadList& quads) const;

protected:
    Sprite();

private:
    // Where the frame's picture lies in the sprite's coordinates and in its texture.
    Rect localRect() const;
    const QuadList::TextureArea& textureArea() const;
    Color4B drawColor() const { return {getColor().r, getColor().g, getColor().b, getOpacity()}; }

    RefPtr<SpriteFrame> mFrame;
};

}  // namespace platform
