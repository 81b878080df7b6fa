#include "shell/LaunchOptions.h"

#include <sys/stat.h>

#include <cstdlib>

#include "shell/StartLayer.h"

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

bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

LaunchOptions LaunchOptions::fromCommandLine(int argc, char** argv) {
    LaunchOptions options;
    eng::RunOptions& run = options.run;
    run.assetDir = eng::executableDirectory() + "/assets";
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
            continue;
        }
        if (arg == "--headless") {
            run.headless = true;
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
                run.frameSize = {float(w), float(h)};
        } else if (arg == "--frames") {
            if (!parseInt(value, 0, 999999999, run.frames))
                options.error = "--frames " + value + ": expected a whole number of frames, 0 or more";
        } else if (arg == "--quick-game") {
            if (!parseInt(value, 1, 999999999, options.quickGameHands))
                options.error = "--quick-game " + value + ": expected a whole number of hands, 1 or more";
        } else if (value.empty()) {
            options.error = "option " + arg + " needs a value";
        } else if (arg == "--assets") {
            run.assetDir = value;
        } else if (arg == "--settings") {
            run.settingsPath = value;
        } else {
            run.screenshotPath = value;
        }
    }
    if (options.error.empty() && options.testScene && options.quickGameHands > 0)
        options.error = "--test-scene and --quick-game do not go together";
    // A headless run has nothing to close: without a count it shows one frame, or plays the quick
    // game to its end.
    if (run.headless && run.frames == 0 && options.quickGameHands == 0) run.frames = 1;
    return options;
}

std::string LaunchOptions::usage(const std::string& program) {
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
           "                     on settings kept in memory unless --settings is given;\n"
           "                     prints \"hands: N won: W drawn: D\" and exits\n"
           "  --help             show this help and exit\n";
}

std::string LaunchOptions::defaultSettingsPath() {
    if (const char* path = std::getenv("ZANDRELLE_SETTINGS"); path && *path) return path;
    return eng::Settings::userDataPath("zandrelle", "settings.txt");
}

std::string LaunchOptions::assetFolderProblem() const {
    const std::string& dir = run.assetDir;
    struct stat st{};
    if (::stat(dir.c_str(), &st) != 0)
        return "no asset folder at " + dir + " (--assets DIR names the folder of the game's pictures, fonts and sounds)";
    if (!S_ISDIR(st.st_mode)) return "the asset folder " + dir + " is not a folder";
    const std::vector<std::string> pictures = StartLayer::startScreenPictures();
    for (const std::string& picture : pictures)
        if (isRegularFile(dir + "/" + picture)) return "";
    return "the asset folder " + dir + " holds none of the start menu's pictures (such as " + pictures.front() + ")";
}
