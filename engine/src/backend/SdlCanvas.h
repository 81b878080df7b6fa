#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "eng/Renderer.h"

namespace eng {

class Scene;
class Texture;

// The drawing path both back ends share: nodes' triangles go to one SDL_Renderer through
// SDL_RenderGeometry, batched while the texture stays the same; on a software renderer, textured
// rectangles (turned or not) are copied whole instead (see copyRectangleQuad). Frame coordinates are y-up;
// SDL's are y-down, so y is flipped here and nowhere else.
class SdlCanvas : public Renderer {
public:
    SdlCanvas(SDL_Renderer* renderer, int frameHeight);
    // Destroys every texture made here; Texture objects that outlive the canvas draw nothing.
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // An autoreleased texture holding a copy of the surface's pixels (null on failure).
    Texture* makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder);

    // Clears and draws the scene (may be null) with the design-to-frame scale.
    void drawScene(Scene* scene, float scaleX, float scaleY);

    void drawTriangles(const Texture* texture, const Vertex* vertices, int count) override;
    void drawQuad(const Texture* texture, const Vertex quad[4]) override;
    void pushClip(const Rect& frameRect) override;
    void popClip() override;
    bool clipsOut(const Rect& frameBounds) const override;
    // Sends the pending batch to SDL.
    void flush();

    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Handle;
    static void destroyHandle(void* handle);
    // Starts or continues the batch for texture; false when the texture cannot be drawn.
    bool beginBatch(const Texture* texture);
    // The SDL texture behind texture, null when it was not made here or is gone.
    SDL_Texture* sdlTextureOf(const Texture* texture) const;
    // Draws an axis-aligned, unrotated quad of one colour with SDL_RenderCopy; false when the
    // quad is not one.
    bool copyRectangleQuad(const Texture* texture, const Vertex quad[4]);
    // The same for an untextured rectangle: a fill.
    bool fillRectangleQuad(const Vertex quad[4]);
    void addVertex(const Vertex& v);
    void applyClip();

    SDL_Renderer* renderer_;
    float frameHeight_;
    bool softwareBlitter_ = false;  // SDL's software renderer: see copyRectangleQuad
    std::unordered_set<Handle*> live_;
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchSdlTexture_ = nullptr;
    bool batchOpen_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace eng
