/*
 * Builds, combines and inverts 2D affine transforms, where a, b, c and d hold the linear part and
 * tx, ty the shift. In a product the right-hand transform is applied first.
 */
#include "eng/Geometry.h"

namespace eng {

Affine Affine::rotation(float degreesClockwise) {
    // Clockwise on a y-up frame is a negative mathematical angle.
    const float r = -degreesClockwise * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // For 90 degrees this gives a = 0, b = -1, c = 1, d = 0, so (1, 0) goes to (0, -1).
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,
            a * o.c + c * o.d,       b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Rect Affine::boundsOf(Size s) const {
    // Rotation can make any corner the outermost, so all four are compared.
    const Vec2 corners[4] = {apply({0, 0}), apply({s.width, 0}), apply({s.width, s.height}), apply({0, s.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens an axis, such as a zero scale, has no inverse and yields a default
    // Affine.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone through the inverted linear part: scale 2 with tx = 10 gives scale 0.5
    // with tx = -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace eng
