#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniMethodInfo.h"

namespace platform {

// Access to the Java VM that loaded the library: the environment of the calling thread,
// static method lookup and string conversion. Failures are logged once and answered with a
// null or false result, never with a pending Java exception.
class JniHelper {
public:
    // Set from JNI_OnLoad; nullptr forgets the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The environment of the calling thread at JNI 1.4, attaching the thread when it is not
    // attached yet (it stays attached until it ends). nullptr without a VM or when attaching fails.
    static JNIEnv* getEnv();

    // Finds the static method `name` with the JNI `signature` in the class `className`
    // ("org/example/GameActivity"; dots are taken as slashes).
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* name,
                                    const char* signature);

    // Standard UTF-8 both ways (not the JVM's modified UTF-8), so characters outside the
    // basic plane and embedded zeros survive. Malformed input becomes U+FFFD. A null string
    // reads as empty; newJString gives a local reference, nullptr on failure.
    static std::string jstringToString(JNIEnv* env, jstring text);
    static jstring newJString(JNIEnv* env, const std::string& text);
};

}  // namespace platform
