/*
 * Forwards start-up and integer storage requests to the backend current at each call; results come
 * back unchanged, so what a failed read gives is the backend's decision.
 */
#include "YIVExtensions/YIVCommon/Bridges/YivJniHelper.h"

#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

namespace YivJniHelper {

YivJniHelper* YivJniHelper::startupEngine() {
    // Built at the first call and never deleted.
    static YivJniHelper* sEngine = new YivJniHelper();
    return sEngine;
}

void YivJniHelper::GetConfigurationData() { StartupBackend::current().GetConfigurationData(); }

void YivJniHelper::setIntData(const char* key, int value) { StartupBackend::current().setInt(key, value); }

int YivJniHelper::getIntData(const char* key, int defaultValue) {
    return StartupBackend::current().getInt(key, defaultValue);
}

}  // namespace YivJniHelper
