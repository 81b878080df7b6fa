/*
 * Draws into an ARGB8888 surface in memory through a software renderer, both created and owned
 * here and lent to the base class, which does the drawing. Both drawing calls flush SDL's queued
 * commands before they return, so that the readers of the surface find finished pixels. Without a
 * renderer, drawing does nothing and saving reports false.
 */
#include "HeadlessBackend.h"

#include <cstring>

#include "eng/Log.h"

namespace eng {

HeadlessBackend::HeadlessBackend(Size frame) : SdlRenderBackend(frame) {
    // The renderer's own pixel format, so pictures blit without conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame.width), static_cast<int>(frame.height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        log("headless: cannot create the software renderer: %s", SDL_GetError());
        return;
    }
    attachRenderer(renderer_, surface_);
}

HeadlessBackend::~HeadlessBackend() {
    // The base lets go first, then the renderer is destroyed before the surface it draws into.
    detachRenderer();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::render(Scene* scene) {
    if (!renderer_) return;
    drawScene(scene);
    SDL_RenderFlush(renderer_);
}

long HeadlessBackend::renderChanges(Scene* scene) {
    if (!renderer_) return 0;
    drawChanges(scene, changed_);
    SDL_RenderFlush(renderer_);
    long drawn = 0;
    for (const SDL_Rect& r : changed_) drawn += long(r.w) * r.h;
    return drawn;
}

Image HeadlessBackend::picture() const {
    if (!surface_) return Image();
    Image image(surface_->w, surface_->h);
    // Row by row, since the surface's pitch may be wider than its pixels.
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(image.data() + size_t(y) * surface_->w, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    size_t(surface_->w) * 4);
    return image;
}

bool HeadlessBackend::saveFrame(Scene* scene, const std::string& path) {
    if (!renderer_) return false;
    render(scene);
    return writePNG(path);
}

Color4B HeadlessBackend::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B{0, 0, 0, 0};
    // Rows are stored from the top: in a surface 480 high, y = 0 reads row 479.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    // Alpha is the top byte: 0x80FF0000 gives red 255, alpha 128.
    return Color4B{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24)};
}

}  // namespace eng
