#pragma once
// A renderer that records the textures of the quads drawn (null for a fill), clipping as the
// software canvas does (by intersection). What it is sent is what a node chose to draw.
#include <algorithm>
#include <vector>

#include "eng/Renderer.h"

namespace testpics {

class DrawRecorder : public eng::Renderer {
public:
    void drawTriangles(const eng::Texture* texture, const eng::Vertex*, int) override { textures.push_back(texture); }
    void pushClip(const eng::Rect& r) override {
        eng::Rect c = r;
        if (!clips.empty()) {
            const eng::Rect& o = clips.back();
            const float x0 = std::max(o.minX(), r.minX()), y0 = std::max(o.minY(), r.minY());
            const float x1 = std::min(o.maxX(), r.maxX()), y1 = std::min(o.maxY(), r.maxY());
            c = eng::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        clips.push_back(c);
    }
    void popClip() override { clips.pop_back(); }
    bool clipsOut(const eng::Rect& b) const override {
        if (clips.empty()) return false;
        const eng::Rect& c = clips.back();
        return b.maxX() <= c.minX() || b.minX() >= c.maxX() || b.maxY() <= c.minY() || b.minY() >= c.maxY();
    }
    std::vector<const eng::Texture*> textures;
    std::vector<eng::Rect> clips;
};

}  // namespace testpics
