#pragma once

#include <map>
#include <string>

#include "ShotScreen.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

// The game world of a picture: the first sky of the position file behind the world's
// layout (and the night-mode layout when asked), then, once the layouts have given their
// markers, the pair in one pose with its collision boxes outlined where the game puts
// them in that pose, and an obstacle on each followed tract and the collectable on its own.
class ShotWorld {
public:
    ShotWorld(ShotScreen* screen, platform::Size size, const std::string& pose, bool night);

    // The layer the world's layout goes into.
    platform::Node* layer() const { return mWorld; }
    void stage(const std::map<std::string, ShotScreen::Box>& markers);

private:
    void addFirstFrame(const std::string& animation, platform::Vec2 at, int z);
    void outline(const ShotScreen::Box& box, float lift, platform::Color4B colour);
    void onTract(short kind, short number, const std::string& animation, float x);

    platform::Node* mWorld;
    platform::Size mSize;
    std::string mPose;
};
