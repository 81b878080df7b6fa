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
    // A quad from corners (bottom-left, bottom-right, top-right, top-left); by default two
    // triangles. Back ends may take quads whole.
    virtual void drawQuad(const Texture* texture, const Vertex quad[4]);
    // A node-space rectangle under transform in one colour; uvTopLeft/uvBottomRight are the texture
    // coordinates of its top-left and bottom-right corners.
    void drawRect(const Texture* texture, const Affine& transform, const Rect& rect, Color4B color,
                  Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
    // Clip rectangle in frame coordinates; nests by intersection.
    virtual void pushClip(const Rect& frameRect) = 0;
    virtual void popClip() = 0;
    // True when nothing of a frame rectangle lies inside the current clip, so drawing it would
    // change no pixel: nodes skip such draws (and a label its text's rendering).
    virtual bool clipsOut(const Rect& frameBounds) const { return false; }
};

}  // namespace eng
