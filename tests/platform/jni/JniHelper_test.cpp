/*
 * Runs JniHelper against a real Java VM and the static methods of the Java class jnitest.Probe.
 * The helpers look a method up, call it and delete the local references they received, because a
 * native thread that never returns to Java doesn't free them by itself. The tests cover lookups
 * and their failures, string conversion and the attaching of threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/base/RecordingLogSink.h"
#include "platform/jni/JniHelper.h"
#include "support/JavaVmTest.h"

namespace {

using platform::JniHelper;
using platform::JniMethodInfo;

// One VM for the whole process: a JVM cannot be created a second time.
JavaVM* testVm() {
    // The static local starts the VM on first use and gives every later test the same one.
    static JavaVM* vm = support::JavaVmTest::startVm({std::string("-Djava.class.path=") + ZUKDAX_JNI_TEST_CLASSES});
    return vm;
}

class JniHelperTest : public support::JavaVmTest {
protected:
    JniHelperTest() : JavaVmTest(testVm()) {}

    // The returned info carries a local reference in classID, which the caller has to delete after
    // the call.
    JniMethodInfo method(const char* name, const char* signature) {
        JniMethodInfo info;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "jnitest/Probe", name, signature)) << name;
        return info;
    }

    // The argument is passed even with a "()" signature, as for threadsInGroup; the VM reads only
    // the arguments that the signature lists.
    int callInt(const char* name, const char* signature, jstring argument) {
        JniMethodInfo info = method(name, signature);
        int result = info.env->CallStaticIntMethod(info.classID, info.methodID, argument);
        info.env->DeleteLocalRef(info.classID);
        return result;
    }

    std::string callString(const char* name, const char* signature, jstring argument = nullptr) {
        JniMethodInfo info = method(name, signature);
        auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, argument));
        // The text is copied into a C++ string before the Java reference is deleted.
        std::string result = JniHelper::jstringToString(info.env, text);
        info.env->DeleteLocalRef(text);
        info.env->DeleteLocalRef(info.classID);
        return result;
    }

    platform::RecordingLogSink mLog;
};

TEST_F(JniHelperTest, FindsAndCallsAStaticMethod) {
    // Both the slash form used by JNI and the dotted form used by Java name the same class.
    for (const char* className : {"jnitest/Probe", "jnitest.Probe"}) {
        SCOPED_TRACE(className);
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, "twice", "(I)I"));
        EXPECT_EQ(info.env, mEnv);
        EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID, 21), 42);
        info.env->DeleteLocalRef(info.classID);
    }
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(JniHelperTest, MissingClassOrMethodIsLoggedAndLeavesNoPendingException) {
    struct Case {
        const char* className;
        const char* name;
        const char* signature;
    };
    // One case for each way to fail: no such class, no such method, and a method of that name with
    // another signature.
    const Case cases[] = {
        {"jnitest/Nothing", "twice", "(I)I"},
        {"jnitest/Probe", "thrice", "(I)I"},
        {"jnitest/Probe", "twice", "(J)J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.name + c.signature);
        mLog.clear();
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.name, c.signature));
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(info.methodID, nullptr);
        // A failed JNI lookup raises a Java exception. Left pending, it would make most later JNI
        // calls on this thread invalid.
        EXPECT_FALSE(mEnv->ExceptionCheck());
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
}

TEST_F(JniHelperTest, WithoutAVmThereIsNoEnvironment) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "jnitest/Probe", "twice", "(I)I"));
    EXPECT_EQ(mLog.lines().size(), 2u);
}

TEST_F(JniHelperTest, StringsCrossInStandardUtf8) {
    // Three letters, a space, an accented letter and another space make 6 UTF-16 units, and the
    // emoji adds 2, giving 8. JNI's own UTF functions use a modified form that writes such an
    // emoji as two three-byte sequences, so they would not return these bytes.
    const std::string text = "Zuk \xC3\xA9 \xF0\x9F\x98\x80";
    jstring java = JniHelper::newJString(mEnv, text);
    EXPECT_EQ(callInt("length", "(Ljava/lang/String;)I", java), 8) << "the emoji is one surrogate pair";
    mEnv->DeleteLocalRef(java);
    EXPECT_EQ(callString("sample", "()Ljava/lang/String;"), text);

    // The explicit length keeps the zero byte in the middle; without it the string would end after
    // "a".
    const std::string cases[] = {std::string("a\0b", 3), "", text};
    for (const std::string& original : cases) {
        jstring argument = JniHelper::newJString(mEnv, original);
        EXPECT_EQ(callString("echo", "(Ljava/lang/String;)Ljava/lang/String;", argument), original);
        mEnv->DeleteLocalRef(argument);
    }
    jstring malformed = JniHelper::newJString(mEnv, "x\xFFy");
    // The invalid byte FF turns into the replacement character U+FFFD, which is EF BF BD in UTF-8,
    // and the letters around it survive.
    EXPECT_EQ(JniHelper::jstringToString(mEnv, malformed), "x\xEF\xBF\xBDy");
    mEnv->DeleteLocalRef(malformed);
    EXPECT_EQ(JniHelper::jstringToString(mEnv, nullptr), "");
}

TEST_F(JniHelperTest, AttachesOtherThreadsAndDetachesThemWhenTheyEnd) {
    int before = callInt("threadsInGroup", "()I", nullptr);
    int during = 0;
    JNIEnv* threadEnv = nullptr;
    std::thread worker([&] {
        // The first call attaches this thread to the VM; the second has to return the same
        // environment instead of a new one.
        threadEnv = JniHelper::getEnv();
        // An early return leaves during at 0, which the checks after the join report as a failure.
        if (!threadEnv || JniHelper::getEnv() != threadEnv) return;
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, "jnitest/Probe", "threadsInGroup", "()I")) return;
        during = info.env->CallStaticIntMethod(info.classID, info.methodID);
        info.env->DeleteLocalRef(info.classID);
    });
    // The count may be compared only after the join: by then the worker has ended and been
    // detached, so its thread no longer belongs to the group.
    worker.join();
    ASSERT_NE(threadEnv, nullptr);
    // A JNIEnv belongs to one thread, so the worker must not be given the main thread's.
    EXPECT_NE(threadEnv, mEnv);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(callInt("threadsInGroup", "()I", nullptr), before);
}

}  // namespace
