#include "eng/Renderer.h"

namespace eng {

void Renderer::drawQuad(const Texture* texture, const Vertex quad[4]) {
    const Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, triangles, 6);
}

void Renderer::drawRect(const Texture* texture, const Affine& transform, const Rect& rect, Color4B color,
                        Vec2 uvTopLeft, Vec2 uvBottomRight) {
    const Vertex quad[4] = {
        {transform.apply({rect.minX(), rect.minY()}), {uvTopLeft.x, uvBottomRight.y}, color},
        {transform.apply({rect.maxX(), rect.minY()}), {uvBottomRight.x, uvBottomRight.y}, color},
        {transform.apply({rect.maxX(), rect.maxY()}), {uvBottomRight.x, uvTopLeft.y}, color},
        {transform.apply({rect.minX(), rect.maxY()}), {uvTopLeft.x, uvTopLeft.y}, color},
    };
    drawQuad(texture, quad);
}

}  // namespace eng
