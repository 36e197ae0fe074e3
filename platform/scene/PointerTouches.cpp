/*
 * Turns pointer events into touch calls on the GL view. Going down stores a record with a touch
 * id, a move or lift finds that record by device and pointer number, and lifting or cancelling
 * drops it before the view is told.
 */
#include "platform/scene/PointerTouches.h"

#include <algorithm>

#include "platform/scene/GLView.h"

namespace platform {

PointerTouches::Pointer* PointerTouches::find(long long device, long long pointer) {
    const auto it = std::find_if(mPointers.begin(), mPointers.end(),
                                 [&](const Pointer& p) { return p.device == device && p.pointer == pointer; });
    return it == mPointers.end() ? nullptr : &*it;
}

// Ends because only finitely many ids are held: with 0 and 2 down, 0 is taken and 1 is returned.
int PointerTouches::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(mPointers.begin(), mPointers.end(), [id](const Pointer& p) { return p.id == id; }))
            return id;
}

void PointerTouches::down(long long device, long long pointer, Vec2 at) {
    if (find(device, pointer)) up(device, pointer, at);
    const Pointer added{device, pointer, freeId(), at};
    mPointers.push_back(added);
    mView.handleTouchesBegin({&added.id, 1}, {&added.at, 1});
}

void PointerTouches::moved(long long device, long long pointer, Vec2 at) {
    Pointer* found = find(device, pointer);
    if (!found) return;
    found->at = at;
    mView.handleTouchesMove({&found->id, 1}, {&found->at, 1});
}

void PointerTouches::up(long long device, long long pointer, Vec2 at) {
    Pointer* found = find(device, pointer);
    if (!found) return;
    // Copied first, since erasing shifts later pointers into the place `found` points to.
    const int id = found->id;
    mPointers.erase(mPointers.begin() + (found - mPointers.data()));
    mView.handleTouchesEnd({&id, 1}, {&at, 1});
}

void PointerTouches::cancelAll() {
    if (mPointers.empty()) return;
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const Pointer& pointer : mPointers) {
        ids.push_back(pointer.id);
        points.push_back(pointer.at);
    }
    // Emptied before the call, so a pointer going down during it starts again from id 0.
    mPointers.clear();
    mView.handleTouchesCancel(ids, points);
}

}  // namespace platform
