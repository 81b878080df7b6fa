#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Backend.h"
#include "SdlCanvas.h"
#include "TextRasterizer.h"

namespace eng {

// What the window and the headless back end share: pictures, text and drawing through one
// SDL_Renderer. Subclasses own the renderer and the surface it draws on.
class SdlRenderBackend : public Backend {
public:
    ~SdlRenderBackend() override;
    Size frameSize() const override { return frame_; }
    Texture* loadTexture(const std::string& fullPath) override;
    Texture* placeholderTexture(const std::string& name) override;
    Texture* renderText(const std::string& utf8, const TextStyle& style) override;
    bool measureText(const std::string& utf8, const TextStyle& style, Size& size) override;

    SDL_Renderer* renderer() const { return canvas_ ? canvas_->renderer() : nullptr; }

protected:
    explicit SdlRenderBackend(Size frame);
    // Draws through renderer from now on, and straight into pixels (the surface a software
    // renderer draws into) where that is faster. Call detachRenderer before destroying either.
    void attachRenderer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    void detachRenderer();
    // The surface the software renderer draws into was made afresh.
    void attachPixels(SDL_Surface* pixels);
    // Clears and draws the scene at the view's design-to-frame scale; true when the frame differs
    // from the last one drawn.
    bool drawScene(Scene* scene);
    // Draws the scene over the last frame drawn, only where it changed; changed is set to those
    // rectangles (SDL pixels, y down).
    void drawChanges(Scene* scene, std::vector<SDL_Rect>& changed);
    // The surface drawn into no longer holds the last frame drawn.
    void forgetFrame();
    // Reads the drawn pixels and writes them as a PNG.
    bool writePNG(const std::string& path);

private:
    Vec2 designScale() const;

    Size frame_;
    std::unique_ptr<SdlCanvas> canvas_;
    TextRasterizer text_;
};

}  // namespace eng
