/*
 * Runs small tables of four-seat positions through ChangshaClaimScan and compares the outcome, put
 * into words by describe, with the expected text. Answers supplies the scan's view of the table:
 * it looks up letters in the seat's string and records what was asked. One table covers a fresh
 * discard (onDiscard), the other the scan resumed once the human, seat 0, has passed (afterPass).
 * Each row needs a new Answers, because the record of questions is not cleared between scans.
 */
#include <gtest/gtest.h>

#include "support/ClaimLetters.h"

#include <set>
#include <string>
#include <utility>

#include "regional/ChangshaClaimScan.h"

namespace {

// Each seat's tiles and brain in letters: H a win; K a kong its brain wants, k one it declines;
// R the hand still waits after the kong; B a replacement kong; P, p and C, c a pung and a chow it
// wants or declines; L the seat made a kong this hand. Fails on a question asked twice, and keeps
// the brain's decisions in the order asked.
class Answers final : public ChangshaAnswers {
public:
    explicit Answers(std::array<std::string, 4> seats) : seats_(std::move(seats)) {}

    // True for either case of the letter, while wants accepts the capital alone. With "kBP" the
    // kong is allowed but declined, and the pung is both allowed and wanted.
    bool allows(int seat, Claim claim) override {
        once("can", seat, claimWord(claim));
        const char c = claimLetter(claim);
        return has(seat, c) || has(seat, char(c + 'a' - 'A'));
    }
    bool wants(int seat, Claim claim) override {
        once("wants", seat, claimWord(claim));
        // Written here and not in allows, so a test can tell a rule check from a decision asked of
        // the brain.
        asked += std::string(asked.empty() ? "" : ", ") + "wants " + std::to_string(seat) + " " + claimWord(claim);
        return has(seat, claimLetter(claim));
    }
    // The comma operator runs the repeat check first and then yields the letter's answer, as once
    // itself returns nothing.
    bool replaces(int seat) override { return once("bu", seat, ""), has(seat, 'B'); }
    bool readyAfterKong(int seat) override { return once("ready", seat, ""), has(seat, 'R'); }
    // Not passed through once, so the scan may ask this repeatedly.
    bool locked(int seat) override { return has(seat, 'L'); }

    std::string asked;

private:
    // An empty string holds no letter, so such a seat answers no to everything.
    bool has(int seat, char c) const { return seats_[size_t(seat)].find(c) != std::string::npos; }
    void once(const char* kind, int seat, const char* claim) {
        // Kind, seat and claim together make the key, so asking seat 2 about a kong and then a
        // pung is no repeat. ADD_FAILURE does not stop the scan, and the row's outcome is still
        // compared.
        const std::string key = std::string(kind) + std::to_string(seat) + claim;
        if (!seen_.insert(key).second) ADD_FAILURE() << "asked twice: " << key;
    }
    std::array<std::string, 4> seats_;
    std::set<std::string> seen_;
};

// "peng by 2", "buttons hu gang bu", "pass".
std::string describe(const ChangshaOutcome& outcome) {
    // The seat is printed just for a claim that is made. Pass covers two results: with options the
    // human has to choose, without them nobody claims.
    if (outcome.claim != ChangshaClaim::Pass)
        return std::string(changshaWord(outcome.claim)) + " by " + std::to_string(outcome.seat);
    if (outcome.options.empty()) return "pass";
    std::string s = "buttons";
    for (ChangshaClaim option : outcome.options) s += std::string(" ") + changshaWord(option);
    return s;
}

// Shared by both tables. The lastTile column reaches onDiscard but is not handed to afterPass.
struct Case {
    const char* what;
    int discarder;
    bool lastTile;
    std::array<std::string, 4> seats;
    const char* outcome;
};

// Seats are scanned from the one after the discarder, wrapping at 4: with discarder 2 the order is
// 3, 0, 1, so seat 3 wins before seat 1. A win is looked for across the seats before kongs and
// pungs, and the chow comes last.
const Case kDiscardCases[] = {
    {"the first win in seat order from the discarder", 0, false, {"", "H", "", "H"}, "hu by 1"},
    {"the order wraps round past seat 3", 2, false, {"", "H", "", "H"}, "hu by 3"},
    {"a win comes before an earlier seat's pung", 0, false, {"", "P", "H", ""}, "hu by 2"},
    {"the human earlier in the scan: its pung ends the scan", 3, false, {"P", "P", "", ""}, "buttons peng"},
    {"the human later in the scan: a computer pungs first", 1, false, {"P", "", "P", ""}, "peng by 2"},
    {"the human later, the computer declines", 1, false, {"P", "", "p", ""}, "buttons peng"},
    {"the human's win keeps later computers from claiming", 3, false, {"H", "P", "K", ""}, "buttons hu"},
    {"the human's options in order", 1, false, {"HKRBP", "", "", ""}, "buttons hu gang bu peng"},
    {"a kong that leaves the human not ready is offered as bu", 1, false, {"KBP", "", "", ""}, "buttons bu peng"},
    {"the human next seat: pung and chow", 3, false, {"PC", "", "", ""}, "buttons peng chi"},
    {"a computer's wanted kong", 0, false, {"", "", "KBP", ""}, "gang by 2"},
    {"a computer that declines the kong makes the replacement kong", 0, false, {"", "", "kBP", ""}, "bu by 2"},
    {"a locked seat gets no pung and no chow", 0, false, {"", "LPC", "", ""}, "pass"},
    {"a locked seat may still kong", 0, false, {"", "LKB", "", ""}, "gang by 1"},
    {"only the next seat chows", 0, false, {"", "", "C", ""}, "pass"},
    {"the next seat's chow", 0, false, {"", "C", "", ""}, "chi by 1"},
    {"a declined chow", 0, false, {"", "c", "", ""}, "pass"},
    {"the last tile: only a win counts", 0, true, {"", "KBPC", "H", ""}, "hu by 2"},
    {"the last tile: the human wins at once", 1, true, {"H", "", "", ""}, "hu by 0"},
    {"the last tile and no win", 0, true, {"P", "KBP", "C", ""}, "pass"},
};

TEST(ChangshaClaimScan, OnADiscard) {
    for (const Case& c : kDiscardCases) {
        Answers answers(c.seats);
        EXPECT_EQ(describe(ChangshaClaimScan::onDiscard({c.discarder, c.lastTile, true}, answers)), c.outcome) << c.what;
    }
}

TEST(ChangshaClaimScan, ComputersAskNothingOnceTheHumanHasAnOption) {
    // The human (seat 0) is first after seat 3; seats 1 and 2 could pung and kong but are only tested.
    Answers answers({"P", "K", "P", ""});
    // Order 0, 1, 2: the human's pung is found first, so seat 1's kong and seat 2's pung must not
    // reach wants.
    EXPECT_EQ(describe(ChangshaClaimScan::onDiscard({3, false, true}, answers)), "buttons peng");
    EXPECT_EQ(answers.asked, "");
}

// A refusal weighs more here than on a fresh discard. There, a computer's declined pung still let
// the human be offered one; here the "p" of seat 1 ends the scan before the "K" of seat 2. The
// chow is tested separately, so it survives such a refusal.
const Case kPassCases[] = {
    {"a computer's win after the pass", 3, false, {"H", "", "H", ""}, "hu by 2"},
    {"the human seat is skipped", 1, false, {"HP", "", "", ""}, "pass"},
    {"a declined kong ends the kong and pung scan", 3, false, {"", "k", "P", ""}, "pass"},
    {"a declined pung ends it too", 3, false, {"", "p", "K", ""}, "pass"},
    {"no replacement kong after a pass", 3, false, {"", "B", "", ""}, "pass"},
    {"the next seat may still chow after a later seat refused", 1, false, {"", "", "C", "p"}, "chi by 2"},
    {"the human next seat gets no chow after its pass", 3, false, {"C", "", "", ""}, "pass"},
    {"a locked seat's pung is not asked", 3, false, {"", "", "LP", ""}, "pass"},
    {"a computer pungs after the human passed", 1, false, {"P", "", "", "P"}, "peng by 3"},
};

TEST(ChangshaClaimScan, AfterTheHumanPasses) {
    for (const Case& c : kPassCases) {
        Answers answers(c.seats);
        EXPECT_EQ(describe(ChangshaClaimScan::afterPass(c.discarder, answers)), c.outcome) << c.what;
    }
}

// EXPECT_STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
// addresses. The word for Pass needs its own check because describe writes "pass" itself.
TEST(ChangshaClaimScan, WordsOfTheClaimBar) {
    EXPECT_STREQ(changshaWord(ChangshaClaim::Replacement), "bu");
    EXPECT_STREQ(changshaWord(ChangshaClaim::Pass), "guo");
    EXPECT_STREQ(changshaWord(ChangshaClaim::Kong), "gang");
}

}  // namespace
