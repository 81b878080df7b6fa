#include "SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

// What a Texture made here points at. The canvas clears `texture` when it goes away first.
struct SdlCanvas::Handle {
    SDL_Texture* texture = nullptr;
    SdlCanvas* owner = nullptr;
    SDL_Rect opaque{0, 0, 0, 0};  // texels all fully opaque (large pictures, software renderer only)
    unsigned long serial = 0;     // never reused, unlike the address, for a frame's draws to name it by
    PictureShare share{};         // given back with the texture
};

namespace {

// Pictures of at least this many pixels are looked through for an opaque interior.
constexpr int kLargePixels = 512 * 512;
// Scaled copies remembered at once (a table's tiles come in a few dozen sizes), and the pixels
// those made may hold between them; a part that can be seen larger than that is not kept.
constexpr size_t kScaledCopyEntries = 128;
constexpr long kScaledCopyPixels = 12L << 20;
// The pixels the scratch texture holds at most (a frame of 2560 x 1600 whole), and the staging
// texture: a larger part is drawn a band of rows at a time.
constexpr long kScratchPixels = 4L << 20;
constexpr long kStagingPixels = 1L << 20;

// The pixel a quad edge at frame coordinate v starts at: pixels whose centre lies on or after it.
int pixelEdge(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The frame rectangle around count vertices (count > 0).
Rect boundsOf(const Vertex* vertices, int count) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A draw's key: the 32-bit words of what decides its pixels, each mixed in.
class DrawKey {
public:
    void add(uint64_t word) {
        h_ ^= word;
        h_ *= 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    void add(const void* bytes, size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i + 4 <= size; i += 4) {
            uint32_t word;
            std::memcpy(&word, p + i, 4);
            add(word);
        }
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x243F6A8885A308D3ull;
};
static_assert(sizeof(Vertex) % 4 == 0 && sizeof(SDL_Rect) % 4 == 0, "keys are made of whole words");

// The largest rectangle of fully opaque pixels through the centre of a picture: the whole
// picture when every pixel is, empty when the centre is not.
SDL_Rect opaqueInterior(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    const SDL_PixelFormat* f = surface->format;
    if (!f->Amask && !SDL_HasColorKey(surface) && !SDL_ISPIXELFORMAT_INDEXED(f->format)) return SDL_Rect{0, 0, w, h};
    SDL_Surface* argb = f->BytesPerPixel == 4 && f->Amask ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb || SDL_LockSurface(argb) != 0) {
        if (argb != surface) SDL_FreeSurface(argb);
        return SDL_Rect{0, 0, 0, 0};
    }
    const Uint32 amask = argb->format->Amask;
    const auto opaque = [&](int x, int y) {
        return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] & amask) == amask;
    };
    // Each row's opaque run through the centre column.
    const int cx = w / 2, cy = h / 2;
    std::vector<int> left(h), right(h);
    for (int y = 0; y < h; ++y) {
        int l = cx, r = cx;
        if (opaque(cx, y)) {
            while (l > 0 && opaque(l - 1, y)) --l;
            for (r = cx + 1; r < w && opaque(r, y);) ++r;
        }
        left[y] = l;
        right[y] = r;
    }
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    // The common run of rows cy-i .. cy (up) and cy .. cy+j (down); the pair with most area wins.
    struct Span { int l, r; };
    std::vector<Span> up, down;
    for (int y = cy, l = 0, r = w; y >= 0 && left[y] < right[y]; --y) up.push_back({l = std::max(l, left[y]), r = std::min(r, right[y])});
    for (int y = cy, l = 0, r = w; y < h && left[y] < right[y]; ++y) down.push_back({l = std::max(l, left[y]), r = std::min(r, right[y])});
    SDL_Rect best{0, 0, 0, 0};
    long bestArea = 0;
    for (size_t i = 0; i < up.size(); ++i) {
        for (size_t j = 0; j < down.size(); ++j) {
            const int l = std::max(up[i].l, down[j].l), r = std::min(up[i].r, down[j].r);
            const long area = long(r - l) * long(i + j + 1);
            if (area > bestArea) {
                bestArea = area;
                best = SDL_Rect{l, cy - int(i), r - l, int(i + j + 1)};
            }
        }
    }
    return best;
}

// One row of a blended fill (see SdlCanvas::blendFill): each byte kept in part, plus its share of
// the colour.
void blendRow(Uint8* p, int pixels, unsigned keep, const Uint8 add[4]) {
    for (int x = 0; x < pixels; ++x, p += 4)
        for (int k = 0; k < 4; ++k) p[k] = Uint8(Uint16(p[k] * keep) / 255 + add[k]);
}

// Where an opaque rectangle of the picture lands in part of its rectangle `from` scaled to
// width x height: each pixel takes the texel under its centre, so a pixel's margin keeps
// rounding on the safe side. In the part's own pixels.
SDL_Rect scaledOpaque(const SDL_Rect& opaque, const SDL_Rect& from, int width, int height, const SDL_Rect& part) {
    SDL_Rect o;
    if (!SDL_IntersectRect(&opaque, &from, &o)) return SDL_Rect{0, 0, 0, 0};
    const double sx = double(width) / from.w, sy = double(height) / from.h;
    const int x0 = o.x == from.x ? 0 : int(std::ceil((o.x - from.x) * sx)) + 1;
    const int y0 = o.y == from.y ? 0 : int(std::ceil((o.y - from.y) * sy)) + 1;
    const int x1 = o.x + o.w == from.x + from.w ? width : int(std::floor((o.x + o.w - from.x) * sx)) - 1;
    const int y1 = o.y + o.h == from.y + from.h ? height : int(std::floor((o.y + o.h - from.y) * sy)) - 1;
    const SDL_Rect whole = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
    if (!SDL_IntersectRect(&whole, &part, &o)) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{o.x - part.x, o.y - part.y, o.w, o.h};
}

// Where SDL's software scalers take a pixel of a row of texels scaled: texel first and, by
// weight of 128, texel second.
struct Tap {
    int first, second, weight;
};

// The taps of pixels first to first + count - 1 of size texels scaled to scaled pixels, as SDL
// 2's software scalers place them, step being (size << 16) / scaled. Nearest: the texel at
// step / 2 + i * step. Linear: the two about ((step + 1) >> 1) - 0.5 + i * step, held at the
// first and the last texel past the ends, the weight in 7 bits.
void scaledTaps(int size, int scaled, int first, int count, bool linear, std::vector<Tap>& taps) {
    const uint32_t step = (uint32_t(size) << 16) / uint32_t(scaled);
    const int64_t start = linear ? int64_t((step + 1) >> 1) - 32768 : int64_t(step / 2);
    taps.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int64_t at = start + int64_t(first + i) * step;
        const int texel = int(at >> 16);
        Tap& tap = taps[size_t(i)];
        if (!linear) tap = Tap{texel, texel, 0};
        else if (at < 0) tap = Tap{0, std::min(1, size - 1), 0};
        else if (texel > size - 2) tap = Tap{std::max(size - 2, 0), size - 1, 128};
        else tap = Tap{texel, texel + 1, int(at >> 9) & 127};
    }
}

// A texture modulated by a draw's colour while it lasts: the copy takes the modulation when
// queued, and later draws must find it neutral again.
class Tint {
public:
    Tint(SDL_Texture* texture, Color4B c) : texture_(c == Color4B{} ? nullptr : texture) {
        if (!texture_) return;
        SDL_SetTextureColorMod(texture_, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture_, c.a);
    }
    ~Tint() {
        if (!texture_) return;
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
    }
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;

private:
    SDL_Texture* texture_;
};

// SDL's bilinear blend of four pixels on x86 (its SSE2 form), byte by byte: down of 128 from the
// lower row, right of 128 from the right column, rounded down once, at the end.
Uint32 bilinear(Uint32 upperLeft, Uint32 lowerLeft, Uint32 upperRight, Uint32 lowerRight, int down, int right) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto byte = [shift](Uint32 pixel) { return int(pixel >> shift & 0xFF); };
        const int leftSum = byte(upperLeft) * (128 - down) + byte(lowerLeft) * down;
        const int rightSum = byte(upperRight) * (128 - down) + byte(lowerRight) * down;
        out |= Uint32((leftSum * (128 - right) + rightSum * right) >> 14) << shift;
    }
    return out;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, int frameHeight, SDL_Surface* pixels)
    : renderer_(renderer), frameHeight_(static_cast<float>(frameHeight)) {
    setPixels(pixels);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    softwareBlitter_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void SdlCanvas::setPixels(SDL_Surface* pixels) {
    // Written in 32-bit words of alpha, red, green, blue; a window's pixels may have no alpha,
    // which nothing then reads.
    const bool words = pixels && (pixels->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                  pixels->format->format == SDL_PIXELFORMAT_RGB888);
    pixels_ = words && !SDL_MUSTLOCK(pixels) ? pixels : nullptr;
}

SdlCanvas::~SdlCanvas() {
    for (ScaledCopy& copy : scaledCopies_) SDL_DestroyTexture(copy.texture);
    SDL_DestroyTexture(scratch_.texture);
    SDL_DestroyTexture(staging_.texture);
    for (Handle* h : live_) {
        SDL_DestroyTexture(h->texture);
        h->texture = nullptr;
        h->owner = nullptr;
        h->share = PictureShare();
    }
}

void SdlCanvas::destroyHandle(void* handle) {
    auto* h = static_cast<Handle*>(handle);
    if (h->owner) {
        h->owner->forgetScaledCopies(h);
        h->owner->live_.erase(h);
        SDL_DestroyTexture(h->texture);
    }
    delete h;
}

Texture* SdlCanvas::makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder, PictureShare share) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        log("texture \"%s\": %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto* h = new Handle{texture, this};
    h->serial = nextSerial_++;
    h->share = std::move(share);
    // Only the software renderer's copies use it (see copyUncovered).
    if (softwareBlitter_ && surface->w * surface->h >= kLargePixels) h->opaque = opaqueInterior(surface);
    live_.insert(h);
    return Texture::createWithHandle(h, surface->w, surface->h, path, placeholder, &SdlCanvas::destroyHandle);
}

bool SdlCanvas::drawScene(Scene* scene, float scaleX, float scaleY) {
    clips_.clear();
    sceneClips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    beginFrame();
    pass_ = Pass::Whole;
    visitScene(scene, Affine::scaling(scaleX, scaleY));
    damage_.finish(frameRect_, changed_);
    return !changed_.empty();
}

void SdlCanvas::drawChanges(Scene* scene, float scaleX, float scaleY, std::vector<SDL_Rect>& changed) {
    const Affine transform = Affine::scaling(scaleX, scaleY);
    beginFrame();
    pass_ = Pass::Note;
    clips_.clear();
    sceneClips_.clear();
    visitScene(scene, transform);
    damage_.finish(frameRect_, changed);
    pass_ = Pass::Part;
    for (const SDL_Rect& part : changed) {
        clips_.assign(1, part);
        applyClip();
        // The clear of a whole frame, within the part.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &part);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        visitScene(scene, transform);
    }
    clips_.clear();
    applyClip();
    pass_ = Pass::Whole;
}

void SdlCanvas::visitScene(Scene* scene, const Affine& transform) {
    if (scene) {
        findOccluders(*scene, transform);
        scene->visit(*this, transform);
    }
    flush();
}

void SdlCanvas::beginFrame() {
    ++frame_;
    damage_.begin();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    frameRect_ = SDL_Rect{0, 0, w, h};
}

void SdlCanvas::note(const Texture* texture, const Vertex* vertices, int count, bool clipExact,
                     const SDL_Rect* pixels) {
    if (pass_ == Pass::Part) return;
    DrawKey key;
    const auto* h = texture ? static_cast<const Handle*>(texture->handle()) : nullptr;
    key.add(h && h->owner == this ? h->serial : 0);
    key.add(vertices, sizeof(Vertex) * size_t(count));
    SDL_Rect bounds;
    if (pixels) {
        bounds = *pixels;
    } else {
        // Whole pixels around the corners, and one more for filtering's reach.
        const Rect r = boundsOf(vertices, count);
        const int left = int(std::floor(r.minX())) - 1, top = int(std::floor(frameHeight_ - r.maxY())) - 1;
        bounds = SDL_Rect{left, top, int(std::ceil(r.maxX())) + 1 - left, int(std::ceil(frameHeight_ - r.minY())) + 1 - top};
    }
    if (!SDL_IntersectRect(&bounds, &frameRect_, &bounds)) bounds = SDL_Rect{0, 0, 0, 0};
    if (!clips_.empty()) {
        key.add(&clips_.back(), sizeof(SDL_Rect));
        if (!SDL_IntersectRect(&bounds, &clips_.back(), &bounds)) bounds = SDL_Rect{0, 0, 0, 0};
    }
    damage_.add({key.value(), bounds, clipExact});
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

bool SdlCanvas::isOccluded(const Vertex* vertices, int count) const {
    return !pendingOccluders().empty() && count > 0 && occluded(boundsOf(vertices, count));
}

void SdlCanvas::drawTriangles(const Texture* texture, const Vertex* vertices, int count) {
    if (count < 3 || isOccluded(vertices, count)) return;
    note(texture, vertices, count, true);
    if (pass_ == Pass::Note || !beginBatch(texture)) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        addVertex(vertices[i]);
        indices_.push_back(base + i);
    }
}

void SdlCanvas::drawQuad(const Texture* texture, const Vertex quad[4]) {
    if (isOccluded(quad, 4)) return;
    if (softwareBlitter_ && (texture ? copyRectangleQuad(texture, quad) : fillRectangleQuad(quad))) return;
    note(texture, quad, 4, true);
    if (pass_ == Pass::Note || !beginBatch(texture)) return;
    if (!softwareBlitter_ && addUncoveredParts(quad)) return;
    addQuad(quad);
}

void SdlCanvas::addQuad(const Vertex quad[4]) {
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) addVertex(quad[i]);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

// Texture coordinates that follow the position (as drawRect gives them) make each part show
// what it showed in the whole quad. Not for the software renderer's triangles, which map texels
// by the size of the quad drawn.
bool SdlCanvas::addUncoveredParts(const Vertex q[4]) {
    if (pendingOccluders().empty()) return false;
    const Vec2 p0 = q[0].position, p2 = q[2].position, t0 = q[0].texCoord, t2 = q[2].texCoord;
    const bool upright = q[1].position.x == p2.x && q[1].position.y == p0.y && q[3].position.x == p0.x &&
                         q[3].position.y == p2.y && p2.x > p0.x && p2.y > p0.y;
    const bool uvUpright = q[1].texCoord.y == t0.y && q[3].texCoord.x == t0.x && q[1].texCoord.x == t2.x &&
                           q[3].texCoord.y == t2.y;
    const Color4B c = q[0].color;
    if (!upright || !uvUpright || !(q[1].color == c && q[2].color == c && q[3].color == c)) return false;
    const Rect whole(p0.x, p0.y, p2.x - p0.x, p2.y - p0.y);
    if (!uncoveredParts(whole, parts_)) return false;
    const auto at = [&](float x, float y) {
        const float fx = (x - p0.x) / whole.size.width, fy = (y - p0.y) / whole.size.height;
        return Vertex{{x, y}, {t0.x + fx * (t2.x - t0.x), t0.y + fy * (t2.y - t0.y)}, c};
    };
    for (const Rect& r : parts_) {
        const Vertex part[4] = {at(r.minX(), r.minY()), at(r.maxX(), r.minY()), at(r.maxX(), r.maxY()),
                                at(r.minX(), r.maxY())};
        addQuad(part);
    }
    return true;
}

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
    SDL_Rect src{int(std::lround(std::min(u0, u1))), int(std::lround(std::min(v0, v1))),
                 int(std::lround(std::fabs(u1 - u0))), int(std::lround(std::fabs(v1 - v0)))};
    if (src.w <= 0 || src.h <= 0) return true;
    // Turning u by a quarter clockwise on screen gives v unless the quad is mirrored.
    const bool mirrored = eu.x * ev.y - eu.y * ev.x < 0;
    const int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | ((v1 < v0) != mirrored ? SDL_FLIP_VERTICAL : 0);
    const bool upright = eu.y == 0 && eu.x > 0 && ev.x == 0 && !mirrored;
    // Upright: whole pixels, edges by the pixel-centre rule, exact at 1:1.
    const int left = pixelEdge(s3.x), top = pixelEdge(s3.y);
    const SDL_Rect dst{left, top, pixelEdge(s1.x) - left, pixelEdge(s1.y) - top};
    if (upright && (dst.w <= 0 || dst.h <= 0)) return true;
    if (upright && flip == 0 && (src.w != dst.w || src.h != dst.h)) {
        copyScaled(texture, q, src, dst);
        return true;
    }
    const bool oneToOne = upright && flip == 0 && src.w == dst.w && src.h == dst.h;
    note(texture, q, 4, oneToOne, upright ? &dst : nullptr);
    if (pass_ == Pass::Note) return true;
    if (oneToOne) {
        copyTinted(sdlTexture, src, dst, static_cast<const Handle*>(texture->handle())->opaque, c);
        return true;
    }
    const Tint tint(sdlTexture, c);
    if (upright) {
        SDL_RenderCopyEx(renderer_, sdlTexture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        const Vec2 centre = (s0 + s2) * 0.5f;
        const SDL_FRect turned{centre.x - w / 2, centre.y - h / 2, w, h};
        double degrees = std::atan2(eu.y, eu.x) * 180.0 / 3.14159265358979323846;
        // Quarter turns arrive a rounding error off; exact ones take SDL's lossless path.
        if (std::fabs(degrees - std::round(degrees)) < 1e-3) degrees = std::round(degrees);
        SDL_RenderCopyExF(renderer_, sdlTexture, &src, &turned, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

// SDL scales with blending several times slower than it copies 1:1: a scaled draw that comes
// back frame after frame copies a scaled copy instead. Others are scaled into a scratch texture
// first, so that a picture looks the same whichever way it came (blending at 1:1 rounds
// differently), and looks the same drawn in part: clipped, the scaler would pick other texels
// than it picks for the whole. Either holds only the part that can be seen, with the texels the
// whole would show there: a picture scaled far past the frame takes no more than the frame.
void SdlCanvas::copyScaled(const Texture* texture, const Vertex q[4], const SDL_Rect& from, const SDL_Rect& dst) {
    note(texture, q, 4, true, &dst);
    const SDL_Rect frame = seen();
    SDL_Rect shown;
    if (!SDL_IntersectRect(&dst, &frame, &shown)) return;
    const Handle* source = static_cast<const Handle*>(texture->handle());
    const ScaledCopy* copy =
        scaledCopy(source, from, dst.w, dst.h, SDL_Rect{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h});
    if (pass_ == Pass::Note) return;
    const Color4B c = q[0].color;
    if (copy) {
        copyTinted(copy->texture, SDL_Rect{0, 0, shown.w, shown.h}, shown, copy->opaque, c);
        return;
    }
    // Only what this pass draws, a band of rows at a time.
    SDL_Rect drawn = shown;
    if (!clips_.empty() && !SDL_IntersectRect(&shown, &clips_.back(), &drawn)) return;
    const int rows = int(std::max(1L, kScratchPixels / drawn.w));
    for (int top = drawn.y; top < drawn.y + drawn.h; top += rows) {
        const SDL_Rect band{drawn.x, top, drawn.w, std::min(rows, drawn.y + drawn.h - top)};
        SDL_Rect opaque;
        SDL_Texture* scratch =
            scratchCopy(source, from, dst.w, dst.h, SDL_Rect{band.x - dst.x, band.y - dst.y, band.w, band.h}, opaque);
        if (!scratch) return;
        copyTinted(scratch, SDL_Rect{0, 0, band.w, band.h}, band, opaque, c);
    }
}

void SdlCanvas::copyTinted(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& opaque,
                           Color4B c) {
    const Tint tint(texture, c);
    copyUncovered(texture, src, dst, opaque, c.a == 255);
}

void SdlCanvas::copyUncovered(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& opaque,
                              bool fullAlpha) {
    uncovered(dst);
    const SDL_Rect solid = fullAlpha ? SDL_Rect{opaque.x - src.x + dst.x, opaque.y - src.y + dst.y, opaque.w, opaque.h}
                                     : SDL_Rect{0, 0, 0, 0};
    const auto copy = [&](const SDL_Rect& part) {
        const SDL_Rect from{src.x + part.x - dst.x, src.y + part.y - dst.y, part.w, part.h};
        SDL_RenderCopy(renderer_, texture, &from, &part);
    };
    for (const SDL_Rect& piece : pieces_) {
        SDL_Rect inner;
        if (!SDL_IntersectRect(&piece, &solid, &inner)) {
            copy(piece);
            continue;
        }
        // Blending a fully opaque pixel gives that pixel; a plain copy is many times faster.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        copy(inner);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        parts_.clear();
        subtract(toFrame(piece), toFrame(inner), parts_);
        for (const Rect& part : parts_) copy(toSdl(part));
    }
}

void SdlCanvas::uncovered(const SDL_Rect& rect) {
    pieces_.assign(1, rect);
    if (!uncoveredParts(toFrame(rect), parts_)) return;
    pieces_.clear();
    for (const Rect& part : parts_) pieces_.push_back(toSdl(part));
}

Rect SdlCanvas::toFrame(const SDL_Rect& r) const { return Rect(float(r.x), frameHeight_ - float(r.y + r.h), float(r.w), float(r.h)); }

SDL_Rect SdlCanvas::toSdl(const Rect& r) const {
    const int x = int(std::lround(r.minX())), y = int(std::lround(frameHeight_ - r.maxY()));
    return SDL_Rect{x, y, int(std::lround(r.maxX())) - x, int(std::lround(frameHeight_ - r.minY())) - y};
}

SDL_Rect SdlCanvas::seen() const {
    SDL_Rect r = frameRect_;
    if (!sceneClips_.empty() && !SDL_IntersectRect(&sceneClips_.back(), &frameRect_, &r)) r = SDL_Rect{0, 0, 0, 0};
    return r;
}

const SdlCanvas::ScaledCopy* SdlCanvas::scaledCopy(const Handle* source, const SDL_Rect& from, int width, int height,
                                                   const SDL_Rect& part) {
    const auto lru = [this](bool madeOnly, size_t except) {
        size_t oldest = scaledCopies_.size();
        for (size_t i = 0; i < scaledCopies_.size(); ++i) {
            if (i == except || (madeOnly && !scaledCopies_[i].texture)) continue;
            if (oldest == scaledCopies_.size() || scaledCopies_[i].lastUse < scaledCopies_[oldest].lastUse) oldest = i;
        }
        return oldest;
    };
    size_t i = 0;
    while (i < scaledCopies_.size() && !(scaledCopies_[i].source == source && scaledCopies_[i].width == width &&
                                         scaledCopies_[i].height == height && sameRect(scaledCopies_[i].from, from) &&
                                         sameRect(scaledCopies_[i].part, part)))
        ++i;
    if (i == scaledCopies_.size()) {
        // A size seen once may be a step of an animation: it is copied only if a later frame
        // draws it again.
        if (scaledCopies_.size() >= kScaledCopyEntries) {
            const size_t oldest = lru(false, scaledCopies_.size());
            SDL_DestroyTexture(scaledCopies_[oldest].texture);
            scaledCopies_.erase(scaledCopies_.begin() + long(oldest));
        }
        scaledCopies_.push_back({source, from, width, height, part, nullptr, SDL_Rect{0, 0, 0, 0}, frame_});
        return nullptr;
    }
    ScaledCopy& entry = scaledCopies_[i];
    const auto pixels = [](const ScaledCopy& copy) { return long(copy.part.w) * copy.part.h; };
    if (!entry.texture && entry.lastUse != frame_ && pixels(entry) <= kScaledCopyPixels) {
        long held = pixels(entry);
        for (const ScaledCopy& copy : scaledCopies_) held += copy.texture ? pixels(copy) : 0;
        for (size_t oldest; held > kScaledCopyPixels && (oldest = lru(true, i)) < scaledCopies_.size();) {
            ScaledCopy& old = scaledCopies_[oldest];
            held -= pixels(old);
            SDL_DestroyTexture(old.texture);
            old.texture = nullptr;
        }
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
        if (renderScaled(entry.texture, source, from, width, height, part)) {
            entry.opaque = scaledOpaque(source->opaque, from, width, height, part);
        } else {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
    }
    entry.lastUse = frame_;
    return entry.texture ? &entry : nullptr;
}

bool SdlCanvas::renderScaled(SDL_Texture* target, const Handle* source, const SDL_Rect& from, int width, int height,
                             const SDL_Rect& part) {
    if (!target) return false;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    if (!sameRect(part, SDL_Rect{0, 0, width, height})) return renderScaledPart(target, source, from, width, height, part);
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    // Unblended, so the copy keeps the picture's alpha: SDL's scaler picks the same texels
    // either way.
    SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{0, 0, width, height};
    SDL_RenderCopy(renderer_, source->texture, &from, &to);
    SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    return true;
}

// SDL's scalers start every draw at its first pixel: a part of the picture scaled alone would
// take other texels. The picture's rows the part takes are copied 1:1 (a band at a time, each
// row once) into the staging texture and read back, and each pixel of the part is made of the
// texels SDL would give it in the whole, nearest or blended as the picture is drawn.
bool SdlCanvas::renderScaledPart(SDL_Texture* target, const Handle* source, const SDL_Rect& from, int width, int height,
                                 const SDL_Rect& part) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(source->texture, &mode);
    const bool linear = mode != SDL_ScaleModeNearest;
    std::vector<Tap> columns, rows;
    scaledTaps(from.w, width, part.x, part.w, linear, columns);
    scaledTaps(from.h, height, part.y, part.h, linear, rows);
    const int left = columns.front().first, span = columns.back().second - left + 1;
    for (Tap& column : columns) column.first -= left, column.second -= left;  // in the staged rows
    // A row of the band takes at most two of the picture's.
    const int bandRows = int(std::min<long>(part.h, std::max(1L, kStagingPixels / (2L * std::max(span, part.w)))));
    if (!reserve(staging_, span, 2 * bandRows)) return false;
    std::vector<Uint32> staged(size_t(span) * size_t(2 * bandRows)), pixels(size_t(part.w) * size_t(bandRows));
    std::vector<int> pictureRows;  // those the band takes, in order
    SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_NONE);
    bool drawn = true;
    for (int top = 0; drawn && top < part.h; top += bandRows) {
        const int count = std::min(bandRows, part.h - top);
        pictureRows.clear();
        for (int j = top; j < top + count; ++j)
            for (const int row : {rows[size_t(j)].first, rows[size_t(j)].second})
                if (pictureRows.empty() || pictureRows.back() < row) pictureRows.push_back(row);
        drawn = SDL_SetRenderTarget(renderer_, staging_.texture) == 0;
        for (size_t k = 0, end; drawn && k < pictureRows.size(); k = end) {
            // Rows that follow one another in the picture, copied together.
            for (end = k + 1; end < pictureRows.size() && pictureRows[end] == pictureRows[end - 1] + 1;) ++end;
            const SDL_Rect picture{from.x + left, from.y + pictureRows[k], span, int(end - k)};
            const SDL_Rect to{0, int(k), span, int(end - k)};
            drawn = SDL_RenderCopy(renderer_, source->texture, &picture, &to) == 0;
        }
        const SDL_Rect read{0, 0, span, int(pictureRows.size())};
        drawn = drawn && SDL_RenderReadPixels(renderer_, &read, SDL_PIXELFORMAT_ARGB8888, staged.data(), span * 4) == 0;
        size_t line = 0;
        for (int j = 0; drawn && j < count; ++j) {
            const Tap& row = rows[size_t(top + j)];
            while (pictureRows[line] < row.first) ++line;
            // A row's second texel row follows its first, or is the first.
            const Uint32* upper = staged.data() + line * size_t(span);
            const Uint32* lower = upper + size_t(row.second - row.first) * size_t(span);
            Uint32* out = pixels.data() + size_t(j) * size_t(part.w);
            for (int i = 0; i < part.w; ++i) {
                const Tap& column = columns[size_t(i)];
                out[i] = linear ? bilinear(upper[column.first], lower[column.first], upper[column.second],
                                           lower[column.second], row.weight, column.weight)
                                : upper[column.first];
            }
        }
        const SDL_Rect band{0, top, part.w, count};
        drawn = drawn && SDL_UpdateTexture(target, &band, pixels.data(), part.w * 4) == 0;
    }
    SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    return drawn;
}

SDL_Texture* SdlCanvas::scratchCopy(const Handle* source, const SDL_Rect& from, int width, int height,
                                    const SDL_Rect& part, SDL_Rect& opaque) {
    if (!reserve(scratch_, part.w, part.h) || !renderScaled(scratch_.texture, source, from, width, height, part))
        return nullptr;
    opaque = scaledOpaque(source->opaque, from, width, height, part);
    return scratch_.texture;
}

bool SdlCanvas::reserve(Scratch& scratch, int width, int height) {
    if (scratch.texture && scratch.width >= width && scratch.height >= height) return true;
    // Grown on both sides, so that parts of other shapes fit too, unless that passes the bound.
    int w = std::max(width, scratch.width), h = std::max(height, scratch.height);
    if (long(w) * h > kScratchPixels) w = width, h = height;
    SDL_DestroyTexture(scratch.texture);
    scratch = Scratch{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h), w, h};
    if (!scratch.texture) scratch = Scratch{};
    return scratch.texture != nullptr;
}

void SdlCanvas::forgetScaledCopies(const Handle* source) {
    auto gone = std::remove_if(scaledCopies_.begin(), scaledCopies_.end(), [source](const ScaledCopy& copy) {
        if (copy.source != source) return false;
        SDL_DestroyTexture(copy.texture);
        return true;
    });
    scaledCopies_.erase(gone, scaledCopies_.end());
}

int SdlCanvas::scaledCopyCount() const {
    return int(std::count_if(scaledCopies_.begin(), scaledCopies_.end(), [](const ScaledCopy& c) { return c.texture; }));
}

long SdlCanvas::scaledCopyPixels() const {
    long pixels = 0;
    for (const ScaledCopy& copy : scaledCopies_) pixels += copy.texture ? long(copy.part.w) * copy.part.h : 0;
    return pixels;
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
    note(nullptr, q, 4, true, &dst);
    if (pass_ == Pass::Note) return true;
    uncovered(dst);
    if (pixels_) {
        SDL_RenderFlush(renderer_);
        for (const SDL_Rect& piece : pieces_) blendFill(piece, c);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer_, pieces_.data(), static_cast<int>(pieces_.size()));
    }
    return true;
}

// SDL's software renderer blends a fill pixel by pixel; the same sum, (d * (255 - a)) / 255 +
// (c * a) / 255 for each channel (alpha: + a), over runs of bytes the compiler can take many at
// a time, costs a fraction of it.
void SdlCanvas::blendFill(const SDL_Rect& rect, Color4B c) {
    SDL_Rect r;
    const SDL_Rect whole{0, 0, pixels_->w, pixels_->h};
    if (!SDL_IntersectRect(&rect, clips_.empty() ? &whole : &clips_.back(), &r) || !SDL_IntersectRect(&r, &whole, &r)) return;
    const unsigned a = c.a, keep = 255 - a;
    const Uint32 added = Uint32(a) << 24 | Uint32(c.r * a / 255) << 16 | Uint32(c.g * a / 255) << 8 | Uint32(c.b * a / 255);
    Uint8 add[4];
    std::memcpy(add, &added, 4);  // in the pixels' byte order
    for (int y = r.y; y < r.y + r.h; ++y)
        blendRow(static_cast<Uint8*>(pixels_->pixels) + y * pixels_->pitch + r.x * 4, r.w, keep, add);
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
    const auto within = [&r](const std::vector<SDL_Rect>& clips) {
        SDL_Rect inner = r;
        if (!clips.empty() && !SDL_IntersectRect(&clips.back(), &r, &inner)) inner = SDL_Rect{0, 0, 0, 0};
        return inner;
    };
    sceneClips_.push_back(within(sceneClips_));
    clips_.push_back(within(clips_));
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
    if (!sceneClips_.empty()) sceneClips_.pop_back();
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
