// Codes that name no tile: the table never deals them, so the win test only has to say no and
// the scoring has to refuse them with one log line, leaving the last evaluation as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/InvalidCodes.h"
#include "scoring/ScoringFixture.h"

namespace {

class InvalidCode : public ScoringTable, public ::testing::WithParamInterface<int> {
protected:
    // The winner of a valid hand, then four sets with a pair of the invalid code to win on.
    Sparrow* seatInvalidPair() {
        CNPlayer* player = seat(0);
        setHand(player, "111222333s 5p 789m");
        player->hu(tile(handparse::parseTile("5p")));
        setHand(player, "123p 456p 789p 123s");
        player->hand.pushBack(tile(GetParam()));
        player->winningSparrow = nullptr;
        return tile(GetParam());
    }

    static int logLines(const std::string& text) {
        int n = 0;
        for (const std::string& line : eng::logJournal()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_P(InvalidCode, MakesNoWin) {
    Sparrow* invalid = seatInvalidPair();
    EXPECT_FALSE(seat(0)->canHu(invalid));
}

TEST_P(InvalidCode, TheScoringRefusesItAndKeepsTheLastEvaluation) {
    Sparrow* invalid = seatInvalidPair();
    CNPlayer* player = seat(0);
    ASSERT_EQ(player->totalFan, 46);
    const std::vector<TypeContainer*> records = player->types.plain();
    const std::vector<int> flags(player->fanFlags, player->fanFlags + kFanCount);

    struct Entry {
        const char* name;
        void (*run)(CNPlayer*, Sparrow*);
    };
    const Entry entries[] = {
        {"isEnoughFan", [](CNPlayer* p, Sparrow* s) { EXPECT_FALSE(p->isEnoughFan(s, 8)); }},
        {"getSparrowType", [](CNPlayer* p, Sparrow* s) { p->winningSparrow = s, p->getSparrowType(); }},
        {"getFan", [](CNPlayer* p, Sparrow* s) { p->winningSparrow = s, p->getFan(); }},
        {"hu", [](CNPlayer* p, Sparrow* s) { p->hu(s); }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        eng::clearLogJournal();
        e.run(player, invalid);
        EXPECT_EQ(logLines("牌码"), 1);
        EXPECT_EQ(logLines(std::string(e.name) + " "), 1);
        EXPECT_EQ(player->types.plain(), records);
        EXPECT_EQ(std::vector<int>(player->fanFlags, player->fanFlags + kFanCount), flags);
        EXPECT_EQ(player->totalFan, 46);
    }
}

// A meld naming no tile is refused as well.
TEST_P(InvalidCode, InAMeldTheScoringRefusesIt) {
    CNPlayer* player = seat(0);
    setHand(player, "111222333s 5p");
    addMelds(player, "chi 7m");
    player->chiArray.at(0)->second->code = GetParam();
    eng::clearLogJournal();
    player->hu(tile(handparse::parseTile("5p")));
    EXPECT_EQ(logLines("hu "), 1);
    EXPECT_TRUE(player->types.empty());
    EXPECT_EQ(player->totalFan, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, InvalidCode, ::testing::ValuesIn(invalid_codes::kCodes), invalid_codes::name);

}  // namespace
