/*
 * Picks the suit to clear, the discard and the winning test for the Sichuan computer player. While
 * a tile of the void suit is held, that goes first; afterwards the shape score decides together
 * with a term for pairs. The set count, the chow count and the test for a complete hand read
 * voidSuit, so the owner must store getQue's choice there before those answers fit the declared
 * suit.
 */
#include "regional/SCAI.h"

#include <algorithm>
#include <iterator>

#include "regional/RegionalHand.h"
#include "regional/RegionalShapeScore.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

SCAI* SCAI::create() { return eng::createAndInit<SCAI>(); }

SCAI::~SCAI() = default;

int SCAI::getQue(const std::vector<Sparrow*>& hand, Sparrow* extra) {
    std::vector<Sparrow*> all = hand;
    if (extra) all.push_back(extra);
    int score[3] = {0, 0, 0};
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit) {
        std::vector<Sparrow*> tiles;
        std::copy_if(all.begin(), all.end(), std::back_inserter(tiles),
                     [suit](Sparrow* s) { return s->getType() == suit; });
        // A low score means a suit is cheap to give up: four tiles with one pair and nothing else
        // score 1 + 4 = 5. Scores of 5, 5 and 9 choose bamboo, since a tie fails the first strict
        // test.
        score[suit] = getDoubleCount(tiles) + 3 * getTripleCount(tiles) + 6 * getQuadraCount(tiles) +
                      3 * getSeqCount(tiles) + static_cast<int>(tiles.size());
    }
    if (score[0] < score[1]) return score[0] < score[2] ? 0 : 2;
    return score[1] < score[2] ? 1 : 2;
}

Sparrow* SCAI::getOutSparrow(const std::vector<Sparrow*>& hand, Sparrow* drawn) const {
    std::vector<Sparrow*> all = hand;
    if (drawn) all.push_back(drawn);
    // The drawn tile stands last in the list, so a void tile already in the hand goes before it.
    const auto cleared = std::find_if(all.begin(), all.end(), [this](Sparrow* s) { return s->getType() == voidSuit; });
    if (cleared != all.end()) return *cleared;
    RegionalShapeScore shape(RegionalShapeScore::Rules::Sichuan);
    const int pairs = getCoupleCount(hand);
    return bestShapeDiscard(all, shape, [&](size_t, int copies) { return -pairDeduction(hand.size(), pairs, copies); });
}

int SCAI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) {
    return RegionalShapeScore(RegionalShapeScore::Rules::Sichuan).of(regional::countsOf(tiles));
}

bool SCAI::needHu(const std::vector<Sparrow*>&, const std::vector<PENG*>&, const std::vector<CHI*>&,
                  const std::vector<GANG*>&, Sparrow*) const {
    return true;
}

int SCAI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) const {
    return regional::setCount(regional::countsOf(tiles), voidSuit);
}

int SCAI::caculateYaoChiCount(const std::vector<Sparrow*>& tiles) const {
    return regional::yaoChiCount(tiles, voidSuit);
}

bool SCAI::haveJiang(const std::vector<Sparrow*>& tiles) { return regional::holdsPair(tiles); }

bool SCAI::completesWith(const std::vector<Sparrow*>& hand, int code) const {
    TileCounts counts = regional::countsOf(hand);
    counts.add(code);
    return regional::pairAndSets(counts, regional::anyCode, voidSuit);
}

bool SCAI::isComplete(const std::vector<Sparrow*>& hand, Sparrow* tile) const {
    return completesWith(hand, tile->code);
}

bool SCAI::isSameHu(const std::vector<Sparrow*>& a, const std::vector<Sparrow*>& b) const {
    // Sizes are unsigned, so they are cast before subtracting: 10 against 13 must give -3, not a
    // huge wrapped number.
    const long gap = static_cast<long>(a.size()) - static_cast<long>(b.size());
    if (gap != 3 && gap != -3) return false;
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit)
        for (int number = 1; number <= 9; ++number) {
            const int code = TileCode::make(suit, number);
            // The test runs one way: a tile that completes b but not a is no objection, and an a
            // that waits for nothing passes.
            if (completesWith(a, code) && !completesWith(b, code)) return false;
        }
    return true;
}
