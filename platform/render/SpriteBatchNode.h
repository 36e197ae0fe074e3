#pragma once

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/QuadList.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

// A node whose children are sprites of one texture, drawn together in child order with
// as few renderer calls as their textures allow: one, while every sprite still shows a
// frame of the batch's texture.
class SpriteBatchNode : public Node {
public:
    // Autoreleased; nullptr when the texture cannot be loaded.
    static SpriteBatchNode* create(const std::string& textureFile);
    static SpriteBatchNode* createWithTexture(Texture* texture);

    Texture* getTexture() const { return mTexture.get(); }

    // Takes only sprites showing a frame of the batch's texture; anything else is left
    // out, with one log line.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    explicit SpriteBatchNode(Texture* texture) : mTexture(texture) {}

    RefPtr<Texture> mTexture;
    QuadList mQuads;  // reused by every frame's draw
};

}  // namespace platform
