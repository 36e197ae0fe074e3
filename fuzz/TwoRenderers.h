/*
 * Forwards each drawing call, arguments unchanged, to both renderers, and keeps no frame or clip
 * state of its own.
 */
#pragma once

#include <span>

#include "platform/scene/Renderer.h"

// Hands every call to two renderers in turn: the checking one, then a real one.
class TwoRenderers : public platform::Renderer {
public:
    TwoRenderers(platform::Renderer& first, platform::Renderer& second) : mFirst(first), mSecond(second) {}

    void beginFrame() override {
        mFirst.beginFrame();
        mSecond.beginFrame();
    }
    void endFrame() override {
        mFirst.endFrame();
        mSecond.endFrame();
    }
    // The first renderer runs to its end before the second starts, so a call on which it throws or
    // aborts never reaches the second.
    void drawTriangles(platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices) override {
        mFirst.drawTriangles(texture, vertices, indices);
        mSecond.drawTriangles(texture, vertices, indices);
    }
    void pushClip(const platform::Rect& worldRect) override {
        mFirst.pushClip(worldRect);
        mSecond.pushClip(worldRect);
    }
    void popClip() override {
        mFirst.popClip();
        mSecond.popClip();
    }

private:
    // Held by reference, not owned: both renderers must outlive this object.
    platform::Renderer& mFirst;
    platform::Renderer& mSecond;
};
