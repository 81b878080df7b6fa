#pragma once
// What nodes draw through. Implemented by the back ends (a window, headless software).
#include <cstdint>
#include <vector>

#include "eng/Geometry.h"

namespace eng {

class Node;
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
    // change no pixel.
    virtual bool clipsOut(const Rect& frameBounds) const { return false; }

    // ---- occlusion ----
    // Looks, before a scene is drawn with sceneTransform, for the nodes that will draw an opaque
    // rectangle (Node::setOpaqueRect): shown, at full opacity, upright and not clipped. Each
    // covers whole frame pixels a pixel inside its rectangle's edges, which absorbs filtering
    // and rounding.
    void findOccluders(const Node& scene, const Affine& sceneTransform);
    // Called by Node::visit as such a node comes to draw: what follows lies above it.
    void passOccluder(const Node& node);
    // True when a frame rectangle lies wholly under an opaque rectangle still to be drawn this
    // frame, so that drawing it now would change no pixel of the finished frame.
    bool occluded(const Rect& frameBounds) const;
    // What nodes ask before drawing: outside the clip or occluded, drawing changes nothing (a
    // label then does not even render its text).
    bool hides(const Rect& frameBounds) const { return clipsOut(frameBounds) || occluded(frameBounds); }

protected:
    // Frame pixels [left, right) x [bottom, top), y upwards.
    struct PixelRect {
        int left = 0, bottom = 0, right = 0, top = 0;
        bool empty() const { return right <= left || top <= bottom; }
    };
    struct Occluder {
        const Node* node;
        PixelRect pixels;
    };
    // The occluders still to be drawn this frame.
    const std::vector<Occluder>& pendingOccluders() const { return occluders_; }
    // When pending occluders cover part of a frame rectangle, sets parts to the rest of it (empty
    // when they cover it all) and returns true; false when none overlaps it.
    bool uncoveredParts(const Rect& rect, std::vector<Rect>& parts) const;
    // Appends the (up to four) rectangles that make up rect less hole; hole lies within rect.
    static void subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& parts);

private:
    std::vector<Occluder> occluders_;
    mutable std::vector<Rect> scratch_;
};

}  // namespace eng
