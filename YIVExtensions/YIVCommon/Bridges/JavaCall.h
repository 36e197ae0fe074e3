#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

// One call of a static Java method. The constructor reaches the method: the calling
// thread's environment (attached when it is not), the class, the static method. Each
// failure is logged and leaves the call unusable, so nothing reaches Java. With a tag the
// failures are logged under it with the bridges' own messages; without one the platform's
// JNI helper finds the method with its own messages.
//
// After the call a pending Java exception is described, cleared and logged, and the call
// reports failure. Strings made for the arguments and the class reference are deleted
// when the call object goes.
class JavaCall {
public:
    JavaCall(const char* tag, const char* classPath, const char* method, const char* signature);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    // The method was found.
    explicit operator bool() const { return mMethod != nullptr; }

    // A Java string of the text, nullptr text read as ""; freed with the call.
    jstring string(const char* text);

    // True when the method ran and threw nothing.
    template <class... Args>
    bool callVoid(Args... args) {
        if (!*this) return false;
        mEnv->CallStaticVoidMethod(mClass, mMethod, args...);
        return !threw();
    }
    // The method's result; nothing when it could not be called or threw.
    template <class... Args>
    std::optional<jint> callInt(Args... args) {
        if (!*this) return std::nullopt;
        jint result = mEnv->CallStaticIntMethod(mClass, mMethod, args...);
        if (threw()) return std::nullopt;
        return result;
    }

private:
    JNIEnv* environment() const;
    bool threw();

    const char* mTag;
    std::string mMethodName;
    JNIEnv* mEnv = nullptr;
    jclass mClass = nullptr;
    jmethodID mMethod = nullptr;
    std::vector<jstring> mStrings;
};
