// What pictures cost a real run of the game, whatever their files say: no more than the frame
// shows, scaled however far, and no more than the pictures' budget, however many are large.
// Runs headless and in a window under Xvfb, their peak memory measured from outside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "render/ProgramRuns.h"
#include "render/TestPictures.h"

namespace {

// Should a run hold gigabytes after all, the sanitizers end it at 2 GB rather than let it take
// the machine's memory.
const char* const kCapped = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048\" timeout 120";
// Labels are drawn at the frame's scale, 7.4 times the design's in a frame 16384 wide; pictures
// held in full past the frame would take gigabytes.
constexpr long kMarginKilobytes = 128 * 1024;

class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override {
        exe = std::filesystem::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
    }

    // The game's assets in a folder of their own, but for the pictures instead names other files
    // for (an empty name: the game's own).
    std::string assets(const std::string& name, const std::function<std::string(const std::string&)>& instead) {
        const std::string folder = dir.file(name);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR)) {
            const std::string file = entry.path().filename().string(), other = instead(file);
            std::filesystem::create_symlink(other.empty() ? entry.path().string() : other, folder + "/" + file);
        }
        return folder;
    }

    // Runs the game on the assets, headless or in a window, its output to the log; the exit
    // status, and the most memory it held.
    int run(bool window, const std::string& assetFolder, const std::string& args, long& peakKilobytes) {
        const std::string display = window ? xvfb() + " -s '-screen 0 1920x1080x24' " : "env -u DISPLAY ";
        return measuredRun("cd '" + dir.path() + "' && env -u ZANDRELLE_HEADLESS SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" +
                               TEST_SOURCE_DIR + "/scripts/lsan-system.supp':print_suppressions=0 " + display + kCapped +
                               " '" + exe.string() + "' --assets '" + assetFolder + "' --settings '" +
                               dir.file("settings.txt") + "' " + (window ? "" : "--headless ") + args + " > '" +
                               dir.file("out.log") + "' 2>&1",
                           peakKilobytes);
    }

    std::string log() const {
        std::ifstream in(dir.file("out.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path exe;
    testpics::TempDir dir;
};

// Pictures of a row or two scaled to cover the frame (thousands of times as tall), and the
// shipped ones in frames of one pixel by 16384 that scale them sixteen times: copies of what
// lies past the frame took gigabytes.
TEST_F(PictureMemory, ScaledPicturesTakeNoMoreThanTheFrameShows) {
    ASSERT_TRUE(testpics::writeSolid(dir.file("row.png"), 8192, 1, 0xFF205080));
    ASSERT_TRUE(testpics::writeSolid(dir.file("two_rows.png"), 8192, 2, 0xFF802050));
    ASSERT_TRUE(testpics::writeSolid(dir.file("column.png"), 1, 8192, 0xFF208050));
    const struct {
        const char* what;
        bool window;
        const char* file;     // the picture replaced, none when null
        const char* picture;  // by this one
        const char* args;
    } cases[] = {
        {"8192x1 as the start background", false, "start_bg-big.png", "row.png", "--frames 2"},
        {"8192x2 as the start background", false, "start_bg-big.png", "two_rows.png", "--frames 2"},
        {"the shipped pictures in a frame of 1x16384", false, nullptr, nullptr, "--size 1x16384 --frames 2"},
        {"1x8192 as the table cloth in a frame of 16384x1, a hand played", false, "bg-big.png", "column.png",
         "--size 16384x1 --quick-game 1"},
        {"8192x1 as the start background, in a window", true, "start_bg-big.png", "row.png", "--frames 30"},
        {"the shipped pictures in a window of 1x16384", true, nullptr, nullptr, "--size 1x16384 --frames 30"},
    };
    long headless = 0, window = 0;
    const std::string shipped = assets("shipped", [](const std::string&) { return std::string(); });
    ASSERT_EQ(run(false, shipped, "--frames 2 --screenshot shot.png", headless), 0) << log();
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) FAIL() << "xvfb-run is not installed";
    ASSERT_EQ(run(true, shipped, "--frames 30", window), 0) << log();
    int folder = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string from = c.file ? assets("case" + std::to_string(++folder), [&](const std::string& name) {
            return name == c.file ? dir.file(c.picture) : std::string();
        }) : shipped;
        long peak = 0;
        ASSERT_EQ(run(c.window, from, std::string(c.args) + " --screenshot shot.png", peak), 0) << log();
        const long normal = c.window ? window : headless;
        EXPECT_LT(peak, normal + kMarginKilobytes) << "peak kB " << peak << ", at the default size " << normal;
    }
}

// Every picture as large as one may be (8192x8192, 256 MB decoded), some ninety at the start:
// those past the pictures' budget of 512 MB are placeholders, each said in one line with its size
// and the budget, and the start holds no more than that budget beside a normal one's.
TEST_F(PictureMemory, PicturesPastTheirBudgetArePlaceholders) {
    std::ofstream(dir.file("large.png"), std::ios::binary) << greyPNG(8192, 8192, blackRows(8192, 8192));
    const std::string shipped = assets("shipped", [](const std::string&) { return std::string(); });
    const std::string large = assets("large", [&](const std::string& name) {
        return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 ? dir.file("large.png") : std::string();
    });
    long normal = 0, peak = 0;
    ASSERT_EQ(run(false, shipped, "--frames 3 --screenshot shot.png", normal), 0) << log();
    ASSERT_EQ(run(false, large, "--frames 3 --screenshot shot.png", peak), 0) << log();
    // Besides the budget, the picture decoded last: its rows of a byte a pixel and the copy of
    // them that becomes its texture.
    EXPECT_LT(peak, normal + (512 + 320) * 1024) << "peak kB " << peak << ", with the shipped pictures " << normal;
    const std::string said = log();
    int placeholders = 0, budgetLines = 0;
    for (size_t at = 0; (at = said.find("texture: cannot load \"", at)) != std::string::npos; ++at) {
        ++placeholders;
        const size_t name = at + 22;
        const std::string file = said.substr(name, said.find('"', name) - name);
        const size_t line = said.find("picture \"" + large + "/" + file + "\"");
        ASSERT_NE(line, std::string::npos) << "no line on " << file;
        const std::string text = said.substr(line, said.find('\n', line) - line);
        EXPECT_NE(text.find("8192x8192 pixels, 256 MB"), std::string::npos) << text;
        EXPECT_NE(text.find("of the 512 MB"), std::string::npos) << text;
    }
    for (size_t at = 0; (at = said.find("the pictures held at once may take", at)) != std::string::npos; ++at) ++budgetLines;
    EXPECT_EQ(budgetLines, placeholders);
    // The start loads some ninety pictures: all but the two the budget holds.
    EXPECT_GT(placeholders, 80);
}

}  // namespace
