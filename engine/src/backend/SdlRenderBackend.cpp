/*
 * Turns picture files, text and a generated checkerboard into textures, and passes scene drawing
 * to one SdlCanvas that exists only while a renderer is attached. Each texture starts as an SDL
 * surface, which the canvas copies and this code then frees. Without a canvas, texture, drawing
 * and screenshot calls return null or false or do nothing, while text can still be measured. The
 * fixed frame size gives the canvas its height, sets the scale from design to frame coordinates
 * and sizes the screenshot.
 */
#include "SdlRenderBackend.h"

#include <SDL_image.h>

#include <utility>

#include "PictureFile.h"
#include "eng/Director.h"
#include "eng/Image.h"
#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

namespace {
constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderSquare = 8;
}  // namespace

SdlRenderBackend::SdlRenderBackend(Size frame) : frame_(frame) {
    // IMG_Init returns the mask of formats ready, so the PNG bit is tested; a failure is only
    // logged and construction goes on.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) log("images: PNG support missing: %s", IMG_GetError());
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go while SDL is still up; left to member destruction, the canvas would outlive
    // IMG_Quit.
    canvas_.reset();
    IMG_Quit();
}

void SdlRenderBackend::attachRenderer(SDL_Renderer* renderer, SDL_Surface* pixels) {
    // A second attach builds the new canvas before the old one is destroyed, and textures made by
    // the old one then draw nothing.
    canvas_ = std::make_unique<SdlCanvas>(renderer, static_cast<int>(frame_.height), pixels);
}

void SdlRenderBackend::attachPixels(SDL_Surface* pixels) {
    if (canvas_) canvas_->setPixels(pixels);
}

void SdlRenderBackend::detachRenderer() { canvas_.reset(); }

Texture* SdlRenderBackend::loadTexture(const std::string& fullPath) {
    if (!canvas_) return nullptr;
    PictureShare share;
    SDL_Surface* surface = loadPictureFile(fullPath, share);
    if (!surface) return nullptr;
    Texture* texture = canvas_->makeTexture(surface, fullPath, false, std::move(share));
    SDL_FreeSurface(surface);
    return texture;
}

Texture* SdlRenderBackend::placeholderTexture(const std::string& name) {
    if (!canvas_) return nullptr;
    // Magenta and black squares: impossible to miss on the table.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int y = 0; y < kPlaceholderSize; y += kPlaceholderSquare) {
        for (int x = 0; x < kPlaceholderSize; x += kPlaceholderSquare) {
            // Squares alternate by the parity of column plus row: (8, 0) gives 1, black; (8, 8)
            // gives 2, magenta.
            const bool magenta = ((x + y) / kPlaceholderSquare) % 2 == 0;
            SDL_Rect square{x, y, kPlaceholderSquare, kPlaceholderSquare};
            SDL_FillRect(surface, &square, magenta ? 0xFFFF00FFu : 0xFF000000u);
        }
    }
    Texture* texture = canvas_->makeTexture(surface, name, true);
    SDL_FreeSurface(surface);
    return texture;
}

Texture* SdlRenderBackend::renderText(const std::string& utf8, const TextStyle& style) {
    if (!canvas_) return nullptr;
    SDL_Surface* surface = text_.render(utf8, style);
    if (!surface) return nullptr;
    Texture* texture = canvas_->makeTexture(surface, utf8, false);
    SDL_FreeSurface(surface);
    return texture;
}

bool SdlRenderBackend::measureText(const std::string& utf8, const TextStyle& style, Size& size) {
    int w = 0, h = 0;
    // On failure size keeps the caller's value.
    if (!text_.measure(utf8, style, w, h)) return false;
    size = Size(float(w), float(h));
    return true;
}

Vec2 SdlRenderBackend::designScale() const {
    if (const View* view = Director::get().getView()) {
        const Size design = view->getDesignResolutionSize();
        // A 1920x1080 frame over a 960x540 design gives {2, 2}; an empty design size falls through
        // to 1:1 instead of dividing by zero.
        if (design.width > 0 && design.height > 0) return {frame_.width / design.width, frame_.height / design.height};
    }
    return {1, 1};
}

bool SdlRenderBackend::drawScene(Scene* scene) {
    if (!canvas_) return false;
    const Vec2 scale = designScale();
    return canvas_->drawScene(scene, scale.x, scale.y);
}

void SdlRenderBackend::drawChanges(Scene* scene, std::vector<SDL_Rect>& changed) {
    // Cleared before the canvas check, so a caller reusing the vector never sees the last frame's
    // rectangles.
    changed.clear();
    if (!canvas_) return;
    const Vec2 scale = designScale();
    canvas_->drawChanges(scene, scale.x, scale.y, changed);
}

void SdlRenderBackend::forgetFrame() {
    if (canvas_) canvas_->forgetFrame();
}

bool SdlRenderBackend::writePNG(const std::string& path) {
    if (!canvas_) return false;
    // Triangles still batched are not in the renderer's target yet, and the read below would miss
    // them.
    canvas_->flush();
    Image shot(static_cast<int>(frame_.width), static_cast<int>(frame_.height));
    std::string why;
    if (SDL_RenderReadPixels(canvas_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot.data(), shot.width() * 4) != 0) {
        log("screenshot \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    if (!shot.savePNG(path, &why)) {
        log("screenshot \"%s\": cannot write it (%s)", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
