/*
 * Makes one static Java call; the null tag leaves lookup failures to the platform helper's
 * messages.
 */
#include "YIVExtensions/YIVCommon/Bridges/JniUtilBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"
#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"

void initYivUtilsJNI() { JavaCall(nullptr, java_classes::kYIVUtil, "initYivUtilsJni", "()V").callVoid(); }
