// The quick test game: four computer seats play hand after hand without animation, on the
// table's own machinery, started from the start menu's test start.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "testing/QuickTestGame.h"
#include "shell/SelectRoomPanel.h"
#include "shell/StartLayer.h"
#include "support/LaunchedGame.h"
#include "support/TableDriver.h"
#include "table/ActionPanel.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"

namespace {

class QuickGame : public LaunchedGame {
protected:
    // Plays the hands, checking the table between frames after each one; the frames it took.
    int play(QuickTestGame* run, int frameLimit) {
        int frames = 0;
        while (!run->finished() && frames < frameLimit) {
            game.headless.step();
            ++frames;
        }
        return frames;
    }

    ZandrelleDesk* desk() const { return game.desk; }
};

// Hands to play: 2000, or QUICK_GAME_HANDS for a longer run.
int handsToPlay() {
    const char* text = std::getenv("QUICK_GAME_HANDS");
    const int hands = text ? std::atoi(text) : 0;
    return hands > 0 ? hands : 2000;
}

// Every hand ends with all 144 tiles in one place each and the coins moved between the seats
// summing to zero; the computer's discards are chosen on the main thread.
TEST_F(QuickGame, KeepsEveryTileAndCoinHandAfterHand) {
    const int kHands = handsToPlay();
    TableDriver driver(game);
    QuickTestGame* run = QuickTestGame::create(kHands);
    ASSERT_NE(run, nullptr);
    run->retain();
    int checked = 0, failures = 0, lastHandTotal = desk()->logHandCount;
    std::string first;
    const auto fail = [&](const std::string& what) {
        if (failures++ == 0) first = "hand " + std::to_string(checked) + ": " + what;
    };
    run->handEnded = [&] {
        ++checked;
        if (!desk()->gameStopped) fail("the table still runs");
        if (desk()->aiSearching) fail("a discard search runs on a worker thread");
        if (desk()->actionPanel->isShown) fail("the claim bar is shown");
        for (const std::string& p : driver.checkTiles()) fail(p);
        for (const std::string& p : driver.checkCoins()) fail(p);
        if (desk()->logHandCount != lastHandTotal + 1) fail("hands counted: " + std::to_string(desk()->logHandCount));
        lastHandTotal = desk()->logHandCount;
    };
    bool done = false;
    run->allPlayed = [&] { done = true; };
    const auto start = std::chrono::steady_clock::now();
    run->start();
    play(run, 3 * kHands + 600);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_TRUE(done);
    EXPECT_EQ(checked, kHands);
    EXPECT_EQ(run->won + run->drawn, kHands);
    EXPECT_EQ(failures, 0) << first;
    EXPECT_EQ(desk()->logLiuJuCount, run->drawn);
    EXPECT_GT(run->won, 0);
    EXPECT_GT(run->drawn, 0);
    std::printf("quick game: %d hands, %d won, %d drawn, %.2f%% not drawn, %.1f s\n", kHands, run->won, run->drawn,
                100.0 * run->won / kHands, seconds);
    run->release();
}

// The log's stream, watched: each line is handed on as the program writes it, before the program
// goes on.
class WatchedLog {
public:
    explicit WatchedLog(std::function<void(const std::string&)> seen) : seen_(std::move(seen)), kept_(stderr) {
        cookie_io_functions_t io{};
        io.write = [](void* self, const char* data, size_t size) -> ssize_t {
            static_cast<WatchedLog*>(self)->take(data, size);
            return static_cast<ssize_t>(size);
        };
        stream_ = ::fopencookie(this, "w", io);
        if (!stream_) return;
        std::setvbuf(stream_, nullptr, _IOLBF, BUFSIZ);
        stderr = stream_;
    }
    ~WatchedLog() {
        if (!stream_) return;
        stderr = kept_;
        std::fclose(stream_);
    }
    WatchedLog(const WatchedLog&) = delete;
    WatchedLog& operator=(const WatchedLog&) = delete;
    bool watching() const { return stream_ != nullptr; }

private:
    void take(const char* data, size_t size) {
        pending_.append(data, size);
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            seen_(pending_.substr(0, end));
    }
    std::function<void(const std::string&)> seen_;
    FILE* kept_;
    FILE* stream_ = nullptr;
    std::string pending_;
};

// A value as the settings file on the disk holds it, or the default when it holds none.
int storedValue(const std::string& text, const std::string& key, int defaultValue) {
    const std::string line = "\n" + key + " = int:";
    const size_t at = text.find(line);
    return at == std::string::npos ? defaultValue : std::atoi(text.c_str() + at + line.size());
}

// A hand's line comes once the hand is on the disk: the file then holds the hands counted so far
// and the seats' coins as they stand, so a run killed just after a line has kept that hand.
TEST_F(QuickGame, AHandIsLoggedOnlyOnceItIsSaved) {
    constexpr int kHands = 60;
    const std::string path = settings.file("settings.txt");
    int logged = 0;
    std::string first;
    WatchedLog watch([&](const std::string& line) {
        const char* const kCount = "总局：";
        const size_t at = line.find(kCount);
        if (at == std::string::npos) return;
        ++logged;
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string wrong;
        if (storedValue(text, "game_count", 0) != std::atoi(line.c_str() + at + std::strlen(kCount)))
            wrong = "game_count";
        for (int seat = 0; seat < 4; ++seat)
            if (storedValue(text, "score_" + std::to_string(seat), 10000) != seatCoins(seat))
                wrong += " score_" + std::to_string(seat);
        if (!wrong.empty() && first.empty()) first = line + ": the file's " + wrong + " lag behind:\n" + text;
    });
    ASSERT_TRUE(watch.watching());
    QuickTestGame* run = QuickTestGame::create(kHands);
    ASSERT_NE(run, nullptr);
    run->retain();
    run->start();
    play(run, 3 * kHands + 600);
    EXPECT_TRUE(run->finished());
    EXPECT_EQ(logged, kHands);
    EXPECT_TRUE(first.empty()) << first;
    run->release();
}

// Once saves fail (here a folder has taken the file's place, so the new file cannot be renamed
// over it) no further hand is logged, and the game keeps count of the hands the file holds.
TEST_F(QuickGame, AHandWhoseSaveFailsIsNotLogged) {
    const std::string path = settings.file("settings.txt");
    QuickTestGame* run = QuickTestGame::create(6);
    ASSERT_NE(run, nullptr);
    run->retain();
    run->handEnded = [&] {
        if (run->played() != 4) return;
        std::filesystem::remove(path);
        std::filesystem::create_directories(path + "/in-the-way");
    };
    eng::clearLogJournal();
    run->start();
    play(run, 3 * 6 + 600);
    EXPECT_EQ(run->played(), 6);
    EXPECT_EQ(run->saved, 4);
    run->release();
    EXPECT_EQ(eng::Settings::get().saveError(), EISDIR);
    std::vector<std::string> logged;
    for (const std::string& line : eng::logJournal())
        if (line.find("总局") != std::string::npos) logged.push_back(line);
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_NE(logged.back().find("总局：4，"), std::string::npos) << logged.back();
}

TEST_F(QuickGame, TestStartWithTheStartButtonOffDoesNothing) {
    StartLayer* start = game.startLayer;
    start->startItem->setEnabled(false);
    eng::Sound::get().clearJournal();
    start->menuStart2BtnCallback(nullptr);
    game.headless.advance(1.5f);
    EXPECT_TRUE(eng::Sound::get().journal().empty());
    EXPECT_FALSE(desk()->autoPlay);
    EXPECT_EQ(desk()->logHandCount, 0);
    EXPECT_EQ(game.app.sceneState, 2);
}

// The room panel stays closed: a room chosen there would restart the test hands.
TEST_F(QuickGame, TestStartLeavesTheRoomPanelClosedAndBeginsAfterItsDelay) {
    StartLayer* start = game.startLayer;
    eng::Sound::get().clearJournal();
    start->menuStart2BtnCallback(nullptr);
    EXPECT_FALSE(start->selectRoomPanel->isVisible());
    EXPECT_EQ(desk()->startFan, 8);
    EXPECT_EQ(desk()->handCount, 0);
    EXPECT_EQ(game.app.sceneState, 1);
    EXPECT_FALSE(start->startItem->isEnabled());
    ASSERT_FALSE(eng::Sound::get().journal().empty());
    EXPECT_EQ(eng::Sound::get().journal().back(), "ogg/click.ogg");

    game.headless.advance(0.75f);
    EXPECT_FALSE(desk()->autoPlay) << "the first hand waits 0.8 s";
    int frames = 0;
    while (!desk()->autoPlay && frames++ < 10) game.headless.step();
    EXPECT_TRUE(desk()->fastMode);
    EXPECT_FALSE(desk()->fixedDeal);
    EXPECT_FALSE(desk()->showAllHands);
    // The whole hand ran within the frame that began it.
    EXPECT_EQ(desk()->logHandCount, 1);
    EXPECT_TRUE(desk()->gameStopped);
    EXPECT_FALSE(start->selectRoomPanel->isVisible());
}

}  // namespace
