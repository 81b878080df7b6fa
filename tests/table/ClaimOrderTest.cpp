/*
 * Checks who may take a discarded tile, and in what order the seats are asked, by running the
 * claim rules against scripted seats instead of a table with tiles. Each row spells the four seats
 * as letters; these become an object that answers the rules' questions, and the outcome is
 * flattened into a short phrase and compared with the row's text. The same object logs the costly
 * questions, so a row also fails when the right outcome is reached by asking too much or in
 * another order. That log lasts as long as the object, which is why a row must not reuse another
 * row's answers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "support/ClaimLetters.h"
#include "table/ClaimOrder.h"

namespace {

// Each seat's answers in letters: H a win that reaches the room minimum, h one that does not;
// K, P, C a kong, pung or chow the seat's tiles allow and a computer seat wants, k, p, c one it
// declines. Keeps the questions that cost (the minimum scores the hand, a decision runs a brain)
// in the order asked, and fails on a question asked twice.
class Answers final : public ClaimAnswers {
public:
    explicit Answers(std::array<std::string, 4> seats) : seats_(std::move(seats)) {}

    // Either case of the letter counts, so "kP" allows both a kong and a pung. These questions are
    // checked for repeats but left out of the asked text, so the rows do not pin how often or in
    // what order tiles are tested.
    bool allows(int seat, Claim claim) override {
        once("can", seat, claim);
        return has(seat, claimLetter(claim)) || has(seat, char(std::tolower(claimLetter(claim))));
    }
    bool reachesMinimum(int seat) override {
        once("min", seat, Claim::Win);
        note("min " + std::to_string(seat));
        // Case matters here: a seat with h is allowed the win above but fails the minimum, which
        // is how a row sets up the banner.
        return has(seat, 'H');
    }
    bool wants(int seat, Claim claim) override {
        once("wants", seat, claim);
        note("wants " + std::to_string(seat) + " " + claimWord(claim));
        return has(seat, claimLetter(claim));
    }

    // The logged questions joined by ", ", such as "wants 1 gang, wants 1 peng"; it stays empty
    // when nothing costly was asked.
    std::string asked;

private:
    bool has(int seat, char c) const { return seats_[size_t(seat)].find(c) != std::string::npos; }
    void note(const std::string& question) { asked += (asked.empty() ? "" : ", ") + question; }
    void once(const char* kind, int seat, Claim claim) {
        // The kind is part of the key, so asking whether a seat can win and then whether that win
        // reaches the minimum are two different questions. A repeat is reported without stopping
        // the row.
        const std::string key = std::string(kind) + std::to_string(seat) + claimWord(claim);
        if (!seen_.insert(key).second) ADD_FAILURE() << "asked twice: " << key;
    }
    std::array<std::string, 4> seats_;
    std::set<std::string> seen_;
};

// "peng by 2", "buttons hu peng", "pass", with " + banner" when the not-enough-fan banner shows.
std::string describe(const ClaimOutcome& outcome) {
    std::string text;
    if (outcome.claim != Claim::Pass) {
        text = std::string(claimWord(outcome.claim)) + " by " + std::to_string(outcome.seat);
        // No row expects this suffix, so a claim settled at once that still carries button options
        // fails the comparison.
        if (!outcome.options.empty()) text += " with buttons";
    } else if (!outcome.options.empty()) {
        text = "buttons";
        for (Claim c : outcome.options) text += std::string(" ") + claimWord(c);
    } else {
        text = "pass";
    }
    return outcome.fanLess ? text + " + banner" : text;
}

struct Case {
    const char* name;
    int discarder;
    std::array<std::string, 4> seats;
    const char* outcome;
    const char* asked;  // the minimum and decision questions, in order
    // Rows that leave out the last two fields get an ordinary discard with the human choosing on
    // buttons.
    bool lastTile = false;
    bool humanOnButtons = true;
};

// The order callable receives the row as well as the answers, so each test picks which rule runs
// and which fields of the row it uses.
template <size_t N, class Order>
void check(const Case (&cases)[N], Order order) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers answers(c.seats);
        // The rule has to run before the log is compared, since running it is what fills the log.
        EXPECT_EQ(describe(order(c, answers)), c.outcome);
        EXPECT_EQ(answers.asked, c.asked);
    }
}

// Seat 0 is the human. While it plays on buttons its kong, pung and chow are offered without a
// "wants" question; that question reaches seat 0 in the rows where the computer plays it. A
// refused claim here lets the scan go on, to the same seat's pung or to a later seat.
TEST(ClaimOrder, OffersADiscardWinFirstThenKongOrPungThenTheNextSeatsChow) {
    const Case cases[] = {
        {"a computer win", 1, {"", "", "P", "H"}, "hu by 3", "min 3"},
        {"two seats could win: the first after the discarder", 2, {"", "H", "", "H"}, "hu by 3", "min 3"},
        {"the human's win is a button, and a later computer pung waits for it", 1, {"H", "", "P", ""}, "buttons hu",
         "min 0"},
        {"a pung before the human's chow", 3, {"C", "", "P", ""}, "peng by 2", "wants 2 peng"},
        {"the human wins and pungs", 3, {"HP", "", "", ""}, "buttons hu peng", "min 0"},
        {"the human holds three: kong before pung", 3, {"HKP", "", "", ""}, "buttons hu gang peng", "min 0"},
        {"the human as next seat can also chow", 3, {"HKPC", "", "", ""}, "buttons hu gang peng chi", "min 0"},
        {"a human pung ends the scan: no later seat is asked", 3, {"P", "", "K", ""}, "buttons peng", ""},
        {"a human kong leaves a later computer kong unasked", 2, {"KP", "KP", "", ""}, "buttons gang peng", ""},
        {"below the minimum the human gets the banner and still the kong", 3, {"hKP", "", "", ""},
         "buttons gang peng + banner", "min 0"},
        {"below the minimum, then a computer win", 3, {"h", "H", "", ""}, "hu by 1 + banner", "min 0, min 1"},
        {"a computer below the minimum passes quietly", 0, {"", "h", "", ""}, "pass", "min 1"},
        {"a declined kong is still asked about the pung", 0, {"", "kP", "", ""}, "peng by 1",
         "wants 1 gang, wants 1 peng"},
        {"a refused pung lets the next seat pung", 0, {"", "p", "P", ""}, "peng by 2", "wants 1 peng, wants 2 peng"},
        {"the next seat chows when nobody pungs", 0, {"", "C", "p", ""}, "chi by 1", "wants 2 peng, wants 1 chi"},
        {"a declined chow", 0, {"", "c", "", ""}, "pass", "wants 1 chi"},
        {"only the next seat may chow", 0, {"", "", "C", ""}, "pass", ""},
        {"computer seats that decline the pung leave the human the chow", 3, {"C", "p", "p", ""}, "buttons chi",
         "wants 1 peng, wants 2 peng"},
        {"the wall's last tile: the human wins without a button", 1, {"H", "", "", ""}, "hu by 0", "min 0",
         true},
        {"the wall's last tile: below the minimum, a later seat wins", 3, {"hP", "", "H", ""}, "hu by 2 + banner",
         "min 0, min 2", true},
        {"the wall's last tile: nothing but wins", 0, {"", "KPC", "P", ""}, "pass", "", true},
        {"the computer plays the human seat: it wins at once", 3, {"H", "", "", ""}, "hu by 0", "min 0", false,
         false},
        {"the computer plays the human seat: it kongs", 3, {"KP", "", "", ""}, "gang by 0", "wants 0 gang", false,
         false},
        {"the computer plays the human seat: it chows", 3, {"C", "", "", ""}, "chi by 0", "wants 0 chi", false,
         false},
    };
    check(cases, [](const Case& c, Answers& answers) {
        return ClaimOrder::onDiscard({c.discarder, c.lastTile, c.humanOnButtons}, answers);
    });
}

// Unlike the first scan, one refusal closes the offer: with "kP" at seat 2 and "P" at seat 3, seat
// 2 declines the kong and neither pung is asked about.
TEST(ClaimOrder, AfterThePassTheComputerSeatsGetANarrowerChance) {
    const Case cases[] = {
        {"the human's own claims are not asked again", 1, {"HKP", "", "", ""}, "pass", ""},
        {"a computer win", 1, {"H", "", "H", ""}, "hu by 2", "min 2"},
        {"a win before an earlier seat's pung", 1, {"", "", "P", "H"}, "hu by 3", "min 3"},
        {"below the minimum: no win, and no banner", 1, {"", "", "h", ""}, "pass", "min 2"},
        {"a kong", 1, {"", "", "KP", ""}, "gang by 2", "wants 2 gang"},
        {"one able to kong is asked only about the kong", 1, {"", "", "kP", "P"}, "pass", "wants 2 gang"},
        {"a refused pung ends the offer", 1, {"", "", "p", "P"}, "pass", "wants 2 peng"},
        {"a seat that can do neither is passed over", 1, {"", "", "c", "P"}, "peng by 3", "wants 3 peng"},
        {"no chow after a pass", 0, {"", "C", "", ""}, "pass", ""},
    };
    // Just the discarder is passed on; the last-tile and button fields of these rows have no
    // effect.
    check(cases, [](const Case& c, Answers& answers) { return ClaimOrder::afterPass(c.discarder, answers); });
}

// The discarder is left out and the count wraps past seat 3, so a discard by seat 2 asks 3, 0, 1.
TEST(ClaimOrder, SeatsAreAskedInPlayOrderFromTheDiscarder) {
    EXPECT_EQ(ClaimOrder::seatsAfter(0), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(ClaimOrder::seatsAfter(2), (std::array<int, 3>{3, 0, 1}));
    EXPECT_EQ(ClaimOrder::seatsAfter(3), (std::array<int, 3>{0, 1, 2}));
}

}  // namespace
