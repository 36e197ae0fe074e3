/*
 * Turns each advertisement call into one short-lived Java call, whose method name and signature
 * must match the Java class exactly. Failures end in the log, as no result comes back.
 */
#include "YIVExtensions/YIVCommon/Bridges/JniAdsBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"
#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"

namespace {

JavaCall adsCall(const char* method, const char* signature) {
    return JavaCall(java_classes::kIntegratedAdsTag, java_classes::kYivIntegratedAds, method, signature);
}

// Java has no unsigned int, so the 32 bits are kept as they are: 4294967295 arrives as -1.
jint javaInt(unsigned value) { return static_cast<jint>(value); }

}  // namespace

void initAdsJNI(unsigned sdk) { adsCall("initAdsJni", "(I)V").callVoid(javaInt(sdk)); }

void showBannerAdsJNI(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) {
    JavaCall call = adsCall("showBannerAdsJni", "(IIIILjava/lang/String;)V");
    if (!call) return;
    // Null becomes an empty string; if no string can be made, the call turns unusable and callVoid
    // does nothing.
    jstring unit = call.string(adUnit);
    call.callVoid(javaInt(x), javaInt(y), javaInt(width), javaInt(height), unit);
}

void SetAdsPositionJNI(unsigned x, unsigned y, unsigned width, unsigned height) {
    adsCall("SetAdsPositionJni", "(IIII)V").callVoid(javaInt(x), javaInt(y), javaInt(width), javaInt(height));
}

void showInterstitialAdsJNI() { adsCall("showInterstitialAdsJni", "()V").callVoid(); }

void SetAdsVisibilityJNI(bool visible) {
    adsCall("SetAdsVisibilityJni", "(Z)V").callVoid(static_cast<jboolean>(visible ? JNI_TRUE : JNI_FALSE));
}

void removeAdsJNI() { adsCall("removeAdsJni", "()V").callVoid(); }

void disableAdsJNI() { adsCall("disableAdsJni", "()V").callVoid(); }
