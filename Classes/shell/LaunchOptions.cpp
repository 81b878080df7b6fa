/*
 * Parses the command line into a LaunchOptions and, in separate calls, tests the paths it names.
 * fromCommandLine reads the switches once from left to right, keeps the first error as text and
 * prints nothing itself. It leaves run.settingsPath empty unless --settings is given, and
 * defaultSettingsPath works out the usual path. screenshotProblem compares files by
 * run.settingsPath, so that field has to be filled in before the call, or the check passes with
 * nothing compared.
 */
#include "shell/LaunchOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "shell/StartLayer.h"

namespace {

// A whole decimal number in [low, high], nothing before or after it.
bool parseInt(const std::string& text, int low, int high, int& out) {
    // The digit test comes before strtoll because strtoll would also accept leading spaces, a sign
    // and trailing text. So "+5", " 7" and "12a" fail, while "007" gives 7. On failure out keeps
    // its old value.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would reject a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// "from 0 to 2147483647": the whole range a count is kept in.
std::string countRange(int low) { return "from " + std::to_string(low) + " to " + std::to_string(INT_MAX); }

// The upper limit for both width and height in --size; whole numbers up to it convert to float
// exactly.
constexpr int kMaxFrameSide = 16384;

// stat follows links, so a link to a regular file counts; a missing path or a folder does not.
bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace fs = std::filesystem;

// Where a file not made yet would be made: its folders' links followed, "." and ".." gone.
fs::path place(const std::string& path) {
    // The error_code overloads report failure here instead of throwing. Each failure falls back to
    // tidying the path as text, which removes "." and ".." without following links.
    std::error_code error;
    const fs::path whole = fs::absolute(eng::Settings::fileAt(path), error);
    if (error) return fs::path(path).lexically_normal();
    // weakly_canonical resolves the part of the path that exists and only normalises the rest, so
    // the file itself may be missing. If /a/link points to /b, then /a/link/x.png becomes
    // /b/x.png.
    const fs::path canonical = fs::weakly_canonical(whole, error);
    return error ? whole.lexically_normal() : canonical;
}

// Device and inode numbers together identify a file, so two spellings, a symbolic link or a hard
// link still match. If just one of the two can be found, they count as different files. Paths are
// compared only when neither can be found.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first{}, second{};
    const bool hasFirst = ::stat(a.c_str(), &first) == 0, hasSecond = ::stat(b.c_str(), &second) == 0;
    if (hasFirst && hasSecond) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return !hasFirst && !hasSecond && place(a) == place(b);
}

}  // namespace

LaunchOptions LaunchOptions::fromCommandLine(int argc, char** argv) {
    LaunchOptions options;
    eng::RunOptions& run = options.run;
    // Set before the loop so that --assets can replace it.
    run.assetDir = eng::executableDirectory() + "/assets";
    // The loop ends at the first error, so a later one cannot overwrite it. --help does not end
    // it: a bad switch after --help still sets error, and both fields are then filled.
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
        // Each switch named here needs its own branch below, because the final else stores
        // whatever is left as the screenshot path.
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
        // Advancing i keeps the loop from reading the value as a switch. Whatever comes next is
        // taken, even another switch: "--frames --headless" fails with "--headless" as the bad
        // number. A repeated switch overwrites its earlier value.
        const std::string value = argv[++i];
        if (arg == "--size") {
            // Splits at the first x: "1280x720" gives "1280" and "720". "1280x720x2" fails because
            // its second part, "720x2", is not all digits. Without an x the test stops before x +
            // 1 is used.
            const auto x = value.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseInt(value.substr(0, x), 1, kMaxFrameSide, w) ||
                !parseInt(value.substr(x + 1), 1, kMaxFrameSide, h))
                options.error = "--size " + value + ": expected WIDTHxHEIGHT, each from 1 to " +
                                std::to_string(kMaxFrameSide);
            else
                run.frameSize = {float(w), float(h)};
        } else if (arg == "--frames") {
            if (!parseInt(value, 0, INT_MAX, run.frames))
                options.error = "--frames " + value + ": expected a whole number of frames " + countRange(0);
        } else if (arg == "--quick-game") {
            if (!parseInt(value, 1, INT_MAX, options.quickGameHands))
                options.error = "--quick-game " + value + ": expected a whole number of hands " + countRange(1);
        } else if (value.empty()) {
            // Reached just for the three path switches; the number switches above refuse an empty
            // value through parseInt, with their own message.
            options.error = "option " + arg + " needs a value";
        } else if (arg == "--assets") {
            run.assetDir = value;
        } else if (arg == "--settings") {
            run.settingsPath = value;
        } else {
            run.screenshotPath = value;
        }
    }
    // Tested after the loop so that the order of the two switches does not matter. An earlier
    // error is kept.
    if (options.error.empty() && options.testScene && options.quickGameHands > 0)
        options.error = "--test-scene and --quick-game do not go together";
    // A headless run has nothing to close: without a count it shows one frame, or plays the quick
    // game to its end.
    if (run.headless && run.frames == 0 && options.quickGameHands == 0) run.frames = 1;
    return options;
}

std::string LaunchOptions::usage(const std::string& program) {
    // The number ranges come from countRange, which also builds the error messages, so the help
    // and the errors quote the same limits.
    return "Usage: " + program +
           " [options]\n"
           "  --size WxH         window size in pixels (default 1280x720)\n"
           "  --assets DIR       pictures, fonts and sounds (default: assets beside the program)\n"
           "  --settings FILE    the settings file (default: $ZANDRELLE_SETTINGS, else\n"
           "                     $XDG_DATA_HOME/zandrelle/settings.txt, else\n"
           "                     ~/.local/share/zandrelle/settings.txt)\n"
           "  --headless         no window: frames run on the software renderer\n"
           "  --frames N         stop after N frames, N " + countRange(0) +
           " (default 0: when\n"
           "                     the window closes or a quick game ends; headless without a\n"
           "                     quick game, 1 frame)\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG\n"
           "  --test-scene       open the fan-evaluation test scene over the game\n"
           "  --quick-game N     play N quick test hands, N " + countRange(1) +
           ": computer\n"
           "                     seats only, no animation, on settings kept in memory unless\n"
           "                     --settings is given; prints \"hands: N won: W drawn: D\" and exits\n"
           "  --help             show this help and exit\n";
}

std::string LaunchOptions::defaultSettingsPath() {
    // A variable that is set but empty counts as not set.
    if (const char* path = std::getenv("ZANDRELLE_SETTINGS"); path && *path) return path;
    return eng::Settings::userDataPath("zandrelle", "settings.txt");
}

std::string LaunchOptions::assetFolderProblem() const {
    const std::string& dir = run.assetDir;
    struct stat st{};
    if (::stat(dir.c_str(), &st) != 0)
        return "no asset folder at " + dir + " (--assets DIR names the folder of the game's pictures, fonts and sounds)";
    if (!S_ISDIR(st.st_mode)) return "the asset folder " + dir + " is not a folder";
    // One picture present as a regular file is enough to accept the folder. The list must not be
    // empty, since its first name is used as the example in the message below.
    const std::vector<std::string> pictures = StartLayer::startScreenPictures();
    for (const std::string& picture : pictures)
        if (isRegularFile(dir + "/" + picture)) return "";
    return "the asset folder " + dir + " holds none of the start menu's pictures (such as " + pictures.front() + ")";
}

std::string LaunchOptions::screenshotProblem() const {
    const std::string& shot = run.screenshotPath;
    const std::string& settings = run.settingsPath;
    if (shot.empty() || settings.empty()) return "";
    if (sameFile(shot, settings))
        return "--screenshot " + shot + " is the settings file; the picture would be written over the coins";
    // The lock's path is derived from the settings path. Neither file need exist yet, since
    // sameFile then compares the places where they would be made.
    const std::string lock = eng::Settings::lockAt(settings);
    if (sameFile(shot, lock))
        return "--screenshot " + shot + " is the settings file's lock " + lock + "; the picture would be written over it";
    return "";
}
