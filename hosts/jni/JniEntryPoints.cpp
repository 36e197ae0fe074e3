// The library's exported entry points: JNI_OnLoad and every native of the Java side, under
// the standard JNI names of our Java package net.zukdax (game classes in net.zukdax.game,
// the platform glue in net.zukdax.platform). Each hands over to the application's natives
// or to the surface the glue drives.
#include <jni.h>

#include "app/ActivityNatives.h"
#include "hosts/jni/JniSurface.h"
#include "platform/jni/JniHelper.h"

using jni_host::JniSurface;

extern "C" {

// The virtual machine calls this when the library is loaded, before Java can call the natives
// below, so the JavaVM is in place by then. The returned version must be one the machine supports,
// or loading fails.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// --- net.zukdax.game.GameActivity ---

JNIEXPORT void JNICALL Java_net_zukdax_game_GameActivity_OnWindowsFocusChanged(JNIEnv*, jclass) {
    activity_natives::OnWindowsFocusChanged();
}

// The jclass parameter means a static Java method. The exported name spells package, class and
// method, so renaming any of them on the Java side alone leaves the native unbound.
JNIEXPORT void JNICALL Java_net_zukdax_game_GameActivity_isScreenOnAndUnlocked(JNIEnv*, jclass, jboolean on) {
    // jboolean is an unsigned byte; the comparison makes a plain bool of it, and only the value 1
    // counts as on.
    activity_natives::isScreenOnAndUnlocked(on == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_net_zukdax_game_GameActivity_SetHandsetEnabled(JNIEnv*, jclass, jboolean on) {
    activity_natives::SetHandsetEnabled(on == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_net_zukdax_game_GameActivity_readVersionNumber(JNIEnv* env, jclass, jstring version) {
    // The env goes along because a jstring can be read only through the env of the calling thread.
    activity_natives::readVersionNumber(env, version);
}

// --- net.zukdax.game.YivIntegratedAds, YivWebView and YIVUtil ---

JNIEXPORT void JNICALL Java_net_zukdax_game_YivIntegratedAds_OnAdFailed(JNIEnv*, jclass) {
    activity_natives::OnAdFailed();
}

JNIEXPORT void JNICALL Java_net_zukdax_game_YivWebView_OnHelpInitialized(JNIEnv*, jclass) {
    activity_natives::OnHelpInitialized();
}

JNIEXPORT void JNICALL Java_net_zukdax_game_YIVUtil_nativeGetAssetFolders(JNIEnv* env, jclass, jobjectArray folders) {
    // The array is a local reference, valid only until this native returns; keeping it longer
    // takes a global reference.
    activity_natives::nativeGetAssetFolders(env, folders);
}

// --- net.zukdax.platform.PlatformGlue ---

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeSetup(JNIEnv* env, jclass, jstring assetRoot,
                                                                         jint languageIndex) {
    // The path becomes a C++ string here, so the surface gets no Java reference to look after.
    JniSurface::shared().setup(platform::JniHelper::jstringToString(env, assetRoot), languageIndex);
}

// May be called again: surfaceCreated reuses or replaces the drawing objects and takes over a
// changed size.
JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    JniSurface::shared().surfaceCreated(width, height);
}

// Steps one frame; JNI_FALSE tells Java that the director has ended, not that drawing failed.
JNIEXPORT jboolean JNICALL Java_net_zukdax_platform_PlatformGlue_nativeRender(JNIEnv*, jclass) {
    return JniSurface::shared().render() ? JNI_TRUE : JNI_FALSE;
}

// On JNI_FALSE the array is left untouched: frames go to GL ES, there is no software target, or
// the array is null or too short.
JNIEXPORT jboolean JNICALL Java_net_zukdax_platform_PlatformGlue_nativeReadPixels(JNIEnv* env, jclass,
                                                                                  jintArray argb) {
    return JniSurface::shared().readPixels(env, argb) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                jfloat y) {
    // The first argument is the phase that touch() switches on: 0 here, then 1 for move, 2 for end
    // and 3 for cancel in the natives below.
    JniSurface::shared().touch(0, id, x, y);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                               jfloat y) {
    JniSurface::shared().touch(1, id, x, y);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                              jfloat y) {
    JniSurface::shared().touch(2, id, x, y);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    JniSurface::shared().touch(3, id, x, y);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    JniSurface::shared().keyDown(keyCode);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeKeyUp(JNIEnv*, jclass, jint keyCode) {
    JniSurface::shared().keyUp(keyCode);
}

JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeOnPause(JNIEnv*, jclass) {
    JniSurface::shared().pause();
}

// Has no effect while the director has no GL view.
JNIEXPORT void JNICALL Java_net_zukdax_platform_PlatformGlue_nativeOnResume(JNIEnv*, jclass) {
    JniSurface::shared().resume();
}

}  // extern "C"
