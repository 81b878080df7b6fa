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

bool SdlCanvas::beginBatch(const Texture* texture) {
    if (batchOpen_ && texture == batchTexture_) return true;
    flush();
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        const auto* h = static_cast<const Handle*>(texture->handle());
        if (!h || !h->texture || h->owner != this) return false;
        sdlTexture = h->texture;
    }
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
    if (!beginBatch(texture)) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) addVertex(quad[i]);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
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
