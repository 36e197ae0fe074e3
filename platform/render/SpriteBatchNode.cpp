/*
 * Draws a subtree of sprites by walking it once and collecting quads until something cannot share
 * the batch's texture. Each visit builds a short-lived collector over the node's own quad list,
 * which keeps its buffers between frames. The list must be flushed before any separate draw and
 * again at the end, or quads would appear out of order or stay behind for the next frame.
 */
#include "platform/render/SpriteBatchNode.h"

#include <typeinfo>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

// Gathers the quads of consecutive sprites on the batch's texture into one draw; any
// other node is drawn on its own, in its place in the order.
class QuadCollector {
public:
    QuadCollector(Renderer& renderer, Texture* texture, QuadList& quads)
        : mRenderer(renderer), mTexture(texture), mQuads(quads) {}

    void visit(Node* node, const AffineTransform& parentToWorld) {
        if (!node->isVisible()) return;
        const AffineTransform toWorld = parentToWorld.after(node->nodeToParentTransform());
        // The node's own draw is passed to the walk as a callback, so the walk decides where it
        // falls among the children.
        node->walkInZOrder([&](Node* child) { visit(child, toWorld); }, [&] { drawOne(node, toWorld); });
    }

    void flush() { mQuads.flush(mRenderer, mTexture); }

private:
    void drawOne(Node* node, const AffineTransform& toWorld) {
        // Most nodes in a batch are plain sprites: a type check spares them the slower cast.
        auto* sprite = typeid(*node) == typeid(Sprite) ? static_cast<Sprite*>(node) : dynamic_cast<Sprite*>(node);
        // Checked at every draw, because a sprite can change its frame after being added, and
        // deeper descendants never pass through the batch's addChild. An empty sprite takes this
        // branch too: it adds no quad and does not break the run.
        if (sprite && (!sprite->getTexture() || sprite->getTexture() == mTexture)) {
            sprite->appendQuad(toWorld, mQuads);
        } else {
            // Quads gathered so far come earlier in the order, so they must reach the renderer
            // before this node.
            flush();
            node->draw(mRenderer, toWorld);
        }
    }

    Renderer& mRenderer;
    Texture* mTexture;
    QuadList& mQuads;
};

}  // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile) {
    return createWithTexture(TextureCache::shared().addImage(textureFile));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return autoreleased(new SpriteBatchNode(texture));
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // An empty sprite is refused as well, since its null texture cannot equal the batch's, which
    // createWithTexture requires.
    if (!sprite || sprite->getTexture() != mTexture.get()) {
        Log::debug("SpriteBatchNode", "a child of the batch on %s must be a sprite of its texture",
                   mTexture->getPath().c_str());
        return;
    }
    Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    QuadCollector collector(renderer, mTexture.get(), mQuads);
    for (Node* child : getChildren()) collector.visit(child, toWorld);
    collector.flush();
}

}  // namespace platform
