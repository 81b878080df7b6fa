#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "MixLimiter.h"
#include "SdlRenderBackend.h"
#include "eng/Application.h"

struct Mix_Chunk;

namespace eng {

// A desktop window drawn with SDL's accelerated renderer, and sound effects through SDL_mixer,
// their mix held under full scale.
// Where the accelerated renderer would draw on the CPU too (or there is none), SDL's software
// renderer draws into the window's pixels, which keep the last frame: each frame then draws and
// sends to the display only the rectangles that changed.
class SdlBackend : public SdlRenderBackend {
public:
    // Opens a hidden window of frame size; null (and a log line) when video cannot start.
    static std::unique_ptr<SdlBackend> open(Size frame, const std::string& title, const ViewAttributes& attributes);
    // Why a window would be seen by nobody (no display to reach, or a video driver that shows
    // nothing, which SDL falls back on); empty when there is a display.
    static std::string displayProblem();
    ~SdlBackend() override;

    void setTitle(const std::string& title) override;
    void show();
    SDL_Window* window() const { return window_; }
    // True once another program destroyed the window (as xdotool windowclose does): the game
    // then ends as if the window had been closed.
    static bool windowDestroyed();

    // A window event arrived: the display may have lost the window's picture, or its size changed.
    void windowEvent(int event);
    void drawFrame(Scene* scene) override;
    bool saveFrame(Scene* scene, const std::string& path) override;

    bool playSound(const std::string& fullPath, bool loop, float gain) override;
    void preloadSound(const std::string& fullPath) override;
    void pauseAllSounds() override;
    void resumeAllSounds() override;
    void stopAllSounds() override;

private:
    explicit SdlBackend(Size frame) : SdlRenderBackend(frame) {}
    void openAudio();
    Mix_Chunk* chunk(const std::string& fullPath);
    // Shows what was drawn: the changed rectangles of the window's pixels, or all of them (or
    // the GL back buffer) after a window event or a frame drawn whole; an unchanged picture not
    // at all.
    void present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* windowPixels_ = nullptr;  // what the software renderer draws into, when it does
    std::vector<SDL_Rect> changed_;
    bool presentAll_ = true;
    bool audio_ = false;
    std::unique_ptr<MixLimiter> limiter_;  // the audio thread's, from the device's opening to its close
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null entries: files that failed
};

}  // namespace eng
