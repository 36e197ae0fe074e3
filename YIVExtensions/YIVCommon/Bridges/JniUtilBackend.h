#pragma once

#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"

// Asks the Java class YIVUtil for the asset folders; it answers through the native
// nativeGetAssetFolders before returning.
void initYivUtilsJNI();

// The resource-set seam over the Java side.
class JniUtilBackend : public UtilBackend {
public:
    void listAssetFolders() override { initYivUtilsJNI(); }
};
