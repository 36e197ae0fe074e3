/*
 * Drives the platform without a window for a test. SetUp installs the fake clock and a view,
 * stepFrames moves clock and director on together, and the touch and key helpers hand input
 * straight to the shared view.
 */
#include "support/HeadlessTest.h"

#include "platform/app/SharedState.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/KeyDispatcher.h"

namespace support {

using namespace platform;

void HeadlessTest::SetUp() {
    resetSharedState();
    Clock::setShared(&mClock);
    useView({800, 480});
}

void HeadlessTest::TearDown() {
    resetSharedState();
    Clock::setShared(nullptr);
}

// Can be called again within a test to change sizes; without a design size, only the frame size is
// set.
void HeadlessTest::useView(Size frameSize, std::optional<Size> designSize) {
    GLView& view = GLView::shared();
    view.reset();
    view.setFrameSize(frameSize);
    if (designSize) view.setDesignResolutionSize(*designSize);
    Director::shared().setOpenGLView(&view);
}

void HeadlessTest::stepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so code that reads it during the frame sees the frame's new time.
        mClock.advanceSeconds(kFrameInterval);
        Director::shared().stepFrame(kFrameInterval);
    }
}

void HeadlessTest::touchDown(Vec2 viewPoint, int id) { GLView::shared().handleTouchesBegin({&id, 1}, {&viewPoint, 1}); }
void HeadlessTest::touchMove(Vec2 viewPoint, int id) { GLView::shared().handleTouchesMove({&id, 1}, {&viewPoint, 1}); }
void HeadlessTest::touchUp(Vec2 viewPoint, int id) { GLView::shared().handleTouchesEnd({&id, 1}, {&viewPoint, 1}); }

// No frame runs between down and up; a test that needs one calls the two halves itself.
void HeadlessTest::tap(Vec2 viewPoint, int id) {
    touchDown(viewPoint, id);
    touchUp(viewPoint, id);
}

void HeadlessTest::pressKey(int keyCode) { GLView::shared().handleKeyDown(keyCode); }
void HeadlessTest::releaseKey(int keyCode) { GLView::shared().handleKeyUp(keyCode); }

void HeadlessTest::clickKey(int keyCode) {
    pressKey(keyCode);
    releaseKey(keyCode);
}

}  // namespace support
