#pragma once

#include <jni.h>

// What the Java side's natives do once the library's exported entry points (named after
// our Java package) hand them over. All run on the GL thread. Every one of them is safe
// before the application object exists: the screen state is kept for it, focus changes
// and the rest are ignored. Strings and arrays from Java are copied and released; null
// strings and null array elements are skipped.
namespace activity_natives {

// The device language (0 English to 6 Russian) the application is made with.
void setDeviceLanguage(int index);

// The surface was created: the first time, the frame size is set and the application is
// made and launched; later, the view takes the new size (the design resolution fitted to it
// as at launch), the GL state is restored and "event_come_to_foreground" posted.
void nativeInit(int width, int height);

void OnWindowsFocusChanged();
void isScreenOnAndUnlocked(bool on);
void SetHandsetEnabled(bool on);
void readVersionNumber(JNIEnv* env, jstring version);
void OnHelpInitialized();
// An advertisement failed or an interstitial ended (our own addition to the Java side).
void OnAdFailed();
void nativeGetAssetFolders(JNIEnv* env, jobjectArray folders);

}  // namespace activity_natives
