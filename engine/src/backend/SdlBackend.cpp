#include "SdlBackend.h"

#include <SDL_mixer.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "eng/Log.h"

namespace eng {

namespace {

// Xlib's answer to a lost display (the X server ended, as at a logout) is exit(), whose clean-up
// then talks to the dead display and can spin for ever. The coins are saved with every change,
// so the game just ends.
int endOnLostDisplay(void* /* Display* */) {
    log("window: the connection to the display was lost; quitting");
    ::_exit(1);
}

// The leading fields of Xlib's XErrorEvent.
struct XErrorHead {
    int type;
    void* display;
    unsigned long resourceId;
    unsigned long serial;
    unsigned char errorCode;
};
constexpr unsigned char kBadWindow = 3, kBadDrawable = 9;

using ErrorHandler = int (*)(void*, XErrorHead*);
ErrorHandler g_previousErrorHandler = nullptr;
bool g_windowDestroyed = false;
void* g_display = nullptr;  // the display the window was on, once it is destroyed

// The game's one window is all it names to the X server, so a BadWindow (or BadDrawable, from a
// draw into it) means another program destroyed it. Xlib's default answer is exit(1); instead the run ends as at a close. What SDL
// still says to the dead window on its way out fails too, and is of no account.
int noteADestroyedWindow(void* display, XErrorHead* error) {
    if (g_windowDestroyed) return 0;
    if (error->errorCode != kBadWindow && error->errorCode != kBadDrawable)
        return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
    log("window: destroyed by another program; quitting");
    g_windowDestroyed = true;
    g_display = display;
    return 0;
}

// A function of the Xlib SDL loaded for its X11 driver; null without one. SDL keeps the library
// loaded while its video runs, past this look-up's own hold on it.
template <class Function>
Function xlibFunction(const char* name) {
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    const auto function = reinterpret_cast<Function>(::dlsym(xlib, name));
    ::dlclose(xlib);
    return function;
}

// Takes in the X server's answers to what was sent to the dead window, while the handler above
// still hears them: SDL puts Xlib's own handler back before it closes the display.
void hearTheDeadWindowOut() {
    if (!g_display) return;
    if (const auto sync = xlibFunction<int (*)(void*, int)>("XSync")) sync(g_display, 0);
}

// Xlib is the one SDL loaded for its X11 driver; its handler types take a Display pointer.
void watchForALostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    using Handler = int (*)(void*);
    if (const auto setHandler = xlibFunction<Handler (*)(Handler)>("XSetIOErrorHandler")) setHandler(&endOnLostDisplay);
    if (const auto setHandler = xlibFunction<ErrorHandler (*)(ErrorHandler)>("XSetErrorHandler")) {
        const ErrorHandler previous = setHandler(&noteADestroyedWindow);
        if (previous != &noteADestroyedWindow) g_previousErrorHandler = previous;
    }
}

// SDL unloads the GL libraries when the window closes and Mesa its driver when the display
// closes, with allocations of their own still live: a leak check at exit then finds them and can
// name no library for them. Kept loaded to the end (as without the closes), their memory stays
// theirs.
void keepGlLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "/libGL") || std::strstr(name, "/libEGL") || std::strstr(name, "_dri.so")))
                static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// True when the GL behind a renderer is drawn by the CPU, as Mesa's rasterisers draw it on a
// virtual display: presenting then copies the whole window's pixels each frame.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, software)) return true;
    return false;
}

// False on an X display with neither DRI extension, as a virtual one (Xvfb): GL there can only
// draw on the CPU, so the window is drawn in software without setting GL up at all.
bool displayMayDrawOnAGpu(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    const auto query = xlibFunction<int (*)(void*, const char*, int*, int*, int*)>("XQueryExtension");
    bool direct = !query;
    int opcode = 0, event = 0, error = 0;
    for (const char* extension : {"DRI3", "DRI2"})
        direct = direct || query(info.info.x11.display, extension, &opcode, &event, &error);
    return direct;
}

// Video drivers that draw into memory only.
bool showsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What starting SDL's video gave.
struct VideoStart {
    bool started = false;   // and still running
    std::string unseen;     // why a window would be seen by nobody; empty when it would be seen
    bool unreached = false;  // a display is named, but it did not answer
};

constexpr int kVideoTries = 8;
constexpr Uint32 kVideoRetryMs = 250;

// SDL falls back on a driver that shows nothing when the display named does not answer, as a
// virtual X server under heavy load at times does not at once: it is asked again a few times.
VideoStart startVideo() {
    for (int attempt = 1;; ++attempt) {
        VideoStart video;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            video.unseen = std::string("video does not start (") + SDL_GetError() + ")";
            return video;
        }
        video.started = true;
        const char* chosen = SDL_GetCurrentVideoDriver();
        const std::string driver = chosen ? chosen : "";
        const std::string display = environment("DISPLAY").empty() ? environment("WAYLAND_DISPLAY") : environment("DISPLAY");
        if (!showsNothing(driver)) return video;
        if (environment("SDL_VIDEODRIVER") == driver) {
            video.unseen = "the video driver \"" + driver + "\" shows nothing";
        } else if (display.empty()) {
            video.unseen = "DISPLAY is not set";
        } else if (attempt == kVideoTries) {
            video.unseen = "cannot reach the display \"" + display + "\"";
            video.unreached = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_Delay(kVideoRetryMs);
            continue;
        }
        return video;
    }
}

}  // namespace

bool SdlBackend::windowDestroyed() { return g_windowDestroyed; }

std::string SdlBackend::displayProblem() {
    const VideoStart video = startVideo();
    if (video.started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return video.unseen;
}

std::unique_ptr<SdlBackend> SdlBackend::open(Size frame, const std::string& title, const ViewAttributes& attributes) {
    // A driver that shows nothing serves where no display is named (tests of the drawing); one
    // the named display did not answer for would run a game nobody sees.
    const VideoStart video = startVideo();
    if (!video.started || video.unreached) {
        log("window: %s", video.unseen.c_str());
        if (video.started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    watchForALostDisplay();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // Scaled sprites look better filtered on screen; headless output stays nearest-pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    std::unique_ptr<SdlBackend> backend(new SdlBackend(frame));
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(frame.width), static_cast<int>(frame.height),
                                        SDL_WINDOW_HIDDEN);
    if (backend->window_) {
        if (displayMayDrawOnAGpu(backend->window_))
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
        // Before a renderer given up below takes them with it.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && !showsNothing(driver)) keepGlLibrariesLoaded();
        if (!backend->renderer_ || drawsOnTheCpu(backend->renderer_)) {
            // Drawing on the CPU anyway, the game draws into the window's own pixels: they keep the
            // last frame, so that only what changed is drawn again and sent to the display. On X
            // those are memory the display reads, not a texture GL would present whole.
            if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (backend->renderer_) SDL_DestroyRenderer(backend->renderer_);
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
            if (backend->renderer_) backend->windowPixels_ = SDL_GetWindowSurface(backend->window_);
            else backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!backend->renderer_) {
        log("window: cannot open a %dx%d window: %s", static_cast<int>(frame.width), static_cast<int>(frame.height),
            SDL_GetError());
        return nullptr;
    }
    backend->attachRenderer(backend->renderer_, backend->windowPixels_);
    backend->openAudio();
    return backend;
}

SdlBackend::~SdlBackend() {
    if (audio_) {
        Mix_HaltChannel(-1);
        for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    detachRenderer();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    hearTheDeadWindowOut();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlBackend::show() { SDL_ShowWindow(window_); }

void SdlBackend::windowEvent(int event) {
    presentAll_ = true;
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED && windowPixels_) {
        // SDL makes the window's pixels afresh for the new size.
        windowPixels_ = SDL_GetWindowSurface(window_);
        attachPixels(windowPixels_);
        forgetFrame();
    }
}

void SdlBackend::drawFrame(Scene* scene) {
    if (windowPixels_) {
        drawChanges(scene, changed_);
        SDL_RenderFlush(renderer_);
    } else if (drawScene(scene)) {
        presentAll_ = true;  // a GL back buffer is drawn, and shown, whole
    }
    present();
}

void SdlBackend::present() {
    if (presentAll_ && windowPixels_) SDL_UpdateWindowSurface(window_);
    else if (presentAll_) SDL_RenderPresent(renderer_);
    else if (windowPixels_ && !changed_.empty())
        SDL_UpdateWindowSurfaceRects(window_, changed_.data(), static_cast<int>(changed_.size()));
    presentAll_ = false;
}

bool SdlBackend::saveFrame(Scene* scene, const std::string& path) {
    drawScene(scene);
    // Read before presenting: after a present the back buffer's contents are undefined.
    const bool ok = writePNG(path);
    presentAll_ = true;
    present();
    return ok;
}

void SdlBackend::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sound: no audio device: %s", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log("sound: OGG support missing: %s", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("sound: cannot open audio: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    // The device may have taken another rate or number of channels; the format is always ours.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    limiter_ = std::make_unique<MixLimiter>(rate, channels);
    Mix_MasterVolume(MIX_MAX_VOLUME / MixLimiter::kHeadroom);
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<int16_t*>(stream),
                                                       size_t(bytes) / sizeof(int16_t));
        },
        limiter_.get());
    audio_ = true;
}

Mix_Chunk* SdlBackend::chunk(const std::string& fullPath) {
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    std::string bytes, why;
    Mix_Chunk* loaded = nullptr;
    if (!readRegularFile(fullPath, bytes, why, kMostSoundBytes))
        log("sound \"%s\": %s", fullPath.c_str(), why.c_str());
    else if (!(loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)))
        log("sound \"%s\": %s", fullPath.c_str(), Mix_GetError());
    chunks_.emplace(fullPath, loaded);
    return loaded;
}

bool SdlBackend::playSound(const std::string& fullPath, bool loop, float gain) {
    if (!audio_) return false;
    Mix_Chunk* c = chunk(fullPath);
    if (!c) return false;
    // The last argument counts repeats: -1 loops until halted, 0 plays once.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return false;
    // Set on every play, because a channel keeps the volume of its previous sound. A gain of 0.5
    // gives 64 of 128; 1.7 is clamped to 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return true;
}

void SdlBackend::preloadSound(const std::string& fullPath) {
    if (audio_) chunk(fullPath);
}

void SdlBackend::pauseAllSounds() {
    if (audio_) Mix_Pause(-1);
}

void SdlBackend::resumeAllSounds() {
    if (audio_) Mix_Resume(-1);
}

void SdlBackend::stopAllSounds() {
    // Channel -1 means all of them. The loaded chunks stay cached for the next play.
    if (audio_) Mix_HaltChannel(-1);
}

}  // namespace eng
