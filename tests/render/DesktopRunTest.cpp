// The desktop executable: options, and real runs that open a window under Xvfb (or run headless)
// for a few frames and leave a screenshot.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "eng/Application.h"
#include "eng/Image.h"
#include "eng/Settings.h"
#include "render/ProgramRuns.h"
#include "render/TestPictures.h"
#include "shell/LaunchOptions.h"

namespace {

LaunchOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zandrelle");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return LaunchOptions::fromCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(RunOptions, ReadsTheCommandLine) {
    const eng::RunOptions o = parse({"--size", "800x600", "--assets", "/a", "--settings", "/s.txt", "--frames", "12",
                                     "--screenshot", "/shot.png", "--headless"}).run;
    EXPECT_EQ(o.frameSize, eng::Size(800, 600));
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_EQ(o.settingsPath, "/s.txt");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshotPath, "/shot.png");
    EXPECT_TRUE(o.headless);
}

TEST(RunOptions, BadOrMissingValuesAreOneLineErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // a part of the message
    };
    const Case cases[] = {
        {{"--size", "800"}, "--size 800: expected WIDTHxHEIGHT"},
        {{"--size", "0x0"}, "--size 0x0: expected WIDTHxHEIGHT"},
        {{"--size", "abc"}, "--size abc"},
        {{"--size", "800x600junk"}, "--size 800x600junk"},
        {{"--size", "-800x600"}, "--size -800x600"},
        {{"--size", "99999x600"}, "--size 99999x600"},
        {{"--size"}, "option --size needs a value"},
        {{"--frames", "ten"}, "--frames ten"},
        {{"--frames", "-1"}, "--frames -1"},
        {{"--assets", ""}, "option --assets needs a value"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--headless", "extra"}, "unknown option extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const LaunchOptions o = parse(c.args);
        EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(parse({"--size", "1x1", "--frames", "0"}).error.empty());
    EXPECT_TRUE(parse({"--help"}).showHelp);
    // Without --assets, the directory beside the executable.
    EXPECT_NE(parse({}).run.assetDir.find("/assets"), std::string::npos);
}

// Counts of frames and hands take every value an int holds, and what is refused is refused
// with the range that is taken.
TEST(RunOptions, CountsTakeTheWholeRangeTheyAreKeptIn) {
    const struct {
        const char* option;
        const char* value;
        int taken;  // -1: refused
    } cases[] = {
        {"--frames", "0", 0},
        {"--frames", "1000000000", 1000000000},
        {"--frames", "2147483647", 2147483647},
        {"--frames", "2147483648", -1},
        {"--frames", "99999999999999999999999", -1},
        {"--frames", "-1", -1},
        {"--frames", "+5", -1},
        {"--frames", "1e3", -1},
        {"--quick-game", "1", 1},
        {"--quick-game", "1000000000", 1000000000},
        {"--quick-game", "2147483647", 2147483647},
        {"--quick-game", "0", -1},
        {"--quick-game", "2147483648", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const LaunchOptions o = parse({c.option, c.value});
        const bool frames = std::string(c.option) == "--frames";
        if (c.taken < 0) {
            const char* range = frames ? "from 0 to 2147483647" : "from 1 to 2147483647";
            EXPECT_NE(o.error.find(range), std::string::npos) << o.error;
            continue;
        }
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(frames ? o.run.frames : o.quickGameHands, c.taken);
    }
    const std::string usage = LaunchOptions::usage("zandrelle");
    for (const char* range : {"N from 0 to 2147483647", "N from 1 to 2147483647"})
        EXPECT_NE(usage.find(range), std::string::npos) << range;
}

TEST(RunOptions, UsageNamesEverySwitch) {
    const std::string usage = LaunchOptions::usage("zandrelle");
    for (const char* option : {"--size", "--assets", "--settings", "--headless", "--frames", "--screenshot", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The variables, restored as they were when the object goes.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::vector<std::string> names) {
        for (std::string& name : names) {
            const char* value = std::getenv(name.c_str());
            saved_.push_back({std::move(name), value != nullptr, value ? value : ""});
        }
    }
    ~SavedEnvironment() {
        for (const Saved& v : saved_)
            if (v.set) ::setenv(v.name.c_str(), v.value.c_str(), 1);
            else ::unsetenv(v.name.c_str());
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    struct Saved {
        std::string name;
        bool set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Never the folder the game was started from: a relative XDG_DATA_HOME is not taken, as the
// base-directory rules say, and without HOME, or with a relative one, the account's home comes
// from the password database.
TEST(RunOptions, DefaultSettingsPathFollowsTheEnvironment) {
    const SavedEnvironment saved({"ZANDRELLE_SETTINGS", "XDG_DATA_HOME", "HOME"});
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr) << "no password entry for uid " << ::getuid();
    const std::string home = std::string(account->pw_dir) + "/.local/share/zandrelle/settings.txt";
    const char* const kUnset = nullptr;
    const struct {
        const char* settings;
        const char* xdg;
        const char* home;
        std::string path;
    } cases[] = {
        {kUnset, "/x/data", "/home/p", "/x/data/zandrelle/settings.txt"},
        {kUnset, kUnset, "/home/p", "/home/p/.local/share/zandrelle/settings.txt"},
        {kUnset, "", "/home/p", "/home/p/.local/share/zandrelle/settings.txt"},
        {kUnset, "data", "/home/p", "/home/p/.local/share/zandrelle/settings.txt"},
        {kUnset, "./data", kUnset, home},
        {kUnset, kUnset, kUnset, home},
        {kUnset, kUnset, "", home},
        {kUnset, kUnset, "relhome", home},
        {kUnset, kUnset, ".", home},
        {kUnset, "/x/data", "relhome", "/x/data/zandrelle/settings.txt"},
        {"/tmp/s.txt", "/x/data", "/home/p", "/tmp/s.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("ZANDRELLE_SETTINGS=") + (c.settings ? c.settings : "(unset)") +
                     " XDG_DATA_HOME=" + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        for (const auto& [name, value] : {std::pair{"ZANDRELLE_SETTINGS", c.settings}, std::pair{"XDG_DATA_HOME", c.xdg},
                                          std::pair{"HOME", c.home}})
            if (value) ::setenv(name, value, 1);
            else ::unsetenv(name);
        EXPECT_EQ(LaunchOptions::defaultSettingsPath(), c.path);
    }
}

bool onPath(const char* program) {
    // `command -v` is built into the shell, so no other tool is needed; its status is 0 only when
    // the name resolves.
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The run's output, every line.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        exe = std::filesystem::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle";
        // A skip raised in SetUp also keeps the test body from running, so no test has to check
        // for the executable itself.
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
    }

    // The shell command that runs the game with the generated assets, in the test's folder.
    std::string command(const std::string& prefix, const std::string& args) const {
        // Under the sanitizers the leak check runs, past what system libraries keep to the end.
        return "cd '" + dir.path() + "' && env -u ZANDRELLE_HEADLESS SDL_AUDIODRIVER=dummy " +
               "LSAN_OPTIONS=suppressions='" + TEST_SOURCE_DIR + "/scripts/lsan-system.supp':print_suppressions=0 " +
               prefix + " '" + exe.string() + "' --assets '" + TEST_ASSET_DIR + "' " + args;
    }

    // The command that runs the game on the settings file in the test's folder, its output to
    // the log.
    std::string onSettings(const std::string& prefix, const std::string& args) const {
        return command(prefix, "--settings '" + dir.file("settings.txt") + "' " + args) + " > '" +
               dir.file("out.log") + "' 2>&1";
    }

    // Runs the game on the settings file in the test's folder; its exit status.
    int run(const std::string& prefix, const std::string& args) {
        return std::system(onSettings(prefix, args).c_str());
    }

    // Runs the game as run() does; its exit status (-1 when it did not exit), and the most memory
    // it held.
    int runMeasured(const std::string& prefix, const std::string& args, long& peakKilobytes) {
        return measuredRun(onSettings(prefix, args), peakKilobytes);
    }

    // A run that must succeed; when it does not, what it printed says why.
    ::testing::AssertionResult runs(const std::string& prefix, const std::string& args) {
        const int status = run(prefix, args);
        if (status == 0) return ::testing::AssertionSuccess();
        std::ifstream log(dir.file("out.log"));
        return ::testing::AssertionFailure() << "exit status " << status << ", output:\n"
                                             << std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }

    // The screenshot's size and how many colours it holds.
    void inspect(const std::string& path, int& width, int& height, size_t& colours) {
        eng::Image shot;
        ASSERT_TRUE(shot.load(path)) << path;
        std::set<uint32_t> seen;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3) seen.insert(shot.pixel(x, y) & 0xFFFFFF);
        width = shot.width();
        height = shot.height();
        colours = seen.size();
    }

    void expectScreenshot(const std::string& path, int wantWidth, int wantHeight) {
        int w = 0, h = 0;
        size_t colours = 0;
        inspect(path, w, h, colours);
        EXPECT_EQ(w, wantWidth);
        EXPECT_EQ(h, wantHeight);
        EXPECT_GT(colours, 3u) << "the frame is blank";
    }

    std::filesystem::path exe;
    testpics::TempDir dir;
};

TEST_F(DesktopRun, OpensAWindowUnderXvfbAndRunsFrames) {
    if (!onPath("xvfb-run")) FAIL() << "xvfb-run is not installed";
    const std::string shot = std::string(TEST_OUTPUT_DIR) + "/render/desktop_window.png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    std::filesystem::remove(shot);
    ASSERT_TRUE(runs(xvfb() + " -s '-screen 0 1920x1080x24'", "--frames 30 --screenshot '" + shot + "'"));
    expectScreenshot(shot, 1280, 720);
}

// A display that answers only a moment after the game starts (a virtual X server busy with other
// work) still gets the window, not a game played on unseen.
TEST_F(DesktopRun, WaitsAMomentForADisplayToAnswer) {
    if (!onPath("Xvfb")) FAIL() << "Xvfb is not installed";
    const std::string display = ":" + std::to_string(5000 + getpid() % 4000);
    const std::string shot = dir.file("late.png"), pid = dir.file("xvfb.pid");
    std::thread server([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        std::system(("Xvfb " + display + " -nolisten tcp -screen 0 1280x720x24 >/dev/null 2>&1 & echo $! > '" + pid + "'").c_str());
    });
    const ::testing::AssertionResult ran =
        runs("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display + " timeout 60", "--frames 5 --screenshot '" + shot + "'");
    server.join();
    std::system(("kill $(cat '" + pid + "')").c_str());
    ASSERT_TRUE(ran);
    expectScreenshot(shot, 1280, 720);
}

TEST_F(DesktopRun, FrameSizeFollowsTheSizeOption) {
    if (!onPath("xvfb-run")) FAIL() << "xvfb-run is not installed";
    const std::string shot = dir.file("small.png");
    ASSERT_TRUE(runs(xvfb(), "--size 640x360 --frames 5 --screenshot '" + shot + "'"));
    expectScreenshot(shot, 640, 360);
}

// Without a window: the switches are read before anything starts.
TEST_F(DesktopRun, HelpAndBadSwitchesAnswerAtOnce) {
    const auto runCaptured = [&](const std::string& args, std::string& out, std::string& err) {
        const std::string command = "'" + exe.string() + "' " + args + " > '" + dir.file("stdout") + "' 2> '" +
                                    dir.file("stderr") + "'";
        const int status = std::system(command.c_str());
        const auto slurp = [](const std::string& path) {
            std::ifstream in(path);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        out = slurp(dir.file("stdout"));
        err = slurp(dir.file("stderr"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string out, err;
    EXPECT_EQ(runCaptured("--help", out, err), 0);
    EXPECT_NE(out.find("--size WxH"), std::string::npos) << out;
    EXPECT_NE(out.find("--settings FILE"), std::string::npos);
    EXPECT_TRUE(err.empty()) << err;
    for (const char* bad : {"--size 0x0", "--size abc", "--bogus", "--frames", "--frames 2147483648", "--frames x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(runCaptured(bad, out, err), 2);
        EXPECT_TRUE(out.empty()) << out;
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(err.rfind("zandrelle: ", 0), 0u) << err;
    }
}

// A second copy started while the game runs says so and stops, leaving the coins alone.
TEST_F(DesktopRun, ASecondCopyDoesNotStartWhileTheGameRuns) {
    const std::string settings = dir.file("settings.txt");
    // The path must be the one `run` passes with `--settings`, or the two processes wouldn't meet
    // over the same file.
    eng::Settings::get().open(settings);  // this process plays the running game
    eng::Settings::get().setIntegerForKey("score_0", 777);
    std::ifstream before(settings);
    // Taken after the score is set and before the second copy starts, so any later difference
    // comes from that copy.
    const std::string stored((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    const int status = run("env -u DISPLAY", "--headless --frames 3");
    // Separates a deliberate refusal from a crash, which would also give a nonzero status.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream out(dir.file("out.log"));
    const std::string log((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("already running"), std::string::npos) << log;
    std::ifstream after(settings);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), stored);
}

// A file-size limit (ulimit -f) fails a save as a full disk does, instead of ending the game: the
// stored file stays as it was, one line says so, and no temporary file is left beside it.
TEST_F(DesktopRun, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame) {
    if (!onPath("prlimit")) FAIL() << "prlimit is not installed";
    const std::string settings = dir.file("settings.txt");
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    std::ofstream(settings) << stored;
    // The log goes through a pipe, which the limit does not stop; the status through the shell.
    const std::string status = dir.file("status");
    ASSERT_EQ(std::system(("{ " + command("prlimit --fsize=0", "--headless --frames 3 --settings '" + settings + "'") +
                           "; echo $? > '" + status + "'; } 2>&1 | cat > '" + dir.file("out.log") + "'")
                              .c_str()),
              0);
    std::string code;
    std::ifstream(status) >> code;
    EXPECT_EQ(code, "0") << "153: ended by SIGXFSZ";
    std::ifstream after(settings);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), stored);
    std::vector<std::string> failures;
    for (const std::string& line : lines(dir.file("out.log")))
        if (line.rfind("settings: cannot", 0) == 0) failures.push_back(line);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(settings + " (File too large)"), std::string::npos) << failures[0];
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// An account with no home (HOME unset and none in the password database): the game says so in one
// line and plays, but saves nothing, never into the folder it was started from, and its window
// says that the coins cannot be saved.
TEST_F(DesktopRun, WithoutAHomeFolderNothingIsSavedAndTheWindowSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the game as an account the password database lacks";
    if (!onPath("setpriv")) FAIL() << "setpriv is not installed";
    uid_t uid = 40000;
    while (::getpwuid(uid)) ++uid;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);  // the account could write there
    const std::string account = "setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(uid) +
                                " --clear-groups env -u HOME -u XDG_DATA_HOME -u ZANDRELLE_SETTINGS";
    const std::string shot = dir.file("homeless.png"), housed = dir.file("housed.png");
    const std::string frames = "--headless --size 480x270 --frames 3 --screenshot ";
    ASSERT_EQ(std::system((command(account, frames + "'" + shot + "'") + " > '" + dir.file("out.log") + "' 2>&1").c_str()), 0)
        << lines(dir.file("out.log")).size() << " lines";
    std::vector<std::string> said;
    for (const std::string& line : lines(dir.file("out.log")))
        if (line.rfind("settings:", 0) == 0) said.push_back(line);
    ASSERT_EQ(said.size(), 1u) << said.back();
    EXPECT_NE(said[0].find("no home folder"), std::string::npos) << said[0];
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) made.insert(entry.path().filename());
    EXPECT_EQ(made, (std::set<std::string>{"out.log", "homeless.png"}));

    // The same frame with a settings file: only the line at the top differs.
    ASSERT_TRUE(runs("", frames + "'" + housed + "'"));
    eng::Image without, with;
    ASSERT_TRUE(without.load(shot));
    ASSERT_TRUE(with.load(housed));
    // The line stands at the top between the coin counter and the top seat's wind marker.
    EXPECT_NE(without.pixel(170, 2), with.pixel(170, 2)) << "no line at the top";
    EXPECT_EQ(without.pixel(240, 200), with.pixel(240, 200));
}

// A screenshot that does not reach its file whole is a failed run, said in one line.
TEST_F(DesktopRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    for (const std::string& path : {std::string("/dev/full"), dir.path()}) {
        SCOPED_TRACE(path);
        const int status = run("env -u DISPLAY", "--headless --size 480x270 --frames 2 --screenshot '" + path + "'");
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream out(dir.file("out.log"));
        std::string line, said;
        int lines = 0;
        while (std::getline(out, line))
            if (line.find("screenshot") != std::string::npos) said = line, ++lines;
        EXPECT_EQ(lines, 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

// An asset folder that cannot be the game's stops the start with one line naming it: the game
// would otherwise run as a checkerboard of placeholders.
TEST_F(DesktopRun, AnAssetFolderThatIsNotTheGamesStopsTheStart) {
    std::filesystem::create_directories(dir.file("empty"));
    std::filesystem::create_directories(dir.file("other"));
    std::ofstream(dir.file("other/notes.txt")) << "not a picture\n";
    std::ofstream(dir.file("plain")) << "a file\n";
    const struct {
        const char* name;
        std::string folder;
        const char* said;
    } cases[] = {
        {"missing", dir.file("missing"), "no asset folder at "},
        {"a file", dir.file("plain"), "is not a folder"},
        {"empty", dir.file("empty"), "holds none of the start menu's pictures"},
        {"another folder", dir.file("other"), "holds none of the start menu's pictures"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* mode : {"--headless", ""}) {
            const int status = run("env -u DISPLAY", std::string(mode) + " --frames 3 --assets '" + c.folder + "'");
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 2);
            const std::vector<std::string> said = lines(dir.file("out.log"));
            ASSERT_EQ(said.size(), 1u) << (said.empty() ? "" : said.back());
            EXPECT_EQ(said[0].rfind("zandrelle: ", 0), 0u) << said[0];
            EXPECT_NE(said[0].find(c.folder), std::string::npos) << said[0];
            EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        }
    }
}

// A folder of links to the game's own assets, whose single pictures can be taken out or replaced.
std::string mirrorAssets(const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR))
        std::filesystem::create_symlink(entry.path(), folder + "/" + entry.path().filename().string());
    return folder;
}

// The game's own folder with single pictures missing, or something other than a file in their
// place (a FIFO would block an open for ever): the start goes on with placeholders.
TEST_F(DesktopRun, SinglePicturesMissingOrNotFilesGivePlaceholders) {
    const std::string folder = mirrorAssets(dir.file("assets"));
    std::filesystem::remove(folder + "/title_en.png");
    std::filesystem::remove(folder + "/start_bg-big.png");
    ASSERT_EQ(::mkfifo((folder + "/start_bg-big.png").c_str(), 0644), 0);
    const int status = run("env -u DISPLAY timeout 60", "--headless --frames 3 --assets '" + folder + "'");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "124: the start waited on the FIFO";
    std::ifstream in(dir.file("out.log"));
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("start_bg-big.png"), std::string::npos) << log;
}

// Pictures far larger than any of the game's, each where the start draws it: a header that
// claims 65535x65535 over a few bytes, a real 20000x20000 picture of one colour, and a drawing of
// another kind that would be 30000x30000. Each is refused before it is decoded and drawn as a
// placeholder, the PNGs with one line naming the file and its size, and the run holds no more
// memory than one with the pictures missing.
TEST_F(DesktopRun, PicturesTooLargeToHoldArePlaceholders) {
    const struct {
        const char* file;
        std::string bytes;
        const char* said;  // the size in its line
    } pictures[] = {
        {"bg-big.png", greyPNG(65535, 65535, blackRows(65535, 1)), "65535x65535"},
        {"lord.png", greyPNG(20000, 20000, blackRows(20000, 20000)), "20000x20000"},
        {"left_cover.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
                           "<rect width=\"30000\" height=\"30000\" fill=\"#204060\"/></svg>\n", nullptr},
    };
    const std::string missing = mirrorAssets(dir.file("missing")), large = mirrorAssets(dir.file("large"));
    for (const auto& p : pictures) {
        std::filesystem::remove(missing + "/" + p.file);
        std::filesystem::remove(large + "/" + p.file);
        std::ofstream(large + "/" + p.file, std::ios::binary) << p.bytes;
    }
    // Should a picture be decoded after all, the sanitizers end the run at 2 GB rather than let it
    // take the machine's memory.
    const std::string prefix =
        "env -u DISPLAY ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048\" timeout 120";
    long withoutThem = 0, withThem = 0;
    ASSERT_EQ(runMeasured(prefix, "--headless --frames 3 --assets '" + missing + "'", withoutThem), 0);
    ASSERT_EQ(runMeasured(prefix, "--headless --frames 3 --assets '" + large + "'", withThem), 0)
        << "output:\n" << std::ifstream(dir.file("out.log")).rdbuf();
    // The smallest of them would take 400 MB decoded.
    EXPECT_LT(withThem, withoutThem + 64 * 1024) << "peak kB with the large pictures, " << withoutThem << " without";
    const std::vector<std::string> said = lines(dir.file("out.log"));
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        const std::string path = large + "/" + p.file;
        int sizeLines = 0, placeholders = 0;
        for (const std::string& line : said) {
            if (line.find("picture \"" + path + "\"") != std::string::npos) {
                ++sizeLines;
                EXPECT_TRUE(p.said && line.find(p.said) != std::string::npos) << line;
            }
            if (line.find("texture: cannot load \"" + std::string(p.file) + "\"") != std::string::npos) ++placeholders;
        }
        EXPECT_EQ(sizeLines, p.said ? 1 : 0);
        EXPECT_EQ(placeholders, 1);
    }
}

// Without --headless a window nobody can see is an error, said in one line, rather than a game
// that plays on unseen.
TEST_F(DesktopRun, AWindowWithoutADisplayIsAnError) {
    const struct {
        const char* name;
        const char* environment;
    } cases[] = {
        {"no DISPLAY", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
        {"a display nobody serves", "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987"},
        {"a driver that shows nothing", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen"},
    };
    // As in a login session, so that the Wayland library's probe finds its folder and says nothing.
    const std::string runtime = dir.file("runtime");
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int status = run(std::string(c.environment) + " XDG_RUNTIME_DIR='" + runtime + "' timeout 60", "--frames 30");
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::vector<std::string> said = lines(dir.file("out.log"));
        ASSERT_EQ(said.size(), 1u) << (said.empty() ? "" : said.back());
        EXPECT_EQ(said[0].rfind("no display: ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(", use --headless for a run without a window"), std::string::npos) << said[0];
        EXPECT_FALSE(std::filesystem::exists(dir.file("settings.txt"))) << "nothing ran";
    }
}

TEST_F(DesktopRun, RunsHeadlessWithoutADisplay) {
    const std::string shot = dir.file("headless.png");
    ASSERT_TRUE(runs("env -u DISPLAY", "--headless --size 480x270 --frames 3 --screenshot '" + shot + "'"));
    expectScreenshot(shot, 480, 270);
}

}  // namespace
