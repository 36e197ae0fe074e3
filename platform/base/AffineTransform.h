/*
 * A plain value type for 2D affine maps: after() chains them, inverse() undoes them, and apply()
 * carries points or rectangles through.
 */
#pragma once

#include "platform/base/Geometry.h"

namespace platform {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transform that applies `first`, then this one.
    AffineTransform after(const AffineTransform& first) const {
        // Order matters: translation(10, 0).after(scaling(2, 2)) takes x = 3 to 16, while the
        // other way round gives 26.
        return {a * first.a + c * first.b,   b * first.a + d * first.b,
                a * first.c + c * first.d,   b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane has no inverse; callers get the identity and no sign of
        // failure.
        if (det == 0) return identity();
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the inverse's own scale: for x' = 2x + 10, ia is 0.5 and tx
        // becomes -5, so 16 returns to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
};

inline Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since rotation or a negative scale can make a different one the
    // extreme.
    Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                 apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = q.x < minX ? q.x : minX;
        maxX = q.x > maxX ? q.x : maxX;
        minY = q.y < minY ? q.y : minY;
        maxY = q.y > maxY ? q.y : maxY;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
