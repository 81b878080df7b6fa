#include "eng/Application.h"

#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "backend/HeadlessBackend.h"
#include "backend/SdlBackend.h"
#include "eng/Director.h"
#include "eng/Headless.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Settings.h"
#include "eng/Sprite.h"

namespace eng {

namespace {

const char* const kDefaultTitle = "Zandrelle";
// A stall (a dragged window, a breakpoint) advances game time by at most this much.
constexpr double kMaxFrameStep = 0.25;

Application* g_instance = nullptr;
ViewAttributes g_viewAttributes;

std::string executableDirectory(const char* argv0) {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : "");
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Mouse as touch 0: window pixels, y down, to frame coordinates, y up.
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
            default:
                break;
        }
    }

    // The window went away under a held button.
    void cancel() {
        if (!down_) return;
        down_ = false;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        send(TouchPhase::Cancelled, x, y);
    }

private:
    void send(TouchPhase phase, int x, int y) {
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const Size frame = Backend::current()->frameSize();
        const Vec2 location{x * frame.width / float(w), frame.height - y * frame.height / float(h)};
        Director::get().dispatchTouch(phase, 0, location);
    }

    SDL_Window* window_;
    bool down_ = false;
};

// Window events: close, minimise and restore, and the mouse. False once the window closed.
bool pumpEvents(Application& app, MouseTouch& mouse, bool& backgrounded) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type != SDL_WINDOWEVENT) {
            mouse.handle(e);
            continue;
        }
        Node::markFrameChanged();  // exposed, resized, shown: the window's picture may be gone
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

// Frames at the director's animation interval until the window closes or `frames` have run.
void runWindowFrames(Application& app, SdlBackend& window, int frames) {
    MouseTouch mouse(window.window());
    bool backgrounded = false;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [&] { return SDL_GetPerformanceCounter() / frequency; };
    Director& director = Director::get();
    double last = now() - director.getAnimationInterval();
    double deadline = now();
    for (int done = 0; frames == 0 || done < frames;) {
        if (app.isQuitting() || !pumpEvents(app, mouse, backgrounded)) return;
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

void shutDown() {
    Director::get().reset();
    TextureCache::get().removeAllTextures();
    AutoreleasePool::drain();
    Backend::uninstall();
    SDL_Quit();
}

}  // namespace

namespace {

// A whole decimal number in [low, high], nothing before or after it.
bool parseInt(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int value = std::stoi(text);
    if (value < low || value > high) return false;
    out = value;
    return true;
}

constexpr int kMaxFrameSide = 16384;

}  // namespace

RunOptions RunOptions::fromCommandLine(int argc, char** argv) {
    RunOptions options;
    options.assetDir = executableDirectory(argc > 0 ? argv[0] : nullptr) + "/assets";
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
            continue;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--test-scene") {
            options.testScene = true;
            continue;
        }
        const bool takesValue = arg == "--size" || arg == "--assets" || arg == "--settings" || arg == "--frames" ||
                                arg == "--screenshot" || arg == "--quick-game";
        if (!takesValue) {
            options.error = "unknown option " + arg;
            break;
        }
        if (i + 1 >= argc) {
            options.error = "option " + arg + " needs a value";
            break;
        }
        const std::string value = argv[++i];
        if (arg == "--size") {
            const auto x = value.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseInt(value.substr(0, x), 1, kMaxFrameSide, w) ||
                !parseInt(value.substr(x + 1), 1, kMaxFrameSide, h))
                options.error = "--size " + value + ": expected WIDTHxHEIGHT, each from 1 to " +
                                std::to_string(kMaxFrameSide);
            else
                options.frameSize = {float(w), float(h)};
        } else if (arg == "--frames") {
            if (!parseInt(value, 0, 999999999, options.frames))
                options.error = "--frames " + value + ": expected a whole number of frames, 0 or more";
        } else if (arg == "--quick-game") {
            if (!parseInt(value, 1, 999999999, options.quickGameHands))
                options.error = "--quick-game " + value + ": expected a whole number of hands, 1 or more";
        } else if (value.empty()) {
            options.error = "option " + arg + " needs a value";
        } else if (arg == "--assets") {
            options.assetDir = value;
        } else if (arg == "--settings") {
            options.settingsPath = value;
        } else {
            options.screenshotPath = value;
        }
    }
    if (options.error.empty() && options.testScene && options.quickGameHands > 0)
        options.error = "--test-scene and --quick-game do not go together";
    return options;
}

std::string RunOptions::usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --size WxH         window size in pixels (default 1280x720)\n"
           "  --assets DIR       pictures, fonts and sounds (default: assets beside the program)\n"
           "  --settings FILE    the settings file (default: $ZANDRELLE_SETTINGS, else\n"
           "                     $XDG_DATA_HOME/zandrelle/settings.txt, else\n"
           "                     ~/.local/share/zandrelle/settings.txt)\n"
           "  --headless         no window: frames run on the software renderer\n"
           "  --frames N         stop after N frames (default 0: when the window closes or a\n"
           "                     quick game ends; headless without a quick game, 1 frame)\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG\n"
           "  --test-scene       open the fan-evaluation test scene over the game\n"
           "  --quick-game N     play N quick test hands: computer seats only, no animation,\n"
           "                     on a temporary settings file unless --settings is given;\n"
           "                     prints \"hands: N won: W drawn: D\" and exits\n"
           "  --help             show this help and exit\n";
}

Application::Application() {
    if (g_instance) log("a second application object replaces the first");
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

void Application::quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void setViewAttributes(const ViewAttributes& attributes) { g_viewAttributes = attributes; }

int Application::run(const RunOptions& options) {
    markMainThread();
    setAssetDirectory(options.assetDir);
    Settings::get().open(options.settingsPath.empty() ? Settings::defaultPath() : options.settingsPath);
    // A second window would play on coins it could never save: the running one keeps the game.
    if (Settings::get().inUseElsewhere()) {
        log("the game is already running; this copy does not start");
        return 1;
    }
    initViewAttributes();

    SdlBackend* window = nullptr;
    if (options.headless) {
        Backend::install(std::make_unique<HeadlessBackend>(options.frameSize));
    } else {
        auto backend = SdlBackend::open(options.frameSize, kDefaultTitle, g_viewAttributes);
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
        if (!director.getView()) director.setView(View::create(kDefaultTitle));
        if (window) {
            window->show();
            runWindowFrames(*this, *window, options.frames);
        } else {
            // Headless runs have no clock of their own: fixed steps, as fast as they go. A quick
            // game runs until it quits.
            const int frames = options.frames > 0 ? options.frames : options.quickGameHands > 0 ? 0 : 1;
            for (int i = 0; (frames == 0 || i < frames) && !quitRequested_; ++i)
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
