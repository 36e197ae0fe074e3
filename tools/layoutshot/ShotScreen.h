#pragma once

#include <map>
#include <string>

#include "Screens/BaseScene.h"
#include "platform/base/Geometry.h"

// A screen that shows layouts as the game's screens would, for a picture: placeholders get
// what the screens put there (the score labels, the version text, a white stand-in for the
// help page's web view), and the game world's markers are kept for the pair and the
// obstacles that the picture stands in their places.
class ShotScreen : public BaseScene {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;  // centre and size, as the layout gives them
    };

    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;

    // The markers met so far, by name.
    const std::map<std::string, Box>& markers() const { return mMarkers; }

private:
    std::map<std::string, Box> mMarkers;
};
