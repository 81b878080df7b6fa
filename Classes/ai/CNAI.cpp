/*
 * Chooses a seat's discard and answers its chow, pung and kong offers by scoring tile counts
 * against the melds in meldContext. Before anything is scored, a decision refuses codes that name
 * no tile, clears the evaluator's memo and fills meldContext. A claim is taken when the hand after
 * it, plus a fixed bonus for the new meld, beats a bar built from the present hand. The discard is
 * the tile whose loss leaves the best rating. The evaluator, meldContext and the owned meld
 * records are overwritten from call to call, so decisions on one brain must not overlap.
 */
#include "ai/CNAI.h"

#include <algorithm>
#include <cstdlib>

#include "ai/KeepValues.h"
#include "ai/MeldCodes.h"
#include "ai/SetCount.h"
#include "tiles/TileCode.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// Keeps order and duplicates, so index j here names the same tile as index j of the list;
// getOutSparrow relies on that to turn a code back into a tile.
std::vector<int> codesOf(const std::vector<Sparrow*>& tiles) {
    std::vector<int> codes;
    codes.reserve(tiles.size());
    for (const Sparrow* s : tiles) codes.push_back(s->code);
    return codes;
}

TileCounts countsOf(const std::vector<Sparrow*>& tiles) {
    TileCounts counts;
    for (const Sparrow* s : tiles) counts.add(s->code);
    return counts;
}

// The hand without the given tile objects.
TileCounts countsWithout(const std::vector<Sparrow*>& hand, std::initializer_list<const Sparrow*> left) {
    TileCounts counts = countsOf(hand);
    for (const Sparrow* s : left) counts.remove(s->code);
    return counts;
}

// A pung or kong is described by one code, since its tiles are all alike; a chow needs its three.
MeldCodes meldCodes(const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs) {
    MeldCodes m;
    for (const PENG* p : pungs) m.pungs.push_back(p->first->code);
    for (const CHI* c : chows) m.chows.push_back({c->first->code, c->second->code, c->third->code});
    for (const GANG* g : kongs) m.kongs.push_back(g->first->code);
    return m;
}

// Claims weigh a suit by its hand tiles and declared pungs: toward a flush in another suit a
// claim is worth less, in its own suit more.
void applyClaimFlush(float& b, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const Sparrow* tile) {
    // b is the bar a claim must beat, so adding to it makes the claim harder. An honour tile
    // belongs to no suit and leaves the bar alone.
    if (!tile->isXuPai()) return;
    auto suitCount = [&](int kind) {
        int n = AI::kindCount(hand, kind);
        for (const PENG* p : pungs) n += p->first->getType() == kind ? 3 : 0;
        return n;
    };
    for (int kind = TONG; kind <= WAN; ++kind) {
        const int c = suitCount(kind);
        // Nine tiles of another suit raise the bar by 5 * (9 - 7) = 10. The tile's own suit starts
        // one tile earlier: eight of it lower the bar by 5 * (8 - 6) = 10.
        if (kind != tile->getType() && c > 7) b += static_cast<float>(5 * (c - 7));
    }
    const int own = suitCount(tile->getType());
    if (own > 6) b -= static_cast<float>(5 * (own - 6));
}

}  // namespace

void CNAI::MeldContext::reset() {
    chiList.clear();
    pengList.clear();
}

CNAI* CNAI::create() { return eng::createAndInit<CNAI>(); }

bool CNAI::init() {
    if (!AI::init()) return false;
    // These records are made once and held by a retain each, which the destructor releases.
    // Decisions then only overwrite their tile pointers, so the worker thread need not create or
    // count anything.
    for (PENG*& p : kongPungs) {
        p = PENG::create();
        eng::safeRetain(p);
    }
    consideredChow = CHI::create();
    eng::safeRetain(consideredChow);
    consideredPung = PENG::create();
    eng::safeRetain(consideredPung);
    return consideredChow && consideredPung && std::all_of(std::begin(kongPungs), std::end(kongPungs), [](PENG* p) { return p; });
}

CNAI::~CNAI() {
    for (PENG*& p : kongPungs) eng::safeRelease(p);
    eng::safeRelease(consideredChow);
    eng::safeRelease(consideredPung);
}

// ---- counters ----

int CNAI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) { return countDisjointSets(countsOf(tiles)); }

int CNAI::caculateSentenceCount(const TileCounts& tiles) { return countDisjointSets(tiles); }

bool CNAI::holdsOnlyTiles(const char* caller, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                          const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                          std::initializer_list<const Sparrow*> extra) {
    const Sparrow* bad = nullptr;
    auto check = [&bad](const Sparrow* s) {
        // Only the first bad tile is remembered, in the order hand, pungs, chows, kongs, extra, so
        // a refusal logs one line however many codes are wrong.
        if (!bad && s && !TileCode::isTile(s->code)) bad = s;
    };
    for (const Sparrow* s : hand) check(s);
    for (const PENG* p : pungs) check(p->first), check(p->second), check(p->third);
    for (const CHI* c : chows) check(c->first), check(c->second), check(c->third);
    for (const GANG* g : kongs) check(g->first), check(g->second), check(g->third), check(g->fourth);
    for (const Sparrow* s : extra) check(s);
    // refuseCode runs only when a bad tile was found, and its constant false becomes the result.
    return !bad || refuseCode(caller, bad->code);
}

bool CNAI::refuseCode(const char* caller, int code) {
    eng::log("%s 牌码%d无效", caller, code);
    return false;
}

int CNAI::getShiSanYaoCount(const std::vector<Sparrow*>& tiles) {
    int kinds = 0;
    for (int code = 1; code <= TileCode::kNorth; ++code)
        if (TileCode::isOrphan(code))
            kinds += std::any_of(tiles.begin(), tiles.end(), [code](Sparrow* s) { return s->code == code; });
    return kinds;
}

int CNAI::getBuKaoCount(const std::vector<Sparrow*>& tiles) {
    // Presence flags rather than counts, because a second copy of a tile is no help to this shape.
    // The suit table is indexed by kind and by number 1 to 9, so column 0 stays unused.
    bool present[3][10] = {};
    bool honours[8] = {};
    for (const Sparrow* s : tiles) {
        if (!TileCode::isTile(s->code)) continue;  // numbers past 9 have no place in the tables
        if (s->isXuPai()) present[s->getType()][s->getValue()] = true;
        else if (s->code >= TileCode::kWhite && s->code <= TileCode::kNorth) honours[s->code - TileCode::kWhite] = true;
    }
    const int h = static_cast<int>(std::count(std::begin(honours), std::end(honours), true));
    // Each suit takes one of the groups 1-4-7, 2-5-8, 3-6-9; the first two groups must be present.
    static const int kAssignments[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int best = 0;
    // Each row says which suit supplies each group. With 1, 4, 7 in suit 0, 2, 5 in suit 1 and 9
    // in suit 2, the first row gives 3 + 2 + 1 = 6, and four different honours make the result 10.
    // If no row has both of its first two groups, only the honours count.
    for (const auto& suitOfGroup : kAssignments) {
        int groups[3] = {0, 0, 0};
        for (int g = 0; g < 3; ++g)
            for (int n = g + 1; n <= 9; n += 3) groups[g] += present[suitOfGroup[g]][n];
        if (groups[0] > 0 && groups[1] > 0) best = std::max(best, groups[0] + groups[1] + groups[2]);
    }
    return h + best;
}

int CNAI::getZiCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>&,
                     const std::vector<GANG*>& kongs, Sparrow* extra) {
    return tilesPassing(&Sparrow::isZiPai, hand, pungs, kongs, extra);
}

int CNAI::getTiaoCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, TIAO); }
int CNAI::getTongCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, TONG); }
int CNAI::getWanCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, WAN); }
int CNAI::getFengCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, FENG); }
int CNAI::getJianCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, JIAN); }

// ---- hand evaluation ----

MeldTally CNAI::contextTally() const {
    MeldTally tally;
    for (const CHI* c : meldContext.chiList) tally.addChow(c->first->code);
    for (const PENG* p : meldContext.pengList) tally.addPung(p->first->code, true);
    return tally;
}

float CNAI::evaluate(const TileCounts& tiles) {
    // The winds are public fields that change between hands, so they are handed over again before
    // each score.
    evaluator.setWinds(menFeng, quanFeng);
    MeldTally tally = contextTally();
    return evaluator.getSparrowsMaxScore(tiles, tally);
}

float CNAI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) { return evaluate(countsOf(tiles)); }

float CNAI::getPengSparrowScore(Sparrow* tile) { return contextTally().getPengSparrowScore(tile->code); }

float CNAI::getChiSparrowScore(CHI* chow) { return contextTally().getChiSparrowScore(chow->first->code); }

// ---- the discard ----

Sparrow* CNAI::getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                             const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn) {
    if (!holdsOnlyTiles("getOutSparrow", hand, pungs, chows, kongs, {drawn})) return nullptr;
    fillContext(pungs, chows);
    // A hand holds at most four kongs.
    for (size_t i = 0; i < kongs.size() && i < kMaxKongs; ++i) {
        kongPungs[i]->first = kongs[i]->first;
        kongPungs[i]->second = kongs[i]->second;
        kongPungs[i]->third = kongs[i]->third;
        meldContext.pengList.push_back(kongPungs[i]);
    }

    // Sorting a copy leaves the caller's hand as it was, and puts the drawn tile among its equals.
    // codes is taken after the sort so that both lists share their indexes.
    std::vector<Sparrow*> list = hand;
    if (drawn) list.push_back(drawn);
    orderSparrow(list);
    const std::vector<int> codes = codesOf(list);
    const MeldCodes melds = meldCodes(pungs, chows, kongs);

    evaluator.clearMemo();
    evaluator.setWinds(menFeng, quanFeng);
    MeldTally tally = contextTally();
    const TileCounts all(codes);

    // Flush counts include the candidate itself, so they are the same for every candidate.
    const int z = getZiCount(hand, pungs, chows, kongs, drawn);
    // The AI:: prefix is needed because this class hides the base counters with one-list forms.
    // The order dots, bamboo, characters matches the kind used as index further down.
    const int suitCounts[3] = {AI::getTongCount(hand, pungs, chows, kongs, drawn),
                               AI::getTiaoCount(hand, pungs, chows, kongs, drawn),
                               AI::getWanCount(hand, pungs, chows, kongs, drawn)};
    std::vector<int> meldFirsts;
    for (const PENG* p : pungs) meldFirsts.push_back(p->first->code);
    for (const GANG* g : kongs) meldFirsts.push_back(g->first->code);
    for (const CHI* c : chows) meldFirsts.push_back(c->first->code);

    float best = -10007;
    Sparrow* choice = nullptr;
    for (size_t j = 0; j < list.size(); ++j) {
        const int t = codes[j];
        // A later copy of the same code would leave the same tiles behind and get the same rating,
        // so only the first is scored.
        if (std::find(codes.begin(), codes.begin() + static_cast<long>(j), t) != codes.begin() + static_cast<long>(j))
            continue;
        TileCounts rest = all;
        rest.remove(t);
        // The rating starts from the hand without this tile. Each amount then subtracted is what
        // the tile is worth to some special pattern, so a useful tile rates low and is kept.
        float s = evaluator.getSparrowsMaxScore(rest, tally);
        // Thirteen tiles in the hand mean that nothing has been melded, and these five patterns
        // are weighed only then. The drawn tile is not part of this size.
        if (hand.size() == 13) {
            s -= KeepValues::getQiDuiScore(codes, t);
            s -= KeepValues::getShiSanYaoScore(codes, t);
            s -= KeepValues::getQuanBuKaoScore(codes, t);
            s -= KeepValues::getQiXingBuKaoScore(codes, t);
            s -= KeepValues::getZuHeLongScore(codes, t);
        }
        s -= KeepValues::getDaYuWuScore(codes, melds, t);
        s -= KeepValues::getXiaoYuWuScore(codes, melds, t);
        s -= KeepValues::getQuanShuangKeScore(codes, melds, t);
        s -= KeepValues::getHunYaoJiuScore(codes, melds, t);
        s -= KeepValues::getLuYiSeScore(codes, melds, t);
        s -= KeepValues::getZiYiSeScore(codes, melds, t);

        // Flush terms: a melded honour breaks a pure flush but not a half flush.
        const bool suited = TileCode::isSuited(t);
        const int n = suited ? suitCounts[TileCode::kind(t)] : 0;
        const bool otherKind = std::any_of(meldFirsts.begin(), meldFirsts.end(),
                                           [&](int c) { return TileCode::kind(c) != TileCode::kind(t); });
        const bool otherSuit = std::any_of(meldFirsts.begin(), meldFirsts.end(), [&](int c) {
            return TileCode::isSuited(c) && TileCode::kind(c) != TileCode::kind(t);
        });
        // With nine bamboo, two honours and no melds, a bamboo tile loses 5 * (9 - 7) = 10 here
        // and 5 * (11 - 7) = 20 on the next line, 30 in all. An honour has n = 0, so it loses
        // nothing until the honours alone exceed seven.
        if (n > 7 && !otherKind) s -= static_cast<float>(5 * (n - 7));
        if (n + z > 7 && (!suited || !otherSuit)) s -= static_cast<float>(5 * (n + z - 7));

        if (suited) {
            s -= KeepValues::getHuaLongScore(codes, melds, t);
            s -= KeepValues::getSanSeSanTongShunScore(codes, melds, t);
            s -= KeepValues::getSanSeSanBuGaoScore(codes, melds, t);
            s -= KeepValues::getQingLongScore(codes, melds, t);
        }
        // The strict comparison keeps the lowest code among equal ratings, since the list ascends.
        // An empty list never gets here and yields null.
        if (s > best) {
            best = s;
            choice = list[j];
        }
    }
    return choice;
}

// ---- claims ----

void CNAI::fillContext(const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows) {
    // The reset matters because needPeng and getOutSparrow return with their own records still
    // listed. Kongs are not added here, so the claim decisions score without them.
    meldContext.reset();
    meldContext.chiList.assign(chows.begin(), chows.end());
    meldContext.pengList.assign(pungs.begin(), pungs.end());
}

float CNAI::chowBefore(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                       const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile) {
    // The context must hold just the declared melds at this point; a considered chow left in it
    // would be scored into the bar too.
    float b = evaluate(countsOf(hand));
    // A hand without melds may still go for a special shape.
    if (hand.size() == 13) {
        const int p = getCoupleCount(hand), k = getBuKaoCount(hand), u = getShiSanYaoCount(hand);
        // A hand close to a special shape should not be opened lightly: five pairs add 5 * (5 - 3)
        // = 10 to the bar, and ten orphan kinds add 15 * (10 - 8) = 30.
        if (p > 3) b += static_cast<float>(5 * (p - 3));
        if (k > 8) b += static_cast<float>(10 * (k - 8));
        if (u > 8) b += static_cast<float>(15 * (u - 8));
    }
    if (pungs.size() + chows.size() + kongs.size() > 2) b += 10;
    applyClaimFlush(b, hand, pungs, tile);
    return b;
}

std::vector<Sparrow*> CNAI::chooseChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                              const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                                              Sparrow* tile) {
    fillContext(pungs, chows);
    float b = chowBefore(hand, pungs, chows, kongs, tile);
    std::vector<Sparrow*> chosen;
    for (size_t l = 0; l < hand.size(); ++l)
        for (size_t m = l + 1; m < hand.size(); ++m) {
            Sparrow* x = hand[l];
            Sparrow* y = hand[m];
            if (x->getType() != tile->getType() || y->getType() != tile->getType()) continue;
            // A chow spans three numbers, so both hand tiles must lie within 2 of the offered one.
            // This cheap test spares most pairs the legality check and the evaluation.
            if (std::abs(x->code - tile->code) > 2 || std::abs(y->code - tile->code) > 2) continue;
            Sparrow* three[3] = {tile, x, y};
            std::sort(three, three + 3, [](Sparrow* a, Sparrow* c) { return a->code < c->code; });
            consideredChow->first = three[0];
            consideredChow->second = three[1];
            consideredChow->third = three[2];
            if (!consideredChow->isLegal()) continue;
            // The chow is in the context only while this pair is scored. The pop below keeps later
            // pairs from being scored with it as well.
            meldContext.chiList.push_back(consideredChow);
            const float s = evaluate(countsWithout(hand, {x, y})) + 18;
            meldContext.chiList.pop_back();
            // Raising b to the new score makes the best pair win, and the earlier one on a tie.
            // chosen stays empty when no chow beats the bar.
            if (s > b) {
                b = s;
                chosen = {x, y};
            }
        }
    return chosen;
}

std::vector<Sparrow*> CNAI::getChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                           const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                                           Sparrow* tile) {
    if (!tile) {
        eng::log("getChiSparrows 牌为NULL");
        return {};
    }
    if (!holdsOnlyTiles("getChiSparrows", hand, pungs, chows, kongs, {tile})) return {};
    evaluator.clearMemo();
    return chooseChiSparrows(hand, pungs, chows, kongs, tile);
}

bool CNAI::needChi(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                   const std::vector<GANG*>& kongs, Sparrow* tile) {
    if (!tile) {
        eng::log("needChi 牌为NULL");
        return false;
    }
    if (!holdsOnlyTiles("needChi", hand, pungs, chows, kongs, {tile})) return false;
    evaluator.clearMemo();
    const std::vector<Sparrow*> two = chooseChiSparrows(hand, pungs, chows, kongs, tile);
    if (two.empty()) return false;
    // The search raised its own copy of the bar, so the bar is worked out again from the declared
    // melds. consideredChow must be refilled too, as it holds whichever pair was tried last.
    fillContext(pungs, chows);
    const float b = chowBefore(hand, pungs, chows, kongs, tile);
    Sparrow* three[3] = {tile, two[0], two[1]};
    std::sort(three, three + 3, [](Sparrow* a, Sparrow* c) { return a->code < c->code; });
    consideredChow->first = three[0];
    consideredChow->second = three[1];
    consideredChow->third = three[2];
    meldContext.chiList.push_back(consideredChow);
    const TileCounts rest = countsWithout(hand, {two[0], two[1]});
    bool take = false;
    for (const Sparrow* d : hand) {
        // A claim has to be followed by a discard, so the chow is worth taking only if some
        // remaining tile can go and the score still beats the bar. Tiles are compared by pointer,
        // so another copy of a chowed code may still be the discard.
        if (d == two[0] || d == two[1]) continue;
        TileCounts after = rest;
        after.remove(d->code);
        if (evaluate(after) + 18 > b) {
            take = true;
            break;
        }
    }
    meldContext.chiList.pop_back();
    return take;
}

bool CNAI::needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                    const std::vector<GANG*>& kongs, Sparrow* tile) {
    if (!tile) {
        eng::log("needPeng 牌为NULL");
        return false;
    }
    if (!holdsOnlyTiles("needPeng", hand, pungs, chows, kongs, {tile})) return false;
    evaluator.clearMemo();
    fillContext(pungs, chows);
    float b = evaluate(countsOf(hand));
    // Both reductions can apply: three pungs lower the bar by 5 + 10 = 15, while two pungs and a
    // chow lower it by 10 only.
    if (pungs.size() + kongs.size() > 2) b -= 5;
    applyClaimFlush(b, hand, pungs, tile);
    if (pungs.size() + chows.size() + kongs.size() == 3) b -= 10;

    std::vector<Sparrow*> two;
    for (Sparrow* s : hand)
        if (s->code == tile->code && two.size() < 2) two.push_back(s);
    if (two.size() < 2) return false;
    consideredPung->first = tile;
    consideredPung->second = two[0];
    consideredPung->third = two[1];
    meldContext.pengList.push_back(consideredPung);
    const TileCounts rest = countsWithout(hand, {two[0], two[1]});
    for (const Sparrow* d : hand) {
        if (d == two[0] || d == two[1]) continue;
        TileCounts after = rest;
        after.remove(d->code);
        // One good discard is enough, so the search stops at the first. The pung bonus is 21 where
        // a chow gets 18.
        if (evaluate(after) + 21 > b) return true;
    }
    return false;
}

bool CNAI::needGang(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                    const std::vector<GANG*>& kongs, Sparrow* drawn, Sparrow* tile) {
    if (!tile) {
        eng::log("needGang 牌为NULL");
        return false;
    }
    if (!holdsOnlyTiles("needGang", hand, pungs, chows, kongs, {drawn, tile})) return false;
    // One declared kong, or two pungs, settles the answer as yes without any scoring. Past this
    // line there are no kongs and at most one pung.
    if (pungs.size() + kongs.size() > 1 || !kongs.empty()) return true;
    for (const PENG* p : pungs)
        if (p->first->code == tile->code) return true;
    evaluator.clearMemo();
    fillContext(pungs, chows);
    float b = evaluate(countsOf(hand));
    // With no kongs and at most one pung left, this needs at least two chows: one pung and two
    // chows make three melds and lower the bar by 10.
    if (pungs.size() + chows.size() + kongs.size() > 2) b -= 10;
    applyClaimFlush(b, hand, pungs, tile);
    TileCounts rest = countsOf(hand);
    // All copies in the hand leave together, whether the hand holds three or four. No discard is
    // tried, unlike for a chow or pung, because a kong is followed by a replacement draw.
    rest.remove(tile->code, rest.count(tile->code));
    return evaluate(rest) + 21 > b;
}
