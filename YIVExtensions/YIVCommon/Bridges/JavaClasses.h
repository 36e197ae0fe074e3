#pragma once

// The Java classes the bridges call, by their JNI class paths. The package is ours; the
// simple names are the ones both sides are written against.
namespace java_classes {

inline constexpr const char* kGameActivity = "net/zukdax/game/GameActivity";
inline constexpr const char* kYivIntegratedAds = "net/zukdax/game/YivIntegratedAds";
inline constexpr const char* kYivWebView = "net/zukdax/game/YivWebView";
inline constexpr const char* kYIVUtil = "net/zukdax/game/YIVUtil";

// Log tags of the activity bridge and the advertisement bridge.
inline constexpr const char* kJniHelperTag = "libYivAndroidJniHelper";
inline constexpr const char* kIntegratedAdsTag = "libYivAndroidIntegratedAds";

}  // namespace java_classes
