/*
 * Brackets the inner renderer's frame with two steady-clock readings and adds the span to a total
 * that takeDrawingMs() hands over and clears.
 */
#include "hosts/headless/TimedRenderer.h"

#include <utility>

namespace headless {

void TimedRenderer::beginFrame() {
    mBegun = std::chrono::steady_clock::now();
    mInner.beginFrame();
}

void TimedRenderer::endFrame() {
    mInner.endFrame();
    mDrawingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mBegun).count();
}

double TimedRenderer::takeDrawingMs() { return std::exchange(mDrawingMs, 0.0); }

}  // namespace headless
