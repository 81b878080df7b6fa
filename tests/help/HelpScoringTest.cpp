// Every example hand of the help sheet, played through the scoring code: it is a winning hand,
// it scores the pattern it illustrates, and none of the patterns the sheet says are not counted
// with that pattern. Each hand is won on a discard with its last standing tile.
#include <string>

#include "scoring/ScoringFixture.h"
#include "shell/HelpPatterns.h"

namespace {

struct SeatedExample {
    std::string hand;   // the standing tiles but the winning one
    std::string melds;  // as the scoring fixture writes them
    int winning = 0;
};

// Reads the row back as the sheet draws it: lying threes are exposed sets, face-down threes
// concealed kongs, a stacked tile on a group's middle its fourth tile.
SeatedExample seated(const help::ExampleHand& example) {
    SeatedExample out;
    auto stackedOn = [&](int position) {
        for (int k = 0; k < example.stackCount; ++k)
            if (example.stackedOn[k] == position) return example.stacked[k] - help::kLying;
        return 0;
    };
    std::vector<int> standing;
    const help::TileList& row = example.row;
    for (int i = 0; i < row.count;) {
        const int c = row.codes[i];
        if (c != help::kFaceDown && c <= help::kLying) {
            standing.push_back(c);
            ++i;
            continue;
        }
        const int fourth = stackedOn(i + 1);
        const int first = c == help::kFaceDown ? fourth : c - help::kLying;
        const int second = row.codes[i + 1] == help::kFaceDown ? fourth : row.codes[i + 1] - help::kLying;
        std::string meld = c == help::kFaceDown ? "ckong " : fourth ? "kong " : first == second ? "pung " : "chi ";
        out.melds += (out.melds.empty() ? "" : ", ") + meld + handparse::formatTile(first);
        i += 3;
    }
    out.winning = standing.back();
    standing.pop_back();
    out.hand = handparse::formatTiles(standing);
    return out;
}

class HelpExamples : public ScoringTable {};

TEST_F(HelpExamples, EachExampleScoresItsPatternAndNoneItExcludes) {
    size_t count = 0;
    const help::PatternEntry* entries = help::helpPatterns(count);
    int examples = 0;
    for (size_t i = 0; i < count; ++i) {
        const help::PatternEntry& entry = entries[i];
        if (!entry.hasExample) continue;
        ++examples;
        const SeatedExample hand = seated(entry.example);
        SCOPED_TRACE(std::string(entry.nameZh) + ": " + hand.hand + " + " + hand.melds + ", on " +
                     handparse::formatTile(hand.winning));
        CNPlayer* player = seat(0);
        player->reset();
        setHand(player, hand.hand);
        addMelds(player, hand.melds);
        Sparrow* win = tile(hand.winning);
        discardTo(3, win);
        const bool wins = player->canHu(win);
        EXPECT_TRUE(wins) << "not a winning hand";
        if (wins) player->hu(win);
        EXPECT_TRUE(wins && player->fanFlags[fanIndex(entry.nameZh)]) << "the pattern is not scored";
        for (const char* excluded : entry.notCounted) {
            if (!excluded) break;
            EXPECT_FALSE(player->fanFlags[fanIndex(excluded)]) << excluded << " is scored beside it";
        }
        table.outSparrows[3].clear();
    }
    EXPECT_EQ(examples, 62);
}

}  // namespace
