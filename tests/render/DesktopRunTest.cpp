// The desktop executable: options, and real runs that open a window under Xvfb (or run headless)
// for a few frames and leave a screenshot.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "eng/Application.h"
#include "eng/Settings.h"
#include "render/TestPictures.h"

namespace {

eng::RunOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zandrelle");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return eng::RunOptions::fromCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(RunOptions, ReadsTheCommandLine) {
    const eng::RunOptions o = parse({"--size", "800x600", "--assets", "/a", "--settings", "/s.txt", "--frames", "12",
                                     "--screenshot", "/shot.png", "--headless"});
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
        const eng::RunOptions o = parse(c.args);
        EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(parse({"--size", "1x1", "--frames", "0"}).error.empty());
    EXPECT_TRUE(parse({"--help"}).showHelp);
    // Without --assets, the directory beside the executable.
    EXPECT_NE(parse({}).assetDir.find("/assets"), std::string::npos);
}

TEST(RunOptions, UsageNamesEverySwitch) {
    const std::string usage = eng::RunOptions::usage("zandrelle");
    for (const char* option : {"--size", "--assets", "--settings", "--headless", "--frames", "--screenshot", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// xvfb-run -a races when two tests start servers at once, so each process takes its own number.
std::string xvfb() {
    return "xvfb-run -n " + std::to_string(100 + getpid() % 800);
}

class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        exe = std::filesystem::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
    }

    // Runs the game with the generated assets; its exit status.
    int run(const std::string& prefix, const std::string& args) {
        // The display and GL drivers keep allocations past exit; leaks in our own code are found by
        // the headless tests.
        const std::string command = "cd '" + dir.path() + "' && env -u ZANDRELLE_HEADLESS SDL_AUDIODRIVER=dummy " +
                                    "ASAN_OPTIONS=detect_leaks=0 " +
                                    prefix + " '" + exe.string() + "' --assets '" + TEST_ASSET_DIR + "' --settings '" +
                                    dir.file("settings.txt") + "' " + args + " > '" + dir.file("out.log") + "' 2>&1";
        return std::system(command.c_str());
    }

    // The screenshot's size and how many colours it holds.
    void inspect(const std::string& path, int& width, int& height, size_t& colours) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        std::set<uint32_t> seen;
        for (int y = 0; y < s->h; y += 3) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; x += 3) seen.insert(row[x] & 0xFFFFFF);
        }
        width = s->w;
        height = s->h;
        colours = seen.size();
        SDL_FreeSurface(s);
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
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string shot = std::string(TEST_OUTPUT_DIR) + "/render/desktop_window.png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    std::filesystem::remove(shot);
    ASSERT_EQ(run(xvfb() + " -s '-screen 0 1920x1080x24'", "--frames 30 --screenshot '" + shot + "'"), 0);
    expectScreenshot(shot, 1280, 720);
}

TEST_F(DesktopRun, FrameSizeFollowsTheSizeOption) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string shot = dir.file("small.png");
    ASSERT_EQ(run(xvfb(), "--size 640x360 --frames 5 --screenshot '" + shot + "'"), 0);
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
    for (const char* bad : {"--size 0x0", "--size abc", "--bogus", "--frames"}) {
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
    eng::Settings::get().open(settings);  // this process plays the running game
    eng::Settings::get().setIntegerForKey("score_0", 777);
    std::ifstream before(settings);
    const std::string stored((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    const int status = run("env -u DISPLAY", "--headless --frames 3");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream out(dir.file("out.log"));
    const std::string log((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("already running"), std::string::npos) << log;
    std::ifstream after(settings);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), stored);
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

TEST_F(DesktopRun, RunsHeadlessWithoutADisplay) {
    const std::string shot = dir.file("headless.png");
    ASSERT_EQ(run("env -u DISPLAY", "--headless --size 480x270 --frames 3 --screenshot '" + shot + "'"), 0);
    expectScreenshot(shot, 480, 270);
}

}  // namespace
