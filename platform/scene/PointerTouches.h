#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class GLView;

// Fingers and the mouse as the GL view's touches. A pointer is known by its device and its
// own number there (a finger's id, or one number kept for the mouse); when it goes down it
// gets the smallest touch id free at that moment, so the first touch is always 0. Points are
// in view pixels.
class PointerTouches {
public:
    explicit PointerTouches(GLView& view) : mView(view) {}

    // A pointer seen going down again without going up is lifted first.
    void down(long long device, long long pointer, Vec2 at);
    // Moves and lifts of a pointer that is not down are ignored.
    void moved(long long device, long long pointer, Vec2 at);
    void up(long long device, long long pointer, Vec2 at);
    // Every touch in progress is cancelled at its last point, in one call to the view.
    void cancelAll();

private:
    struct Pointer {
        long long device;
        long long pointer;
        int id;
        Vec2 at;
    };

    Pointer* find(long long device, long long pointer);
    int freeId() const;

    GLView& mView;
    std::vector<Pointer> mPointers;
};

}  // namespace platform
