/*
 * Runs the C++ bridges against a real Java VM that holds the game's classes and a recorder of the
 * calls they receive. Calls go out through the interface objects, and Java answers through native
 * methods bound by hand to small forwarding functions. The VM and the interface singletons are
 * shared by the tests, so the fixture reinstalls the recorder and resets the shared objects around
 * each one. A test then compares the recorder's transcript, the log, or the state the natives left
 * behind.
 */
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"
#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/YivJniHelper.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "app/ActivityNatives.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/jni/JniHelper.h"
#include "support/TempPath.h"
#include "support/JavaVmTest.h"

namespace {

using platform::JniHelper;
using StartupBridge = YivJniHelper::YivJniHelper;

// The natives the library exports, bound here by hand since this process is not the library.
void JNICALL focusChanged(JNIEnv*, jclass) { activity_natives::OnWindowsFocusChanged(); }
// A jboolean is an unsigned byte, so it is compared with JNI_TRUE to get a C++ bool.
void JNICALL screenOn(JNIEnv*, jclass, jboolean on) { activity_natives::isScreenOnAndUnlocked(on == JNI_TRUE); }
void JNICALL handset(JNIEnv*, jclass, jboolean on) { activity_natives::SetHandsetEnabled(on == JNI_TRUE); }
void JNICALL version(JNIEnv* env, jclass, jstring text) { activity_natives::readVersionNumber(env, text); }
void JNICALL helpReady(JNIEnv*, jclass) { activity_natives::OnHelpInitialized(); }
void JNICALL folders(JNIEnv* env, jclass, jobjectArray names) { activity_natives::nativeGetAssetFolders(env, names); }

// The assertions return from this function alone, so after a failure the caller carries on with
// that class unbound. RegisterNatives answers 0 on success and fails if the class declares no
// native method of that name and signature.
void bind(JNIEnv* env, const char* className, std::vector<JNINativeMethod> methods) {
    jclass type = env->FindClass(className);
    ASSERT_NE(type, nullptr) << className;
    ASSERT_EQ(env->RegisterNatives(type, methods.data(), static_cast<jint>(methods.size())), 0) << className;
    env->DeleteLocalRef(type);
}

// One VM for the process, with the game's Java classes and the recorder.
JavaVM* testVm() {
    // JNI does not support several VMs in one process, so the static keeps the first one, and the
    // initialiser runs once however many fixtures are built. The process id in the data folder's
    // name keeps test processes running side by side out of each other's stored values.
    static JavaVM* vm = [] {
        JavaVM* created = support::JavaVmTest::startVm(
            {std::string("-Djava.class.path=") + ZUKDAX_JAVA_CLASSPATH,
             "-Dzukdax.dataDir=" + ::testing::TempDir() + "zukdax-bridges-" + std::to_string(getpid()),
             "-Djava.awt.headless=true"});
        JNIEnv* env = nullptr;
        // Without a VM or an environment for this thread nothing can be bound, so whatever was
        // created is handed back as it is.
        if (!created || created->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return created;
        // The casts are there because JNINativeMethod declares its name and signature as plain
        // char pointers. In a signature, "(Z)V" takes a boolean and returns nothing; it must match
        // the Java declaration exactly, or registering fails.
        bind(env, "net/zukdax/game/GameActivity",
             {{const_cast<char*>("OnWindowsFocusChanged"), const_cast<char*>("()V"), reinterpret_cast<void*>(focusChanged)},
              {const_cast<char*>("isScreenOnAndUnlocked"), const_cast<char*>("(Z)V"), reinterpret_cast<void*>(screenOn)},
              {const_cast<char*>("SetHandsetEnabled"), const_cast<char*>("(Z)V"), reinterpret_cast<void*>(handset)},
              {const_cast<char*>("readVersionNumber"), const_cast<char*>("(Ljava/lang/String;)V"),
               reinterpret_cast<void*>(version)}});
        bind(env, "net/zukdax/game/YivWebView",
             {{const_cast<char*>("OnHelpInitialized"), const_cast<char*>("()V"), reinterpret_cast<void*>(helpReady)}});
        bind(env, "net/zukdax/game/YIVUtil",
             {{const_cast<char*>("nativeGetAssetFolders"), const_cast<char*>("([Ljava/lang/String;)V"),
               reinterpret_cast<void*>(folders)}});
        return created;
    }();
    return vm;
}

// Fixture for tests that talk to Java. It captures the log and checks at the end that no call left
// an exception behind.
class JavaBridgesTest : public support::JavaVmTest {
protected:
    JavaBridgesTest() : JavaVmTest(testVm()) {}

    void SetUp() override {
        // A fatal failure in the base would return from the base alone; this stops here as well,
        // before the Java environment is used.
        ASSERT_NO_FATAL_FAILURE(JavaVmTest::SetUp());
        callRecorder("install", "()V");
        // The ads interface is a singleton, so what an earlier test registered is dropped before
        // this one begins.
        AdsInterface::sharedAdsInterface()->reset();
    }
    void TearDown() override {
        AdsInterface::sharedAdsInterface()->reset();
        YIVTargetResolve::reset();
        // Checked before the base tears down, since most JNI functions must not be called while an
        // exception is pending.
        EXPECT_FALSE(mEnv->ExceptionCheck()) << "no Java exception may be left pending";
        JavaVmTest::TearDown();
    }

    // An empty argument selects the call without parameters, so the signature has to agree: "()V"
    // without one, "(Ljava/lang/String;)V" with one. An empty string can therefore not be passed
    // to Java this way.
    void callRecorder(const char* method, const char* signature, const std::string& argument = {}) {
        JavaCall call(nullptr, "net/zukdax/test/CallRecorder", method, signature);
        ASSERT_TRUE(call);
        if (argument.empty())
            ASSERT_TRUE(call.callVoid());
        else
            ASSERT_TRUE(call.callVoid(call.string(argument.c_str())));
    }

    // What the Java side recorded since the last look, one call per line.
    std::string javaCalls() {
        // Uses JNI directly. Taking the transcript also empties it, so a second look shows just
        // the calls made in between.
        jclass recorder = mEnv->FindClass("net/zukdax/test/CallRecorder");
        jmethodID take = mEnv->GetStaticMethodID(recorder, "take", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(mEnv->CallStaticObjectMethod(recorder, take));
        std::string result = JniHelper::jstringToString(mEnv, text);
        // This thread does not return to Java between calls, so local references would pile up
        // unless deleted here.
        mEnv->DeleteLocalRef(text);
        mEnv->DeleteLocalRef(recorder);
        return result;
    }

    platform::RecordingLogSink mLog;
};

TEST_F(JavaBridgesTest, EveryStaticCallReachesJavaWithItsArguments) {
    AdsInterface& ads = *AdsInterface::sharedAdsInterface();
    // The network's name does not cross the bridge as text; the transcript shows it arriving as
    // the number 1.
    ads.registerAds("AdMob");
    ads.showBannerAds(10, 20, 320, 50, "unit-Ä");
    // A null unit id must reach Java as an empty string, which leaves the trailing blank in the
    // expected line.
    ads.showBannerAds(0, 0, 1, 1, nullptr);
    ads.SetAdsPosition(1, 2, 3, 4);
    ads.showInterstitialAds("not passed on");
    ads.SetAdsVisibility(false);
    ads.removeAds();
    ads.unRegisterAds();
    WebViewInterface& web = *WebViewInterface::sharedWebViewInterface();
    web.initWebView(5, 6, 700, 400, "file:///android_asset/Resource800x480/help.html");
    web.scrollWebView(1);
    web.removeWebView();
    StartupBridge& startup = *StartupBridge::startupEngine();
    startup.GetConfigurationData();
    startup.setIntData("best distance", 4321);
    EXPECT_EQ(startup.getIntData("best distance", 0), 4321);
    // A key that was never stored gives back the caller's 77, which shows that the default travels
    // to Java.
    EXPECT_EQ(startup.getIntData("never stored", 77), 77);

    // Comparing the whole transcript checks the order too, and an extra or missing call fails as
    // surely as a wrong argument.
    EXPECT_EQ(javaCalls(),
              "initAdsJni 1\n"
              "showBannerAdsJni 10 20 320 50 unit-Ä\n"
              "showBannerAdsJni 0 0 1 1 \n"
              "SetAdsPositionJni 1 2 3 4\n"
              "showInterstitialAdsJni\n"
              "SetAdsVisibilityJni false\n"
              "removeAdsJni\n"
              "disableAdsJni\n"
              "initWebView 5 6 700 400 file:///android_asset/Resource800x480/help.html\n"
              "scrollWebView 1\n"
              "removeWebView\n"
              "GetConfigurationDataJni\n"
              "setInt best distance 4321\n"
              "getInt best distance 0\n"
              "getInt never stored 77");
    EXPECT_STREQ(yiv::ConfigurationManager::sharedConfigurationManager()->getVersionNumber(), ZUKDAX_VERSION)
        << "the start-up data reported the version through its native";
}

TEST_F(JavaBridgesTest, AThrowingJavaMethodIsLoggedAndSurvived) {
    // The Java method throws for 7, while the 1 in the test above went through.
    WebViewInterface::sharedWebViewInterface()->scrollWebView(7);
    EXPECT_TRUE(mLog.contains("Java exception in scrollWebView: the call failed"));

    StartupBridge& startup = *StartupBridge::startupEngine();
    // 11 is stored first so that the 99 below can only be the default and not the stored value.
    startup.setIntData("kept", 11);
    // Arms the recorder to make the next getInt throw.
    callRecorder("failNext", "(Ljava/lang/String;)V", "getInt");
    EXPECT_EQ(startup.getIntData("kept", 99), 99) << "a throwing getInt answers the default";
    EXPECT_TRUE(mLog.contains("Java exception in getInt: the call failed"));

}

TEST_F(JavaBridgesTest, AnUnwritableDataFolderKeepsTheValueForTheRunAndThrowsNothing) {
    const std::string blocker = support::tempPath("blocker");
    std::ofstream(blocker) << "a file where the data folder should be";
    // The data folder is pointed at a plain file, so nothing can be written below it. The value
    // then has to come back from memory.
    callRecorder("useDataDir", "(Ljava/lang/String;)V", blocker);
    StartupBridge& startup = *StartupBridge::startupEngine();
    startup.setIntData("kept in memory", 5);
    EXPECT_FALSE(mLog.contains("Java exception in setInt: the call failed"));
    EXPECT_EQ(startup.getIntData("kept in memory", 0), 5);
    std::filesystem::remove(blocker);
}

TEST_F(JavaBridgesTest, AMissingClassOrMethodIsLoggedAndNothingIsCalled) {
    struct Case {
        const char* className;
        const char* method;
        const char* line;
    };
    // The first case has a real class without the method, the second no class at all, so each
    // lookup step fails once.
    for (Case c : {Case{"net/zukdax/game/GameActivity", "noSuchMethod", "Failed to find static method id of noSuchMethod"},
                   Case{"net/zukdax/game/NoSuchClass", "setInt", "Failed to find class of net/zukdax/game/NoSuchClass"}}) {
        SCOPED_TRACE(c.line);
        mLog.clear();
        JavaCall call("libYivAndroidJniHelper", c.className, c.method, "()V");
        EXPECT_FALSE(call);
        // Calling through a failed lookup is allowed: it does nothing and answers false.
        EXPECT_FALSE(call.callVoid());
        EXPECT_TRUE(mLog.contains(c.line));
        // JNI raises a Java error when a class or method is not found. It must be cleared by the
        // lookup, or the next JNI call would run with it pending.
        EXPECT_FALSE(mEnv->ExceptionCheck());
    }
}

TEST_F(JavaBridgesTest, AssetFoldersComeFromJavaBeforeTheCallReturns) {
    JavaCall root(nullptr, "net/zukdax/game/YIVUtil", "setAssetRoot", "(Ljava/lang/String;)V");
    // The root must be set before the resolver is first asked for, because that first use is what
    // fetches the list.
    ASSERT_TRUE(root.callVoid(root.string(ZUKDAX_FIXTURES "/resources")));
    // The request goes to Java, which calls back into the bound native before returning, so the
    // list is complete at once. The names and their order match those of the desktop backend.
    EXPECT_EQ(YIVTargetResolve::sharedTargetResolve()->getDirListFromBundle(),
              (std::vector<std::string>{"Resource1280x720", "Resource1600x720", "Resource320", "Resource800x480",
                                        "Resource960x640", "Resource960x640b", "ResourceBroken", "ResourceZero"}));
    EXPECT_EQ(javaCalls(), "initYivUtilsJni");
}

TEST_F(JavaBridgesTest, NullFolderNamesAreSkipped) {
    class Nothing : public UtilBackend {
        // Answers nothing, so the resolver starts with an empty list and holds just what the test
        // hands to the native itself.
        void listAssetFolders() override {}
    } nothing;
    UtilBackend::install(&nothing);
    YIVTargetResolve* resolve = YIVTargetResolve::sharedTargetResolve();
    UtilBackend::install(nullptr);
    jclass stringClass = mEnv->FindClass("java/lang/String");
    // The elements start out null, and index 1 is left so. The names around it must keep their
    // order.
    jobjectArray names = mEnv->NewObjectArray(3, stringClass, nullptr);
    jstring first = JniHelper::newJString(mEnv, "ResourceA");
    jstring last = JniHelper::newJString(mEnv, "ResourceB");
    mEnv->SetObjectArrayElement(names, 0, first);
    mEnv->SetObjectArrayElement(names, 2, last);
    activity_natives::nativeGetAssetFolders(mEnv, names);
    // A null array must neither crash nor disturb the names already received.
    activity_natives::nativeGetAssetFolders(mEnv, nullptr);
    EXPECT_EQ(resolve->getDirListFromBundle(), (std::vector<std::string>{"ResourceA", "ResourceB"}));
    EXPECT_TRUE(mLog.contains("Asset folder 1 has no name: skipped"));
    for (jobject local : {static_cast<jobject>(first), static_cast<jobject>(last), static_cast<jobject>(names),
                          static_cast<jobject>(stringClass)})
        mEnv->DeleteLocalRef(local);
}

}  // namespace
