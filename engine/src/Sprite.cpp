/*
 * Loads pictures through the installed back end, keeps one shared texture per file name, and draws
 * rectangles of those textures as scene nodes. Creating a sprite from a file goes through the
 * cache, which substitutes a placeholder on failure, so the sprite still gets a texture. The cache
 * and each sprite hold their own references, so a texture outlives whichever lets go first. The
 * sprite's texture rectangle sets its content size and, at draw time, its texture coordinates.
 */
#include "eng/Sprite.h"

#include <utility>

#include "backend/Backend.h"
#include "eng/Headless.h"
#include "eng/Log.h"
#include "eng/Renderer.h"

namespace eng {

namespace {
// Size of the stand-in when no back end can make one (nothing is drawn then anyway).
constexpr int kBarePlaceholderSize = 64;

Rect wholeOf(const Texture* texture) {
    return texture ? Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())) : Rect();
}
}  // namespace

// ---- Texture ----

Texture::~Texture() {
    // A bare placeholder has neither handle nor destroy function, so nothing is called for it.
    if (destroy_ && handle_) destroy_(handle_);
}

Texture* Texture::createWithHandle(void* handle, int width, int height, std::string path, bool placeholder,
                                   void (*destroy)(void*)) {
    auto* texture = new Texture();
    texture->handle_ = handle;
    texture->destroy_ = destroy;
    texture->width_ = width;
    texture->height_ = height;
    texture->path_ = std::move(path);
    texture->placeholder_ = placeholder;
    texture->autorelease();
    return texture;
}

// ---- TextureCache ----

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

// The key is the name as passed in, not the resolved path, so two spellings of one file give two
// entries. The result is not retained for the caller: it lasts until removeAllTextures() unless
// the caller retains it.
Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = getTextureForKey(file)) return cached;
    Backend* backend = Backend::current();
    Texture* texture = backend ? backend->loadTexture(fullPathForFilename(file)) : nullptr;
    if (!texture) {
        // Cached under the file's name, so the line is written once per file.
        log("texture: cannot load \"%s\"; showing a placeholder", file.c_str());
        texture = backend ? backend->placeholderTexture(file) : nullptr;
        if (!texture)
            texture = Texture::createWithHandle(nullptr, kBarePlaceholderSize, kBarePlaceholderSize, file, true, nullptr);
    }
    // The cache's own reference. The textures arrive autoreleased, so without it the map would be
    // left holding a dangling pointer.
    texture->retain();
    textures_[file] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    // The map is emptied before any release, so code run by a texture's destruction finds no
    // half-released entries. Sprites keep the textures they retained, while the next addImage()
    // loads afresh, even for a file that got a placeholder.
    auto old = std::move(textures_);
    textures_.clear();
    for (auto& entry : old) entry.second->release();
}

// ---- Sprite ----

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createAndInitWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createAndInitWith<Sprite>([&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture* texture) { return createWithTexture(texture, wholeOf(texture)); }

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createAndInitWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite::~Sprite() { safeRelease(texture_); }

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::get().addImage(file);
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::get().addImage(file), rect);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // The qualified call runs this class's init even when a subclass overrides it.
    if (!Sprite::init()) return false;
    assignRetained(texture_, texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::get().addImage(file)); }

void Sprite::setTexture(Texture* texture) {
    // A rectangle already chosen survives a texture change, so frames of equal layout can be
    // swapped. Only an empty one is replaced by the whole new texture.
    const bool hasRect = rect_.size.width > 0 && rect_.size.height > 0;
    // Compared before the assignment, since afterwards the two pointers are equal.
    if (texture != texture_) lookChanged();
    assignRetained(texture_, texture);
    if (!hasRect) setTextureRect(wholeOf(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    change(rect_, rect);
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || renderer.hides(transform.boundsOf(rect_.size))) return;
    const float w = float(texture_->getPixelsWide()), h = float(texture_->getPixelsHigh());
    // Pixels become fractions of the texture: a 32x32 rectangle at (64, 0) in a 128x64 texture
    // gives uv0 (0.5, 0) and uv1 (0.75, 0.5). Flipping in x swaps 0.5 and 0.75, mirroring the
    // picture while the drawn area stays put.
    Vec2 uv0{rect_.minX() / w, rect_.minY() / h}, uv1{rect_.maxX() / w, rect_.maxY() / h};
    if (flipX_) std::swap(uv0.x, uv1.x);
    if (flipY_) std::swap(uv0.y, uv1.y);
    const Color3B c = getDisplayedColor();
    renderer.drawRect(texture_, transform, Rect(0, 0, rect_.size.width, rect_.size.height), {c.r, c.g, c.b, opacity},
                      uv0, uv1);
}

}  // namespace eng
