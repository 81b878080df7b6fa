#pragma once
#include <memory>
#include <string>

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
    // Clears and draws the scene at the view's design-to-frame scale.
    void drawScene(Scene* scene);
    // Reads the drawn pixels and writes them as a PNG.
    bool writePNG(const std::string& path);

private:
    Size frame_;
    std::unique_ptr<SdlCanvas> canvas_;
    TextRasterizer text_;
};

}  // namespace eng
