#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/render/QuadList.h"
#include "platform/render/Texture.h"

namespace platform {

// A picture cut from a texture: a rectangle in texture pixels (origin top left, the
// picture's own orientation: frames are never stored rotated). A frame trimmed of its
// transparent border keeps the size of the untrimmed picture as its original size and
// the top-left corner of the kept rectangle inside it as its offset; sprites showing the
// frame take the original size.
class SpriteFrame : public Ref {
public:
    // Autoreleased; the whole texture, or the whole rectangle, is the picture. nullptr
    // without a texture.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, Size originalSize, Vec2 offset);

    Texture* getTexture() const { return mTexture.get(); }
    const Rect& getRect() const { return mRect; }
    Size getOriginalSize() const { return mOriginalSize; }
    Vec2 getOffset() const { return mOffset; }
    // The rectangle as a part of the texture, 0 to 1 from its left and top edges. Worked out
    // once for every sprite showing the frame, and again only when the texture's size changes.
    const QuadList::TextureArea& getTextureArea() const;

private:
    SpriteFrame(Texture* texture, const Rect& rect, Size originalSize, Vec2 offset);

    RefPtr<Texture> mTexture;
    Rect mRect;
    Size mOriginalSize;
    Vec2 mOffset;
    mutable QuadList::TextureArea mArea;
    mutable int mAreaWidth = -1, mAreaHeight = -1;  // the texture size mArea was worked out for
};

}  // namespace platform
