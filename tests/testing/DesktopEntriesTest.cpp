// The desktop executable's two test entries: --test-scene and --quick-game N.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TestEntryRun : public ::testing::Test {
protected:
    void SetUp() override {
        exe = std::filesystem::path(TEST_OUTPUT_DIR).parent_path() / "zandrelle";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no executable at " << exe;
        std::filesystem::create_directories(dir.file("tmp"));
    }

    // Runs the game with the generated assets, the player's settings file where $ZANDRELLE_SETTINGS
    // names it, and its own temporary directory; the exit status.
    int run(const std::string& args) {
        const int status = std::system(command(args).c_str());
        out = slurp(dir.file("stdout"));
        err = slurp(dir.file("stderr"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The shell command that runs the game (as the shell's own process) with these switches.
    std::string command(const std::string& args) const {
        return "cd '" + dir.path() + "' && exec env ZANDRELLE_SETTINGS='" + player() + "' TMPDIR='" + dir.file("tmp") +
               "' SDL_AUDIODRIVER=dummy '" + exe.string() + "' --assets '" + TEST_ASSET_DIR + "' " + args + " > '" +
               dir.file("stdout") + "' 2> '" + dir.file("stderr") + "'";
    }
    std::string player() const { return dir.file("player.txt"); }
    // Files and folders the game left in its temporary directory and its working one.
    size_t madeFiles() const {
        size_t made = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            const std::string name = entry.path().filename();
            made += name != "tmp" && name != "stdout" && name != "stderr" && name != "player.txt";
        }
        return made;
    }

    std::filesystem::path exe;
    TempDir dir;
    std::string out, err;
};

// The summary line, and the player's own coins and counters left as they were.
TEST_F(TestEntryRun, QuickGamePlaysItsHandsOnSettingsKeptInMemory) {
    std::ofstream(player()) << "# zandrelle settings\nscore_0 = int:777\ngame_count = int:5\nend\n";
    const std::string before = slurp(player());
    ASSERT_EQ(run("--headless --quick-game 30"), 0) << err;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, std::regex("hands: 30 won: (\\d+) drawn: (\\d+)\n"))) << out;
    EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]), 30);
    EXPECT_EQ(slurp(player()), before);
    EXPECT_EQ(madeFiles(), 0u);
    // One log line per hand with the running share of hands not drawn.
    size_t lines = 0;
    for (size_t at = err.find("总局："); at != std::string::npos; at = err.find("总局：", at + 1)) ++lines;
    EXPECT_EQ(lines, 30u);
    EXPECT_NE(err.find("总局：30，非流局率为"), std::string::npos);
}

// A signal to a headless quick game as it plays. Told to stop (a shutdown, ^C, a closed terminal)
// it closes as one that has played its hands, with status 0; a write to a closed pipe fails as a
// write instead of ending it; a signal the game gives no meaning ends it as by default. Its
// store lives in memory, so however it ends nothing is left on the disk.
TEST_F(TestEntryRun, QuickGameTakesEachSignalAsItsMeaningAndLeavesNothingBehind) {
    enum class Ends { Cleanly, NotAtAll, BySignal };
    const struct {
        int signal;
        Ends ends;
    } cases[] = {
        {SIGTERM, Ends::Cleanly}, {SIGINT, Ends::Cleanly},   {SIGHUP, Ends::Cleanly},   {SIGPIPE, Ends::NotAtAll},
        {SIGQUIT, Ends::BySignal}, {SIGUSR1, Ends::BySignal}, {SIGALRM, Ends::BySignal}, {SIGKILL, Ends::BySignal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        const std::string line = command("--headless --quick-game 999999");
        std::filesystem::remove(dir.file("stderr"));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto played = [&](int hands) {
            const std::string said = "总局：" + std::to_string(hands) + "，";
            for (int i = 0; i < 600 && slurp(dir.file("stderr")).find(said) == std::string::npos; ++i)
                ::usleep(100 * 1000);
            return slurp(dir.file("stderr")).find(said) != std::string::npos;
        };
        EXPECT_TRUE(played(5)) << "the game did not start";
        ::kill(child, c.signal);
        if (c.ends == Ends::NotAtAll) {
            EXPECT_TRUE(played(200)) << "no hand was played after the signal";
            ::kill(child, SIGTERM);
        }
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 300 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++i) ::usleep(100 * 1000);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "still running 30 s after the signal";
        }
        if (c.ends == Ends::BySignal) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << slurp(dir.file("stderr")).substr(0, 2000);
        }
        EXPECT_EQ(madeFiles(), 0u);
    }
}

TEST_F(TestEntryRun, QuickGameWritesTheSettingsFileItIsGiven) {
    const std::string named = dir.file("quick.txt");
    ASSERT_EQ(run("--headless --quick-game 12 --settings '" + named + "'"), 0) << err;
    EXPECT_NE(slurp(named).find("game_count = int:12"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(player()));
}

TEST_F(TestEntryRun, HelpNamesBothEntries) {
    ASSERT_EQ(run("--help"), 0);
    for (const char* text : {"--test-scene", "--quick-game N", "hands: N won: W drawn: D"})
        EXPECT_NE(out.find(text), std::string::npos) << text;
}

TEST_F(TestEntryRun, BadSwitchesStopBeforeAnythingRuns) {
    for (const char* bad : {"--quick-game", "--quick-game 0", "--quick-game -3", "--quick-game many", "--quick-game 5x",
                            "--quick-game 9999999999", "--test-scene --quick-game 3"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(run(std::string("--headless ") + bad), 2);
        EXPECT_TRUE(out.empty()) << out;
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

TEST_F(TestEntryRun, TestSceneOpensOverTheGame) {
    const std::string shot = dir.file("scene.png");
    ASSERT_EQ(run("--headless --test-scene --frames 3 --screenshot '" + shot + "'"), 0) << err;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
