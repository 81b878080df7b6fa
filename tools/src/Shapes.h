// Signed-distance shapes for Canvas::fill. Coordinates are canvas pixels, y down.
#pragma once

#include <vector>

#include "Canvas.h"

namespace assets::shapes {

struct Point {
    float x, y;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape rect(float x0, float y0, float x1, float y1);
Shape roundRect(float x0, float y0, float x1, float y1, float radius);
// A stroke of width 2·r from a to b with round ends.
Shape capsule(float ax, float ay, float bx, float by, float r);
// Any simple or self-touching polygon (even-odd fill).
Shape polygon(std::vector<Point> points);
// A band of the given width centred on the outline of a shape.
Shape outline(const Shape& s, float width);
// The shape grown (positive) or shrunk (negative) by a distance.
Shape inflate(const Shape& s, float by);
Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// The shape turned by degrees about a point.
Shape turn(const Shape& s, float degrees, float cx, float cy);
// A regular star or flower outline: n points alternating between two radii.
Shape star(float cx, float cy, float outer, float inner, int points, float degrees);

}  // namespace assets::shapes
