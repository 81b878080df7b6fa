#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "eng/Log.h"
#include "eng/Settings.h"
#include "support/FullDisk.h"

using namespace eng;
using namespace std::string_literals;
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
    // The one settings line written since the journal was cleared, or a note that there was not one.
    std::string onlySettingsLine() const {
        std::string found;
        for (const auto& line : logJournal())
            if (line.rfind("settings:", 0) == 0) {
                if (!found.empty()) return "more than one settings line";
                found = line;
            }
        return found.empty() ? "no settings line" : found;
    }
    // Names in a directory that hold ".tmp": temporary files a save left behind.
    static std::vector<std::string> temporaries(const fs::path& where) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(where))
            if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().filename());
        return out;
    }
    template <typename T>
    static T* shared() {
        void* memory = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? nullptr : new (memory) T();
    }
    template <typename T>
    static void unshare(T* memory) {
        memory->~T();
        ::munmap(memory, sizeof(T));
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
    EXPECT_TRUE(temporaries(dir / "deep" / "er").empty());
}

// The table pays four seats at once: a batch saves them together, and only when it closes.
TEST_F(EngineSettingsTest, ABatchSavesItsWritesTogetherWhenItCloses) {
    Settings& s = Settings::get();
    s.open(path);
    s.setIntegerForKey("score_0", 1);
    const std::string before = readFile();
    {
        Settings::Batch outer;
        s.setIntegerForKey("score_0", 2);
        {
            Settings::Batch inner;
            s.setIntegerForKey("score_1", 3);
        }
        EXPECT_EQ(readFile(), before) << "nothing saved while a batch is open";
        EXPECT_EQ(s.getIntegerForKey("score_1", 0), 3) << "reads see the new values at once";
    }
    s.open(path);
    EXPECT_EQ(s.getIntegerForKey("score_0", 0), 2);
    EXPECT_EQ(s.getIntegerForKey("score_1", 0), 3);
    EXPECT_TRUE(temporaries(dir).empty());
}

// A store kept in memory, thrown away (a benchmark's) or with no place for its file (no home
// folder): values read back, the file is never touched, the reason is reported until the next
// file is opened, and that one is saved as ever.
TEST_F(EngineSettingsTest, AStoreKeptInMemoryWritesNothingUntilTheNextOpen) {
    for (const int why : {0, ENOENT}) {
        SCOPED_TRACE(why);
        Settings& s = Settings::get();
        s.open(path);
        s.setIntegerForKey("score_0", 1);
        const std::string before = readFile();
        s.keepInMemory(why);
        s.setIntegerForKey("score_0", 2);
        s.setBoolForKey("is_man", true);
        EXPECT_EQ(s.getIntegerForKey("score_0", 0), 2);
        EXPECT_EQ(s.saveError(), why);
        EXPECT_EQ(readFile(), before);
        EXPECT_TRUE(temporaries(dir).empty());
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 0), 1);
        EXPECT_EQ(s.saveError(), 0);
        s.setIntegerForKey("score_0", 3);
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 0), 3);
    }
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
        {"a NUL byte inside a value", "# zandrelle settings\nscore_0 = int:12\0" "345\nend\n"s},
        {"a NUL byte after the end line", "# zandrelle settings\nscore_0 = int:777\nend\0\n"s},
        {"a control byte in a key", "# zandrelle settings\nsco\x01re_0 = int:777\nend\n"},
        {"a tab in a value", "# zandrelle settings\nscore_0 = int:\t777\nend\n"},
        {"a byte above ASCII", "# zandrelle settings\nscore_0 = int:777\xFF\nend\n"},
        {"a carriage return inside a line", "# zandrelle settings\nscore_0 = int:7\r77\nend\n"},
        {"a byte-order mark in the middle", "# zandrelle settings\n\xEF\xBB\xBFscore_0 = int:777\nend\n"},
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

// A file written or edited on another system: CR LF line ends and a UTF-8 byte-order mark read
// as the plain form, so nobody's coins are moved aside for them.
TEST_F(EngineSettingsTest, CarriageReturnsAndAByteOrderMarkReadAsThePlainForm) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF line ends", "# zandrelle settings\r\nscore_0 = int:777\r\nis_man = bool:false\r\nend\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBF# zandrelle settings\nscore_0 = int:777\nis_man = bool:false\nend\n"},
        {"both", "\xEF\xBB\xBF# zandrelle settings\r\nscore_0 = int:777\r\nis_man = bool:false\r\nend\r\n"},
        {"CR LF on some lines, no end of line after the end",
         "# zandrelle settings\nscore_0 = int:777\r\nis_man = bool:false\nend\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.text);
        clearLogJournal();
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 777);
        EXPECT_FALSE(s.getBoolForKey("is_man", true));
        EXPECT_EQ(settingsLogLines(), 0u);
        EXPECT_TRUE(asideFiles().empty());
        s.setIntegerForKey("score_0", 5);  // saved in the plain form
        EXPECT_EQ(readFile(), "# zandrelle settings\nis_man = bool:false\nscore_0 = int:5\nend\n");
    }
}

// A key the file could not hold is refused rather than written into a file that would then read
// as damaged.
TEST_F(EngineSettingsTest, AKeyWithBytesTheFileCannotHoldIsNotStored) {
    Settings& s = Settings::get();
    s.open(path);
    s.setIntegerForKey("score_0", 5);
    for (const std::string& key : {std::string("a\nb"), "a\0b"s, std::string("\xE5\x90\x8D"),
                                  std::string("a\tb"), std::string("a = b")}) {
        clearLogJournal();
        s.setIntegerForKey(key, 1);
        EXPECT_FALSE(s.hasKey(key));
        EXPECT_NE(onlySettingsLine().find("cannot be stored"), std::string::npos) << onlySettingsLine();
    }
    s.open(path);
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 5);
    EXPECT_TRUE(asideFiles().empty());
}

// A save replaces the file with one of the same mode: settings kept private stay private.
TEST_F(EngineSettingsTest, ASaveKeepsTheModeOfTheFileItReplaces) {
    Settings& s = Settings::get();
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all}) {
        SCOPED_TRACE(static_cast<int>(mode));
        s.open(path);
        s.setIntegerForKey("score_0", 1);
        fs::permissions(path, mode);
        s.setIntegerForKey("score_0", 2);
        EXPECT_EQ(fs::status(path).permissions(), mode);
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 0), 2);
    }
}

// A value that does not fit its type falls back to the default, and the file says so once.
TEST_F(EngineSettingsTest, ABadValueFallsBackToTheDefaultAndLeavesTheOthers) {
    writeFile(
        "# zandrelle settings\nscore_0 = int:abc\nscore_1 = int:99999999999\nis_man = bool:maybe\n"
        "score_2 = int:42\nscore_3 = int:2147483648\nscore_4 = int:-2147483649\nscore_5 = int:-2147483648\n"
        "end\n");
    Settings& s = Settings::get();
    s.open(path);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 10000);
        EXPECT_EQ(s.getIntegerForKey("score_1", 10000), 10000);
        EXPECT_TRUE(s.getBoolForKey("is_man", true));
        EXPECT_EQ(s.getIntegerForKey("score_2", 0), 42);
        EXPECT_EQ(s.getIntegerForKey("score_3", 10000), 10000);
        EXPECT_EQ(s.getIntegerForKey("score_4", 10000), 10000);
        EXPECT_EQ(s.getIntegerForKey("score_5", 0), INT_MIN);
    }
    const std::string line = onlySettingsLine();
    for (const char* key : {"score_0", "score_1", "is_man", "score_3", "score_4", path.c_str()})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in: " << line;
    EXPECT_EQ(line.find("score_2"), std::string::npos) << line;
    EXPECT_TRUE(asideFiles().empty());
}

// Something other than a plain file at the settings path is never read as one, never holds up
// the start (a FIFO nobody writes to) and is never replaced.
TEST_F(EngineSettingsTest, SomethingOtherThanAFileGivesTheDefaultsAndIsNeverWritten) {
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"a directory", [&] { fs::create_directory(path); }, fs::file_type::directory},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a device", [&] { fs::create_symlink("/dev/null", path); }, fs::file_type::character},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        clearLogJournal();
        ::alarm(20);  // an open that blocks ends the test rather than hanging it
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 10000);
        s.setIntegerForKey("score_0", 5);
        ::alarm(0);
        EXPECT_NE(onlySettingsLine().find(path), std::string::npos) << onlySettingsLine();
        EXPECT_EQ(fs::status(path).type(), c.type);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

// Root reads every file whatever its mode, so the test acts as an ordinary user while it runs.
class OrdinaryUser {
public:
    OrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
    ~OrdinaryUser() {
        if (switched_ && ::seteuid(0) != 0) std::abort();
    }
    bool active() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_;
};

TEST_F(EngineSettingsTest, AFileThatCannotBeReadIsKeptAndNeverSavedOver) {
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    writeFile(stored);
    fs::permissions(path, fs::perms::none);
    fs::permissions(dir, fs::perms::all);  // the user may write beside it
    {
        OrdinaryUser user;
        if (!user.active()) GTEST_SKIP() << "cannot act as an ordinary user";
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 10000);
        s.setIntegerForKey("score_0", 5);
        s.setBoolForKey("is_sound_on", false);
        EXPECT_NE(onlySettingsLine().find(path), std::string::npos) << onlySettingsLine();
    }
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(readFile(), stored);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(temporaries(dir).empty());
}

// A save that fails (a full disk, a folder it may not write) is logged once and its reason kept
// until a save succeeds; the file keeps what the last good save wrote.
TEST_F(EngineSettingsTest, AFailedSaveIsLoggedOnceAndKeptUntilASaveSucceeds) {
    Settings& s = Settings::get();
    s.open(path);
    s.setIntegerForKey("score_0", 1);
    s.setBoolForKey("is_sound_on", true);
    const std::string saved = readFile();
    ASSERT_EQ(s.saveError(), 0);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        clearLogJournal();
        {
            std::unique_ptr<FullDisk> full;
            std::unique_ptr<OrdinaryUser> user;
            if (readOnly) {
                fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
                user = std::make_unique<OrdinaryUser>();
                if (!user->active()) GTEST_SKIP() << "cannot act as an ordinary user";
            } else {
                full = std::make_unique<FullDisk>();
            }
            s.setIntegerForKey("score_0", 2);
            s.setBoolForKey("is_sound_on", false);
            EXPECT_EQ(s.saveError(), readOnly ? EACCES : EFBIG);
        }
        fs::permissions(dir, fs::perms::all);
        EXPECT_EQ(settingsLogLines(), 1u) << "one line for two failed saves";
        EXPECT_NE(onlySettingsLine().find(path), std::string::npos) << onlySettingsLine();
        EXPECT_EQ(s.getIntegerForKey("score_0"), 2) << "the game goes on with the value";
        EXPECT_EQ(readFile(), saved);
        EXPECT_TRUE(temporaries(dir).empty());
        s.setIntegerForKey("score_0", 1);
        EXPECT_EQ(s.saveError(), 0);
        EXPECT_TRUE(logJournalContains("is saved again"));
        s.setBoolForKey("is_sound_on", true);
        EXPECT_EQ(readFile(), saved);
    }
}

// Settings kept elsewhere and linked in: the link stays, and saves reach the file it points to.
TEST_F(EngineSettingsTest, ASymbolicLinkIsSavedThroughToItsTarget) {
    const fs::path kept = dir / "kept";
    const fs::path target = kept / "zandrelle.txt";
    const struct {
        const char* name;
        std::string link;  // what the link at the settings path holds
        bool hop;          // through a second link beside the first
        bool stored;       // the target already holds coins
    } cases[] = {
        {"absolute", target.string(), false, true},
        {"relative", "kept/zandrelle.txt", false, true},
        {"to a file not yet made", "kept/zandrelle.txt", false, false},
        {"through a second link", "hop", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(kept);
        fs::remove(path);
        fs::remove(dir / "hop");
        fs::create_directories(kept);
        if (c.stored) std::ofstream(target) << "# zandrelle settings\nscore_0 = int:777\nend\n";
        if (c.hop) fs::create_symlink("kept/zandrelle.txt", dir / "hop");
        fs::create_symlink(c.link, path);
        Settings& s = Settings::get();
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), c.stored ? 777 : 10000);
        s.setIntegerForKey("score_0", 5);
        ASSERT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path).string(), c.link);
        s.open(path);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 5);
        std::ifstream in(target);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("score_0 = int:5"), std::string::npos) << text;
        EXPECT_TRUE(temporaries(dir).empty());
        EXPECT_TRUE(temporaries(kept).empty());
    }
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

// While one copy of the game holds the file, a second one reads it but writes nothing.
TEST_F(EngineSettingsTest, ASecondCopyReadsTheFileButSavesNothing) {
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    writeFile(stored);
    auto* ready = shared<std::atomic<bool>>();
    ASSERT_NE(ready, nullptr);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Settings::get().open(path);
        ready->store(true);
        for (;;) ::pause();
    }
    while (!ready->load()) ::usleep(200);
    Settings& s = Settings::get();
    s.open(path);
    EXPECT_TRUE(s.inUseElsewhere());
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 777);
    EXPECT_NE(onlySettingsLine().find("already running"), std::string::npos) << onlySettingsLine();
    s.setIntegerForKey("score_0", 5);
    EXPECT_EQ(readFile(), stored);
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    unshare(ready);

    s.open(path);  // the first copy has gone: this one owns the file now
    EXPECT_FALSE(s.inUseElsewhere());
    s.setIntegerForKey("score_0", 5);
    s.open(path);
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 5);
}

// A lock file another user left beside the settings (as a run as root does) cannot be written.
// Two copies of the game run one after the other as an ordinary user against it: where the lock
// file can be read the lock is taken on it, so the second copy saves nothing; where it cannot be
// opened at all, neither copy saves, and both say why.
TEST_F(EngineSettingsTest, ALockFileOfAnotherUserNeverLetsTwoCopiesSaveOneFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a lock file that an ordinary user cannot write";
    constexpr uid_t kUser = 65534;
    struct Copy {
        bool inUseElsewhere = false;
        int saveError = -1;
        char line[512] = {};
    };
    struct Shared {
        std::atomic<int> opened{0};
        std::atomic<bool> done{false};
        Copy copy[2];
    };
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read;
    const struct {
        const char* name;
        fs::perms lockMode;
        Copy first, second;  // what each copy finds: in use elsewhere, its save error, a part of its line
        int saved;           // score_0 on the disk after both
    } cases[] = {
        {"readable", readable, {false, 0, "no settings line"}, {true, 0, "already running"}, 1},
        {"private", fs::perms::owner_read | fs::perms::owner_write, {false, ENOLCK, ".lock (Permission denied)"},
         {false, ENOLCK, ".lock (Permission denied)"}, 777},
    };
    const std::string stored = "# zandrelle settings\nscore_0 = int:777\nend\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);
        writeFile(stored);
        std::ofstream(path + ".lock").close();
        fs::permissions(path + ".lock", c.lockMode);
        Shared* sh = shared<Shared>();
        ASSERT_NE(sh, nullptr);
        const auto start = [&](int slot) {
            const pid_t pid = ::fork();
            if (pid != 0) return pid;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(3);
            clearLogJournal();
            Settings& s = Settings::get();
            s.open(path);
            s.setIntegerForKey("score_0", slot + 1);
            Copy& copy = sh->copy[slot];
            copy.inUseElsewhere = s.inUseElsewhere();
            copy.saveError = s.saveError();
            std::snprintf(copy.line, sizeof copy.line, "%s", onlySettingsLine().c_str());
            sh->opened.fetch_add(1);
            while (!sh->done.load()) ::usleep(200);  // runs on, holding what it holds, until both have started
            ::_exit(0);
        };
        const auto waitFor = [&](int opened) {
            for (int i = 0; i < 20000 && sh->opened.load() < opened; ++i) ::usleep(500);
        };
        const pid_t first = start(0);
        waitFor(1);
        const pid_t second = start(1);
        waitFor(2);
        sh->done.store(true);
        for (const pid_t pid : {first, second}) {
            int status = -1;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy could not run as user " << kUser;
        }
        for (int slot = 0; slot < 2; ++slot) {
            SCOPED_TRACE(slot == 0 ? "first copy" : "second copy");
            const Copy& want = slot == 0 ? c.first : c.second;
            const Copy& got = sh->copy[slot];
            EXPECT_EQ(got.inUseElsewhere, want.inUseElsewhere);
            EXPECT_EQ(got.saveError, want.saveError);
            EXPECT_NE(std::string(got.line).find(want.line), std::string::npos) << got.line;
        }
        // Read as text: a store opened here would hand its lock to the next case's copies.
        EXPECT_NE(readFile().find("score_0 = int:" + std::to_string(c.saved) + "\n"), std::string::npos) << readFile();
        EXPECT_TRUE(temporaries(dir).empty());
        unshare(sh);
    }
}

// Settings on a disk mounted read-only, their lock file already there: the lock is still taken,
// so a second copy is kept from the file, and a save fails as the disk's, which the window names.
TEST_F(EngineSettingsTest, OnAReadOnlyDiskTheLockIsTakenAndSavesFailAsTheDisks) {
    struct Seen {
        bool mounted = false;
        bool inUseElsewhere = true;
        int saveError = -1;
    };
    Seen* seen = shared<Seen>();
    ASSERT_NE(seen, nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // A mount of this process's own: nothing outside it sees the disk.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(0);
        writeFile("# zandrelle settings\nscore_0 = int:777\nend\n");
        std::ofstream(path + ".lock").close();
        if (::mount("tmpfs", dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(0);
        seen->mounted = true;
        Settings& s = Settings::get();
        s.open(path);
        s.setIntegerForKey("score_0", 1);
        seen->inUseElsewhere = s.inUseElsewhere();
        seen->saveError = s.saveError();
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    const Seen got = *seen;
    unshare(seen);
    if (!got.mounted) GTEST_SKIP() << "cannot mount a disk of the test's own here";
    EXPECT_FALSE(got.inUseElsewhere);
    EXPECT_EQ(got.saveError, EROFS);
}

// Two copies of the game start over and over, and the one that holds the file is killed at
// random moments. Each copy that takes the file over must find it whole, holding the last write
// acknowledged before the kill (or the one under way when the kill came).
TEST_F(EngineSettingsTest, TwoCopiesKilledAtRandomNeverLoseAnAcknowledgedWrite) {
    struct Shared {
        std::atomic<int> acknowledged{0};  // the last value whose save returned
        std::atomic<int> holder{-1};       // the writer that holds the file
        std::atomic<int> takeovers{0};
        std::atomic<int> faults{0};
        char fault[256] = {};
    };
    Shared* sh = shared<Shared>();
    ASSERT_NE(sh, nullptr);
    auto writer = [&](int slot) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        Settings& s = Settings::get();
        for (;;) {  // a copy that finds the game running tries again, as a player would
            clearLogJournal();
            s.open(path);
            if (!s.inUseElsewhere()) break;
            ::usleep(100);
        }
        const int found = s.getIntegerForKey("score_0", 0);
        const int acknowledged = sh->acknowledged.load();
        if ((found != acknowledged && found != acknowledged + 1) || (acknowledged > 0 && settingsLogLines() != 0)) {
            std::snprintf(sh->fault, sizeof sh->fault, "found %d after %d acknowledged: %s\n%s", found, acknowledged,
                          onlySettingsLine().c_str(), readFile().c_str());
            sh->faults.fetch_add(1);
        }
        sh->acknowledged.store(found);  // a write under way at the kill counts once it is found
        sh->holder.store(slot);
        sh->takeovers.fetch_add(1);
        for (int value = found + 1;; ++value) {
            s.setIntegerForKey("score_0", value);
            s.setBoolForKey("is_sound_on", value % 2 == 0);
            sh->acknowledged.store(value);
        }
    };
    // The writers die with the test, however it ends.
    struct Writers {
        pid_t pid[2] = {-1, -1};
        void stop(int slot) {
            if (pid[slot] > 0) {
                ::kill(pid[slot], SIGKILL);
                ::waitpid(pid[slot], nullptr, 0);
            }
            pid[slot] = -1;
        }
        ~Writers() {
            stop(0);
            stop(1);
        }
    } writers;
    writers.pid[0] = writer(0);
    writers.pid[1] = writer(1);
    ASSERT_GT(writers.pid[0], 0);
    ASSERT_GT(writers.pid[1], 0);
    std::mt19937 random(20240517);
    int takeovers = 1;
    for (int kill = 0; kill < 40; ++kill) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (sh->takeovers.load() < takeovers && std::chrono::steady_clock::now() < deadline) ::usleep(100);
        ASSERT_GE(sh->takeovers.load(), takeovers) << "no copy took the file over";
        // Meanwhile a reader finds the file whole whenever it looks.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 3000);
             std::chrono::steady_clock::now() < until;) {
            if (!fs::exists(path)) {
                ASSERT_EQ(sh->acknowledged.load(), 0) << "the file went missing";
                continue;
            }
            const std::string text = readFile();
            ASSERT_TRUE(text.rfind("# zandrelle settings\n", 0) == 0 && text.size() > 4 &&
                        text.compare(text.size() - 4, 4, "end\n") == 0)
                << "a reader found:\n" << text;
        }
        // Mostly the copy that writes; now and then the one waiting to start.
        const bool holder = random() % 4 != 0;
        const int victim = holder ? sh->holder.load() : 1 - sh->holder.load();
        writers.stop(victim);
        writers.pid[victim] = writer(victim);
        ASSERT_GT(writers.pid[victim], 0);
        takeovers += holder;
    }
    writers.stop(0);
    writers.stop(1);
    EXPECT_EQ(sh->faults.load(), 0) << sh->fault;
    EXPECT_GT(sh->acknowledged.load(), 0);
    clearLogJournal();
    Settings& s = Settings::get();
    s.open(path);
    EXPECT_EQ(settingsLogLines(), 0u) << onlySettingsLine();
    const int value = s.getIntegerForKey("score_0", -1);
    EXPECT_TRUE(value == sh->acknowledged.load() || value == sh->acknowledged.load() + 1) << value;
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(temporaries(dir).empty());  // what a kill left behind is cleared by the next copy
    unshare(sh);
}

// Beside the settings live files of the player's own with like names: only the plain files a save
// killed half-way leaves ("<name>.tmp-", or "<name>.tmp-<pid>-<n>" as older versions named them)
// are cleared away; a link of that name stays, and so does the file it points to.
TEST_F(EngineSettingsTest, OnlyTheFilesAKilledSaveLeavesAreClearedAway) {
    enum class Made { File, Link, Folder };
    const struct {
        const char* name;
        Made made;
        bool cleared;
    } entries[] = {
        {"settings.txt.tmp-", Made::File, true},
        {"settings.txt.tmp-3187-0", Made::File, true},
        {"settings.txt.tmp-4194304-4294967295", Made::File, true},
        {"settings.txt.tmpl", Made::File, false},
        {"settings.txt.tmp", Made::File, false},
        {"settings.txt.tmp_backup", Made::File, false},
        {"settings.txt.tmp-important", Made::File, false},
        {"settings.txt.tmp-12", Made::File, false},
        {"settings.txt.tmp-12-", Made::File, false},
        {"settings.txt.tmp--3", Made::File, false},
        {"settings.txt.tmp-1-2-3", Made::File, false},
        {"settings.txt.tmp-1-2.bak", Made::File, false},
        {"xsettings.txt.tmp-", Made::File, false},
        {"other.txt.tmp-", Made::File, false},
        {"settings.txt.tmp-5-6", Made::Link, false},
        {"settings.txt.tmp-7-8", Made::Folder, false},
    };
    std::ofstream(dir / "linked") << "the player's own";
    for (const auto& e : entries) {
        const fs::path at = dir / e.name;
        if (e.made == Made::File) std::ofstream(at) << "the player's own";
        if (e.made == Made::Link) fs::create_symlink("linked", at);
        if (e.made == Made::Folder) fs::create_directory(at);
    }
    Settings::get().open(path);
    for (const auto& e : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / e.name)), !e.cleared) << e.name;
    std::ifstream in(dir / "linked");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the player's own");
}

// A settings name is saved whenever its lock fits beside it: the temporary file's name is no
// longer than the lock's. A name too long for its lock is refused at the open.
TEST_F(EngineSettingsTest, EveryNameWhoseLockFitsIsSaved) {
    const long most = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(most, 32);
    const struct {
        long length;
        int error;
    } cases[] = {
        {most - 12, 0},  // what an older temporary name fitted beside with a five-digit process id
        {most - 11, 0},
        {most - 5, 0},  // the longest whose lock fits
        {most - 4, ENAMETOOLONG},
    };
    Settings& s = Settings::get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string file = (dir / (std::string(size_t(c.length) - 4, 'n') + ".txt")).string();
        s.open(file);
        s.setIntegerForKey("score_0", 5);
        EXPECT_EQ(s.saveError(), c.error);
        EXPECT_EQ(fs::exists(file), c.error == 0);
        s.open(file);
        EXPECT_EQ(s.getIntegerForKey("score_0", 10000), c.error ? 10000 : 5);
        EXPECT_TRUE(temporaries(dir).empty());
    }
}

// The lock file, or the whole folder, removed (or the lock replaced) under the copy that owns the
// settings. If that copy saves first, it takes the lock again, and a second copy is kept out. If a
// second copy has taken the file meanwhile, or has saved it and gone, the first saves nothing
// more: either way no save from one copy is lost under another's.
TEST_F(EngineSettingsTest, ALockRemovedUnderTheOwnerIsTakenAgainOrNothingMoreIsSaved) {
    const std::string lock = path + ".lock";
    const struct {
        const char* name;
        std::function<void()> remove;
    } removals[] = {
        {"the lock file removed", [&] { fs::remove(lock); }},
        {"the lock file replaced",
         [&] {
             fs::remove(lock);
             std::ofstream(lock).close();
         }},
        {"the folder removed", [&] { fs::remove_all(dir); }},
    };
    enum class Next { OwnerSaves, SecondCopyHoldsIt, SecondCopySavedAndWent };
    struct Second {
        std::atomic<bool> saved{false};
        std::atomic<bool> done{false};
        bool inUseElsewhere = true;
        int saveError = -1;
    };
    // Whether a lock on the file at the lock path is held, through an open of this test's own.
    const auto lockHeld = [&] {
        const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0) ::close(fd);
        return held;
    };
    // score_0 as the file on the disk holds it; -1 where it holds none.
    const auto stored = [&] {
        const std::string text = readFile();
        const auto at = text.find("score_0 = int:");
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 14);
    };
    for (const auto& removal : removals) {
        for (const Next next : {Next::OwnerSaves, Next::SecondCopyHoldsIt, Next::SecondCopySavedAndWent}) {
            SCOPED_TRACE(std::string(removal.name) + ", then " +
                         (next == Next::OwnerSaves ? "the owner saves"
                          : next == Next::SecondCopyHoldsIt ? "a second copy takes the file"
                                                            : "a second copy saves and goes"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            Settings& s = Settings::get();
            s.open(path);
            s.setIntegerForKey("score_0", 1);
            removal.remove();
            clearLogJournal();
            Second* second = shared<Second>();
            ASSERT_NE(second, nullptr);
            pid_t child = -1;
            if (next != Next::OwnerSaves) {
                child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    s.open(path);
                    s.setIntegerForKey("score_0", 7);
                    second->inUseElsewhere = s.inUseElsewhere();
                    second->saveError = s.saveError();
                    second->saved.store(true);
                    while (next == Next::SecondCopyHoldsIt && !second->done.load()) ::usleep(200);
                    ::_exit(0);
                }
                while (!second->saved.load()) ::usleep(200);
                if (next == Next::SecondCopySavedAndWent) ::waitpid(child, nullptr, 0);
                EXPECT_FALSE(second->inUseElsewhere);
                EXPECT_EQ(second->saveError, 0);
            }
            s.setIntegerForKey("score_0", 2);
            if (next == Next::OwnerSaves) {
                EXPECT_EQ(s.saveError(), 0);
                EXPECT_EQ(stored(), 2);
                EXPECT_TRUE(lockHeld()) << "a second copy would not be kept out";
                EXPECT_NE(onlySettingsLine().find("taken again"), std::string::npos) << onlySettingsLine();
            } else {
                EXPECT_EQ(s.saveError(), ENOLCK);
                EXPECT_EQ(stored(), 7);
                EXPECT_NE(onlySettingsLine().find(path), std::string::npos) << onlySettingsLine();
            }
            if (next == Next::SecondCopyHoldsIt) {
                second->done.store(true);
                ::waitpid(child, nullptr, 0);
                s.setIntegerForKey("score_0", 3);  // the second copy has gone, but its save stays
                EXPECT_EQ(s.saveError(), ENOLCK);
                EXPECT_EQ(stored(), 7);
            }
            EXPECT_TRUE(temporaries(dir).empty());
            unshare(second);
        }
    }
}

// A folder for the settings that cannot be made is the reason given, with mkdir's own reason (a
// file in its way, no permission), whether at the open or at a save after the folder went; a
// folder that is there but may not be written in is no folder not made.
TEST_F(EngineSettingsTest, ASaveFolderThatCannotBeMadeIsTheReasonGiven) {
    const auto close = [&] {
        fs::create_directory(dir / "closed");
        fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    };
    const struct {
        const char* name;
        std::function<void()> block;
        fs::path file;
        int error;
        bool folderNotMade;
    } cases[] = {
        {"a file in the way", [&] { std::ofstream(dir / "in-the-way").close(); },
         dir / "in-the-way" / "zandrelle" / "settings.txt", ENOTDIR, true},
        {"a folder it may not write in", close, dir / "closed" / "zandrelle" / "settings.txt", EACCES, true},
        {"the folder there, not writable", close, dir / "closed" / "settings.txt", EACCES, false},
    };
    Settings& s = Settings::get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);
        c.block();
        clearLogJournal();
        {
            OrdinaryUser user;
            if (!user.active()) GTEST_SKIP() << "cannot act as an ordinary user";
            s.open(c.file.string());
            s.setIntegerForKey("score_0", 5);
        }
        EXPECT_EQ(s.saveError(), c.error);
        EXPECT_EQ(s.saveFolderNotMade(), c.folderNotMade);
        EXPECT_TRUE(logJournalContains(c.file.parent_path().string()));
        EXPECT_FALSE(fs::exists(c.file));
    }

    const fs::path sub = dir / "sub";
    s.open((sub / "settings.txt").string());
    s.setIntegerForKey("score_0", 1);
    fs::remove_all(sub);
    std::ofstream(sub).close();
    s.setIntegerForKey("score_0", 2);
    EXPECT_EQ(s.saveError(), ENOTDIR);
    EXPECT_TRUE(s.saveFolderNotMade());
    fs::remove(sub);
    s.setIntegerForKey("score_0", 3);
    EXPECT_EQ(s.saveError(), 0);
    EXPECT_FALSE(s.saveFolderNotMade());
    s.open((sub / "settings.txt").string());
    EXPECT_EQ(s.getIntegerForKey("score_0", 10000), 3);
}

}  // namespace
