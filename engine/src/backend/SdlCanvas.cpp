#include "SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

// What a Texture made here points at. The canvas clears `texture` when it goes away first.
struct SdlCanvas::Handle {
    SDL_Texture* texture = nullptr;
    SdlCanvas* owner = nullptr;
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, int frameHeight)
    : renderer_(renderer), frameHeight_(static_cast<float>(frameHeight)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    softwareBlitter_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

SdlCanvas::~SdlCanvas() {
    for (Handle* h : live_) {
        SDL_DestroyTexture(h->texture);
        h->texture = nullptr;
        h->owner = nullptr;
    }
}

void SdlCanvas::destroyHandle(void* handle) {
    auto* h = static_cast<Handle*>(handle);
    if (h->owner) {
        h->owner->live_.erase(h);
        SDL_DestroyTexture(h->texture);
    }
    delete h;
}

Texture* SdlCanvas::makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        log("texture \"%s\": %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto* h = new Handle{texture, this};
    live_.insert(h);
    return Texture::createWithHandle(h, surface->w, surface->h, path, placeholder, &SdlCanvas::destroyHandle);
}

void SdlCanvas::drawScene(Scene* scene, float scaleX, float scaleY) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (scene) scene->visit(*this, Affine::scaling(scaleX, scaleY));
    flush();
}

SDL_Texture* SdlCanvas::sdlTextureOf(const Texture* texture) const {
    const auto* h = static_cast<const Handle*>(texture->handle());
    return h && h->owner == this ? h->texture : nullptr;
}

bool SdlCanvas::beginBatch(const Texture* texture) {
    if (batchOpen_ && texture == batchTexture_) return true;
    flush();
    SDL_Texture* sdlTexture = nullptr;
    if (texture && !(sdlTexture = sdlTextureOf(texture))) return false;
    batchTexture_ = texture;
    batchSdlTexture_ = sdlTexture;
    batchOpen_ = true;
    return true;
}

void SdlCanvas::addVertex(const Vertex& v) {
    vertices_.push_back(SDL_Vertex{{v.position.x, frameHeight_ - v.position.y},
                                   {v.color.r, v.color.g, v.color.b, v.color.a},
                                   {v.texCoord.x, v.texCoord.y}});
}

void SdlCanvas::drawTriangles(const Texture* texture, const Vertex* vertices, int count) {
    if (count < 3 || !beginBatch(texture)) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        addVertex(vertices[i]);
        indices_.push_back(base + i);
    }
}

void SdlCanvas::drawQuad(const Texture* texture, const Vertex quad[4]) {
    if (softwareBlitter_ && (texture ? copyRectangleQuad(texture, quad) : fillRectangleQuad(quad))) return;
    if (!beginBatch(texture)) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) addVertex(quad[i]);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

namespace {
// The pixel a quad edge at frame coordinate v starts at: pixels whose centre lies on or after it.
int pixelEdge(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }
}  // namespace

// SDL's software triangle blitter maps texture coordinates 0..w onto texels 0..w-1, so every
// texel past the middle of a quad lands a row or column off. A quad that is a rectangle on screen
// (turned or not), shows an upright rectangle of its texture and has one colour goes through
// SDL_RenderCopy / SDL_RenderCopyExF instead, which blit texel for texel at 1:1; the open batch is
// flushed first so the drawing order stays.
bool SdlCanvas::copyRectangleQuad(const Texture* texture, const Vertex q[4]) {
    const Vec2 t0 = q[0].texCoord, t2 = q[2].texCoord;
    const bool uvUpright = q[1].texCoord.y == t0.y && q[3].texCoord.x == t0.x && q[1].texCoord.x == t2.x &&
                           q[3].texCoord.y == t2.y;
    const Color4B c = q[0].color;
    if (!uvUpright || !(q[1].color == c && q[2].color == c && q[3].color == c)) return false;
    // Screen space (y down): u runs from q0 to q1, v from q3 down to q0.
    auto screen = [this](Vec2 p) { return Vec2{p.x, frameHeight_ - p.y}; };
    const Vec2 s0 = screen(q[0].position), s1 = screen(q[1].position), s2 = screen(q[2].position),
               s3 = screen(q[3].position);
    const Vec2 eu = s1 - s0, ev = s0 - s3;
    const float w = eu.length(), h = ev.length();
    if (w <= 0 || h <= 0) return true;  // nothing to draw
    if (std::fabs(eu.x * ev.x + eu.y * ev.y) > 1e-4f * w * h || (s2 - s3 - eu).length() > 1e-3f * w) return false;

    SDL_Texture* sdlTexture = sdlTextureOf(texture);
    if (!sdlTexture) return true;  // nothing to draw, like the batched path
    flush();
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    const float u0 = t0.x * tw, u1 = t2.x * tw, v0 = q[3].texCoord.y * th, v1 = t0.y * th;
    const SDL_Rect src{int(std::lround(std::min(u0, u1))), int(std::lround(std::min(v0, v1))),
                       int(std::lround(std::fabs(u1 - u0))), int(std::lround(std::fabs(v1 - v0)))};
    if (src.w <= 0 || src.h <= 0) return true;
    // Turning u by a quarter clockwise on screen gives v unless the quad is mirrored.
    const bool mirrored = eu.x * ev.y - eu.y * ev.x < 0;
    int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | ((v1 < v0) != mirrored ? SDL_FLIP_VERTICAL : 0);
    // The copy takes the texture's modulation when queued; geometry must find it neutral again.
    const bool tinted = !(c == Color4B{});
    if (tinted) {
        SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sdlTexture, c.a);
    }
    if (eu.y == 0 && eu.x > 0 && ev.x == 0 && !mirrored) {
        // Upright: whole pixels, edges by the pixel-centre rule, exact at 1:1.
        const int left = pixelEdge(s3.x), top = pixelEdge(s3.y);
        const SDL_Rect dst{left, top, pixelEdge(s1.x) - left, pixelEdge(s1.y) - top};
        if (dst.w > 0 && dst.h > 0)
            SDL_RenderCopyEx(renderer_, sdlTexture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        const Vec2 centre = (s0 + s2) * 0.5f;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        double degrees = std::atan2(eu.y, eu.x) * 180.0 / 3.14159265358979323846;
        // Quarter turns arrive a rounding error off; exact ones take SDL's lossless path.
        if (std::fabs(degrees - std::round(degrees)) < 1e-3) degrees = std::round(degrees);
        SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (tinted) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    return true;
}

// A flat upright rectangle of one colour is a rectangle fill, which the software renderer blends
// many times faster than the same two triangles.
bool SdlCanvas::fillRectangleQuad(const Vertex q[4]) {
    const Color4B c = q[0].color;
    if (!(q[1].color == c && q[2].color == c && q[3].color == c)) return false;
    const Vec2 s0{q[0].position.x, frameHeight_ - q[0].position.y}, s1{q[1].position.x, frameHeight_ - q[1].position.y},
        s2{q[2].position.x, frameHeight_ - q[2].position.y}, s3{q[3].position.x, frameHeight_ - q[3].position.y};
    const bool upright = s0.y == s1.y && s2.y == s3.y && s0.x == s3.x && s1.x == s2.x && s1.x > s0.x && s0.y > s3.y;
    if (!upright) return false;
    flush();
    const int left = pixelEdge(s3.x), top = pixelEdge(s3.y);
    const SDL_Rect dst{left, top, pixelEdge(s1.x) - left, pixelEdge(s1.y) - top};
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &dst);
    return true;
}

void SdlCanvas::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, batchSdlTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
    batchTexture_ = nullptr;
    batchSdlTexture_ = nullptr;
}

void SdlCanvas::pushClip(const Rect& frameRect) {
    flush();
    SDL_Rect r;
    r.x = static_cast<int>(std::floor(frameRect.minX()));
    r.y = static_cast<int>(std::floor(frameHeight_ - frameRect.maxY()));
    r.w = std::max(0, static_cast<int>(std::ceil(frameRect.maxX())) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(frameHeight_ - frameRect.minY())) - r.y);
    if (!clips_.empty()) {
        SDL_Rect inner;
        if (!SDL_IntersectRect(&clips_.back(), &r, &inner)) inner = SDL_Rect{0, 0, 0, 0};
        r = inner;
    }
    clips_.push_back(r);
    applyClip();
}

bool SdlCanvas::clipsOut(const Rect& frameBounds) const {
    if (clips_.empty()) return false;
    const SDL_Rect& r = clips_.back();
    // The clip is in whole pixels, y down.
    const float top = frameHeight_ - frameBounds.maxY(), bottom = frameHeight_ - frameBounds.minY();
    return r.w <= 0 || r.h <= 0 || frameBounds.maxX() <= float(r.x) || frameBounds.minX() >= float(r.x + r.w) ||
           bottom <= float(r.y) || top >= float(r.y + r.h);
}

void SdlCanvas::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = clips_.back();
    // An empty intersection must hide everything; some renderers read a 0x0 rectangle as "off".
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace eng
