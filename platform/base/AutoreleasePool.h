#pragma once

#include <vector>

namespace platform {

class Ref;

// Holds the references handed over by Ref::autorelease() until drain(), which the
// director calls once at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return mObjects.size(); }

private:
    std::vector<Ref*> mObjects;
};

}  // namespace platform
