#pragma once

#include <jni.h>

namespace platform {

// A static Java method found by JniHelper, ready to call. `classID` is a local reference
// that the caller deletes after the call.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

}  // namespace platform
