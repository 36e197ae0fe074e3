#pragma once

#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"

// The asset folders where no Java side runs: the folders directly under the file utilities'
// search root (the asset tree), by name, as the Java side's asset listing gives them.
class DesktopUtilBackend : public UtilBackend {
public:
    void listAssetFolders() override;
};
