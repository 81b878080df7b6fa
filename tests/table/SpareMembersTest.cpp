// The table members no path of this game takes: the continue step, the out-of-coins freeze, the
// base again button, the one-tile deal, the Sichuan head draw, the advert helper, the menu
// callbacks and the stubs.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/Bridge.h"
#include "eng/Log.h"
#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/HeadlessTable.h"
#include "support/TileFactory.h"
#include "table/AndroidClasses.h"
#include "table/GameDice.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// Each test gets a table of its own, but the sound and log journals are reached through global
// accessors and outlive it. They are emptied before every test, or clicks() and the log checks
// would also see entries left by earlier ones.
class SpareMembers : public ::testing::Test {
protected:
    // Declared before desk, whose initialiser reads table.desk: members are built in the order of
    // declaration.
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    ZandrelleDesk* desk = table.desk;

    void SetUp() override {
        eng::Sound::get().clearJournal();
        eng::clearLogJournal();
    }
    // A room's hand, run until the human (the first dealer) is to discard.
    void playToHumansTurn() {
        eng::seedRandom(7);
        desk->setStartFan(0);
        desk->startNewGame(nullptr);
        // The cap of 1800 frames turns a table that never reaches the human's discard into a
        // failed check instead of an endless loop.
        for (int frame = 0; frame < 60 * 30 && !desk->humanCanOut; ++frame) table.headless.step();
        ASSERT_TRUE(desk->humanCanOut);
        ASSERT_EQ(desk->currentSeat, 0);
    }
    // The tile the head draw gives next, leaving the table's index alone.
    Sparrow* nextHeadTile() const {
        // takeHead() marks the entry it returns as taken, so the draw is made on a copy. The wall
        // must still hold a tile: the kTaken an empty one returns is no index into deskSparrows.
        Wall copy = desk->deskIndex;
        return desk->deskSparrows[size_t(copy.takeHead())];
    }
    size_t clicks() const {
        const auto& played = eng::Sound::get().journal();
        return size_t(std::count(played.begin(), played.end(), "ogg/click.ogg"));
    }
};

TEST_F(SpareMembers, ContinueGameGivesTheNextSeatTheHeadTile) {
    playToHumansTurn();
    // The tile and the count are read before continueGame(), which takes that entry from the wall.
    Sparrow* head = nextHeadTile();
    const int wall = desk->remainCount;
    desk->continueGame();
    EXPECT_EQ(desk->currentSeat, 1);
    table.headless.advance(0.5f);  // the tile's flight
    EXPECT_EQ(desk->players[1]->drawnSparrow, head);
    EXPECT_EQ(desk->remainCount, wall - 1);
}

TEST_F(SpareMembers, ContinueGameKeepsTheTurnWhenAsked) {
    playToHumansTurn();
    desk->players[0]->outSparrow(desk->players[0]->drawnSparrow);  // as if discarded
    // Without this the turn would pass to seat 1, as in the test above. With it seat 0 itself
    // receives the head tile.
    desksetup::keepTurn(desk);
    Sparrow* head = nextHeadTile();
    desk->continueGame();
    EXPECT_EQ(desk->currentSeat, 0);
    table.headless.advance(0.5f);
    EXPECT_EQ(desk->players[0]->drawnSparrow, head);
}

TEST_F(SpareMembers, ContinueGameWithTheWallEmptyEndsTheHandDrawn) {
    playToHumansTurn();
    // The turn still passes to seat 1 although there is no tile to draw, and the hand ends within
    // the call itself: no frame is stepped before the checks.
    desksetup::emptyWall(desk);
    desk->continueGame();
    EXPECT_EQ(desk->currentSeat, 1);
    EXPECT_TRUE(desk->liuJu);
    EXPECT_TRUE(desk->gameStopped);
    EXPECT_TRUE(desk->againMenu->isVisible());
}

TEST_F(SpareMembers, CheckMoneyLogsTheDefaultDateAndFreezesTheTable) {
    desk->checkMoney();
    EXPECT_TRUE(eng::logJournalContains("lastyear = 2000, lastmonth = 1, lastday = 1"));
    EXPECT_TRUE(desk->areActionsPaused());
    EXPECT_TRUE(desk->areTimersPaused());
    EXPECT_EQ(seatCoins(0), 10000) << "no coins given";
}

TEST_F(SpareMembers, BaseBtnAgainClickedStartsAHandOnlyWithCoins) {
    struct Case {
        int coins;
        bool starts;
    };
    // The two cases are the two sides of the limit: a single coin is enough to start a hand.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.coins);
        // Undoes the freeze that the case with 0 coins leaves behind, which would otherwise still
        // be in force when the case with 1 coin begins.
        desk->resumeActionsAndTimers();
        desksetup::handEnded(desk);
        // Both journals keep their entries until cleared: the second case would count two clicks
        // and still find the date line of the first.
        eng::Sound::get().clearJournal();
        eng::clearLogJournal();
        storeSeatCoins(0, c.coins);
        desk->againMenu->setVisible(true);
        // The qualified name calls GameDesk's own version, without virtual dispatch to a derived
        // class.
        desk->GameDesk::btnAgainClicked(nullptr);
        EXPECT_FALSE(desk->againMenu->isVisible());
        EXPECT_EQ(clicks(), 1u);
        EXPECT_EQ(!desk->gameStopped, c.starts) << "the next hand begins";
        EXPECT_EQ(desk->areActionsPaused(), !c.starts) << "or the table freezes";
        EXPECT_EQ(eng::logJournalContains("lastyear = 2000"), !c.starts);
    }
}

TEST_F(SpareMembers, SendTiaoSparrowUpdateDealsOneTileAndTheDealersJumpTile) {
    // Faces 1 and 3 with dealer 0 put the head at position 2, so the stacks run {2, 3}, {4, 5},
    // {6, 7}. The head tile is 2 and the jump tile, two stacks further on, is 6. Both entries are
    // marked at once, while the hand and remainCount are read after the flight. drawPointer moves
    // by one although two tiles leave the wall.
    desksetup::breakWall(desk, 1, 3, 0);
    // Kept to identify the tile of the second call: before[0][1] is position 3, the lower tile of
    // the first stack, and drawing it overwrites the live entry.
    const Wall before = desk->deskIndex;
    const int pointer = desk->drawPointer;
    const int wall = desk->remainCount;
    desk->sendTiaoSparrowUpdate(0);
    EXPECT_TRUE(desk->tiaoTaken);
    EXPECT_EQ(desk->currentSeat, 1);
    EXPECT_EQ(desk->drawPointer, pointer + 1);
    EXPECT_EQ(desk->deskIndex[0][0], Wall::kTaken) << "the head tile";
    EXPECT_EQ(desk->deskIndex[2][0], Wall::kTaken) << "the jump tile";
    table.headless.advance(0.4f);
    EXPECT_EQ(desk->players[0]->hand.size(), 2u);
    EXPECT_EQ(desk->remainCount, wall - 2);

    desk->sendTiaoSparrowUpdate(0);
    table.headless.advance(0.4f);
    EXPECT_EQ(desk->players[1]->hand.size(), 1u) << "no jump tile for another seat";
    EXPECT_EQ(desk->deskSparrows[size_t(before[0][1])], desk->players[1]->hand.front());
    EXPECT_EQ(desk->currentSeat, 2);

    desksetup::handEnded(desk);
    desk->sendTiaoSparrowUpdate(0);
    EXPECT_EQ(desk->currentSeat, 2) << "nothing while the table is stopped";
}

TEST_F(SpareMembers, SendTiaoSparrowUpdateFromAnEmptyWallDealsNothing) {
    desksetup::breakWall(desk, 1, 3, 0);
    // This drops the stacks but not the pointer, which keeps the 2 it got from the break. A draw
    // that finds nothing must move neither the pointer nor the turn.
    desk->deskIndex.clear();
    desk->sendTiaoSparrowUpdate(0);
    EXPECT_TRUE(eng::logJournalContains("牌墙中没有牌了"));
    EXPECT_EQ(desk->currentSeat, 0);
    EXPECT_EQ(desk->drawPointer, 2);
    EXPECT_FALSE(desk->tiaoTaken);
}

TEST_F(SpareMembers, GetDeskNextIndexUnderRuleSetOneComputesTheHead) {
    desksetup::breakWall(desk, 6, 2, 1);  // break before seat (8 - 1 + 1) mod 4 = 0, head 108 + 4
    ASSERT_EQ(desk->breakSeat, 0);
    const Wall before = desk->deskIndex;
    // Under this rule set the head is arithmetic: t = 2 * 2 + 102 - 1 - 50 = 55 is odd and equals
    // the replacement draws, so 50 becomes 51. With 0 replacements nothing matches and it stays
    // 50.
    table.app.gameKind = GAME_SICHUAN;
    desksetup::wallPointers(desk, 50, 2 * 2 + 102 - 1 - 50);  // 55 tail draws, odd
    EXPECT_EQ(desk->getDeskNextIndex(), 51);
    desksetup::wallPointers(desk, 50, 0);
    EXPECT_EQ(desk->getDeskNextIndex(), 50);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), desk->deskIndex.begin())) << "no entry taken";
    // Now the head comes from the index again, whose first entry is still 108 + 2 * 2 = 112,
    // whatever was set as the pointer.
    table.app.gameKind = GAME_GUOBIAO;
    EXPECT_EQ(desk->getDeskNextIndex(), 112);
}

TEST_F(SpareMembers, LoadAndroidAdCallsTheHelperOnlyWhereItExists) {
    eng::bridge::clearCallJournal();
    desk->loadAndroidAd();
    EXPECT_TRUE(eng::logJournalContains("getStaticMethod,0"));
    EXPECT_TRUE(eng::bridge::callJournal().empty());

    int shown = 0;
    // Registering the fake makes the lookup succeed. Its lambda refers to the local counter and
    // the registry is global, so the fakes have to be cleared before the test returns.
    eng::bridge::registerFakeMethod(android::kAdHelper, "showAd", "()V", [&shown] { ++shown; });
    desk->loadAndroidAd();
    EXPECT_TRUE(eng::logJournalContains("getStaticMethod,1"));
    EXPECT_EQ(shown, 1);
    eng::bridge::clearFakeClasses();
}

TEST_F(SpareMembers, MenuCallbacks) {
    desk->menuShopBtnCallback(nullptr);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(desk->areActionsPaused());
    EXPECT_TRUE(desk->areTimersPaused());

    eng::Node* menu = eng::Node::create();
    desk->addChild(menu);
    desk->menuLayer = menu;
    // Closing takes the layer off its parent and nulls menuLayer, and the second call below relies
    // on that null.
    desk->menuCloseBtnCallback(nullptr);
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(desk->menuLayer, nullptr);
    desk->menuCloseBtnCallback(nullptr);  // nothing left to remove
}

TEST_F(SpareMembers, GetSparrowCountOnDeskCountsTheFaceUpTiles) {
    TileFactory made;
    eng::RefVector<eng::Ref> kept;
    const auto tile = [&](int code, int state) {
        Sparrow* t = made.tile(code);
        t->state = state;
        return t;
    };
    const int red = 0x32;
    desk->outSparrows[2].pushBack(tile(red, LIE));
    desk->outSparrows[3].pushBack(tile(0x33, LIE));
    PENG* pung = PENG::create();
    // With a third tile of another code this meld adds 2 and not 3, which shows that the tiles are
    // compared one by one.
    pung->first = tile(red, LIE), pung->second = tile(red, LIE), pung->third = tile(0x11, LIE);
    kept.pushBack(pung);
    desk->players[1]->pengArray.pushBack(pung);
    GANG* kong = GANG::create();
    // Covered tiles do not count, so the kong adds just its lying fourth tile. With the one
    // matching discard that makes 1 + 2 + 1 = 4.
    kong->first = tile(red, COVER), kong->second = tile(red, COVER), kong->third = tile(red, COVER);
    kong->fourth = tile(red, LIE);
    kept.pushBack(kong);
    desk->players[0]->gangArray.pushBack(kong);
    EXPECT_EQ(desk->getSparrowCountOnDesk(red), 1 + 2 + 1);
    EXPECT_EQ(desk->getSparrowCountOnDesk(0x07), 0);

    // The flag adds the flowers: 9 without them, 9 + 2 = 11 with them. Seat 4 lies past the last
    // seat and gives 0.
    desk->players[2]->totalFan = 9;
    desk->players[2]->huaCount = 2;
    EXPECT_EQ(desk->getFan(2, false), 9);
    EXPECT_EQ(desk->getFan(2, true), 11);
    EXPECT_EQ(desk->getFan(4, true), 0);
}

}  // namespace
