#pragma once

#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"

// The asset folders of the page: the folder list of the manifest the build wrote beside
// the asset tree, which the page read before the start.
class WebUtilBackend : public UtilBackend {
public:
    void listAssetFolders() override;
};
