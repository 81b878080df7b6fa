#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "FrameDamage.h"
#include "../PictureFile.h"
#include "eng/Renderer.h"

namespace eng {

class Scene;
class Texture;

// The drawing path both back ends share: nodes' triangles go to one SDL_Renderer through
// SDL_RenderGeometry, batched while the texture stays the same; on a software renderer, textured
// rectangles (turned or not) are copied whole instead (see copyRectangleQuad). Frame coordinates are y-up;
// SDL's are y-down, so y is flipped here and nowhere else. Each frame's draws are noted (see
// FrameDamage), so that a picture kept from the last frame can be drawn again only where it changed.
class SdlCanvas : public Renderer {
public:
    // pixels: the surface a software renderer draws into, when it can be written directly.
    SdlCanvas(SDL_Renderer* renderer, int frameHeight, SDL_Surface* pixels = nullptr);
    // The surface the software renderer draws into now (see the constructor).
    void setPixels(SDL_Surface* pixels);
    // Destroys every texture made here; Texture objects that outlive the canvas draw nothing.
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // An autoreleased texture holding a copy of the surface's pixels (null on failure); a
    // picture's share of the budget goes with the texture's pixels.
    Texture* makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder, PictureShare share = {});

    // Clears and draws the scene (may be null) with the design-to-frame scale. True when the
    // frame differs from the last one drawn.
    bool drawScene(Scene* scene, float scaleX, float scaleY);
    // Draws the scene over the picture drawn last, only where it changed since (all of it once
    // forgetFrame was called); changed is set to those rectangles (SDL pixels), none when nothing
    // changed.
    void drawChanges(Scene* scene, float scaleX, float scaleY, std::vector<SDL_Rect>& changed);
    // The picture drawn into no longer holds the last frame drawn.
    void forgetFrame() { damage_.forget(); }

    void drawTriangles(const Texture* texture, const Vertex* vertices, int count) override;
    void drawQuad(const Texture* texture, const Vertex quad[4]) override;
    void pushClip(const Rect& frameRect) override;
    void popClip() override;
    bool clipsOut(const Rect& frameBounds) const override;
    // Sends the pending batch to SDL.
    void flush();

    SDL_Renderer* renderer() const { return renderer_; }
    // Scaled copies kept (see scaledCopy) and the pixels they hold, for tests.
    int scaledCopyCount() const;
    long scaledCopyPixels() const;

private:
    struct Handle;
    // A texture rectangle scaled once to a drawn size, so that later frames copy it 1:1: the
    // part of it that can be seen, a rectangle of the width x height pixels scaled.
    struct ScaledCopy {
        const Handle* source;
        SDL_Rect from;
        int width, height;
        SDL_Rect part;
        SDL_Texture* texture;  // null until the size is drawn in a second frame
        SDL_Rect opaque;       // pixels of the part known to be fully opaque
        unsigned long lastUse;
    };
    // A texture drawn into for a moment, made larger when asked for more than it holds.
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // Whole: a frame drawn and its draws noted. Note: a frame's draws only noted, to find what
    // changed. Part: drawn within one changed rectangle.
    enum class Pass { Whole, Note, Part };
    static void destroyHandle(void* handle);
    // Visits the scene in the current pass.
    void visitScene(Scene* scene, const Affine& transform);
    // Counts the frame, starts noting its draws and reads the size drawn into.
    void beginFrame();
    // Notes a draw of these vertices (frame coordinates) or, when pixels is given, of exactly those
    // SDL pixels.
    void note(const Texture* texture, const Vertex* vertices, int count, bool clipExact,
              const SDL_Rect* pixels = nullptr);
    // Starts or continues the batch for texture; false when the texture cannot be drawn.
    bool beginBatch(const Texture* texture);
    // The SDL texture behind texture, null when it was not made here or is gone.
    SDL_Texture* sdlTextureOf(const Texture* texture) const;
    // Draws an axis-aligned, unrotated quad of one colour with SDL_RenderCopy; false when the
    // quad is not one.
    bool copyRectangleQuad(const Texture* texture, const Vertex quad[4]);
    // The same for an untextured rectangle: a fill.
    bool fillRectangleQuad(const Vertex quad[4]);
    // An upright, unturned quad drawn scaled from the texture rectangle from to the pixels dst
    // (see the body).
    void copyScaled(const Texture* texture, const Vertex quad[4], const SDL_Rect& from, const SDL_Rect& dst);
    // Copies src of texture 1:1 to dst in the colour (the texture's modulation for the copy);
    // opaque: the texels known to be opaque.
    void copyTinted(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& opaque, Color4B c);
    // Blends one colour over a rectangle of pixels_ (SDL pixels), within the clip.
    void blendFill(const SDL_Rect& rect, Color4B c);
    // A 1:1 upright copy of src to dst, less what pending occluders cover; the part of it known
    // to be opaque (in src pixels) is copied without blending when the alpha is not modulated.
    void copyUncovered(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& opaque,
                       bool fullAlpha);
    // Sets pieces_ to the parts of a rectangle (SDL pixels) that pending occluders leave uncovered.
    void uncovered(const SDL_Rect& rect);
    // Whole-pixel rectangles between SDL's y-down and the frame's y-up coordinates.
    Rect toFrame(const SDL_Rect& r) const;
    SDL_Rect toSdl(const Rect& r) const;
    // The pixels of the frame a draw may show: the frame within the scene's own clip (not the
    // part drawn again).
    SDL_Rect seen() const;
    const ScaledCopy* scaledCopy(const Handle* source, const SDL_Rect& from, int width, int height, const SDL_Rect& part);
    void forgetScaledCopies(const Handle* source);
    // Draws part of the picture's rectangle from scaled to width x height into target's top-left
    // corner, alpha and all; false when the target cannot be drawn into.
    bool renderScaled(SDL_Texture* target, const Handle* source, const SDL_Rect& from, int width, int height,
                      const SDL_Rect& part);
    // The same for a part short of the whole, each pixel as SDL's scalers make it in the whole
    // (nearest or blended, as the picture's texture scales), through the staging texture.
    bool renderScaledPart(SDL_Texture* target, const Handle* source, const SDL_Rect& from, int width, int height,
                          const SDL_Rect& part);
    // The part scaled for this draw only, into the scratch texture (at most kScratchPixels);
    // opaque is set to the pixels of it known to be opaque. Null when it cannot be made.
    SDL_Texture* scratchCopy(const Handle* source, const SDL_Rect& from, int width, int height, const SDL_Rect& part,
                             SDL_Rect& opaque);
    // scratch, made to hold at least width x height pixels; false when it cannot be.
    bool reserve(Scratch& scratch, int width, int height);
    bool isOccluded(const Vertex* vertices, int count) const;
    // Batches an upright one-colour rectangle as the parts pending occluders leave uncovered;
    // false when it is not one or none overlaps it.
    bool addUncoveredParts(const Vertex quad[4]);
    void addQuad(const Vertex quad[4]);
    void addVertex(const Vertex& v);
    void applyClip();

    SDL_Renderer* renderer_;
    float frameHeight_;
    SDL_Surface* pixels_;
    bool softwareBlitter_ = false;  // SDL's software renderer: see copyRectangleQuad
    std::unordered_set<Handle*> live_;
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchSdlTexture_ = nullptr;
    bool batchOpen_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Rect> sceneClips_;  // the scene's clips within clips_, without a part drawn again
    std::vector<ScaledCopy> scaledCopies_;
    Scratch scratch_;
    Scratch staging_;  // the picture's rows a part shows (see renderScaledPart)
    unsigned long frame_ = 0;
    unsigned long nextSerial_ = 1;  // texture serials; 0 is no texture
    Pass pass_ = Pass::Whole;
    FrameDamage damage_;
    std::vector<SDL_Rect> changed_;  // scratch for drawScene
    SDL_Rect frameRect_{0, 0, 0, 0};
    std::vector<SDL_Rect> pieces_;  // scratch for uncovered
    std::vector<Rect> parts_;
};

}  // namespace eng
