#pragma once
// Whole hands on the real table from stacked deals, the human seat driven by touches and presses
// of the claim bar's buttons. The invariants the driver checks after every frame must hold
// throughout; a test fails on the first ones broken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scoring/CNPlayer.h"
#include "support/HandParse.h"
#include "support/TableDriver.h"
#include "table/ActionPanel.h"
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
    Scenario() { eng::seedRandom(20261227); }
    ~Scenario() override {
        for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
    }

    // Starts hand `number` of a game in a room of this minimum and stacks it. Hand 1: the human
    // deals; hand 4: seat 3 deals, so its first discard is offered to the human first.
    void startHand(int number, int minimum, const TableDriver::Stack& stack) {
        driver.chooseRoom(minimum);
        desk->handCount = number - 1;
        driver.stackHand(stack);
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

    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    ZandrelleDesk* desk = table.desk;
    std::vector<std::vector<std::string>> offers;
};
