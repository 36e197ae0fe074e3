#pragma once

#include <string>

#include "platform/base/Ref.h"

// One resource set the build ships: the size it is drawn for (ResWidth against the window's
// longer side, ResHeight against the shorter), the game size its "res.cfg" carries along,
// and the asset folder that holds it.
class ResourceData : public platform::Ref {
public:
    ResourceData(float resWidth, float resHeight, float gameWidth, float gameHeight, const char* folderName);

    float getResWidth() const { return mResWidth; }
    float getResHeight() const { return mResHeight; }
    float getGameWidth() const { return mGameWidth; }
    float getGameHeight() const { return mGameHeight; }
    // The folder's name relative to the assets; empty for the asset root itself.
    const std::string& getFolderName() const { return mFolderName; }

private:
    float mResWidth;
    float mResHeight;
    float mGameWidth;
    float mGameHeight;
    std::string mFolderName;
};
