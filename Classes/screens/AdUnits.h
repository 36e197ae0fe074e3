#pragma once

// The advertisement units of this build, in the forms the networks' unit keys take. The
// Java side's interstitial uses its own unit (none is passed on); the splash screen names
// its unit all the same, so that a build can log or route it.
namespace ad_units {

// 34 letters and digits.
inline constexpr const char* kSplashInterstitial = "9NAhvCK6PBD4zrJ2sXPHVdtWRZQWO72N3W";
// 35 base64-like characters.
inline constexpr const char* kMainMenuBanner = "ocn1d61+K7u4o5zI+CZRWCk/TMOyGJ7lzdW";

}  // namespace ad_units
