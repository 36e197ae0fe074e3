#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace support {

// Starts a Java VM in this process with `options` (the class path first, say), a small heap
// and no signal handlers of its own, so that the sanitizers and the test runner keep
// theirs. A process can start one VM only: a suite calls this once and keeps the result.
// nullptr when the VM cannot start.
inline JavaVM* startTestJavaVm(std::vector<std::string> options) {
    options.push_back("-Xmx64m");
    options.push_back("-Xrs");
    std::vector<JavaVMOption> vmOptions;
    for (std::string& option : options) vmOptions.push_back({option.data(), nullptr});
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
}

}  // namespace support
