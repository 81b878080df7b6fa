#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "eng/Node.h"

namespace eng {

// A picture loaded once by the texture cache. The pixel data lives in the back end.
class Texture : public Ref {
public:
    ~Texture() override;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    // Back-end handle (opaque to everything above the back end).
    void* handle() const { return handle_; }

    // Used by the back end and the cache.
    static Texture* createWithHandle(void* handle, int width, int height, std::string path, bool placeholder,
                                     void (*destroy)(void*));

private:
    Texture() = default;
    void* handle_ = nullptr;
    void (*destroy_)(void*) = nullptr;
    int width_ = 0, height_ = 0;
    std::string path_;
    bool placeholder_ = false;
};

// Files are looked up under the asset directory. A missing or unreadable file gives a visible
// placeholder texture (and one log line per file), never null.
class TextureCache {
public:
    static TextureCache& get();
    Texture* addImage(const std::string& file);
    Texture* getTextureForKey(const std::string& file) const;  // null when not loaded
    void removeAllTextures();

private:
    std::unordered_map<std::string, Texture*> textures_;  // each holds one reference
};

// A textured quad showing a rectangle of its texture (pixels, origin top-left).
class Sprite : public Node {
public:
    static Sprite* create();                          // empty: draws nothing
    static Sprite* create(const std::string& file);  // whole picture
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture, const Rect& rect);

    // Replaces the texture and keeps the texture rectangle (re-skins swap pictures of one size);
    // a sprite without a rectangle yet shows the whole picture.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Shows this rectangle of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool f) { change(flipX_, f); }
    void setFlippedY(bool f) { change(flipY_, f); }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Texture* texture_ = nullptr;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
