/*
 * Prepares a static Java method, turns arguments into Java strings, and checks for exceptions
 * after the call. A failed step leaves the method id null, which the call templates test before
 * touching Java, so callers can go through the steps without checks of their own. The object must
 * stay on the thread that made it, since its environment and local references are valid only
 * there.
 */
#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"

#include "platform/base/Log.h"
#include "platform/jni/JniHelper.h"

using platform::JniHelper;
using platform::Log;

namespace {

constexpr const char* kHelperTag = "JavaCall";

}  // namespace

JavaCall::JavaCall(const char* tag, const char* classPath, const char* method, const char* signature)
    : mTag(tag), mMethodName(method) {
    if (!tag) {
        // mEnv is set only on success here, so after a failed lookup string() and the destructor
        // do nothing.
        platform::JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) return;
        mEnv = info.env;
        mClass = info.classID;
        mMethod = info.methodID;
        return;
    }
    mEnv = environment();
    if (!mEnv) return;
    mClass = mEnv->FindClass(classPath);
    if (!mClass) {
        // The failed lookup leaves a Java exception pending, which must be cleared before further
        // JNI calls.
        mEnv->ExceptionClear();
        Log::debug(mTag, "Failed to find class of %s", classPath);
        return;
    }
    mMethod = mEnv->GetStaticMethodID(mClass, method, signature);
    if (!mMethod) {
        mEnv->ExceptionClear();
        Log::debug(mTag, "Failed to find static method id of %s", method);
    }
}

JavaCall::~JavaCall() {
    if (!mEnv) return;
    // Local references otherwise last until control returns to Java, so a native loop making many
    // calls would pile them up.
    for (jstring text : mStrings) mEnv->DeleteLocalRef(text);
    if (mClass) mEnv->DeleteLocalRef(mClass);
}

jstring JavaCall::string(const char* text) {
    if (!mEnv) return nullptr;
    jstring result = JniHelper::newJString(mEnv, text ? text : "");
    if (result)
        mStrings.push_back(result);
    else
        mMethod = nullptr;  // a call with a missing argument must not happen
    return result;
}

JNIEnv* JavaCall::environment() const {
    JavaVM* vm = JniHelper::getJavaVM();
    if (!vm) {
        Log::debug(mTag, "Failed to get the environment: no Java VM is set");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    switch (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4)) {
        case JNI_OK:
            return env;
        case JNI_EDETACHED:
            env = JniHelper::getEnv();
            if (!env) Log::debug(mTag, "Failed to get the environment using AttachCurrentThread()");
            return env;
        case JNI_EVERSION:
            Log::debug(mTag, "JNI interface version 1.4 not supported");
            [[fallthrough]];
        default:
            Log::debug(mTag, "Failed to get the environment using GetEnv()");
            return nullptr;
    }
}

bool JavaCall::threw() {
    // mEnv is used without a test: the call templates get here only with a method id, which is
    // never set without an environment.
    if (!mEnv->ExceptionCheck()) return false;
    mEnv->ExceptionDescribe();
    mEnv->ExceptionClear();
    Log::debug(mTag ? mTag : kHelperTag, "Java exception in %s: the call failed", mMethodName.c_str());
    return true;
}
