#pragma once
#include <string>

#include "eng/Geometry.h"

namespace eng {

// Start-up options of the desktop runtime; the program fills them (from its command line).
struct RunOptions {
    Size frameSize{1280, 720};   // window size; fits a laptop screen
    std::string assetDir;         // where pictures, fonts and sounds are found
    std::string settingsPath;     // the settings file; empty: values live only while the run lasts
    bool headless = false;        // no window: frames run unpaced on the software renderer
    int frames = 0;               // stop after this many frames (0: until the window closes or the
                                  // application quits)
    std::string screenshotPath;   // write the last frame here as a PNG
};

// A sentence for the player in a box of its own, and the box's title.
struct Notice {
    std::string title;
    std::string text;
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
    // What a copy started while another one holds the settings shows in a box before it stops,
    // where it would have opened a window (the log line says it in English either way).
    virtual Notice alreadyRunningNotice() const;

    // Desktop: opens the window, launches, and runs frames until the window closes, the frame
    // count of the options is reached, the application quits or SIGTERM, SIGINT or SIGHUP comes.
    // While it runs SIGPIPE and SIGXFSZ are ignored, so such a write fails with an error instead.
    // Returns the process exit code: 2 when a window is asked for and there is no display to
    // show it on, 1 when another copy runs on the settings file.
    int run(const RunOptions& options);
    // Ends the run after the current frame with the exit code.
    void quit(int exitCode);
    bool isQuitting() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

// Requested view attributes (the window back end applies what it can).
struct ViewAttributes { int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8; };
void setViewAttributes(const ViewAttributes& attributes);

}  // namespace eng
