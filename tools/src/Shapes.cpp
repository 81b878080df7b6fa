/*
 * Builds shapes as a distance function with a bounding box: the function is negative inside, zero
 * on the edge and positive outside. Basic shapes compute it directly, while the combining
 * functions wrap copies of their inputs' functions, so a result does not depend on its inputs
 * staying alive. The box travels along and has to enclose the shape. Each wrapping adds a call per
 * sampled point, so deep nesting costs time.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assets::shapes {

namespace {

constexpr float kPi = 3.14159265f;

Box grow(Box b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

Box join(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

float segmentDistance(float px, float py, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // The point is projected onto the segment and held between its ends; a segment of no length
    // counts as a point, which avoids dividing by zero. From (0,0) to (10,0), the point (13,4)
    // projects to 1.3, is held at 1 and gets distance 5.
    float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Distance scaled by the local gradient: close enough for anti-aliasing.
    return {[=](float x, float y) {
                float nx = (x - cx) / rx, ny = (y - cy) / ry;
                float k = std::hypot(nx, ny);
                float g = std::hypot(nx / rx, ny / ry);
                // At the centre the gradient vanishes, so the smaller radius stands in as the
                // depth. With radii 10 and 5, the point (12,0) has k = 1.2 and g = 0.12, giving 2,
                // which is exact on the axis. Neither radius may be zero.
                return g > 0 ? (k - 1) * k / g : -std::min(rx, ry);
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape rect(float x0, float y0, float x1, float y1) { return roundRect(x0, y0, x1, y1, 0); }

Shape roundRect(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius too large for the box is cut to half its shorter side, giving a pill or a circle.
    float r = std::min({radius, hx, hy});
    return {[=](float x, float y) {
                // qx and qy measure from the box drawn in by r. For a 20x10 box at the origin with
                // r = 2, the point (22,5) gives qx = 4 and qy = -3, so distance 2; the centre
                // gives -8 and -3, so -5.
                float qx = std::abs(x - cx) - hx + r, qy = std::abs(y - cy) - hy + r;
                float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x0, y0, x1, y1}};
}

Shape capsule(float ax, float ay, float bx, float by, float r) {
    Point a{ax, ay}, b{bx, by};
    return {[=](float x, float y) { return segmentDistance(x, y, a, b) - r; },
            {std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r}};
}

Shape polygon(std::vector<Point> points) {
    // Needs at least one point, as the box starts from the first.
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) box = join(box, {p.x, p.y, p.x, p.y});
    return {[points](float x, float y) {
                float d = 1e9f;
                bool inside = false;
                // j trails i and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    d = std::min(d, segmentDistance(x, y, a, b));
                    // Each edge crossed to the right of the point flips inside. The first test
                    // also skips level edges, so the division never meets a zero height.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
                }
                return inside ? -d : d;
            },
            box};
}

Shape outline(const Shape& s, float width) {
    auto d = s.distance;
    return {[d, width](float x, float y) { return std::abs(d(x, y)) - width / 2; }, grow(s.bounds, width)};
}

Shape inflate(const Shape& s, float by) {
    auto d = s.distance;
    // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
    return {[d, by](float x, float y) { return d(x, y) - by; }, grow(s.bounds, std::max(by, 0.0f))};
}

Shape unite(const Shape& a, const Shape& b) {
    auto da = a.distance, db = b.distance;
    return {[da, db](float x, float y) { return std::min(da(x, y), db(x, y)); }, join(a.bounds, b.bounds)};
}

Shape intersect(const Shape& a, const Shape& b) {
    auto da = a.distance, db = b.distance;
    // Shapes that lie apart give a box whose ends are swapped, with x1 below x0 or y1 below y0.
    Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
            std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[da, db](float x, float y) { return std::max(da(x, y), db(x, y)); }, box};
}

Shape subtract(const Shape& a, const Shape& b) {
    auto da = a.distance, db = b.distance;
    // Negating b's distance swaps its inside and outside. Cutting away never enlarges a, so its
    // box still serves.
    return {[da, db](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.bounds};
}

Shape turn(const Shape& s, float degrees, float cx, float cy) {
    float rad = degrees * kPi / 180.0f;
    float c = std::cos(rad), sn = std::sin(rad);
    auto d = s.distance;
    // The turned bounds: the box around the four turned corners.
    Box b = s.bounds;
    // Starts inside out, so the first corner joined replaces all four values.
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    for (Point p : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x0, b.y1}, Point{b.x1, b.y1}}) {
        float dx = p.x - cx, dy = p.y - cy;
        float tx = cx + c * dx - sn * dy, ty = cy + sn * dx + c * dy;
        out = join(out, {tx, ty, tx, ty});
    }
    return {[=](float x, float y) {
                float dx = x - cx, dy = y - cy;
                // The sampled point is turned back by the opposite angle and measured against the
                // unturned shape. With y down, positive degrees turn clockwise: at 90 about the
                // origin, (0,1) looks up (1,0), so what was on the right appears below.
                return d(cx + c * dx + sn * dy, cy - sn * dx + c * dy);
            },
            out};
}

Shape star(float cx, float cy, float outer, float inner, int points, float degrees) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // The quarter turn taken off puts the first outer point at the top when degrees is 0. Five
        // points give ten corners, 36 degrees apart. At least one point is needed, as polygon
        // cannot take an empty list.
        float a = (degrees - 90) * kPi / 180.0f + i * kPi / points;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(p));
}

}  // namespace assets::shapes
