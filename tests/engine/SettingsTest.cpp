#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "eng/Log.h"
#include "eng/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class EngineSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("eng-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
        clearLogJournal();
    }
    void TearDown() override { fs::remove_all(dir); }
    void writeFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string readFile() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find("settings.txt.corrupt-") == 0) out.push_back(e.path());
        return out;
    }
    size_t settingsLogLines() const {
        size_t n = 0;
        for (const auto& line : logJournal()) n += line.rfind("settings:", 0) == 0;
        return n;
    }
    fs::path dir;
    std::string path;
};

TEST_F(EngineSettingsTest, ValuesReachTheFileAtOnceAndReadBack) {
    Settings& s = Settings::get();
    s.open((dir / "deep" / "er" / "settings.txt").string());  // directories are made as needed
    s.setIntegerForKey("score_0", 12345);
    s.setBoolForKey("is_man", false);
    s.setBoolForKey("is_sound_on", true);
    s.open((dir / "deep" / "er" / "settings.txt").string());  // a fresh read from the disk
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 12345);
    EXPECT_FALSE(s.getBoolForKey("is_man", true));
    EXPECT_EQ(s.getIntegerForKey("is_sound_on", 5), 1);  // a boolean reads back as 0/1
    EXPECT_EQ(s.getIntegerForKey("is_man", 5), 0);
    EXPECT_TRUE(s.getBoolForKey("score_0", false));  // a non-zero integer is true
    EXPECT_EQ(s.getIntegerForKey("missing", 2000), 2000);
    EXPECT_TRUE(s.hasKey("score_0"));
    EXPECT_FALSE(fs::exists(dir / "deep" / "er" / "settings.txt.tmp"));
}

TEST_F(EngineSettingsTest, AMissingFileGivesTheDefaultsAndOneLogLine) {
    Settings::get().open(path);
    EXPECT_EQ(Settings::get().getIntegerForKey("score_0", 10000), 10000);
    EXPECT_EQ(settingsLogLines(), 1u);
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(EngineSettingsTest, AnUnreadableFileGivesTheDefaultsAndIsMovedAsideBeforeAnyWrite) {
    const std::string good = "# zandrelle settings\nscore_0 = int:777\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut off before the end line", good},
        {"cut off mid-line", good.substr(0, good.size() - 5)},
        {"not a settings file", "\x89PNG\r\n\x1a\n garbage"},
        {"a malformed line", "# zandrelle settings\nscore_0 int:777\nend\n"},
        {"text after the end", good + "end\nscore_0 = int:1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : asideFiles()) fs::remove(p);
        clearLogJournal();
        writeFile(c.text);
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 10000);
        EXPECT_EQ(settingsLogLines(), 1u);
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(aside[0], std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, c.text);  // the bad file survives untouched
        s.setIntegerForKey("score_0", 5);
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 5);
    }
}

TEST_F(EngineSettingsTest, ABadValueFallsBackToTheDefaultAndLeavesTheOthers) {
    writeFile(
        "# zandrelle settings\nscore_0 = int:abc\nscore_1 = int:99999999999\nis_man = bool:maybe\n"
        "score_2 = int:42\nend\n");
    Settings& s = Settings::get();
    s.open(path);
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 10000);
    EXPECT_EQ(s.getIntegerForKey("score_1", 10000), 10000);
    EXPECT_TRUE(s.getBoolForKey("is_man", true));
    EXPECT_EQ(s.getIntegerForKey("score_2", 0), 42);
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(EngineSettingsTest, DefaultPathFollowsTheEnvironment) {
    const char* savedS = std::getenv("ZANDRELLE_SETTINGS");
    const char* savedX = std::getenv("XDG_DATA_HOME");
    const char* savedH = std::getenv("HOME");
    const std::string keepS = savedS ? savedS : "", keepX = savedX ? savedX : "", keepH = savedH ? savedH : "";
    ::unsetenv("ZANDRELLE_SETTINGS");
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(Settings::defaultPath(), "/x/data/zandrelle/settings.txt");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(Settings::defaultPath(), "/home/p/.local/share/zandrelle/settings.txt");
    ::setenv("ZANDRELLE_SETTINGS", "/tmp/s.txt", 1);
    EXPECT_EQ(Settings::defaultPath(), "/tmp/s.txt");
    auto restore = [](const char* name, const char* saved, const std::string& value) {
        if (saved)
            ::setenv(name, value.c_str(), 1);
        else
            ::unsetenv(name);
    };
    restore("ZANDRELLE_SETTINGS", savedS, keepS);
    restore("XDG_DATA_HOME", savedX, keepX);
    restore("HOME", savedH, keepH);
}

// A child writes ever larger coin counts and reports each finished write through shared memory;
// it is killed at a random moment. The file must parse and hold the last finished value (or the
// one being written when the kill came).
TEST_F(EngineSettingsTest, SurvivesAKillBetweenWrites) {
    auto* done = static_cast<std::atomic<int>*>(
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(done, MAP_FAILED);
    for (int round = 0; round < 5; ++round) {
        new (done) std::atomic<int>(0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Settings& s = Settings::get();
            s.open(path);
            for (int i = 1;; ++i) {
                s.setIntegerForKey("score_0", i);
                s.setBoolForKey("is_sound_on", i % 2 == 0);
                done->store(i);
            }
        }
        while (done->load() < 3 + round * 5) ::usleep(200);
        ::usleep(1000u * (1 + round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        clearLogJournal();
        const int finished = done->load();
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(settingsLogLines(), 0u) << readFile();
        const int value = s.getIntegerForKey("score_0", -1);
        EXPECT_TRUE(value == finished || value == finished + 1) << value << " vs " << finished;
        EXPECT_TRUE(asideFiles().empty());
    }
    ::munmap(done, sizeof(std::atomic<int>));
}

}  // namespace
