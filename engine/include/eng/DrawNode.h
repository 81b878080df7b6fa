#pragma once
#include <vector>

#include "eng/Node.h"

namespace eng {

// Draws line segments and filled shapes in its own space.
class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 1.0f);
    bool init() override;
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    // A segment with round ends of the given radius.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void clear();
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Segment { Vec2 from, to; float halfWidth; Color4F color; bool rounded; };
    struct Box { Vec2 origin, destination; Color4F color; };
    float lineWidth_ = 1.0f;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
};

}  // namespace eng
