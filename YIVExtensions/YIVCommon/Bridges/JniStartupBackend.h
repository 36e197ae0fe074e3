#pragma once

#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

// The start-up and storage calls of the Java class GameActivity. getIntJNI answers 0 when
// Java cannot be reached and the default when the Java method throws.
void GetConfigurationDataJNI();
void setIntJNI(const char* key, int value);
int getIntJNI(const char* key, int defaultValue);

// The start-up seam over the Java side.
class JniStartupBackend : public StartupBackend {
public:
    void GetConfigurationData() override { GetConfigurationDataJNI(); }
    void setInt(const char* key, int value) override { setIntJNI(key, value); }
    int getInt(const char* key, int defaultValue) override { return getIntJNI(key, defaultValue); }
};
