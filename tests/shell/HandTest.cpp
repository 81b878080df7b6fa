// Whole hands started from the start menu: panels opened while tiles fly or the score sheet waits
// to show leave the hand whole, and the coins of finished hands outlive the game, however it
// ends.
#include "shell/ShellFixture.h"

#include <array>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "tiles/Sparrow.h"

namespace {

class HandFromTheMenu : public ShellTest {
protected:
    void SetUp() override {
        eng::seedRandom(20261228);
        ShellTest::SetUp();
    }
    void TearDown() override {
        if (driver)
            for (const std::string& f : driver->failures()) ADD_FAILURE() << f;
    }

    // The computer plays seat 0 too: a hand under a panel never waits for a touch the panel takes.
    void startHand() {
        desksetup::brainPlaysHuman(desk());
        tap(start()->startItem);
        advance(0.2f);
        tap(rooms()->fan0Item);
    }
    bool tileInFlight() const {
        for (const Sparrow* t : desk()->deskSparrows)
            if (t->getNumberOfRunningActions() > 0) return true;
        return false;
    }
    // Opens the rules or the settings, lets the driver run for a while (the human's touches go
    // to the panel), and closes it again with close or continue.
    void underPanel(bool rules, double seconds) {
        tap(rules ? buttonItem(1) : buttonItem(2));
        EXPECT_TRUE(desk()->areActionsPaused());
        EXPECT_TRUE(desk()->areTimersPaused());
        hands().runUntil([] { return false; }, seconds);
        tap(rules ? static_cast<eng::Node*>(start()->helpPanel->closeButton) : settings()->continueItem);
        EXPECT_FALSE(desk()->areActionsPaused());
        ++panelsOpened;
    }
    // Every tile in one place, once no tile is on its way between two.
    void expectTilesWhole() {
        ASSERT_TRUE(hands().runUntil([this] { return !tileInFlight(); }, 5));
        for (const std::string& p : hands().checkTiles()) ADD_FAILURE() << p;
    }
    static std::array<int, 4> balances() {
        std::array<int, 4> coins{};
        for (int seat = 0; seat < 4; ++seat)
            coins[size_t(seat)] = seatCoins(seat);
        return coins;
    }
    // Plays the hand to its end; whenever a tile flies (at most every 2.5 s) a panel opens over it.
    void playUnderPanels() {
        double sinceLast = 10;
        bool rules = false;
        const bool ended = hands().runUntil(
            [&] {
                if (desk()->gameStopped) return true;
                sinceLast += 1.0 / 60;
                if (sinceLast > 2.5 && tileInFlight()) {
                    underPanel(rules = !rules, 1.5);
                    sinceLast = 0;
                }
                return false;
            },
            900);
        ASSERT_TRUE(ended);
    }
    int panelsOpened = 0;
};

TEST_F(HandFromTheMenu, PanelsOverFlyingTilesLoseAndDoubleNothing) {
    startHand();
    hands();
    ASSERT_TRUE(hands().runUntil([this] { return !desk()->gameStopped; }, 2));
    playUnderPanels();
    EXPECT_GT(panelsOpened, 5);
    expectTilesWhole();
    int earned = 0;
    for (int seat = 0; seat < 4; ++seat) earned += desk()->handEarns[seat];
    EXPECT_EQ(earned, 0);

    // The end of the hand plays out under a panel too: the score sheet's delayed show runs on the
    // sheet, which no panel pauses, and the table's own steps wait.
    const bool won = !desk()->liuJu;
    underPanel(false, 3);
    hands().runUntil([this] { return desk()->againMenu->isVisible() || desk()->scorePanel->isVisible(); }, 6);
    if (won) {
        EXPECT_TRUE(desk()->scorePanel->isVisible());
    }
    const int hand = desk()->handCount;
    hands().pressAgain();
    ASSERT_TRUE(hands().runUntil([this] { return !desk()->gameStopped; }, 2));
    EXPECT_EQ(desk()->handCount, hand + 1) << "one next hand, not two";
    EXPECT_FALSE(desk()->scorePanel->isVisible());
    hands().runUntil([] { return false; }, 12);  // the deal and the flowers of the next hand
    expectTilesWhole();
}

TEST_F(HandFromTheMenu, CoinsOfAFinishedHandSurviveARestart) {
    TempDir dir;
    launch(dir.file("settings.txt"));
    startHand();
    const TableDriver::HandResult r = hands().playHand();
    ASSERT_TRUE(r.finished);
    const std::array<int, 4> after = balances();
    if (!r.drawn) {
        EXPECT_NE(after, (std::array<int, 4>{10000, 10000, 10000, 10000}));
    }
    launch(dir.file("settings.txt"));
    EXPECT_EQ(balances(), after);
    EXPECT_EQ(start()->coinNumber->number, after[0]);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(desk()->playerScores[seat], after[size_t(seat)]);
}

// The window may close at any moment: the game ends cleanly (no crash, no leak, no stray worker)
// and the coins of every finished hand are on disk.
TEST_F(HandFromTheMenu, ClosingDuringADealASearchThreadOrAPanelKeepsTheCoins) {
    struct Moment {
        const char* name;
        std::function<bool(ZandrelleDesk*)> reached;
        bool panelOpen;
    };
    const Moment moments[] = {
        {"during the deal", [](ZandrelleDesk* d) { return !d->gameStopped && d->dealStep > 3; }, false},
        {"during a computer's discard search on its worker thread", [](ZandrelleDesk* d) { return d->aiSearching; },
         false},
        {"with the settings open", [](ZandrelleDesk* d) { return !d->gameStopped && d->dealStep == 20; }, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        TempDir dir;
        launch(dir.file("settings.txt"));
        startHand();
        ASSERT_TRUE(hands().playHand().finished);
        const std::array<int, 4> kept = balances();
        hands().pressAgain();
        ASSERT_TRUE(hands().runUntil([&] { return m.reached(desk()); }, 120));
        if (m.panelOpen) tap(buttonItem(2));
        quit();
        launch(dir.file("settings.txt"));
        EXPECT_EQ(balances(), kept);
        EXPECT_EQ(start()->coinNumber->number, kept[0]);
    }
}

}  // namespace
