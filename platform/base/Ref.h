#pragma once

namespace platform {

// Base of every object whose life is shared between the scene graph and game code.
// A new object holds one reference; autorelease() hands that reference to the frame's
// pool, which gives it back when the frame ends.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int referenceCount() const { return mReferenceCount; }

private:
    unsigned int mReferenceCount = 1;
};

// The one way factories make: hands a newly made object to the autorelease pool and gives
// it back with its own type, as in `return autoreleased(new Sprite());`.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace platform
