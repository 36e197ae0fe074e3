#include "app/ActivityNatives.h"

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "app/GameApplication.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/jni/JniHelper.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

using platform::Log;

namespace activity_natives {
namespace {

constexpr const char* kLogTag = "ActivityNatives";

// Made once per process and kept until it ends, as the engine keeps its application.
GameApplication* gApplication = nullptr;
int gDeviceLanguage = 0;

}  // namespace

void setDeviceLanguage(int index) { gDeviceLanguage = index; }

void nativeInit(int width, int height) {
    platform::Director& director = platform::Director::shared();
    if (!director.getOpenGLView()) {
        platform::GLView::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        if (!gApplication) {
            gApplication = new GameApplication();
            gApplication->setCurrentLanguage(gDeviceLanguage);
        }
        gApplication->run();
        return;
    }
    // The new surface may have another size: the view takes it, and the design resolution
    // chosen at launch is fitted to it again (show-all). The host has made its renderer's GL
    // state again in the new context before this call (a software renderer loses nothing),
    // so only the notification remains to be posted.
    director.getOpenGLView()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    platform::NotificationCenter::shared().postNotification("event_come_to_foreground");
}

void OnWindowsFocusChanged() {
    if (GameApplication* app = GameApplication::shared()) app->WindowsFocusChanged();
}

void isScreenOnAndUnlocked(bool on) { GameApplication::reportScreenOnAndUnlocked(on); }

void SetHandsetEnabled(bool on) {
    if (GameApplication* app = GameApplication::shared()) app->SetHandsetEnabled(on);
}

void readVersionNumber(JNIEnv* env, jstring version) {
    if (!version) {
        Log::debug(kLogTag, "readVersionNumber without a version: ignored");
        return;
    }
    std::string text = platform::JniHelper::jstringToString(env, version);
    if (GameApplication* app = GameApplication::shared())
        app->getVersionNumber(text.c_str());
    else
        yiv::ConfigurationManager::sharedConfigurationManager()->setVersionNumber(text.c_str());
}

void OnHelpInitialized() { GameApplication::OnHelpInitialized(); }

void OnAdFailed() { GameApplication::ReportAdFailure(); }

void nativeGetAssetFolders(JNIEnv* env, jobjectArray folders) {
    std::vector<std::string> names;
    // A null array counts as length 0, so receiveAssetFolders is still called, with an empty list.
    jsize count = folders ? env->GetArrayLength(folders) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto name = static_cast<jstring>(env->GetObjectArrayElement(folders, i));
        if (!name) {
            Log::debug(kLogTag, "Asset folder %d has no name: skipped", static_cast<int>(i));
            continue;
        }
        names.push_back(platform::JniHelper::jstringToString(env, name));
        // Released inside the loop, as local references would otherwise pile up until the native
        // returns, and their number is limited.
        env->DeleteLocalRef(name);
    }
    YIVTargetResolve::sharedTargetResolve()->receiveAssetFolders(names);
}

}  // namespace activity_natives
