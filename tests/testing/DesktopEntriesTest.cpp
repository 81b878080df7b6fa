// The desktop executable's two test entries: --test-scene and --quick-game N.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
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
    // Runs the game where no file may grow past 0 bytes (`ulimit -f 0`); its output and log come
    // through pipes, which the limit does not stop.
    int runWhereNoFileGrows(const std::string& args) {
        int outPipe[2], errPipe[2];
        if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) return -1;
        const std::string line = command(args, "");
        const pid_t child = ::fork();
        if (child == 0) {
            const struct rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
            ::dup2(outPipe[1], 1);
            ::dup2(errPipe[1], 2);
            for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
            ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        out.clear();
        err.clear();
        pollfd ends[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        std::string* into[2] = {&out, &err};
        for (int open = 2; open > 0 && ::poll(ends, 2, -1) >= 0;) {
            for (int i = 0; i < 2; ++i) {
                if (ends[i].fd < 0 || ends[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t got = ::read(ends[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    into[i]->append(buffer, static_cast<size_t>(got));
                    continue;
                }
                ::close(ends[i].fd);
                ends[i].fd = -1;
                --open;
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The shell command that runs the game (as the shell's own process) with these switches, its
    // output and log into the files "stdout" and "stderr" unless the redirections say otherwise.
    std::string command(const std::string& args) const {
        return command(args, "> '" + dir.file("stdout") + "' 2> '" + dir.file("stderr") + "'");
    }
    std::string command(const std::string& args, const std::string& redirections) const {
        return "cd '" + dir.path() + "' && exec env ZANDRELLE_SETTINGS='" + player() + "' TMPDIR='" + dir.file("tmp") +
               "' SDL_AUDIODRIVER=dummy '" + exe.string() + "' --assets '" + TEST_ASSET_DIR + "' " + args + " " +
               redirections;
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

// A standard descriptor closed by whoever started the game is not the next file the game opens:
// the settings file and its lock hold only their own content, and the game plays as ever.
TEST_F(TestEntryRun, ClosedStandardDescriptorsGetNoFileOfTheGames) {
    const std::string settings = dir.file("quick.txt"), lock = settings + ".lock";
    const std::string out = "> '" + dir.file("stdout") + "'", err = "2> '" + dir.file("stderr") + "'";
    const std::regex settingsFile("# zandrelle settings\n([a-z_0-9]+ = (int:-?[0-9]+|bool:(true|false))\n)*end\n");
    for (const std::string& closed : {"<&- " + out + " " + err, ">&- " + err, out + " 2>&-", std::string("<&- >&- 2>&-")}) {
        SCOPED_TRACE(closed);
        std::filesystem::remove(settings);
        std::filesystem::remove(lock);
        const int status = std::system(command("--headless --quick-game 5 --settings '" + settings + "'", closed).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(slurp(lock), "");
        const std::string saved = slurp(settings);
        EXPECT_TRUE(std::regex_match(saved, settingsFile)) << saved;
        EXPECT_NE(saved.find("\ngame_count = int:5\n"), std::string::npos) << saved;
    }
}

// A screenshot named as the settings file or its lock would put a picture in the coins' place: the
// game refuses it in one line, with status 2, before it opens or writes anything. The same file
// through any link, or the same place for a file not made yet; the player's own file as well.
TEST_F(TestEntryRun, AScreenshotOverTheSettingsFileOrItsLockIsRefused) {
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    std::ofstream(dir.file("kept.txt")) << stored;
    std::ofstream(dir.file("kept.txt.lock"));  // as an earlier run left it
    std::ofstream(player()) << stored;
    std::filesystem::create_hard_link(dir.file("kept.txt"), dir.file("hard.png"));
    std::filesystem::create_symlink("kept.txt", dir.file("soft.png"));
    std::filesystem::create_symlink("kept.txt.lock", dir.file("lock.png"));
    std::filesystem::create_symlink("target.txt", dir.file("link.txt"));  // to a file not made yet
    // Every file in the folder with its size and a hash of what it holds, or where it links to.
    const auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename();
            if (name == "stdout" || name == "stderr" || name == "tmp") continue;
            const std::string held = slurp(entry.path());
            files[name] = entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry.path()).string()
                                             : std::to_string(held.size()) + " bytes, hash " +
                                                   std::to_string(std::hash<std::string>{}(held));
        }
        return files;
    };
    const struct {
        const char* settings;  // "": none named, the player's own file
        const char* screenshot;
        bool refused;
    } cases[] = {
        {"kept.txt", "kept.txt", true},         {"kept.txt", "./kept.txt", true},
        {"kept.txt", "hard.png", true},         {"kept.txt", "soft.png", true},
        {"kept.txt", "kept.txt.lock", true},    {"kept.txt", "lock.png", true},
        {"fresh.txt", "./fresh.txt", true},     {"fresh.txt", "fresh.txt.lock", true},
        {"link.txt", "target.txt", true},       {"link.txt", "target.txt.lock", true},
        {"", "player.txt", true},               {"", "player.txt.lock", true},
        // Beside them; these runs save, so they come last.
        {"link.txt", "link.txt.lock", false},   {"kept.txt", "kept.png", false},
        {"", "player.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " / " + c.screenshot);
        const auto before = listing();
        const std::string settings = *c.settings ? std::string("--settings ") + c.settings + " " : "";
        const int status = run("--headless --frames 1 " + settings + "--screenshot " + c.screenshot);
        if (!c.refused) {
            EXPECT_EQ(status, 0) << err;
            EXPECT_EQ(slurp(dir.file(c.screenshot)).rfind("\x89PNG", 0), 0u);
            continue;
        }
        EXPECT_EQ(status, 2);
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_NE(err.find(std::string("--screenshot ") + c.screenshot + " is the settings file"), std::string::npos)
            << err;
        EXPECT_EQ(listing(), before);
    }
}

// Where no save reaches the disk, a quick game on a settings file logs no hand, since none is
// saved, and ends with status 1 and one line that says so; the file keeps what it held. One on
// settings kept in memory saves nothing and plays as ever.
TEST_F(TestEntryRun, AQuickGameWhoseSavesFailEndsInFailure) {
    const std::string settings = dir.file("quick.txt");
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    std::ofstream(settings) << stored;
    const struct {
        std::string switches;
        int status;
        size_t handLines;
        std::string lastLine;  // its start
    } cases[] = {
        {"--settings '" + settings + "'", 1, 0,
         "zandrelle: 5 of the 5 hands played were not saved to " + settings + " (File too large)"},
        {"", 0, 5, "流局："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        EXPECT_EQ(runWhereNoFileGrows("--headless --quick-game 5 " + c.switches), c.status) << err;
        EXPECT_TRUE(std::regex_match(out, std::regex("hands: 5 won: \\d+ drawn: \\d+\n"))) << out;
        std::vector<std::string> lines, failures;
        std::istringstream log(err);
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
            if (line.rfind("settings: cannot", 0) == 0) failures.push_back(line);
        }
        size_t handLines = 0;
        for (const std::string& line : lines) handLines += line.find("总局") != std::string::npos;
        EXPECT_EQ(handLines, c.handLines) << err;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind(c.lastLine, 0), 0u) << lines.back();
        EXPECT_EQ(failures.size(), c.status == 0 ? 0u : 1u) << err;
        EXPECT_EQ(slurp(settings), stored);
    }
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
