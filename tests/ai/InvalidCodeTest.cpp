// Codes that name no tile, in the hand, a meld or the tile offered: every decision refuses them
// with one log line, answers no and leaves its context as it was.
#include <functional>
#include <string>

#include "BrainFixture.h"
#include "InvalidCodes.h"

namespace {

class InvalidCode : public BrainTest, public ::testing::WithParamInterface<int> {
protected:
    // The decisions, each asked of a seat whose hand, melds and offered tile are given; a
    // decision that says yes or names tiles is counted as having taken the input.
    struct Asked {
        std::vector<Sparrow*> hand;
        std::vector<PENG*> pungs;
        std::vector<CHI*> chows;
        std::vector<GANG*> kongs;
        Sparrow* tile;
    };
    struct Decision {
        const char* name;
        std::function<bool(CNAI*, const Asked&)> answers;
    };
    static const std::vector<Decision>& decisions() {
        static const std::vector<Decision> d = {
            {"getOutSparrow", [](CNAI* b, const Asked& a) { return b->getOutSparrow(a.hand, a.pungs, a.chows, a.kongs, a.tile) != nullptr; }},
            {"getChiSparrows", [](CNAI* b, const Asked& a) { return !b->getChiSparrows(a.hand, a.pungs, a.chows, a.kongs, a.tile).empty(); }},
            {"needChi", [](CNAI* b, const Asked& a) { return b->needChi(a.hand, a.pungs, a.chows, a.kongs, a.tile); }},
            {"needPeng", [](CNAI* b, const Asked& a) { return b->needPeng(a.hand, a.pungs, a.chows, a.kongs, a.tile); }},
            {"needGang", [](CNAI* b, const Asked& a) { return b->needGang(a.hand, a.pungs, a.chows, a.kongs, nullptr, a.tile); }},
        };
        return d;
    }

    // Each decision on the input: no answer, one log line naming it, the context untouched.
    void expectRefused(const Asked& a, const std::string& where) {
        const std::vector<CHI*> contextChows = chows("456m");
        const std::vector<PENG*> contextPungs = pungs("EEE");
        for (const Decision& d : decisions()) {
            SCOPED_TRACE(where + ", " + d.name);
            brain->meldContext.chiList = contextChows;
            brain->meldContext.pengList = contextPungs;
            eng::clearLogJournal();
            EXPECT_FALSE(d.answers(brain, a));
            int lines = 0, named = 0;
            for (const std::string& line : eng::logJournal()) {
                lines += line.find("牌码") != std::string::npos;
                named += line.rfind(std::string(d.name) + " ", 0) == 0;
            }
            EXPECT_EQ(lines, 1);
            EXPECT_EQ(named, 1);
            EXPECT_EQ(brain->meldContext.chiList, contextChows);
            EXPECT_EQ(brain->meldContext.pengList, contextPungs);
        }
    }
};

// The hand and offered tile hold pairs and runs, so every decision would take them if valid.
TEST_P(InvalidCode, InTheHand) {
    std::vector<Sparrow*> h = hand("2234p 5566s 789m");
    h.push_back(tile(GetParam()));
    h.push_back(tile(GetParam()));
    expectRefused({h, {}, {}, {}, tile("5s")}, "hand");
}

TEST_P(InvalidCode, AsTheOfferedTile) {
    expectRefused({hand("2234p 5566s 789m Wh"), {}, {}, {}, tile(GetParam())}, "offered tile");
}

TEST_P(InvalidCode, InADeclaredMeld) {
    const std::vector<Sparrow*> h = hand("2234p 5566s Wh");
    std::vector<CHI*> c = chows("123m");
    c[0]->first->code = GetParam();
    expectRefused({h, {}, c, {}, tile("5s")}, "chow");
    std::vector<PENG*> p = pungs("999m");
    p[0]->first->code = GetParam();
    expectRefused({h, p, {}, {}, tile("5s")}, "pung");
    std::vector<GANG*> k = kongs("9999m");
    k[0]->fourth->code = GetParam();
    expectRefused({h, {}, {}, k, tile("5s")}, "kong");
}

INSTANTIATE_TEST_SUITE_P(Codes, InvalidCode, ::testing::ValuesIn(invalid_codes::kCodes), invalid_codes::name);

}  // namespace
