#include "eng/Application.h"

#include <signal.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "backend/HeadlessBackend.h"
#include "backend/MessageBox.h"
#include "backend/SdlBackend.h"
#include "eng/Director.h"
#include "eng/Headless.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Settings.h"
#include "eng/Sprite.h"

namespace eng {

namespace {

// A stall (a dragged window, a breakpoint) advances game time by at most this much.
constexpr double kMaxFrameStep = 0.25;

Application* g_instance = nullptr;
ViewAttributes g_viewAttributes;

// Mouse as touch 0, and its wheel: window pixels, y down, to frame coordinates, y up.
class MouseTouch {
public:
    explicit MouseTouch(SDL_Window* window) : window_(window) {}

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || down_) return;
                down_ = true;
                send(TouchPhase::Began, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (down_) send(TouchPhase::Moved, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !down_) return;
                down_ = false;
                send(TouchPhase::Ended, e.button.x, e.button.y);
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Director::get().dispatchWheel(toFrame(e.wheel.mouseX, e.wheel.mouseY),
                                              {flip * e.wheel.preciseX, flip * e.wheel.preciseY});
                break;
            }
            default:
                break;
        }
    }

    // The window went away under a held button.
    void cancel() {
        if (!down_) return;
        down_ = false;
        int x = 0, y = 0;
        // The window events that lead here carry no mouse position, so the current one is asked
        // for.
        SDL_GetMouseState(&x, &y);
        send(TouchPhase::Cancelled, x, y);
    }

private:
    void send(TouchPhase phase, int x, int y) { Director::get().dispatchTouch(phase, 0, toFrame(x, y)); }

    Vec2 toFrame(int x, int y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const Size frame = Backend::current()->frameSize();
        return {x * frame.width / float(w), frame.height - y * frame.height / float(h)};
    }

    SDL_Window* window_;
    bool down_ = false;
};

// Window events: close, minimise and restore, and the mouse. False once the window closed.
bool pumpEvents(Application& app, SdlBackend& window, MouseTouch& mouse, bool& backgrounded) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type != SDL_WINDOWEVENT) {
            mouse.handle(e);
            continue;
        }
        Node::markFrameChanged();  // exposed, resized, shown: the window's picture may be gone
        window.windowEvent(e.window.event);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !backgrounded) {
            backgrounded = true;
            mouse.cancel();
            Director::get().stopAnimation();
            app.applicationDidEnterBackground();
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && backgrounded) {
            backgrounded = false;
            Director::get().startAnimation();
            app.applicationWillEnterForeground();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            mouse.cancel();
        }
    }
    return true;
}

// A run told to stop (SIGTERM, as at a shutdown, SIGINT, or SIGHUP from a closed terminal) ends
// after its current frame and closes like one that ran out of frames or whose window was closed.
// A write to a closed pipe or past the file-size limit fails as a write (a save then takes its
// failed path) instead of ending the game. Other signals keep their default.
volatile sig_atomic_t g_stopSignal = 0;

class RunSignals {
public:
    RunSignals() {
        g_stopSignal = 0;
        struct sigaction stop{};
        stop.sa_handler = [](int) { g_stopSignal = 1; };
        sigemptyset(&stop.sa_mask);
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], i < kStopSignals ? &stop : &ignore, &saved_[i]);
    }
    ~RunSignals() {
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &saved_[i], nullptr);
    }
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;
    bool stopReceived() const { return g_stopSignal != 0; }

private:
    static constexpr size_t kStopSignals = 3;
    static constexpr std::array<int, 5> kSignals{SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ};
    std::array<struct sigaction, kSignals.size()> saved_{};
};

// Frames at the director's animation interval until the window closes, `frames` have run or a
// signal says to stop.
void runWindowFrames(Application& app, SdlBackend& window, int frames, const RunSignals& signals) {
    MouseTouch mouse(window.window());
    bool backgrounded = false;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [&] { return SDL_GetPerformanceCounter() / frequency; };
    Director& director = Director::get();
    double last = now() - director.getAnimationInterval();
    double deadline = now();
    for (int done = 0; frames == 0 || done < frames;) {
        if (app.isQuitting() || signals.stopReceived() || !pumpEvents(app, window, mouse, backgrounded) ||
            SdlBackend::windowDestroyed())
            return;
        if (!director.isAnimating()) {
            SDL_WaitEventTimeout(nullptr, 100);
            last = deadline = now();
            continue;
        }
        const double start = now();
        director.mainLoop(static_cast<float>(std::min(start - last, kMaxFrameStep)));
        last = start;
        ++done;
        // Sleep to the next deadline; after a long stall start counting afresh.
        deadline += director.getAnimationInterval();
        const double wait = deadline - now();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        else if (wait < -director.getAnimationInterval()) deadline = now();
    }
}

// The order matters: the director lets go first, then the cache and the pool give up their
// references, and the back end goes after them because textures hold handles into it. Also runs
// when no window could be opened.
void shutDown() {
    Director::get().reset();
    TextureCache::get().removeAllTextures();
    AutoreleasePool::drain();
    Backend::uninstall();
    SDL_Quit();
}

}  // namespace

Application::Application() {
    if (g_instance) log("a second application object replaces the first");
    g_instance = this;
}

Application::~Application() {
    // An object that was replaced must not clear the pointer to its successor.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

Notice Application::alreadyRunningNotice() const {
    return {"", "The game is already running; this copy does not start."};
}

// Only records the request. The current frame runs to its end, and a screenshot is still written.
void Application::quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void setViewAttributes(const ViewAttributes& attributes) { g_viewAttributes = attributes; }

int Application::run(const RunOptions& options) {
    markMainThread();
    // Before the window's library starts, which then leaves the stop signals to this run.
    const RunSignals signals;
    // A window nobody can see would play on unseen, at a core's worth of work, until killed.
    if (!options.headless) {
        const std::string why = SdlBackend::displayProblem();
        if (!why.empty()) {
            log("no display: %s, use --headless for a run without a window", why.c_str());
            shutDown();
            return 2;
        }
    }
    setAssetDirectory(options.assetDir);
    if (!options.settingsPath.empty()) Settings::get().open(options.settingsPath);
    // A second window would play on coins it could never save: the running one keeps the game.
    if (Settings::get().inUseElsewhere()) {
        log("the game is already running; this copy does not start");
        // Started from a desktop launcher, the copy has no terminal that the line would reach.
        if (!options.headless) {
            const Notice notice = alreadyRunningNotice();
            showMessageBox(notice.title, notice.text);
        }
        return 1;
    }
    initViewAttributes();

    SdlBackend* window = nullptr;
    if (options.headless) {
        Backend::install(std::make_unique<HeadlessBackend>(options.frameSize));
    } else {
        // Untitled until the application names its view; the window shows after the launch.
        auto backend = SdlBackend::open(options.frameSize, "", g_viewAttributes);
        if (!backend) {
            shutDown();
            return 1;
        }
        window = backend.get();
        Backend::install(std::move(backend));
    }

    int code = 0;
    if (!applicationDidFinishLaunching()) {
        log("the application did not finish launching");
        code = 1;
    } else {
        Director& director = Director::get();
        if (!director.getView()) director.setView(View::create(""));
        if (window) {
            window->show();
            runWindowFrames(*this, *window, options.frames, signals);
        } else {
            // Headless runs have no clock of their own: fixed steps, as fast as they go.
            for (int i = 0; (options.frames == 0 || i < options.frames) && !quitRequested_ && !signals.stopReceived();
                 ++i)
                director.mainLoop(static_cast<float>(director.getAnimationInterval()));
        }
        if (!options.screenshotPath.empty() &&
            !Backend::current()->saveFrame(director.getRunningScene(), options.screenshotPath))
            code = 1;
        else if (quitRequested_)
            code = exitCode_;
    }
    shutDown();
    return code;
}

}  // namespace eng
