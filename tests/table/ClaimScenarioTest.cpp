#include "ScenarioFixture.h"

#include "support/DeskSetup.h"
#include "table/ScorePanel.h"
#include "table/SelectChiPanel.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"

namespace {

// Hand 4 with the human holding a pair of green dragons that seat 3 discards at once.
TableDriver::Stack pungOffer() { return dealerThreeDiscards("Gr Gr 1p 5p 9p 2s 6s 3m 7m E S W N", "Gr"); }

struct Offered {
    const char* name;
    const char* humanHand;
    const char* dealerDrawn;  // seat 3's first discard
    const char* option;       // what the human presses
    std::vector<std::string> offer;
};

// Every claim of a discard, from the claim bar's buttons: the meld is made once and the human
// discards next; a win ends the hand.
TEST_F(Scenario, TheHumanClaimsADiscardFromTheBar) {
    const Offered cases[] = {
        {"chow", "7p 8p 1s 5s 9s 2m 6m E E S W N Rd", "9p", "chi", {"chi", "guo"}},
        {"pung", "Gr Gr 1p 5p 9p 2s 6s 3m 7m E S W N", "Gr", "peng", {"peng", "guo"}},
        {"kong of a discard", "Gr Gr Gr 1p 5p 9p 2s 6s 3m 7m E S W", "Gr", "gang", {"gang", "peng", "guo"}},
        {"pass", "Gr Gr 1p 5p 9p 2s 6s 3m 7m E S W N", "Gr", "guo", {"peng", "guo"}},
    };
    for (const Offered& c : cases) {
        SCOPED_TRACE(c.name);
        offers.clear();
        answer(c.option);
        startHand(4, 0, dealerThreeDiscards(c.humanHand, c.dealerDrawn));
        CNPlayer* human = desk->players[0];
        ASSERT_TRUE(driver.runUntil([&] { return !offers.empty(); }, 30));
        EXPECT_EQ(offers.front(), c.offer);
        const int claimed = handparse::parseTile(c.dealerDrawn);
        ASSERT_TRUE(driver.runUntil([&] { return !desk->outSparrows[0].empty() || desk->currentSeat != 0; }, 10));
        const size_t melds = human->chiArray.size() + human->pengArray.size() + human->gangArray.size();
        EXPECT_EQ(melds, std::string(c.option) == "guo" ? 0u : 1u);
        if (std::string(c.option) == "chi") {
            EXPECT_EQ(human->chiArray[0]->third->code, claimed);
        }
        if (std::string(c.option) == "peng") {
            EXPECT_EQ(human->pengArray[0]->first->code, claimed);
        }
        if (std::string(c.option) == "gang") {
            EXPECT_EQ(desk->players[0]->gangKind, 2);  // an exposed kong
        }
        driver.playHand();
        desk->gameFinish();
    }
}

TEST_F(Scenario, TheChowChooserOffersEveryChowAndTakesOnePress) {
    answer("chi");
    TableDriver::Stack stack;
    stack.hands[0] = "1p 2p 4p 5p 1s 5s 9s 2m 6m E S W N";
    stack.hands[3] = "123m 456m 789m 13p 99s";
    stack.dealerDrawn = "1p";  // seat 3 then lets the 3p go
    startHand(4, 0, stack);
    ASSERT_TRUE(driver.runUntil([this] { return !desk->chiOptions.empty(); }, 30));
    EXPECT_EQ(desk->chiOptions.size(), 3u) << "1-2-3, 2-3-4 and 3-4-5";
    ASSERT_TRUE(driver.runUntil([this] { return !desk->players[0]->chiArray.empty(); }, 5));
    // A second press on the sliding chooser does nothing.
    desk->selectChiPanel->btnSelectChi(nullptr);
    table.headless.advance(1);
    EXPECT_EQ(desk->players[0]->chiArray.size(), 1u);
    driver.playHand();
}

TEST_F(Scenario, ADoubleTapOnAClaimButtonClaimsOnce) {
    startHand(4, 0, pungOffer());
    driver.policy.claim = [](const std::vector<std::string>&) { return std::string(); };  // the test presses
    ASSERT_TRUE(driver.runUntil([this] { return driver.claimBarReady(); }, 30));
    ASSERT_TRUE(driver.pressClaim("peng"));
    driver.pressClaim("peng");
    desk->btnPengClicked(nullptr);
    table.headless.advance(1.5f);
    EXPECT_EQ(desk->players[0]->pengArray.size(), 1u);
    EXPECT_EQ(desk->players[0]->hand.size(), 11u);
}

struct OwnTurn {
    const char* name;
    const char* humanHand;
    const char* drawn;
    std::vector<std::string> offer;
    int gangKind;
};

// The human deals (hand 1) and is offered a kong or a win on its first turn.
TEST_F(Scenario, TheHumanDeclaresOnItsOwnTurn) {
    const OwnTurn cases[] = {
        {"a kong the drawn tile completes", "EEE 1p 5p 9p 2s 6s 3m 7m S W N", "E", {"gang", "guo"}, 1},
        {"four in hand", "EEEE 1p 5p 9p 2s 6s 3m 7m S W", "Rd", {"gang", "guo"}, 1},
        {"a self-drawn win", "123p 456p 789p 123s 5s", "5s", {"hu", "guo"}, 0},
    };
    for (const OwnTurn& c : cases) {
        SCOPED_TRACE(c.name);
        offers.clear();
        answer(c.offer.front());
        TableDriver::Stack stack;
        stack.hands[0] = c.humanHand;
        stack.dealerDrawn = c.drawn;
        startHand(1, 0, stack);
        ASSERT_TRUE(driver.runUntil([&] { return !offers.empty(); }, 30));
        EXPECT_EQ(offers.front(), c.offer);
        if (c.gangKind) {
            ASSERT_TRUE(driver.runUntil([this] { return !desk->players[0]->gangArray.empty(); }, 5));
            EXPECT_EQ(desk->players[0]->gangKind, c.gangKind);
            const GANG* kong = desk->players[0]->gangArray[0];
            EXPECT_EQ(kong->first->state, COVER) << "a concealed kong lies face down";
            // The replacement comes from the tail and the human then discards.
            ASSERT_TRUE(driver.runUntil([this] { return !desk->outSparrows[0].empty(); }, 10));
            EXPECT_EQ(desk->backDrawCount, 1);
            driver.playHand();
        } else {
            const TableDriver::HandResult r = driver.playHand();
            EXPECT_EQ(r.winner, 0);
            EXPECT_TRUE(r.selfDrawn);
            EXPECT_EQ(r.earns[0], 3 * r.points * 100);
        }
        desk->gameFinish();
    }
}

// A pung of the first discard, then the fourth tile drawn a round later: an added kong.
TEST_F(Scenario, APungDrawnToFourBecomesAnAddedKong) {
    TableDriver::Stack stack = pungOffer();
    stack.head = "Wh Rd Wh Gr";  // seats 1, 2 and 3 draw first, then the human
    startHand(4, 0, stack);
    driver.policy.claim = [this](const std::vector<std::string>& options) {
        offers.push_back(options);
        return options.front();  // pung, then kong
    };
    driver.policy.discard = [](CNPlayer* human) {
        for (Sparrow* t : human->hand)
            if (t->getType() == FENG) return t;  // lone winds first
        return human->hand.back();
    };
    CNPlayer* human = desk->players[0];
    ASSERT_TRUE(driver.runUntil([&] { return !human->gangArray.empty(); }, 60));
    EXPECT_EQ(human->gangKind, 3);
    EXPECT_TRUE(human->pengArray.empty());
    const GANG* kong = human->gangArray[0];
    EXPECT_EQ(kong->fourth->code, handparse::parseTile("Gr"));
    ASSERT_GE(offers.size(), 2u);
    EXPECT_EQ(offers[1], (std::vector<std::string>{"gang", "guo"}));
    driver.playHand();
}

TEST_F(Scenario, TheHumanWinsOnADiscard) {
    answer("hu");
    startHand(4, 8, dealerThreeDiscards("123p 456p 789p 123s Gr", "Gr"));
    const TableDriver::HandResult r = driver.playHand();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(offers.front(), (std::vector<std::string>{"hu", "guo"}));
    EXPECT_EQ(r.winner, 0);
    EXPECT_EQ(r.discarder, 3);
    // Room 8: the winner takes (8 + F) x 100 from the discarder and 800 from each other seat.
    EXPECT_EQ(r.earns[3], -(8 + r.points) * 100);
    EXPECT_EQ(r.earns[1], -800);
    EXPECT_EQ(r.earns[2], -800);
    EXPECT_EQ(r.earns[0], (3 * 8 + r.points) * 100);
    EXPECT_EQ(desk->winCount, 1);
    // The score sheet pops in with the winner's tiles and patterns.
    EXPECT_TRUE(desk->scorePanel->isVisible());
    EXPECT_FALSE(desk->scorePanel->rowLabels.empty());
}

// Room 8 and a hand worth less: no win button on the discard, the not-enough-points banner, and
// play goes on. The human keeps its hand by letting every drawn tile go.
TEST_F(Scenario, AWinWithTooFewPointsIsRefused) {
    std::vector<std::string> offeredOnDiscards;
    driver.policy.claim = [&](const std::vector<std::string>& options) {
        if (desk->currentSeat != 0) offeredOnDiscards.insert(offeredOnDiscards.end(), options.begin(), options.end());
        return std::string("guo");
    };
    driver.policy.discard = [](CNPlayer* human) { return human->drawnSparrow ? human->drawnSparrow : human->hand.back(); };
    TableDriver::Stack stack;
    stack.hands[0] = "23m 567p 345s 678s 99p";  // waits on 1m or 4m, worth a few points
    stack.hands[3] = "123p 456p 789p 111s 5s";
    stack.dealerDrawn = "1m";  // seat 3's first discard
    startHand(4, 8, stack);
    CNPlayer* human = desk->players[0];
    for (const char* wait : {"1m", "4m"}) {
        Sparrow* tile = Sparrow::create(handparse::parseTile(wait));
        tile->direction = 3;
        ASSERT_TRUE(human->canHu(tile)) << wait;
        ASSERT_FALSE(human->isEnoughFan(tile, 8)) << wait;
    }
    bool banner = false;
    ASSERT_TRUE(driver.runUntil([&] {
        banner = banner || desk->fanLessBack->isVisible();
        return !desk->outSparrows[3].empty() && desk->outSparrows[3][0]->code == handparse::parseTile("1m") &&
               desk->currentSeat != 3;
    }, 30)) << "seat 3 lets the 1m go and play moves on";
    driver.runUntil([&] { return banner = banner || desk->fanLessBack->isVisible(); }, 2);
    EXPECT_TRUE(banner);
    for (const std::string& o : offeredOnDiscards) EXPECT_NE(o, "hu");
    EXPECT_FALSE(desk->gameStopped);
}

// Leaving for the menu while the bar offers a claim: the next hand shows no bar and a stale
// press does nothing.
TEST_F(Scenario, LeavingDuringAClaimOfferLeavesNothingLive) {
    startHand(4, 0, pungOffer());
    driver.policy.claim = [](const std::vector<std::string>&) { return std::string(); };
    ASSERT_TRUE(driver.runUntil([this] { return driver.claimBarReady(); }, 30));
    desk->pause();  // the settings panel opens
    desk->gameFinish();
    table.headless.advance(0.5f);
    EXPECT_FALSE(desk->actionPanel->isShown);
    EXPECT_TRUE(desk->buttonLock);
    desk->btnPengClicked(nullptr);
    desk->btnGuoClicked(nullptr);
    EXPECT_TRUE(desk->players[0]->pengArray.empty());
    driver.policy.claim = nullptr;
    driver.chooseRoom(0);
    table.headless.advance(2);
    EXPECT_FALSE(desk->actionPanel->isShown);
    desk->btnPengClicked(nullptr);
    desk->btnGuoClicked(nullptr);
    EXPECT_EQ(desk->currentSeat, desk->dealerSeat) << "no stale pass moved the turn";
    const TableDriver::HandResult r = driver.playHand();
    EXPECT_TRUE(r.finished);
}

// A flower drawn as the wall's very last tile ends the hand as a draw; the step that drew it must
// not carry on into the next hand.
TEST_F(Scenario, AFlowerDrawnLastEndsTheHandAndNothingCarriesOn) {
    desksetup::brainPlaysHuman(desk);
    driver.chooseRoom(0);
    CNPlayer* right = desk->players[1];
    ASSERT_TRUE(driver.runUntil([&] { return right->drawnSparrow && desk->currentSeat == 1; }, 40));
    // Make that draw a flower and the wall's last tile.
    Sparrow* drawn = right->drawnSparrow;
    Sparrow* flower = nullptr;
    for (const auto& pair : desk->deskIndex)
        for (int entry : pair)
            if (entry >= 0 && desk->deskSparrows[size_t(entry)]->getType() == HUA) flower = desk->deskSparrows[size_t(entry)];
    ASSERT_NE(flower, nullptr);
    std::swap(drawn->code, flower->code);
    drawn->update();
    desksetup::emptyWall(desk);
    // The table alone from here: the wall was emptied behind the driver's back.
    for (int frame = 0; frame < 120 && !desk->gameStopped; ++frame) table.headless.step();
    ASSERT_TRUE(desk->gameStopped);
    EXPECT_TRUE(desk->liuJu);
    EXPECT_EQ(right->huaCount, 1);
    EXPECT_EQ(desk->getNumberOfRunningActionsByTag(ZandrelleDesk::kTurnStepTag), 0u) << "no step after the draw";
    // Again at once, well inside the 1.92 s a further flower step would have waited.
    table.headless.advance(0.2f);
    driver.pressAgain();
    desksetup::brainPlaysHuman(desk);
    const TableDriver::HandResult r = driver.playHand();
    EXPECT_TRUE(r.finished);
}

}  // namespace
