/*
 * Runs the start-up work and keeps integers through static methods of the Java activity, with one
 * short-lived call object each. That object owns the key's Java string, which therefore outlasts
 * the Java method.
 */
#include "YIVExtensions/YIVCommon/Bridges/JniStartupBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"
#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"

namespace {

JavaCall activityCall(const char* method, const char* signature) {
    return JavaCall(java_classes::kJniHelperTag, java_classes::kGameActivity, method, signature);
}

}  // namespace

void GetConfigurationDataJNI() { activityCall("GetConfigurationDataJni", "()V").callVoid(); }

void setIntJNI(const char* key, int value) {
    JavaCall call = activityCall("setInt", "(Ljava/lang/String;I)V");
    if (!call) return;
    jstring javaKey = call.string(key);
    call.callVoid(javaKey, static_cast<jint>(value));
}

int getIntJNI(const char* key, int defaultValue) {
    JavaCall call = activityCall("getInt", "(Ljava/lang/String;I)I");
    // Java never reached: 0, whatever the default. Java reached but threw: the default.
    if (!call) return 0;
    jstring javaKey = call.string(key);
    // Tested again because a failed string voids the call; without this, callInt would give
    // nothing and the default would be returned instead of 0.
    if (!call) return 0;
    return call.callInt(javaKey, static_cast<jint>(defaultValue)).value_or(defaultValue);
}
