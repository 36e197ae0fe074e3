/*
 * Counts references with plain, unlocked arithmetic and deletes the object inside the release()
 * that drops the last one.
 */
#include "platform/base/Ref.h"

#include <cassert>

#include "platform/base/AutoreleasePool.h"

namespace platform {

Ref::~Ref() = default;

void Ref::retain() { ++mReferenceCount; }

void Ref::release() {
    assert(mReferenceCount > 0);
    if (--mReferenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

}  // namespace platform
