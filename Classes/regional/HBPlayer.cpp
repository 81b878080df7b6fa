/*
 * Decides whether a Hebei hand wins or is ready, passes choices on to the HBAI brain, and
 * recognises the bonus hands. The win and ready tests go through winsWith on tile counts. The
 * bonus tests mostly build a fresh list with the tile under test added, either from the concealed
 * tiles alone (handWith) or with the melds too (allTiles), so they leave the player's own arrays
 * unchanged. The tested tile must not be in the hand already, or it is counted twice.
 */
#include "regional/HBPlayer.h"

#include <algorithm>

#include "ai/AI.h"
#include "regional/HBAI.h"
#include "regional/RegionalHand.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

namespace {

// Each terminal and wind once, and the dragons held 1, 1 and 2 in some order: fourteen tiles.
bool thirteenOrphans(const TileCounts& w) {
    // With the size fixed at fourteen, the ten single codes and the four dragons below leave no
    // room for any other tile.
    if (w.size() != 14) return false;
    for (int code : {1, 9, 17, 25, 33, 41, 52, 53, 54, 55})
        if (w[code] != 1) return false;
    int dragons[3] = {w[TileCode::kWhite], w[TileCode::kWhite + 1], w[TileCode::kGreen]};
    // Sorting lets any one dragon be the doubled one: counts of 2, 1 and 1 become 1, 1 and 2.
    std::sort(dragons, dragons + 3);
    return dragons[0] == 1 && dragons[1] == 1 && dragons[2] == 2;
}

std::vector<Sparrow*> without(const std::vector<Sparrow*>& tiles, size_t i, size_t j) {
    std::vector<Sparrow*> rest;
    for (size_t k = 0; k < tiles.size(); ++k)
        if (k != i && k != j) rest.push_back(tiles[k]);
    return rest;
}

// What a straight leaves: a pair and nothing, or a pair and one set.
bool pairAndOneSet(const std::vector<Sparrow*>& tiles) {
    for (size_t j = 0; j < tiles.size(); ++j)
        for (size_t k = j + 1; k < tiles.size(); ++k) {
            if (tiles[j]->code != tiles[k]->code) continue;
            const std::vector<Sparrow*> rest = without(tiles, j, k);
            if (rest.empty()) return true;
            // legalChow reads its tiles in slot order, so the list has to arrive ordered; without
            // keeps that order. A rest that is neither empty nor three tiles never passes.
            if (rest.size() == 3 && ((rest[0]->code == rest[1]->code && rest[1]->code == rest[2]->code) ||
                                     regional::legalChow(rest[0], rest[1], rest[2])))
                return true;
        }
    return false;
}

// Takes out one copy and keeps the order of the others; a code that is not there changes nothing.
void eraseFirst(std::vector<Sparrow*>& tiles, int code) {
    const auto it = std::find_if(tiles.begin(), tiles.end(), [code](Sparrow* s) { return s->code == code; });
    if (it != tiles.end()) tiles.erase(it);
}

}  // namespace

HBPlayer* HBPlayer::create(HBAI* brain) {
    HBPlayer* player = eng::createAndInit<HBPlayer>();
    if (player) player->setAI(brain);
    return player;
}

// ---------------------------------------------------------------- claims and the win

bool HBPlayer::canChi(Sparrow*) { return false; }

bool HBPlayer::canPeng(Sparrow* s) { return Player::canPeng(s); }

bool HBPlayer::canGang(Sparrow* s) { return Player::canGang(s); }

bool HBPlayer::winsWith(const TileCounts& w) const {
    // Thirteen orphans hold fourteen tiles of the hand, so no declared meld.
    const int declared = int(pengArray.size() + gangArray.size());
    // A kong counts as three tiles here: with one pung and one kong the hand must hold eight, as 8
    // + 3 * 2 = 14. Seven pairs need all fourteen tiles in the hand, so they too rule out melds.
    return regional::pairAndSetsOrSevenPairs(w, declared) || (declared == 0 && thirteenOrphans(w));
}

bool HBPlayer::canHu(Sparrow* s) {
    TileCounts w = regional::countsOf(hand.plain());
    w.add(s->code);
    return winsWith(w);
}

bool HBPlayer::canTing() {
    std::vector<int> kinds;
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit)
        for (int number = 1; number <= 9; ++number) kinds.push_back(TileCode::make(suit, number));
    for (int code = TileCode::kWhite; code <= TileCode::kNorth; ++code) kinds.push_back(code);
    TileCounts w = regional::countsOf(hand.plain());
    for (int code : kinds) {
        // One count table serves every try. The tile is taken out again before the result is acted
        // on, so each try starts from the standing hand.
        w.add(code);
        const bool wins = winsWith(w);
        w.remove(code);
        if (wins) return true;
    }
    return false;
}

// Counts declared kongs only; four of a kind still in the hand add nothing.
int HBPlayer::getGenCount() { return int(gangArray.size()); }

// ---------------------------------------------------------------- the brain

bool HBPlayer::isPeng(Sparrow* s) {
    return hbAI && hbAI->needPeng(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), s);
}

// Returns null without a brain, so the caller has to allow for that. The drawn tile goes
// separately because HBAI adds it to its own copy of the hand.
Sparrow* HBPlayer::getOutSparrow() {
    return hbAI ? hbAI->getOutSparrow(hand.plain(), pengArray.plain(), gangArray.plain(), drawnSparrow) : nullptr;
}

void HBPlayer::setAI(HBAI* brain) { hbAI = brain; }

// ---------------------------------------------------------------- bonus hands

std::vector<Sparrow*> HBPlayer::handWith(Sparrow* s) const {
    std::vector<Sparrow*> w = hand.plain();
    w.push_back(s);
    return w;
}

std::vector<Sparrow*> HBPlayer::allTiles(Sparrow* s) const {
    std::vector<Sparrow*> a = handWith(s);
    for (const PENG* p : pengArray) a.insert(a.end(), {p->first, p->second, p->third});
    // Only three tiles of a kong are taken, so that a complete hand comes to fourteen: five
    // concealed tiles, two pungs and a kong give 5 + 6 + 3.
    for (const GANG* g : gangArray) a.insert(a.end(), {g->first, g->second, g->third});
    return a;
}

// Kongs are allowed if the first tile of each is in the COVER state; a single pung rules the hand
// out. With no melds at all the test passes.
bool HBPlayer::isMenQing(Sparrow*) {
    return pengArray.empty() &&
           std::all_of(gangArray.begin(), gangArray.end(), [](const GANG* g) { return g->first->state == COVER; });
}

// Concealed triplets and declared melds must make four together, for example two triplets in the
// hand beside one pung and one kong.
bool HBPlayer::isPengPengHu(Sparrow* s) {
    return HBAI::caculateKeZiCount(handWith(s)) + int(pengArray.size() + gangArray.size()) == 4;
}

// Four melds stand for twelve of the fourteen tiles, so the winning hand is just the tested tile
// and its partner.
bool HBPlayer::isDaDiaoChe(Sparrow*) { return pengArray.size() + gangArray.size() == 4; }

bool HBPlayer::isQingYiSe(Sparrow* s) {
    const std::vector<Sparrow*> a = allTiles(s);
    // The fourteen includes the melds, so one pung of another suit is enough to fail.
    return HBAI::getTiaoCount(a) == 14 || HBAI::getTongCount(a) == 14 || HBAI::getWanCount(a) == 14;
}

bool HBPlayer::isHunYiSe(Sparrow* s) {
    const std::vector<Sparrow*> a = allTiles(s);
    if (HBAI::getFengCount(a) == 0) return false;
    const int tiao = HBAI::getTiaoCount(a), tong = HBAI::getTongCount(a), wan = HBAI::getWanCount(a);
    // The first suit found must be the only one. A hand with winds but no suited tile falls
    // through to the last line and fails.
    if (tiao > 0) return tong == 0 && wan == 0;
    if (tong > 0) return wan == 0;
    return wan > 0;
}

bool HBPlayer::isQingFeng(Sparrow* s) { return HBAI::getFengCount(allTiles(s)) == 14; }

bool HBPlayer::isYiTiaoLong(Sparrow* s) {
    std::vector<Sparrow*> w = handWith(s);
    order(w);
    // Nine tiles of a straight and a pair need eleven, so a hand with two or more melds, at most
    // eight tiles here, cannot qualify.
    if (w.size() <= 10) return false;
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit) {
        bool straight = true;
        for (int number = 1; number <= 9; ++number) {
            const int code = TileCode::make(suit, number);
            straight = straight && std::any_of(w.begin(), w.end(), [code](Sparrow* t) { return t->code == code; });
        }
        if (!straight) continue;
        // The nine tiles stay erased if the rest fails. From a fourteen-tile hand only five are
        // left, too few for a straight in another suit.
        for (int number = 1; number <= 9; ++number) eraseFirst(w, TileCode::make(suit, number));
        if (pairAndOneSet(w)) return true;
    }
    return false;
}

bool HBPlayer::isHuaLong(Sparrow* s) {
    std::vector<Sparrow*> w = handWith(s);
    order(w);
    if (w.size() <= 10) return false;
    // Per kind (1-2-3, 4-5-6, 7-8-9) the positions of its chow; a later start that finds one
    // replaces it, but once one is found a start looks only at the tile right after it.
    struct Found {
        bool recorded = false;
        size_t at[3] = {0, 0, 0};
    } kinds[3];
    const size_t n = w.size();
    for (size_t i = 0; i < n; ++i)
        for (int kind = 0; kind < 3; ++kind) {
            const int v = 1 + 3 * kind;
            // Winds are skipped so that their values cannot pass for the start of a chow.
            if (w[i]->getValue() != v || w[i]->getType() == FENG) continue;
            for (size_t l = i + 1; l < n; ++l) {
                if (w[l]->getValue() == v + 1 && w[l]->getType() == w[i]->getType()) {
                    for (size_t m = l + 1; m < n; ++m)
                        if (w[m]->getValue() == v + 2 && w[m]->getType() == w[i]->getType()) {
                            kinds[kind].recorded = true;
                            kinds[kind].at[0] = i, kinds[kind].at[1] = l, kinds[kind].at[2] = m;
                            break;
                        }
                }
                if (kinds[kind].recorded) break;
            }
        }
    if (!kinds[0].recorded || !kinds[1].recorded || !kinds[2].recorded) return false;
    const int t0 = w[kinds[0].at[0]]->getType(), t1 = w[kinds[1].at[0]]->getType(), t2 = w[kinds[2].at[0]]->getType();
    // The three chows must be of three different types; 1-2-3 and 4-5-6 of the same suit fail even
    // if 7-8-9 is of another.
    if (t0 == t1 || t1 == t2 || t0 == t2) return false;
    std::vector<Sparrow*> rest;
    for (size_t k = 0; k < n; ++k) {
        bool used = false;
        // The three chows cover different values, so their positions never overlap and exactly
        // nine tiles are left out of the rest: fourteen tiles leave five, eleven leave two.
        for (const Found& f : kinds) used = used || f.at[0] == k || f.at[1] == k || f.at[2] == k;
        if (!used) rest.push_back(w[k]);
    }
    return pairAndOneSet(rest);
}

bool HBPlayer::isQiDui(Sparrow* s) { return AI::getCoupleCount(handWith(s)) == 7; }

bool HBPlayer::isHunQiDui(Sparrow* s) { return isHunYiSe(s) && isQiDui(s); }

bool HBPlayer::isQingQiDui(Sparrow* s) { return isQingYiSe(s) && isQiDui(s); }

// This test and the two after it compare the number of fours for equality, so at most one of them
// holds for a hand.
bool HBPlayer::isDanHaoQiDui(Sparrow* s) { return isQiDui(s) && AI::getQuadraCount(handWith(s)) == 1; }

bool HBPlayer::isShuangHaoQiDui(Sparrow* s) { return isQiDui(s) && AI::getQuadraCount(handWith(s)) == 2; }

bool HBPlayer::isSanHaoQiDui(Sparrow* s) { return isQiDui(s) && AI::getQuadraCount(handWith(s)) == 3; }

bool HBPlayer::isShiSanYao(Sparrow* s) {
    return pengArray.empty() && gangArray.empty() && thirteenOrphans(regional::countsOf(handWith(s)));
}

bool HBPlayer::isZhuaWu(Sparrow* s) {
    // Won on the 5 of characters between its 4 and 6.
    constexpr int kFour = 0x24, kFive = 0x25, kSix = 0x26;
    if (s->code != kFive) return false;
    std::vector<Sparrow*> w = handWith(s);
    for (int code : {kFour, kSix}) {
        // Both neighbours must be in the concealed hand; a 4 or 6 inside a pung or kong does not
        // help, since handWith leaves melds out.
        if (std::none_of(w.begin(), w.end(), [code](Sparrow* t) { return t->code == code; })) return false;
        eraseFirst(w, code);
    }
    TileCounts counts = regional::countsOf(w);
    int most = 0;
    for (int code = 0; code < TileCounts::kCodes; ++code) {
        if (counts[code] < 2) continue;
        // Each code held at least twice is tried as the pair. Its two tiles are put back after the
        // count, otherwise later tries would work on a shrunken hand.
        counts.remove(code, 2);
        most = std::max(most, regional::setCount(counts));
        counts.add(code, 2);
    }
    // Melds count as sets, so with one pung declared the hand has to supply exactly two.
    return most + int(gangArray.size() + pengArray.size()) == 3;
}
