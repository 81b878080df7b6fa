#pragma once
// Whole hands on the real table from stacked deals, the human seat driven by touches and presses
// of the claim bar's buttons. The invariants the driver checks after every frame must hold
// throughout; a test fails on the first ones broken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/HandParse.h"
#include "support/TableDriver.h"
#include "table/ActionPanel.h"
#include "table/ScorePanel.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"

// Hand 4: seat 3 deals holding "123m 456m 789m 111s 5p" and, drawing a lone honour, discards that
// honour first; with 9p drawn it discards the 9p. The human (seat 0) is then first to be offered it.
inline TableDriver::Stack dealerThreeDiscards(const char* humanHand, const char* dealerDrawn) {
    TableDriver::Stack stack;
    stack.hands[0] = humanHand;
    stack.hands[3] = "123m 456m 789m 111s 5p";
    stack.dealerDrawn = dealerDrawn;
    return stack;
}

class Scenario : public ::testing::Test {
protected:
    explicit Scenario(eng::Size frame = {2208, 1242}) : table(frame, TEST_ASSET_DIR) { eng::seedRandom(20261227); }
    ~Scenario() override {
        for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
    }

    // Starts hand `number` of a game in a room of this minimum and stacks it. Hand 1: the human
    // deals; hand 4: seat 3 deals, so its first discard is offered to the human first.
    void startHand(int number, int minimum, const TableDriver::Stack& stack) {
        driver.chooseRoom(minimum);
        desksetup::handsPlayed(desk, number - 1);
        driver.stackHand(stack);
    }

    // Hand 4 in a room of this minimum: the human, waiting on Green with a one-suit-through hand,
    // wins on the dealer's first discard; the score sheet is up when this returns.
    void humanWinsOnTheFirstDiscard(int minimum) {
        answer("hu");
        startHand(4, minimum, dealerThreeDiscards("123p 456p 789p 123s Gr", "Gr"));
        won = driver.playHand();
        ASSERT_TRUE(won.finished);
        ASSERT_EQ(won.winner, 0);
        table.headless.advance(0.5f);
        ASSERT_TRUE(desk->scorePanel->isVisible());
    }

    // The human discards the first tile of each code in turn, then as the brain would.
    void discardCodes(const std::string& codes) {
        auto queue = std::make_shared<std::vector<int>>(handparse::parseTiles(codes));
        driver.policy.discard = [queue](CNPlayer* human) -> Sparrow* {
            if (queue->empty()) return nullptr;
            const int code = queue->front();
            queue->erase(queue->begin());
            if (human->drawnSparrow && human->drawnSparrow->code == code) return human->drawnSparrow;
            for (Sparrow* t : human->hand)
                if (t->code == code) return t;
            return nullptr;
        };
    }

    // The human answers every offer with this option when it is offered, else passes; the
    // offers seen are kept.
    void answer(const std::string& option) {
        driver.policy.claim = [this, option](const std::vector<std::string>& options) {
            offers.push_back(options);
            for (const std::string& o : options)
                if (o == option) return option;
            return std::string("guo");
        };
    }

    HeadlessTable table;
    TableDriver driver{table};
    ZandrelleDesk* desk = table.desk;
    std::vector<std::vector<std::string>> offers;
    TableDriver::HandResult won;  // of humanWinsOnTheFirstDiscard
};
