#include "platform/base/AutoreleasePool.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace platform {

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { mObjects.push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: those wait
    // for the next drain instead of growing the list being walked.
    std::vector<Ref*> objects;
    objects.swap(mObjects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

}  // namespace platform
