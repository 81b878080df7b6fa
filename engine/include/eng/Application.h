#pragma once
#include <string>

#include "eng/Geometry.h"

namespace eng {

// Start-up options of the desktop runtime.
struct RunOptions {
    Size frameSize{1280, 720};   // window size; fits a laptop screen
    std::string assetDir;         // where pictures, fonts and sounds are found
    std::string settingsPath;     // empty: the user's data directory
    bool headless = false;        // no window: frames run unpaced on the software renderer
    int frames = 0;               // stop after this many frames (0: until the window closes)
    std::string screenshotPath;   // write the last frame here as a PNG
    bool showHelp = false;        // --help: print usage() and run nothing
    bool testScene = false;       // --test-scene: the game's fan-evaluation scene
    int quickGameHands = 0;       // --quick-game N: the game plays N test hands, then quits
    std::string error;            // the first bad switch or value, in one line; nothing runs
    // --size WxH --assets DIR --settings FILE --headless --frames N --screenshot FILE --help
    // --test-scene --quick-game N. Without --assets, the "assets" directory next to the executable.
    static RunOptions fromCommandLine(int argc, char** argv);
    // The switches, one a line, for --help.
    static std::string usage(const std::string& program);
};

// The application object: one per process. The runtime calls its hooks.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Requests view attributes before the view is made (colour, depth and stencil bits).
    virtual void initViewAttributes() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Desktop: opens the window, launches, and runs frames until the window closes, the frame
    // count of the options is reached or the application quits. Returns the process exit code.
    int run(const RunOptions& options);
    // Ends the run after the current frame with the exit code.
    void quit(int exitCode);
    bool isQuitting() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

// Requested view attributes (the SDL back end applies what it can).
struct ViewAttributes { int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8; };
void setViewAttributes(const ViewAttributes& attributes);

}  // namespace eng
