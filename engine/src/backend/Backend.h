#pragma once
// The one interface between the engine and a platform back end (window, drawing, input, audio,
// fonts, images). Two implementations: SDL2 with a window, and headless (software rendering to
// memory, journals only for sound). Nothing above this file includes SDL headers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Renderer.h"

namespace eng {

class Scene;
class Texture;

struct TextStyle {
    std::string fontPath;     // resolved file path
    std::vector<std::string> fallbackFontPaths;  // faces for the characters fontPath lacks, in order
    float fontSize = 12;      // in frame pixels
    Color4B color;
    Color4B outlineColor;
    int outlineWidth = 0;
    int hAlign = 0;           // 0 left, 1 centre, 2 right
    float wrapWidth = 0;      // 0: no wrapping
    float lineSpacing = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The active back end (null before start-up).
    static Backend* current();
    static void install(std::unique_ptr<Backend> backend);
    static void uninstall();

    virtual Size frameSize() const = 0;
    // Names the window (View::create passes the game's title).
    virtual void setTitle(const std::string& title) {}
    // Loads a picture (autoreleased); null when the file is missing or unreadable.
    virtual Texture* loadTexture(const std::string& fullPath) = 0;
    // A visible stand-in for a missing picture (autoreleased).
    virtual Texture* placeholderTexture(const std::string& name) = 0;
    // Renders text into a new texture (autoreleased); null when the font cannot be opened.
    virtual Texture* renderText(const std::string& utf8, const TextStyle& style) = 0;
    // The pixel size renderText would give, without rendering; false when the font cannot be
    // opened. By default it renders and reads the size.
    virtual bool measureText(const std::string& utf8, const TextStyle& style, Size& size);
    // The director's per-frame draw (clear, visit, present). Headless skips it: it draws only
    // when a picture is asked for, so stepping the clock costs no rendering.
    virtual void drawFrame(Scene* scene) = 0;
    // Draws the scene now and writes the frame as a PNG; false on failure.
    virtual bool saveFrame(Scene* scene, const std::string& path) = 0;
    // Audio: true when the effect started.
    virtual bool playSound(const std::string& fullPath, bool loop, float gain) = 0;
    virtual void preloadSound(const std::string& fullPath) = 0;
    virtual void pauseAllSounds() = 0;
    virtual void resumeAllSounds() = 0;
    virtual void stopAllSounds() = 0;
    // A message to the player (desktop: a dialog). The caller has already logged it.
    virtual void showMessage(const std::string& title, const std::string& message) {}
};

}  // namespace eng
