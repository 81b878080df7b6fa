/*
 * Turns rectangles into triangles and finds what opaque nodes drawn later will hide. findOccluders
 * has to run before the scene is visited; each opaque node then calls passOccluder just before
 * drawing, so occluders_ holds those still to come. occluded and uncoveredParts test a rectangle
 * against that remaining list.
 */
#include "eng/Renderer.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {

void Renderer::drawQuad(const Texture* texture, const Vertex quad[4]) {
    // The corners must come in order around the quad, as both triangles share the diagonal from 0
    // to 2.
    const Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, triangles, 6);
}

void Renderer::drawRect(const Texture* texture, const Affine& transform, const Rect& rect, Color4B color,
                        Vec2 uvTopLeft, Vec2 uvBottomRight) {
    // The corners start at the minimum and go round. Texture v runs against y, so the minY edge
    // takes the v of uvBottomRight.
    const Vertex quad[4] = {
        {transform.apply({rect.minX(), rect.minY()}), {uvTopLeft.x, uvBottomRight.y}, color},
        {transform.apply({rect.maxX(), rect.minY()}), {uvBottomRight.x, uvBottomRight.y}, color},
        {transform.apply({rect.maxX(), rect.maxY()}), {uvBottomRight.x, uvTopLeft.y}, color},
        {transform.apply({rect.minX(), rect.maxY()}), {uvTopLeft.x, uvTopLeft.y}, color},
    };
    drawQuad(texture, quad);
}

void Renderer::findOccluders(const Node& scene, const Affine& sceneTransform) {
    occluders_.clear();
    for (const Node* node : Node::opaqueNodes()) {
        const Node* root = node;
        bool shown = true;
        // Climbs to the root, giving up at a hidden node or at an ancestor that clips, since the
        // clip could cut the rectangle short. The root reached shows whether the node belongs to
        // this scene.
        for (const Node* n = node; n && shown; n = n->parent_) {
            shown = n->visible_ && (n == node || !n->clipsChildren());
            root = n;
        }
        if (!shown || root != &scene || node->getDisplayedOpacity() != 255) continue;
        const Affine transform = sceneTransform * node->getNodeToWorldTransform();
        if (transform.b != 0 || transform.c != 0) continue;  // turned: no longer an upright rectangle
        // Within the content, a node unit in from the edges: filtering reaches a texel across.
        const Size content = node->getContentSize();
        const Rect& r = node->opaqueRect_;
        // Content of 100 by 50, fully opaque and untransformed, shrinks to 1..99 by 1..49 here and
        // to pixels 2..98 by 2..48 below.
        const float x0 = std::max(r.minX(), 0.0f) + 1, y0 = std::max(r.minY(), 0.0f) + 1;
        const float x1 = std::min(r.maxX(), content.width) - 1, y1 = std::min(r.maxY(), content.height) - 1;
        // Nothing is left of a rectangle two units wide or less.
        if (x1 <= x0 || y1 <= y0) continue;
        const Rect frame = (transform * Affine::translation(x0, y0)).boundsOf(Size(x1 - x0, y1 - y0));
        // Whole pixels a pixel inside: rounding moves a drawn edge by less.
        const PixelRect pixels{int(std::ceil(frame.minX() + 1)), int(std::ceil(frame.minY() + 1)),
                               int(std::floor(frame.maxX() - 1)), int(std::floor(frame.maxY() - 1))};
        if (!pixels.empty()) occluders_.push_back({node, pixels});
    }
}

void Renderer::passOccluder(const Node& node) {
    auto it = std::find_if(occluders_.begin(), occluders_.end(), [&](const Occluder& o) { return o.node == &node; });
    if (it != occluders_.end()) occluders_.erase(it);
}

bool Renderer::occluded(const Rect& b) const {
    for (const Occluder& o : occluders_) {
        const PixelRect& p = o.pixels;
        // One occluder must cover the whole rectangle; two that cover it only together do not
        // count here, but uncoveredParts finds them.
        if (b.minX() >= float(p.left) && b.maxX() <= float(p.right) && b.minY() >= float(p.bottom) &&
            b.maxY() <= float(p.top))
            return true;
    }
    return false;
}

bool Renderer::uncoveredParts(const Rect& rect, std::vector<Rect>& parts) const {
    // Starts with the whole rectangle and lets each occluder cut what the earlier ones left. A
    // true result with no parts means fully hidden; false leaves the rectangle untouched.
    parts.assign(1, rect);
    bool overlapped = false;
    for (const Occluder& o : occluders_) {
        const float left = float(o.pixels.left), right = float(o.pixels.right), bottom = float(o.pixels.bottom),
                    top = float(o.pixels.top);
        // A member, so its storage is reused between calls.
        scratch_.clear();
        for (const Rect& r : parts) {
            const float x0 = std::max(r.minX(), left), x1 = std::min(r.maxX(), right);
            const float y0 = std::max(r.minY(), bottom), y1 = std::min(r.maxY(), top);
            // Sharing just an edge is no overlap.
            if (x1 <= x0 || y1 <= y0) {
                scratch_.push_back(r);
                continue;
            }
            overlapped = true;
            subtract(r, Rect(x0, y0, x1 - x0, y1 - y0), scratch_);
        }
        parts.swap(scratch_);
    }
    return overlapped;
}

void Renderer::subtract(const Rect& r, const Rect& hole, std::vector<Rect>& parts) {
    // The hole must lie within r. Cutting 2..5 by 3..6 out of 0..10 by 0..10 gives bands of height
    // 3 and 4, then side pieces 2 and 5 wide and 3 high: 91 of the 100 units, without overlap.
    const float x0 = hole.minX(), x1 = hole.maxX(), y0 = hole.minY(), y1 = hole.maxY();
    // Full-width bands below and above the hole, then its left and right.
    if (y0 > r.minY()) parts.push_back(Rect(r.minX(), r.minY(), r.size.width, y0 - r.minY()));
    if (y1 < r.maxY()) parts.push_back(Rect(r.minX(), y1, r.size.width, r.maxY() - y1));
    if (x0 > r.minX()) parts.push_back(Rect(r.minX(), y0, x0 - r.minX(), y1 - y0));
    if (x1 < r.maxX()) parts.push_back(Rect(x1, y0, r.maxX() - x1, y1 - y0));
}

}  // namespace eng
