/*
 * Holds one resource set's values as given; a null folder name is stored as an empty one.
 */
#include "YIVExtensions/YIVCommon/ResourceSets/ResourceData.h"

ResourceData::ResourceData(float resWidth, float resHeight, float gameWidth, float gameHeight, const char* folderName)
    : mResWidth(resWidth),
      mResHeight(resHeight),
      mGameWidth(gameWidth),
      mGameHeight(gameHeight),
      mFolderName(folderName ? folderName : "") {}
