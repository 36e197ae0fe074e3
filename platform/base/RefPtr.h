#pragma once

#include <cstddef>
#include <utility>

namespace platform {

// An owning handle: holds one reference for as long as it points at the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : mObject(object) { if (mObject) mObject->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.mObject) {}
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    void reset() {
        if (mObject) std::exchange(mObject, nullptr)->release();
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    operator T*() const { return mObject; }

private:
    T* mObject = nullptr;
};

// Takes over a new object's initial reference, for objects that are not autoreleased.
template <class T>
RefPtr<T> adopt(T* object) {
    RefPtr<T> handle(object);
    if (object) object->release();
    return handle;
}

}  // namespace platform
