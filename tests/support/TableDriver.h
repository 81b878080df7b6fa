#pragma once
// Plays whole hands on the real table in a headless frame: the virtual clock, the real worker
// thread for the computer discards, and the human seat driven by injected touches and presses
// of the claim bar's buttons. After every frame it checks the table's invariants and keeps the
// first failures it sees.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessTable.h"

class CNPlayer;
class Sparrow;

class TableDriver {
public:
    // What the human does. Both default to the brain's own choices.
    struct Policy {
        // Which of the offered claim options to press ("hu", "gang", "peng", "chi", "guo"); an
        // empty answer presses nothing.
        std::function<std::string(const std::vector<std::string>& options)> claim;
        // Which tile to discard; null: the brain's choice.
        std::function<Sparrow*(CNPlayer* human)> discard;
        // Discard by dragging the tile up instead of two taps.
        bool dragDiscard = false;
    };

    struct HandResult {
        bool finished = false;  // the hand ended within the time limit
        bool drawn = false;
        int winner = -1;
        bool selfDrawn = false;
        int discarder = -1;
        int points = 0;  // the winner's pattern total plus flowers
        int earns[4] = {};
        double seconds = 0;  // virtual time the hand took
    };

    // A stacked hand, written as in "123p 456p 789s EEE 5m": each listed seat's thirteen tiles, the
    // dealer's fourteenth, and the codes of the next head draws and tail replacements.
    struct Stack {
        std::string hands[4];
        std::string dealerDrawn;
        std::string head;
        std::string tail;
    };

    explicit TableDriver(HeadlessTable& table);

    Policy policy;
    // Frame length of the virtual clock.
    float frameDt = 1.0f / 60;

    // As the room panel does: the minimum, a fresh game, the table's steps dropped, and the hand
    // start 0.8 s later.
    void chooseRoom(int minimum);
    // Runs the deal of a started hand to its end and then gives the listed tiles the stacked codes,
    // by exchanging codes with other tiles (so the tile set stays whole), before the flower pass.
    void stackHand(const Stack& stack);
    // Runs frames until the hand ends (or the virtual time limit passes), acting for the human.
    HandResult playHand(double limitSeconds = 900);
    // Starts the next hand with the again button of the table or of the score sheet.
    void pressAgain();
    // One frame, then the human's move if one is due, then the invariant checks.
    void step();
    // Frames until pred holds or the limit passes; true when it held.
    bool runUntil(const std::function<bool()>& pred, double limitSeconds);

    // Taps on the claim bar's button for the option; false when the bar has none.
    bool pressClaim(const std::string& option);
    // Discards the human's tile by touch (two taps, or a drag up when the policy says so).
    void touchDiscard(Sparrow* tile);
    // The claim options the shown bar offers, in button order.
    std::vector<std::string> shownOptions() const;
    bool claimBarReady() const;

    // The Changsha steps the table ran, in order (none while it plays Guobiao).
    const std::vector<const char*>& changshaSteps() const { return *changshaSteps_; }
    // The Changsha hand has stopped: a seat won or the wall ran out, and no step is pending.
    bool changshaHandOver() const;

    // Invariant failures seen so far (empty when all held).
    const std::vector<std::string>& failures() const { return failures_; }
    // The checks themselves, callable at any quiescent moment.
    std::vector<std::string> checkTiles() const;
    std::vector<std::string> checkCoins() const;

    HeadlessTable& table;

private:
    void humanMove();
    // The human's claim and discard as a Changsha computer seat would choose them.
    std::string changshaClaim(const std::vector<std::string>& options) const;
    void checkInvariants();
    void noteFailure(const std::string& what);
    bool quiescent() const;
    void waitForSearch();

    std::vector<std::string> failures_;
    // Shared with the table's observer, which may outlive the driver.
    std::shared_ptr<std::vector<const char*>> changshaSteps_ = std::make_shared<std::vector<const char*>>();
    long long coinTotal_ = 0;
    double clock_ = 0;
    double lastHumanMove_ = -1;
};
