#pragma once
// What nodes draw through. Implemented by the back ends (SDL window, headless software).
#include <cstdint>

#include "eng/Geometry.h"

namespace eng {

class Texture;

struct Vertex {
    Vec2 position;      // frame coordinates, y upwards
    Vec2 texCoord;      // 0..1, origin top-left of the texture
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Triangles (three vertices each); texture may be null for flat colour.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int count) = 0;
    // Convenience: a textured quad from corners (bottom-left, bottom-right, top-right, top-left).
    void drawQuad(const Texture* texture, const Vertex quad[4]);
    // Clip rectangle in frame coordinates; nests by intersection.
    virtual void pushClip(const Rect& frameRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace eng
