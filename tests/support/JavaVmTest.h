#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "platform/jni/JniHelper.h"

namespace support {

// A test on the process's Java VM: during the test that VM is the JNI helper's and mEnv is
// this thread's environment; a VM that could not start fails the test at once.
class JavaVmTest : public ::testing::Test {
public:
    // Starts a Java VM in this process with `options` (the class path first, say), a small
    // heap and no signal handlers of its own, so that the sanitizers and the test runner
    // keep theirs. A process can start one VM only: a suite calls this once and keeps the
    // result. nullptr when the VM cannot start.
    static JavaVM* startVm(std::vector<std::string> options) {
        options.push_back("-Xmx64m");
        options.push_back("-Xrs");
        std::vector<JavaVMOption> vmOptions;
        for (std::string& option : options) vmOptions.push_back({option.data(), nullptr});
        JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
    }

protected:
    explicit JavaVmTest(JavaVM* vm) : mVm(vm) {}

    void SetUp() override {
        ASSERT_NE(mVm, nullptr) << "cannot start a Java VM";
        platform::JniHelper::setJavaVM(mVm);
        mEnv = platform::JniHelper::getEnv();
        ASSERT_NE(mEnv, nullptr);
    }
    void TearDown() override { platform::JniHelper::setJavaVM(nullptr); }

    JNIEnv* mEnv = nullptr;

private:
    JavaVM* mVm;
};

}  // namespace support
