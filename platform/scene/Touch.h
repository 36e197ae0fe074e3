#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// One finger on the screen, from touch down to touch up. Locations are in world
// coordinates (origin bottom left); the view location is in view pixels (origin top left).
class Touch : public Ref {
public:
    Touch(int id, Vec2 viewPoint, Vec2 location)
        : mId(id), mViewPoint(viewPoint), mLocation(location), mPrevious(location), mStart(location) {}

    int getId() const { return mId; }
    Vec2 getLocation() const { return mLocation; }
    Vec2 getPreviousLocation() const { return mPrevious; }
    Vec2 getStartLocation() const { return mStart; }
    Vec2 getLocationInView() const { return mViewPoint; }

    void moveTo(Vec2 viewPoint, Vec2 location) {
        mPrevious = mLocation;
        mViewPoint = viewPoint;
        mLocation = location;
    }

private:
    int mId;
    Vec2 mViewPoint;
    Vec2 mLocation;
    Vec2 mPrevious;
    Vec2 mStart;
};

}  // namespace platform
