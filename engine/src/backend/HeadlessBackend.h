#pragma once
#include <vector>

#include "SdlRenderBackend.h"
#include "eng/Image.h"

namespace eng {

// No window and no audio: draws with SDL's software renderer into a surface in memory, only
// when asked to (render, saveFrame); played sounds are only journalled (by Sound).
class HeadlessBackend : public SdlRenderBackend {
public:
    explicit HeadlessBackend(Size frame);
    ~HeadlessBackend() override;

    // Counts the frames a window would have drawn and presented.
    void drawFrame(Scene*) override { ++framesDrawn_; }
    unsigned long framesDrawn() const { return framesDrawn_; }
    bool saveFrame(Scene* scene, const std::string& path) override;
    // Draws the scene into the surface now.
    void render(Scene* scene);
    // Draws the scene over the surface where it changed since the last frame drawn there; the
    // number of pixels drawn.
    long renderChanges(Scene* scene);
    // The surface's pixels.
    Image picture() const;
    // A pixel of the last drawn frame, x from the left, y from the bottom; zero outside.
    Color4B pixelAt(int x, int y) const;

    bool playSound(const std::string&, bool, float) override { return false; }
    void preloadSound(const std::string&) override {}
    void pauseAllSounds() override {}
    void resumeAllSounds() override {}
    void stopAllSounds() override {}

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    unsigned long framesDrawn_ = 0;
    std::vector<SDL_Rect> changed_;
};

}  // namespace eng
