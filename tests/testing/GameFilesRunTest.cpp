// The files the desktop executable reads and saves, from outside: a huge file where the settings,
// a font or a sound should be, and the settings' lock or folder removed under a running game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A stored integer in a settings file's text, or `otherwise` where it holds none.
int storedInt(const std::string& text, const std::string& key, int otherwise = -1) {
    const auto at = text.find("\n" + key + " = int:");
    return at == std::string::npos ? otherwise : std::atoi(text.c_str() + at + key.size() + 8);
}

class GameFilesRun : public ::testing::Test {
protected:
    void SetUp() override {
        exe = fs::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle";
        if (!fs::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
    }

    // The shell command that runs the game in the test's folder, its output to the named file.
    std::string command(const std::string& prefix, const std::string& args, const std::string& out) const {
        return "cd '" + dir.path() + "' && exec env -u ZANDRELLE_HEADLESS SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" +
               TEST_SOURCE_DIR + "/scripts/lsan-system.supp':print_suppressions=0 " + prefix + " '" + exe.string() +
               "' " + args + " > '" + dir.file(out) + "' 2>&1";
    }

    // Starts the game in the background; its process.
    pid_t start(const std::string& prefix, const std::string& args, const std::string& out) const {
        const std::string line = command(prefix, args, out);
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }

    // Waits for a game started in the background; its exit status (-1 when it did not exit), and
    // the most memory it (or whatever it waited for, as a display server) held.
    static int finish(pid_t child, long* peakKilobytes = nullptr) {
        int status = 0;
        struct rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return -1;
        if (peakKilobytes) *peakKilobytes = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The game's asset folder, but with `file` (a path inside it) a copy of the game's own padded
    // with zeros to `bytes`: links to everything else, with the folders on the way made anew.
    std::string assetsWith(const std::string& file, size_t bytes) const {
        const fs::path root = dir.file("assets");
        fs::remove_all(root);
        fs::create_directories(root);
        fs::path inside;
        for (const fs::path& part : fs::path(file).parent_path()) {
            for (const auto& entry : fs::directory_iterator(fs::path(TEST_ASSET_DIR) / inside))
                if (entry.path().filename() != part) fs::create_symlink(entry.path(), root / inside / entry.path().filename());
            inside /= part;
            fs::create_directory(root / inside);
        }
        for (const auto& entry : fs::directory_iterator(fs::path(TEST_ASSET_DIR) / inside))
            if (entry.path().filename() != fs::path(file).filename())
                fs::create_symlink(entry.path(), root / inside / entry.path().filename());
        fs::copy_file(fs::path(TEST_ASSET_DIR) / file, root / file);
        fs::resize_file(root / file, bytes);
        return root.string();
    }

    // xvfb-run -a races when two tests start servers at once: a number of this process's own,
    // apart from those the other window tests take.
    static std::string xvfb() { return "xvfb-run -n " + std::to_string(5000 + ::getpid() % 4000); }

    fs::path exe;
    TempDir dir;
};

// A file far larger than any the game ships or writes, where it reads the settings, a font or a
// sound, is refused before it is read, as one it cannot read is: the settings are moved aside and
// the defaults used, the font draws nothing, the sound is not played, each said in the log; and
// the run holds no more memory than one with the game's own files. One up to its bound is read.
TEST_F(GameFilesRun, AFilePastItsBoundIsRefusedUnread) {
    enum class Kind { Settings, Font, Sound };
    constexpr size_t MiB = size_t(1) << 20;
    const struct {
        Kind kind;
        size_t bytes;
        size_t bound;  // 0: read as ever
    } cases[] = {
        {Kind::Settings, MiB, 0},
        {Kind::Settings, MiB + 1, MiB},
        {Kind::Settings, 1024 * MiB, MiB},
        {Kind::Font, 64 * MiB, 0},
        {Kind::Font, 64 * MiB + 1, 64 * MiB},
        {Kind::Font, 3072 * MiB, 64 * MiB},
        {Kind::Sound, 4 * MiB, 0},
        {Kind::Sound, 4 * MiB + 1, 4 * MiB},
        {Kind::Sound, 512 * MiB, 4 * MiB},
    };
    const char* const kFont = "HelveticaNeue.ttf";    // the start menu's English face
    const char* const kSound = "ogg/GAME_START.ogg";  // played as a game begins
    // Runs the game on these assets and z/s.txt, headless for a few frames, or a hand in a window
    // (sounds play only there); its status, and the most memory it held. Should a file be read
    // whole after all, the sanitizers end the run at 2 GB rather than let it take the machine's.
    const auto play = [&](Kind kind, const std::string& assets, long& peak) {
        const std::string prefix =
            "env -u DISPLAY ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048\" timeout 120";
        const std::string on = " --assets '" + assets + "' --settings z/s.txt";
        return kind == Kind::Sound ? finish(start(prefix + " " + xvfb(), "--quick-game 1" + on, "out.log"), &peak)
                                   : finish(start(prefix, "--headless --frames 3" + on, "out.log"), &peak);
    };
    long headless = 0, window = 0;
    ASSERT_EQ(play(Kind::Font, TEST_ASSET_DIR, headless), 0) << slurp(dir.file("out.log"));
    ASSERT_EQ(play(Kind::Sound, TEST_ASSET_DIR, window), 0) << slurp(dir.file("out.log"));
    for (const auto& c : cases) {
        const char* const kinds[] = {"settings file", "font", "sound"};
        SCOPED_TRACE(std::string("a ") + kinds[int(c.kind)] + " of " + std::to_string(c.bytes) + " bytes");
        fs::remove_all(dir.file("z"));
        fs::create_directories(dir.file("z"));
        std::string assets = TEST_ASSET_DIR, file = "z/s.txt";
        if (c.kind == Kind::Font) file = (assets = assetsWith(kFont, c.bytes)) + "/" + kFont;
        if (c.kind == Kind::Sound) file = (assets = assetsWith(kSound, c.bytes)) + "/" + kSound;
        if (c.kind == Kind::Settings) {
            // A settings file in every other way, its one key as long as it takes, or past 16 MiB
            // as many zeros as it takes.
            const std::string head = "# zandrelle settings\nscore_0 = int:777\n", tail = " = int:1\nend\n";
            std::ofstream(dir.file(file), std::ios::binary)
                << head << std::string(std::min(c.bytes, 16 * MiB) - head.size() - tail.size(), 'k') << tail;
            fs::resize_file(dir.file(file), c.bytes);
        }
        long peak = 0;
        const int status = play(c.kind, assets, peak);
        const std::string out = slurp(dir.file("out.log"));
        if (status != 0) {
            ADD_FAILURE() << "exit status " << status << ", output:\n" << out.substr(0, 3000);
            continue;
        }
        const long readKilobytes = c.bound ? 0 : long(c.bytes / 1024);
        EXPECT_LT(peak, (c.kind == Kind::Sound ? window : headless) + readKilobytes + 64 * 1024) << "peak kB";
        // The lines that name the file, each with the bound; one for the settings.
        std::vector<std::string> named;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.find(file) != std::string::npos) named.push_back(line);
        EXPECT_EQ(named.empty(), c.bound == 0) << (named.empty() ? "no line names it" : named.front());
        for (const std::string& line : named)
            EXPECT_NE(line.find("more than " + std::to_string(c.bound) + " bytes"), std::string::npos) << line;
        if (c.kind != Kind::Settings) continue;
        EXPECT_LE(named.size(), 1u);
        EXPECT_EQ(storedInt(slurp(dir.file(file)), "score_0"), c.bound ? -1 : 777);
        size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(dir.file("z")))
            aside += entry.path().filename().string().rfind("s.txt.corrupt-", 0) == 0 && fs::file_size(entry) == c.bytes;
        EXPECT_EQ(aside, c.bound ? 1u : 0u);
    }
}

// The settings' lock file, and then their whole folder, removed under a quick game as it plays,
// and a second copy started on the same file: the first takes the lock again at its next save,
// so the second says the game is running and stops. The count of hands read from the file never
// goes back, the coins always sum to what they started at, and the first saves every hand.
TEST_F(GameFilesRun, ALockOrFolderRemovedUnderAGameKeepsASecondCopyOut) {
    constexpr int kHands = 500;
    const std::string args = "--headless --quick-game " + std::to_string(kHands) + " --assets '" + TEST_ASSET_DIR +
                             "' --settings z/s.txt";
    const std::string settings = dir.file("z/s.txt"), lock = settings + ".lock";
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "the folder removed" : "the lock file removed");
        fs::remove_all(dir.file("z"));
        std::vector<int> counts;
        int badSums = 0;
        const auto sample = [&] {
            const std::string text = slurp(settings);
            const int count = storedInt(text, "game_count");
            if (count < 0) return;  // none yet, or gone with its folder
            counts.push_back(count);
            int coins = 0;
            // A seat's coins not saved yet are the 10,000 it starts with.
            for (int seat = 0; seat < 4; ++seat) coins += storedInt(text, "score_" + std::to_string(seat), 10000);
            badSums += coins != 40000;
        };
        const auto until = [](int seconds, const auto& done) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            while (!done() && std::chrono::steady_clock::now() < deadline) ::usleep(5000);
            return done();
        };
        int firstStatus = -1, secondStatus = -1;
        const auto ended = [](pid_t pid, int& status) {
            int raw = 0;
            if (status == -1 && ::waitpid(pid, &raw, WNOHANG) == pid) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
            return status != -1;
        };
        const pid_t first = start("", args, "first.log");
        ASSERT_GT(first, 0);
        EXPECT_TRUE(until(60, [&] {
            sample();
            return ended(first, firstStatus) || (!counts.empty() && counts.back() >= 20);
        })) << "the first copy saved no hands";
        if (folder) fs::remove_all(dir.file("z"));
        else fs::remove(lock);
        EXPECT_TRUE(until(2, [&] { return fs::exists(lock); })) << "the lock was not taken again";
        const pid_t second = start("", args, "second.log");
        ASSERT_GT(second, 0);
        const bool both = until(120, [&] {
            sample();
            const bool firstEnded = ended(first, firstStatus);
            return ended(second, secondStatus) && firstEnded;
        });
        if (!both) {
            for (const pid_t copy : {first, second}) {
                ::kill(copy, SIGKILL);
                ::waitpid(copy, nullptr, 0);
            }
            FAIL() << "a copy ran on for two minutes";
        }
        sample();
        EXPECT_EQ(firstStatus, 0) << slurp(dir.file("first.log")).substr(0, 2000);
        EXPECT_EQ(secondStatus, 1) << slurp(dir.file("second.log")).substr(0, 2000);
        EXPECT_NE(slurp(dir.file("second.log")).find("already running"), std::string::npos);
        EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << "a hand was lost";
        EXPECT_EQ(badSums, 0);
        EXPECT_EQ(storedInt(slurp(settings), "game_count"), kHands);
    }
}

}  // namespace
