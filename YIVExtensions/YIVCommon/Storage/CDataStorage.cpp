/*
 * Forwards integer reads and writes to the engine object of the start-up bridge, asking for it on
 * each call, while the two free text functions do nothing but return false.
 */
#include "YIVExtensions/YIVCommon/Storage/CDataStorage.h"

#include "YIVExtensions/YIVCommon/Bridges/YivJniHelper.h"

using StartupBridge = YivJniHelper::YivJniHelper;

void CDataStorage::setInteger(const char* key, std::int32_t value) {
    StartupBridge::startupEngine()->setIntData(key, value);
}

std::int32_t CDataStorage::getInteger(const char* key, std::int32_t defaultValue) {
    return StartupBridge::startupEngine()->getIntData(key, defaultValue);
}

bool setString(const char*, const std::string&) { return false; }

bool getString(const char*, std::string&) { return false; }
