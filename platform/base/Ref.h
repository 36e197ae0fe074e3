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

}  // namespace platform
