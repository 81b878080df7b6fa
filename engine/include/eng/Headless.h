#pragma once
// Drives the engine without a window: a virtual clock stepped by the caller, injected touches,
// software rendering of the current frame to PNG. Sounds, log lines and bridge calls go to
// their journals.
#include <cstdint>
#include <memory>
#include <string>

#include "eng/Geometry.h"
#include "eng/Image.h"

namespace eng {

class Headless {
public:
    // Sets up the director with an off-screen view of frameSize, assets from assetDir, and a
    // fresh settings file at settingsPath (empty: a temporary file).
    explicit Headless(Size frameSize = {2208, 1242}, std::string assetDir = "", std::string settingsPath = "");
    ~Headless();  // tears down scenes, timers, actions, textures
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // One frame of dt seconds.
    void step(float dt = 1.0f / 60);
    // Frames of frameDt until seconds have passed.
    void advance(float seconds, float frameDt = 1.0f / 60);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // began + ended at one point, with a frame between.
    void tap(Vec2 location);
    // A mouse wheel turn with the pointer at location, as the desktop reports it: notches.y
    // positive away from the user, notches.x to the right.
    void wheel(Vec2 location, Vec2 notches);

    // Draws the running scene (pixelAt reads it).
    void render();
    // Draws the running scene over the frame drawn last, only where it changed since, as the
    // desktop window does with a software renderer; the area drawn, in pixels.
    long renderChanges();
    // The last rendered frame.
    Image picture() const;
    // Draws the running scene and writes it as a PNG (parent directories are made); false on
    // failure.
    bool renderToPNG(const std::string& path);
    // RGBA of one pixel of the last rendered frame (x from the left, y from the bottom).
    struct Pixel { uint8_t r, g, b, a; };
    Pixel pixelAt(int x, int y) const;
    // Frames the director drew and a window would have presented: one that showed no change
    // (no look, tree, action, touch) is skipped.
    unsigned long framesDrawn() const;

    const std::string& settingsPath() const { return settingsPath_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string settingsPath_;
};

// The directory pictures, fonts and sounds are read from.
void setAssetDirectory(const std::string& dir);
const std::string& assetDirectory();
std::string fullPathForFilename(const std::string& file);

}  // namespace eng
