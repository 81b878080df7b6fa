// The game's forms over tile counts against the literal searches, on seeded random deals and on
// the searches' worst hands: shape scores, set counts, every regional decision and the player
// tests. Positions are compared, so ties must break the same way.
#include <random>

#include "RegionalDeals.h"
#include "RegionalFixture.h"
#include "ai/AI.h"
#include "regional/HBAI.h"
#include "regional/HBPlayer.h"
#include "regional/SCAI.h"
#include "regional/ZZAI.h"
#include "regional/ZZPlayer.h"

namespace {

// Puts the game's brains and players beside the literal reference on the same deals and expects
// equal answers. The tests produce tile codes, the helpers seat them as real tiles for the game
// and pass the same codes to regref, and the label spells out the deal so that a failure can be
// rebuilt by hand. The game answers with tile pointers and the reference with indices, so both are
// brought to positions in the hand before they are compared. This holds only while Seat::hand is
// ascending, because seat() sorts the hand it builds. Each test seeds its own generator, so no
// test depends on another having run.
class Equivalence : public RegionalTest {
protected:
    // A random list, mostly of one or two suits, of up to maxSize tiles.
    std::vector<int> randomList(std::mt19937& rng, size_t maxSize) {
        // Drawing from a shuffled full set keeps the list from holding more copies of a tile than
        // the set has.
        std::vector<int> set = corpus::fullSet();
        std::shuffle(set.begin(), set.end(), rng);
        // One to three suits are let in. A code's suit is code >> 4 and its rank code & 15, so
        // with suits == 2 the codes 1 to 9 and 17 to 25 pass, and honours, from 49 up, get in one
        // time in five.
        const int suits = 1 + static_cast<int>(rng() % 3);
        // The + 1 lets the size reach maxSize, and a size of 0 puts the empty list under test too.
        const size_t size = rng() % (maxSize + 1);
        std::vector<int> list;
        for (int c : set)
            if (list.size() < size && ((c >> 4) < suits || (c >= 49 && rng() % 5 == 0))) list.push_back(c);
        // The list keeps its draw order, so the counts are also tried on unsorted tiles.
        return list;
    }

    // Where the chosen tile stands in the hand with the drawn tile appended; -1 for none.
    static int position(const Player* p, const Sparrow* out) {
        // Pointers are compared, not codes: with two equal tiles in the hand, picking the other
        // one gives another position and fails the test.
        for (size_t i = 0; i < p->hand.size(); ++i)
            if (p->hand[i] == out) return static_cast<int>(i);
        // The drawn tile stands one past the hand, at 13 for a full hand without melds. The check
        // of out matters when there is no drawn tile: a null answer would equal the null
        // drawnSparrow and pass for a choice.
        if (out && out == p->drawnSparrow) return static_cast<int>(p->hand.size());
        return -1;
    }

    // Seats s once and asks all four discard choices about the same tiles. The brains are called
    // directly, so the seated player needs none of its own. s.hand must be ascending, or the
    // reference's indices would point at other tiles than the game's.
    void expectSameDiscards(const regref::Seat& s, const std::string& label) {
        Player* p = seat(Player::create(), s);
        const auto& h = p->hand.plain();
        EXPECT_EQ(position(p, AI::getOutSparrow(h, p->pengArray.plain(), p->chiArray.plain(), p->gangArray.plain(),
                                                p->drawnSparrow)),
                  regref::changshaDiscard(s))
            << "Changsha " << label;
        SCAI* sichuan = SCAI::create();
        // One brain serves all three rounds, so its void suit has to be set before each call.
        for (int voidSuit = 0; voidSuit < 3; ++voidSuit) {
            sichuan->voidSuit = voidSuit;
            EXPECT_EQ(position(p, sichuan->getOutSparrow(h, p->drawnSparrow)), regref::sichuanDiscard(s, voidSuit))
                << "Sichuan, void " << voidSuit << " " << label;
        }
        EXPECT_EQ(position(p, HBAI::getOutSparrow(h, p->pengArray.plain(), p->gangArray.plain(), p->drawnSparrow)),
                  regref::hebeiDiscard(s))
            << "Hebei " << label;
        EXPECT_EQ(position(p, ZZAI::getOutSparrow(h, p->drawnSparrow)), regref::zhuanzhuanDiscard(s))
            << "Zhuanzhuan " << label;
    }

    // Compares the chow, pung and kong decisions on one offered tile. The declared melds of s
    // reach only the kong decision, as its pungs; the other calls get empty lists.
    void expectSameClaims(const regref::Seat& s, int offered, const std::string& label) {
        Player* p = seat(Player::create(), s);
        const auto& h = p->hand.plain();
        Sparrow* t = discard(handparse::formatTile(offered));
        EXPECT_EQ(AI::needChi(h, {}, {}, {}, t), regref::changshaNeedChi(s.hand, offered)) << label;
        const std::vector<Sparrow*> two = AI::getChiSparrows(h, {}, {}, {}, t);
        // The reference gives two indices into the hand, with a negative first one when there is
        // no chow; the game must then return an empty list.
        const std::pair<int, int> at = regref::changshaChiTiles(s.hand, offered);
        if (at.first < 0) {
            EXPECT_TRUE(two.empty()) << label;
        } else {
            // A failed ASSERT leaves this helper before two[0] and two[1] are read; the calling
            // loop still goes on to the next deal.
            ASSERT_EQ(two.size(), 2u) << label;
            EXPECT_EQ(two[0], h[size_t(at.first)]) << label;
            EXPECT_EQ(two[1], h[size_t(at.second)]) << label;
        }
        // The last argument picks the pair rule. Offered the 3p with 33p 79s 1m E S W, the base
        // player pungs, while Hebei refuses to give up its only pair (see HebeiBrainTest.cpp).
        EXPECT_EQ(AI::needPeng(h, {}, {}, {}, t), regref::needPeng(s.hand, offered, false)) << label;
        EXPECT_EQ(HBAI::needPeng(h, {}, {}, {}, t), regref::needPeng(s.hand, offered, true)) << label;
        EXPECT_EQ(ZZAI::needPeng(h, {}, {}, {}, t), regref::needPeng(s.hand, offered, true)) << label;
        EXPECT_EQ(AI::needGang(h, p->pengArray.plain(), {}, {}, p->drawnSparrow, t),
                  regref::changshaNeedGang(s, offered))
            << label;
        // The same question with no discard on offer, leaving the hand, the pungs and the drawn
        // tile to decide. Null for the game is 0 for the reference.
        EXPECT_EQ(AI::needGang(h, p->pengArray.plain(), {}, {}, p->drawnSparrow, nullptr),
                  regref::changshaNeedGang(s, 0))
            << label;
    }

    // Compares the win, ready and bonus tests of three kinds of player. Each is seated with tiles
    // of its own, while the offered tile is shared.
    void expectSamePlayerTests(const regref::Seat& s, int offered, const std::string& label) {
        Player* p = seat(Player::create(), s);
        Sparrow* t = discard(handparse::formatTile(offered));
        EXPECT_EQ(p->canHu(t), regref::changshaCanHu(s, offered)) << label;
        EXPECT_EQ(p->isTing(p->hand.plain()), regref::changshaIsTing(s, s.hand)) << label;
        EXPECT_EQ(p->isSmallHu(), regref::changshaSmallHu(s)) << label;
        // The Hebei and Zhuanzhuan players are compared on the standing hand alone, so the copy
        // drops the drawn tile for the game and the reference alike.
        regref::Seat standing = s;
        standing.drawn = 0;
        HBPlayer* hebei = seat(HBPlayer::create(nullptr), standing);
        EXPECT_EQ(hebei->canHu(t), regref::hebeiCanHu(standing, offered)) << label;
        EXPECT_EQ(hebei->canTing(), regref::hebeiCanTing(standing)) << label;
        EXPECT_EQ(hebei->isZhuaWu(t), regref::hebeiZhuaWu(standing, offered)) << label;
        ZZPlayer* zz = seat(ZZPlayer::create(nullptr), standing);
        EXPECT_EQ(zz->canHu(t), regref::zhuanzhuanCanHu(standing, offered)) << label;
    }
};

TEST_F(Equivalence, ShapeScoresAndSetCountsOnRandomLists) {
    std::mt19937 rng(20240613);
    for (int i = 0; i < 1500; ++i) {
        const std::vector<int> list = randomList(rng, 13);
        const std::vector<Sparrow*> t = tilesOf(list);
        const std::string label = handparse::formatTiles(list);
        EXPECT_EQ(AI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Changsha, list)) << label;
        EXPECT_EQ(SCAI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Sichuan, list)) << label;
        EXPECT_EQ(HBAI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Hebei, list)) << label;
        EXPECT_EQ(AI::caculateSentenceCount(t), regref::setCount(list)) << label;
        EXPECT_EQ(HBAI::caculateKeZiCount(t), regref::keZiCount(list)) << label;
        // The void suit belongs to the brain object and enters the set count; the shape score
        // above is called on the class and knows no void suit.
        SCAI* sichuan = SCAI::create();
        sichuan->voidSuit = i % 3;
        EXPECT_EQ(sichuan->caculateSentenceCount(t), regref::setCount(list, i % 3)) << label;
    }
}

TEST_F(Equivalence, ChowsFromTheOneInAnyOrder) {
    std::mt19937 rng(3);
    SCAI* sichuan = SCAI::create();
    for (int i = 0; i < 2000; ++i) {
        // Ones, twos and threes of two suits in any order, with a few other tiles.
        std::vector<int> list;
        const size_t size = rng() % 15;
        while (list.size() < size) {
            // One tile in eight is any rank of suit 0. The others have rank 1 to 3 in suit 0 or 1:
            // rank 3 of suit 1 is 1 + 2 + 16 = 19.
            const int code = rng() % 8 == 0 ? 1 + static_cast<int>(rng() % 9)
                                            : 1 + static_cast<int>(rng() % 3) + 16 * static_cast<int>(rng() % 2);
            // A fifth copy is dropped and drawn again. The twelve possible codes allow 48 tiles,
            // so a list of at most 14 can be filled.
            if (std::count(list.begin(), list.end(), code) < 4) list.push_back(code);
        }
        const std::vector<Sparrow*> t = tilesOf(list);
        std::string label;
        // Spelled tile by tile, so that the label shows the order the tiles came in, which is what
        // this test varies.
        for (int c : list) label += handparse::formatTile(c) + " ";
        EXPECT_EQ(HBAI::caculateYaoChiCount(t), regref::yaoChiCount(list)) << label;
        // Suit 2 does not occur in these lists, so every third round has a void suit that removes
        // nothing.
        sichuan->voidSuit = i % 3;
        EXPECT_EQ(sichuan->caculateYaoChiCount(t), regref::yaoChiCount(list, i % 3)) << label;
    }
}

TEST_F(Equivalence, ShapeScoresOnWorstHands) {
    // Dense one-suit hands, every rule set (the slowest ones are left to the benchmark).
    for (size_t k : {2u, 5u}) {
        const std::vector<int>& hand = regdeals::worstHands()[k];
        const std::vector<Sparrow*> t = tilesOf(hand);
        const std::string label = handparse::formatTiles(hand);
        EXPECT_EQ(AI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Changsha, hand)) << label;
        EXPECT_EQ(SCAI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Sichuan, hand)) << label;
        EXPECT_EQ(HBAI::getSparrowsMaxScore(t), regref::shapeScore(regref::Rules::Hebei, hand)) << label;
        EXPECT_EQ(AI::caculateSentenceCount(t), regref::setCount(hand)) << label;
    }
}

TEST_F(Equivalence, DiscardsOnRandomDeals) {
    std::mt19937 rng(77);
    for (int i = 0; i < 150; ++i) {
        // Zero to four melds leave 13 down to 1 standing tiles, and every seventh deal has no
        // drawn tile. As 5, 7 and 3 share no factor, the first 105 deals already meet every mix of
        // melds, drawn tile and suits.
        const regref::Seat s = regdeals::randomSeat(rng, i % 5, i % 7 != 0, 1 + i % 3);
        expectSameDiscards(s, "deal " + std::to_string(i) + " " + handparse::formatTiles(s.hand));
    }
}

TEST_F(Equivalence, DiscardsOnDenseTwoSuitHands) {
    // No suit above seven: the Changsha choice rates by shape, the slowest case of its search.
    for (const char* text : {"2233445p 223345s", "1122334p 556677s", "3344556p 334455s"}) {
        const std::vector<int> fourteen = handparse::parseTiles(text);
        expectSameDiscards(regdeals::worstSeat(fourteen), text);
    }
}

TEST_F(Equivalence, ClaimsOnRandomDeals) {
    std::mt19937 rng(91);
    for (int i = 0; i < 300; ++i) {
        // At most three melds, so at least four tiles stand. A drawn tile comes only with none or
        // two melds, since i is even just then.
        regref::Seat s = regdeals::randomSeat(rng, i % 4, i % 2 == 0, 1 + i % 3);
        // A tile the hand holds, or one beside it.
        int offered = s.hand[rng() % s.hand.size()];
        // The step stays inside the suit: ranks up to 7 go up, 8 and 9 go down, so a 9 becomes an
        // 8 and never runs into the next suit. Honours are left as they are.
        if (offered < 48 && rng() % 2) offered += (offered & 15) <= 7 ? 1 : -1;
        expectSameClaims(s, offered, "deal " + std::to_string(i) + " " + handparse::formatTiles(s.hand));
    }
}

TEST_F(Equivalence, PlayerTestsOnRandomDeals) {
    std::mt19937 rng(5);
    for (int i = 0; i < 300; ++i) {
        const regref::Seat s = regdeals::randomSeat(rng, i % 5, i % 3 == 0, 1 + i % 3);
        int offered = s.hand[rng() % s.hand.size()];
        // Suit 2, rank 5, offered often enough for isZhuaWu to get its tile. The draw above is
        // still made, so the later deals do not depend on this line.
        if (i % 4 == 0) offered = 0x25;
        expectSamePlayerTests(s, offered, "deal " + std::to_string(i) + " " + handparse::formatTiles(s.hand));
    }
}

TEST_F(Equivalence, SichuanCompletionOnRandomHands) {
    std::mt19937 rng(13);
    SCAI* brain = SCAI::create();
    for (int i = 0; i < 200; ++i) {
        brain->voidSuit = i % 3;
        const regref::Seat a = regdeals::randomSeat(rng, 0, false, 1 + i % 2);
        // The first ten of thirteen ascending tiles, so the three highest are missing. Dealing
        // with no melds is what guarantees the ten.
        std::vector<int> shortHand(a.hand.begin(), a.hand.begin() + 10);
        const std::vector<Sparrow*> ta = tilesOf(a.hand), tb = tilesOf(shortHand);
        const int t = a.hand[rng() % a.hand.size()];
        const std::string label = handparse::formatTiles(a.hand);
        EXPECT_EQ(brain->isComplete(ta, tile(t)), regref::sichuanComplete(a.hand, t, i % 3)) << label;
        EXPECT_EQ(brain->isSameHu(ta, tb), regref::sichuanSameHu(a.hand, shortHand, i % 3)) << label;
        // Asked again with the hands swapped, in case the answer depends on which one comes first.
        EXPECT_EQ(brain->isSameHu(tb, ta), regref::sichuanSameHu(shortHand, a.hand, i % 3)) << label;
    }
}

}  // namespace
