// The base table's Changsha flow on stacked deals: the discard rows, the kongs, the robbing
// window, the replacement kong, the claim bar and its buttons, the chow chooser, and the faults
// the flow meets (each logged, the hand left as it was).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scoring/CNPlayer.h"
#include "support/ChangshaTable.h"
#include "support/DeskSetup.h"
#include "support/HandParse.h"
#include "table/ActionPanel.h"
#include "table/SelectChiPanel.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/Sparrow.h"

namespace {

eng::Vec2 worldCentre(const eng::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

class ChangshaFlow : public ::testing::Test {
protected:
    ChangshaFlow() {
        eng::seedRandom(20270102);
        // The human presses nothing unless a test says so; the offers are kept.
        driver.policy.claim = [this](const std::vector<std::string>& options) {
            offers.push_back(options);
            return answer;
        };
    }
    ~ChangshaFlow() override {
        for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
    }

    // The seated player under the Changsha rules.
    Player* seat(int k) const { return desk->players[size_t(k)]; }
    Sparrow* held(int k, const char* tile) const {
        const int code = handparse::parseTile(tile);
        for (Sparrow* t : seat(k)->hand)
            if (t->code == code) return t;
        return nullptr;
    }
    // Frames (with the driver's checks), a second at least, until no step of the flow is
    // pending and no claim bar waits for an answer the test gives.
    void settle(double seconds = 10) {
        driver.runUntil([] { return false; }, 1.0);
        driver.runUntil(
            [this] {
                return desk->getNumberOfRunningActionsByTag(GameDesk::kTurnStepTag) == 0 &&
                       (!desk->actionPanel->isShown || answer.empty());
            },
            seconds);
    }
    bool ran(const char* step) const {
        const auto& steps = driver.changshaSteps();
        return std::any_of(steps.begin(), steps.end(), [step](const char* s) { return std::string(s) == step; });
    }
    // Seat 3 deals holding a 5p and discards it at once; the human (seat 0) is first to be
    // offered it, and next to chow it.
    void seatThreeDiscardsFivePip(const char* humanHand, TableDriver::Stack stack) {
        stack.hands[0] = humanHand;
        stack.hands[3] = "5p 19m 19s 19p 28m 37s 4p 5s";
        stack.dealerDrawn = "6m";
        discardFromDealer(3, stack, "5p");
    }
    // Seat 2 deals holding a 5p.
    static TableDriver::Stack seatTwoDeals() {
        TableDriver::Stack stack;
        stack.hands[2] = "5p 19m 19s 19p 28m 37s 4p 5s";
        stack.dealerDrawn = "6m";
        return stack;
    }
    // Seat `discarder` deals and discards the stacked tile at once.
    void discardFromDealer(int discarder, TableDriver::Stack stack, const char* tile) {
        desksetup::dealer(desk, discarder);
        changsha.dealHand(stack);
        desk->GameDesk::playerOutSparrow(seat(discarder), held(discarder, tile));
    }

    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    ChangshaTable changsha{driver};
    ZandrelleDesk* desk = table.desk;
    std::string answer;  // what the human presses on the claim bar ("" nothing)
    std::vector<std::vector<std::string>> offers;
};

// The n-th discard of each seat lands here on the design frame (s = 1): rows of ten at the
// bottom and top, then one long row; columns of five and seven at the sides, then one long one.
struct PileCase {
    int seat, n;
    float x, y;
};
const PileCase kPileCases[] = {
    {0, 1, 762, 485},  {0, 10, 1446, 485}, {0, 11, 686, 389},  {0, 13, 838, 389},
    {2, 1, 1446, 749}, {2, 10, 762, 749},  {2, 11, 1522, 845}, {2, 12, 1446, 845},
    {1, 1, 1554, 545}, {1, 5, 1554, 737},  {1, 6, 1654, 497},  {1, 12, 1654, 785}, {1, 13, 1754, 449}, {1, 15, 1754, 545},
    {3, 1, 654, 737},  {3, 5, 654, 545},   {3, 6, 554, 785},   {3, 12, 554, 497},  {3, 13, 454, 833},  {3, 14, 454, 785},
};

TEST_F(ChangshaFlow, ChangshaDiscardRowTargets) {
    desksetup::fastTable(desk);
    for (const PileCase& c : kPileCases) {
        desksetup::dealer(desk, c.seat);
        changsha.dealHand();
        // An earlier pile of n - 1 tiles: other tiles of the table, only counted.
        for (int k = 1; k < c.n; ++k) desk->outSparrows[c.seat].pushBack(desk->deskSparrows[size_t(k)]);
        Sparrow* tile = seat(c.seat)->hand.front();
        desk->GameDesk::playerOutSparrow(seat(c.seat), tile);
        EXPECT_EQ(tile->getPosition(), eng::Vec2(c.x, c.y)) << "seat " << c.seat << " discard " << c.n;
        desk->stopAllActions();
        for (auto& pile : desk->outSparrows) pile.clear();
    }
}

// The human deals 555p with a fourth 5p drawn and still waits after the kong; seat 1 waits on 5p.
TableDriver::Stack ownKong() {
    TableDriver::Stack stack;
    stack.hands[0] = "555p 123m 456m 789s 8s";
    stack.dealerDrawn = "5p";
    stack.hands[1] = "123m 456m 789m 22s 46p";
    return stack;
}

TEST_F(ChangshaFlow, ChangshaKongOnTheOwnTurnIsRobbedBeforeTheReplacementDraw) {
    answer = "gang";
    desksetup::dealer(desk, 0);
    changsha.startHand(ownKong());
    const int wall = desk->remainCount;
    settle();
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front(), (std::vector<std::string>{"gang", "guo"}));
    EXPECT_TRUE(desk->gangDone[0]) << "the kong locks the seat";
    EXPECT_TRUE(seat(1)->hasHu) << "seat 1 robs the kong";
    EXPECT_EQ(desk->winTile, desk->robGangSparrow);
    EXPECT_EQ(desk->winTile->code, handparse::parseTile("5p"));
    EXPECT_EQ(desk->dealerSeat, 1);
    EXPECT_EQ(desk->backDrawCount, 0) << "no replacement draw after the robbery";
    EXPECT_EQ(desk->remainCount, wall);
    EXPECT_TRUE(driver.changshaHandOver());
}

TEST_F(ChangshaFlow, ChangshaKongOnADiscardOpensNoRobbingWindow) {
    answer = "gang";
    TableDriver::Stack stack;
    stack.tail = "9s";
    seatThreeDiscardsFivePip("555p 123m 456m 789s 8s", stack);
    Sparrow* discard = desk->lastOutSparrow;
    // Up to the replacement tile's arrival (the human would discard next).
    driver.runUntil([this] { return seat(0)->drawnSparrow != nullptr; }, 10);
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front(), (std::vector<std::string>{"gang", "bu", "peng", "guo"}));
    EXPECT_TRUE(desk->gangDone[0]);
    EXPECT_FALSE(desk->robGangPending);
    EXPECT_EQ(desk->robGangSparrow, nullptr);
    ASSERT_EQ(seat(0)->gangArray.size(), 1u);
    EXPECT_EQ(seat(0)->gangArray[0]->fourth, discard);
    EXPECT_FALSE(desk->outSparrows[3].contains(discard));
    EXPECT_EQ(desk->backDrawCount, 1);
    ASSERT_NE(seat(0)->drawnSparrow, nullptr) << "the replacement from the tail";
    EXPECT_EQ(seat(0)->drawnSparrow->code, handparse::parseTile("9s"));
    EXPECT_EQ(desk->currentSeat, 0);
}

TEST_F(ChangshaFlow, ChangshaReplacementKongOnADiscardTakesTheTileOutOfThePile) {
    answer = "bu";
    seatThreeDiscardsFivePip("555p 19m 19s 13p 79m 2s 4s", {});  // not ready once the 5p are gone
    Sparrow* discard = desk->lastOutSparrow;
    driver.runUntil([this] { return seat(0)->drawnSparrow != nullptr; }, 10);
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front(), (std::vector<std::string>{"bu", "peng", "guo"}));
    ASSERT_EQ(seat(0)->gangArray.size(), 1u);
    const GANG* kong = seat(0)->gangArray[0];
    EXPECT_TRUE(kong->first == discard || kong->second == discard || kong->third == discard || kong->fourth == discard);
    EXPECT_FALSE(desk->outSparrows[3].contains(discard)) << "one place only: the kong";
    EXPECT_FALSE(desk->gangDone[0]) << "a replacement kong locks nothing";
    EXPECT_FALSE(desk->robGangPending);
    EXPECT_EQ(desk->backDrawCount, 1);
    EXPECT_NE(seat(0)->drawnSparrow, nullptr);
    EXPECT_TRUE(driver.checkTiles().empty());
}

TEST_F(ChangshaFlow, ChangshaClaimBarListsTheOptionsInOrderWithGuoLast) {
    seatThreeDiscardsFivePip("22s 123m 456m 789m 46p", {});  // wins on 5p, chows it too
    settle();
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(desk->actionPanel->options, (std::vector<std::string>{"hu", "chi", "guo"}));
    EXPECT_EQ(driver.shownOptions(), (std::vector<std::string>{"chi", "hu", "guo"})) << "the bar's buttons";
    EXPECT_EQ(desk->actionPanel->tileCode, handparse::parseTile("5p"));
}

TEST_F(ChangshaFlow, ChangshaPassLetsAComputerSeatClaimAfterTheHuman) {
    answer = "guo";
    TableDriver::Stack stack;
    stack.hands[1] = "88m 123s 456s 789s 46p";  // wins on 5p too, later in the scan
    seatThreeDiscardsFivePip("22s 123m 456m 789m 46p", stack);
    settle();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.front().front(), "chi");
    EXPECT_FALSE(seat(0)->hasHu);
    EXPECT_TRUE(seat(1)->hasHu) << "the computer's win after the human's pass";
    EXPECT_EQ(desk->dealerSeat, 1);
    EXPECT_TRUE(ran("btnGuoClicked"));
}

TEST_F(ChangshaFlow, ChangshaPassWithNobodyElseMovesPlayOn) {
    answer = "guo";
    TableDriver::Stack stack;
    stack.head = "9m";
    seatThreeDiscardsFivePip("22s 123m 456m 789m 46p", stack);
    driver.runUntil([this] { return seat(0)->drawnSparrow != nullptr; }, 10);
    EXPECT_EQ(desk->currentSeat, 0);
    ASSERT_NE(seat(0)->drawnSparrow, nullptr);
    EXPECT_EQ(seat(0)->drawnSparrow->code, handparse::parseTile("9m"));
}

TEST_F(ChangshaFlow, ChangshaChowChooserTakesTheOptionPressed) {
    seatThreeDiscardsFivePip("34p 67p 19m 19s 28m 37s 5s", {});
    settle();
    ASSERT_TRUE(driver.pressClaim("chi"));
    // Plain frames: the driver would press the chooser's first option itself.
    table.headless.advance(0.5f);
    const SelectChiPanel* chooser = desk->selectChiPanel;
    ASSERT_NE(chooser->optionMenu, nullptr);
    const auto& items = chooser->optionMenu->getChildren();
    ASSERT_EQ(items.size(), 3u);
    table.headless.tap(worldCentre(items[2]));
    settle();
    ASSERT_EQ(seat(0)->chiArray.size(), 1u);
    const CHI* chow = seat(0)->chiArray[0];
    EXPECT_EQ(std::vector<int>({chow->first->code, chow->second->code, chow->third->code}), handparse::parseTiles("567p"));
    EXPECT_TRUE(ran("btnSelectChi"));
    EXPECT_TRUE(ran("afterChi"));
    EXPECT_FALSE(desk->selectChiPanel->optionMenu && desk->selectChiPanel->optionMenu->isEnabled()) << "one press";
}

TEST_F(ChangshaFlow, ChangshaLockedSeatDiscardsItsDrawAutomatically) {
    TableDriver::Stack stack;
    stack.hands[2] = "19m 19s 19p 28m 37s 46p 5m";
    stack.dealerDrawn = "6m";
    desksetup::dealer(desk, 2);
    changsha.dealHand(stack);
    desksetup::lockedByKong(desk, 2);
    Sparrow* drawn = seat(2)->drawnSparrow;
    desk->GameDesk::afterMo(desk);
    settle(2);
    ASSERT_FALSE(desk->outSparrows[2].empty());
    EXPECT_EQ(desk->outSparrows[2].front(), drawn);
    EXPECT_TRUE(ran("playerAutoOutMo"));
}

TEST_F(ChangshaFlow, ChangshaLastTileIsWonAtOnceOrEndsTheHandDrawn) {
    seatThreeDiscardsFivePip("22s 123m 456m 789m 46p", {});
    desksetup::tilesLeft(desk, 0);  // as though that was the wall's last tile (plain frames from here)
    table.headless.advance(1.0f);
    EXPECT_TRUE(seat(0)->hasHu) << "the human wins without a button";
    EXPECT_TRUE(offers.empty());

    seatThreeDiscardsFivePip("19m 19s 19p 28m 37s 46p 5m", {});
    desksetup::tilesLeft(desk, 0);
    table.headless.advance(1.0f);
    EXPECT_EQ(desk->dealerSeat, -1) << "the drawn end";
    EXPECT_EQ(desk->currentSeat, 0);
    EXPECT_TRUE(ran("gameOver"));
}

// ---------------------------------------------------------------- faults met, each logged

TEST_F(ChangshaFlow, ChangshaReplacementDrawFromAnEmptyWallEndsTheHandDrawn) {
    changsha.dealHand();
    while (desk->getDeskBackIndex() >= 0) {
    }
    desksetup::turnOf(desk, 2);
    eng::clearLogJournal();
    desk->GameDesk::afterGang(desk);
    EXPECT_TRUE(eng::logJournalContains("牌墙中没有牌了"));
    EXPECT_EQ(desk->dealerSeat, -1);
    EXPECT_EQ(desk->backDrawCount, 0);
    EXPECT_EQ(desk->getNumberOfRunningActionsByTag(GameDesk::kTurnStepTag), 0u);
}

TEST_F(ChangshaFlow, ChangshaDealerAfterADrawnHandDealsAgain) {
    desksetup::dealer(desk, 2);
    changsha.dealHand();
    desksetup::dealer(desk, -1);  // the drawn end
    eng::clearLogJournal();
    changsha.dealHand();
    EXPECT_TRUE(eng::logJournalContains("庄家座位无效：-1，上一局的庄家继续坐庄"));
    EXPECT_EQ(desk->dealerSeat, 2);
    EXPECT_EQ(desk->currentSeat, 2);
    EXPECT_NE(seat(2)->drawnSparrow, nullptr) << "the dealer's fourteenth";
}

TEST_F(ChangshaFlow, ChangshaDiscardOfNoTileChangesNothing) {
    desksetup::dealer(desk, 2);
    changsha.dealHand();
    seat(2)->setAI(nullptr);  // a brain that was never set names no tile
    Sparrow* last = desk->lastOutSparrow;
    eng::clearLogJournal();
    desk->GameDesk::playerAutoOutSparrow();
    EXPECT_TRUE(eng::logJournalContains("出牌为空"));
    EXPECT_TRUE(desk->outSparrows[2].empty());
    EXPECT_FALSE(desk->discardLock);
    EXPECT_EQ(desk->lastOutSparrow, last);
    EXPECT_EQ(desk->getNumberOfRunningActionsByTag(GameDesk::kTurnStepTag), 0u);
}

TEST_F(ChangshaFlow, ChangshaVoicesNeedTheSeatsPrefix) {
    desksetup::dealer(desk, 2);
    changsha.dealHand(seatTwoDeals());
    eng::clearLogJournal();
    eng::Sound::get().clearJournal();
    desk->GameDesk::playerOutSparrow(seat(2), held(2, "5p"));
    EXPECT_TRUE(eng::logJournalContains("没有第2号语音")) << "no prefix: no voice";
    EXPECT_EQ(desk->outSparrows[2].size(), 1u) << "the discard itself goes on";

    changsha.dealHand(seatTwoDeals());
    for (const char* prefix : {"v0", "v1", "v2", "v3"}) desk->voicePrefixes.pushBack(eng::RefString::create(prefix));
    eng::Sound::get().clearJournal();
    desk->GameDesk::playerOutSparrow(seat(2), held(2, "5p"));
    const auto& sounds = eng::Sound::get().journal();
    EXPECT_NE(std::find_if(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("v2_tong_5.ogg") != std::string::npos; }),
              sounds.end());
}

TEST_F(ChangshaFlow, ChangshaChowAfterTheHandStoppedChangesNothing) {
    seatThreeDiscardsFivePip("34p 67p 19m 19s 28m 37s 5s", {});
    Sparrow* discard = desk->lastOutSparrow;
    desk->gameFinish();
    desk->outSparrows[3].pushBack(discard);  // as it lay before the reset
    eng::clearLogJournal();
    desk->GameDesk::chiSparrow(seat(0), discard, held(0, "4p"), held(0, "6p"));
    EXPECT_TRUE(eng::logJournalContains("牌局已经停止，不能吃牌"));
    EXPECT_TRUE(desk->outSparrows[3].contains(discard));
    EXPECT_TRUE(seat(0)->chiArray.empty());
}

TEST_F(ChangshaFlow, ChangshaSecondDiscardWhileTheFirstIsOutIsIgnored) {
    desksetup::dealer(desk, 0);
    changsha.dealHand();
    Player* human = seat(0);
    Sparrow* first = human->hand.front();
    Sparrow* second = human->hand.back();
    desk->GameDesk::playerOutSparrow(human, first);
    eng::clearLogJournal();
    desk->GameDesk::playerOutSparrow(human, second);
    EXPECT_TRUE(eng::logJournalContains("上一张牌还没有出完"));
    EXPECT_EQ(desk->outSparrows[0].size(), 1u);
    EXPECT_EQ(desk->lastOutSparrow, first);
    EXPECT_TRUE(human->hand.contains(second));
}

// ---------------------------------------------------------------- the two flows apart

TEST(ChangshaSteps, GuobiaoHandsRunNoChangshaStep) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    eng::seedRandom(7);
    driver.chooseRoom(0);
    EXPECT_TRUE(driver.playHand().finished) << "a hand with the human's touches and buttons";
    driver.pressAgain();
    desksetup::brainPlaysHuman(table.desk);
    EXPECT_TRUE(driver.playHand().finished) << "a hand of four computer seats";
    EXPECT_TRUE(driver.changshaSteps().empty());
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
}

TEST_F(ChangshaFlow, ChangshaHandRunsOnlyChangshaSteps) {
    driver.policy.claim = nullptr;  // the human answers as a computer seat would
    desksetup::fastTable(desk);
    changsha.startHand();
    EXPECT_TRUE(driver.playHand(600).finished);
    EXPECT_TRUE(ran("afterMo"));
    EXPECT_TRUE(ran("afterOut"));
    EXPECT_FALSE(desk->isScheduled("checkOutSparrow")) << "no Guobiao discard search";
    EXPECT_EQ(desk->handCount, 0) << "no Guobiao hand start";
}

}  // namespace

namespace {

// A headless picture of a Changsha hand in play, for a person to look at: the rows filled a
// little, melds down, and the claim bar up with the human's options.
TEST_F(ChangshaFlow, ChangshaPictureOfAHandWithItsClaimBar) {
    eng::Settings::get().setIntegerForKey("language", 0);
    desk->changeLanguage();
    int discards = 0;
    const auto count = [&] {
        discards = 0;
        for (const auto& pile : desk->outSparrows) discards += int(pile.size());
        return discards;
    };
    // The human plays as a computer seat until a dozen discards lie, then leaves the next bar up.
    driver.policy.claim = [&](const std::vector<std::string>& options) {
        return count() >= 12 ? std::string() : std::string("guo");
    };
    changsha.startHand();
    ASSERT_TRUE(driver.runUntil([&] { return count() >= 12 && driver.claimBarReady(); }, 900))
        << "no claim bar after a dozen discards";
    table.headless.advance(0.3f);
    ASSERT_TRUE(table.headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/table/changsha_claim_bar.png"));
    EXPECT_TRUE(desk->actionPanel->isShown);
}

}  // namespace
