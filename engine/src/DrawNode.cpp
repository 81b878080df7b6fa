/*
 * Records lines and boxes in the node's own coordinates and turns them into triangles, quads and
 * rectangles each time the node is drawn. The draw calls append to segments_ and boxes_ and report
 * a changed look; the shapes stay until clear. Colours are stored as given and combined with the
 * node's tint and opacity in draw, so a later fade needs no new shapes.
 */
#include "eng/DrawNode.h"

#include <cmath>

#include "eng/Renderer.h"

namespace eng {

namespace {
constexpr int kCapSegments = 8;
constexpr float kPi = 3.14159265358979323846f;

// Clamps before scaling, so 1.5 gives 255 and 0.5 rounds to 128; fmax turns a NaN into 0.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); }

// A shape's colour under the node's displayed colour and opacity.
Color4B shade(Color4F c, Color3B tint, uint8_t opacity) {
    return {toByte(c.r * tint.r / 255), toByte(c.g * tint.g / 255), toByte(c.b * tint.b / 255),
            toByte(c.a * opacity / 255)};
}

// Half a disc round `centre` on the side `direction` points to.
void drawCap(Renderer& renderer, const Affine& t, Vec2 centre, Vec2 direction, float radius, Color4B color) {
    // Starts a quarter turn before the direction: for (1, 0) the fan sweeps from -90 to 90 degrees
    // in eight slices of 22.5.
    const float start = std::atan2(direction.y, direction.x) - kPi / 2;
    Vertex fan[kCapSegments * 3];
    for (int i = 0; i < kCapSegments; ++i) {
        const float a0 = start + kPi * i / kCapSegments, a1 = start + kPi * (i + 1) / kCapSegments;
        fan[i * 3] = {t.apply(centre), {}, color};
        // Points are placed in local space and then transformed, so under uneven scaling the cap
        // stretches along with the segment it ends.
        fan[i * 3 + 1] = {t.apply({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)}), {}, color};
        fan[i * 3 + 2] = {t.apply({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}), {}, color};
    }
    renderer.drawTriangles(nullptr, fan, kCapSegments * 3);
}
}  // namespace

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = createAndInit<DrawNode>();
    if (node) node->setLineWidth(defaultLineWidth);
    return node;
}

bool DrawNode::init() { return Node::init(); }

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    // The width is fixed at this moment; a later change of lineWidth_ leaves lines already
    // recorded as they are.
    segments_.push_back({from, to, lineWidth_ / 2, color, false});
    lookChanged();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    segments_.push_back({from, to, radius, color, true});
    lookChanged();
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    boxes_.push_back({origin, destination, color});
    lookChanged();
}

void DrawNode::clear() {
    if (!segments_.empty() || !boxes_.empty()) lookChanged();
    segments_.clear();
    boxes_.clear();
}

void DrawNode::draw(Renderer& renderer, const Affine& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Color3B tint = getDisplayedColor();
    // Boxes are painted before segments, whatever order they were added in.
    for (const Box& box : boxes_) {
        // The corners may come in any order: (5, 1) and (2, 4) give a 3x3 rectangle at (2, 1).
        const Rect r(std::fmin(box.origin.x, box.destination.x), std::fmin(box.origin.y, box.destination.y),
                     std::fabs(box.destination.x - box.origin.x), std::fabs(box.destination.y - box.origin.y));
        renderer.drawRect(nullptr, transform, r, shade(box.color, tint, opacity));
    }
    for (const Segment& s : segments_) {
        const Vec2 d = s.to - s.from;
        const float length = d.length();
        // Equal ends give no direction and would divide by zero below, so such a segment draws
        // nothing, caps included.
        if (length <= 0) continue;
        const Vec2 along = d * (1 / length);
        // From (0, 0) to (10, 0) with halfWidth 2 the normal is (0, 2), and the quad runs from (0,
        // -2) to (10, 2).
        const Vec2 normal = Vec2(-along.y, along.x) * s.halfWidth;
        const Color4B color = shade(s.color, tint, opacity);
        const Vertex quad[4] = {{transform.apply(s.from - normal), {}, color},
                                {transform.apply(s.to - normal), {}, color},
                                {transform.apply(s.to + normal), {}, color},
                                {transform.apply(s.from + normal), {}, color}};
        renderer.drawQuad(nullptr, quad);
        if (s.rounded) {
            drawCap(renderer, transform, s.to, along, s.halfWidth, color);
            drawCap(renderer, transform, s.from, along * -1, s.halfWidth, color);
        }
    }
}

}  // namespace eng
