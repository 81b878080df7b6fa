// The Changsha rules of the seated player: the win test and the named wins, the starting-hand
// small wins, the ready tests, the replacement kong, the wrappers that ask the base computer
// player, and the tile handling the Changsha flow uses. Members of Player (tiles/Player.h); the
// Guobiao game never calls them.
#include "tiles/Player.h"

#include <vector>

#include "ai/AI.h"
#include "regional/RegionalHand.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"
#include "tiles/TileCounts.h"

// ---------------------------------------------------------------- Changsha rules

namespace {

// The hand, with the extra tile when one is given, as tile counts.
TileCounts handWith(const Player& p, const Sparrow* extra) {
    TileCounts counts = regional::countsOf(p.hand.plain());
    if (extra) counts.add(extra->code);
    return counts;
}

// Tiles of the suit row in the hand and the melds, with the extra tile; 0 for the honour rows.
int suitCount(const Player& p, int row, Sparrow* extra) {
    const auto& h = p.hand.plain();
    switch (row) {
    case 0: return AI::getTongCount(h, p.pengArray.plain(), p.chiArray.plain(), p.gangArray.plain(), extra);
    case 1: return AI::getTiaoCount(h, p.pengArray.plain(), p.chiArray.plain(), p.gangArray.plain(), extra);
    case 2: return AI::getWanCount(h, p.pengArray.plain(), p.chiArray.plain(), p.gangArray.plain(), extra);
    default: return 0;
    }
}

// Some pair leaves codes held exactly three times that, with the declared pungs and kongs, make four.
bool allPungs(TileCounts tiles, int declared) {
    for (int code = 0; code < TileCounts::kCodes; ++code) {
        if (tiles[code] < 2) continue;
        tiles.remove(code, 2);
        const int pungs = regional::codesHeld(tiles, 3) + declared;
        tiles.add(code, 2);
        if (pungs == 4) return true;
    }
    return false;
}

// The recorded winning tile, else the drawn tile, which then becomes the recorded one.
bool adoptWinningTile(Player& p) {
    if (!p.winningSparrow) p.winningSparrow = p.drawnSparrow;
    if (p.winningSparrow) return true;
    eng::log("没找到胡的牌");
    return false;
}

}  // namespace

bool Player::canHu(Sparrow* tile) {
    Sparrow* tested = drawnSparrow ? drawnSparrow : tile;
    if (!tested) return false;
    const TileCounts all = handWith(*this, tested);
    const int declared = int(pengArray.size() + gangArray.size());
    // Any pair serves a hand of one suit, or of triplets only; otherwise the pair is of 2s, 5s or 8s.
    const int row = tested->code >> 4;
    if (row <= 2 && suitCount(*this, row, tested) == 14 && regional::pairAndSets(all, regional::anyCode)) return true;
    if (meldCount() == 4 && !drawnSparrow && !hand.empty() && hand.front()->code == tile->code) return true;
    if (allPungs(all, declared)) return true;
    if (regional::pairAndSets(all, TileCode::isJiang)) return true;
    const int jiang =
        AI::getJiangCount(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), drawnSparrow);
    if (drawnSparrow ? jiang == 14 : jiang == 13 && tile->isJiang()) return true;
    return regional::pairCount(all) == 7;
}

bool Player::isPengPengHu() {
    Sparrow* extra = drawnSparrow ? drawnSparrow : winningSparrow;
    return allPungs(handWith(*this, extra), int(pengArray.size() + gangArray.size()));
}

bool Player::isSevenCoupleHu() {
    Sparrow* extra = winningSparrow ? winningSparrow : drawnSparrow;
    return regional::pairCount(handWith(*this, extra)) == 7;
}

bool Player::isLongSevenCoupleHu() {
    return winningSparrow && isSevenCoupleHu() && countInHand(winningSparrow->code) == 4;
}

bool Player::isJiangJiangHu() {
    if (!adoptWinningTile(*this)) return false;
    return AI::getJiangCount(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), winningSparrow) ==
           14;
}

bool Player::isQingYiSeHu() {
    if (!adoptWinningTile(*this)) return false;
    const int row = winningSparrow->code >> 4;
    return row <= 2 && suitCount(*this, row, winningSparrow) == 14;
}

bool Player::isAllRequestPeople() {
    return meldCount() == 4 && winningSparrow && !drawnSparrow && hand.size() == 1 &&
           hand.front()->code == winningSparrow->code;
}

// ---------------------------------------------------------------- Changsha small wins

int Player::getFourSparrowCount() { return AI::getFourSparrowCount(hand.plain(), drawnSparrow); }

int Player::getJiangCount() {
    int n = 0;
    forEachHeldTile([&n](Sparrow* tile) { n += tile->isJiang(); });
    return n;
}

bool Player::isQueYiSe() {
    return suitCount(*this, 2, drawnSparrow) == 0 || suitCount(*this, 1, drawnSparrow) == 0 ||
           suitCount(*this, 0, drawnSparrow) == 0;
}

bool Player::isLiuLiuShun() {
    const TileCounts held = handWith(*this, drawnSparrow);
    int triplets = 0;
    for (int code = 0; code < TileCounts::kCodes; ++code) triplets += held[code] >= 3;
    return triplets == 2;
}

bool Player::isSmallHu() {
    TileCounts held = handWith(*this, drawnSparrow);
    if (held.size() != 13) return false;
    for (int code = 0; code < TileCounts::kCodes; ++code) {
        if (!held[code] || !TileCode::isJiang(code)) continue;
        held.remove(code);
        const int sets = regional::setCount(held);
        held.add(code);
        if (sets == 4) return true;
    }
    return false;
}

int Player::getGenCount() {
    const TileCounts held = regional::countsOf(hand.plain());
    int n = regional::codesHeld(held, 4);
    for (const PENG* pung : pengArray) n += held[pung->first->code] > 0;
    return n;
}

// ---------------------------------------------------------------- Changsha ready tests

bool Player::isTing(std::vector<Sparrow*> tiles) {
    // The player's own hand decides the seven-pairs and all-2-5-8 waits.
    if (hand.size() == 13 && AI::getCoupleCount(hand.plain()) > 5) return true;
    if (AI::getJiangCount(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), nullptr) >= 13)
        return true;
    TileCounts counts = regional::countsOf(tiles);
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit)
        for (int number = 1; number <= 9; ++number) {
            const int code = TileCode::make(suit, number);
            counts.add(code);
            const bool wins = regional::pairAndSets(counts, TileCode::isJiang);
            counts.remove(code);
            if (wins) return true;
        }
    return false;
}

bool Player::isTingAfterGang(Sparrow* tile) {
    if (!tile) {
        eng::log("cangGang s为NULL");
        return false;
    }
    std::vector<Sparrow*> rest;
    forEachHeldTile([&](Sparrow* s) {
        if (s->code != tile->code) rest.push_back(s);
    });
    return isTing(rest);
}

// ---------------------------------------------------------------- the replacement kong

// The kong test itself, null tile included.
bool Player::canBuZhang(Sparrow* tile) { return canGang(tile); }

void Player::bu(Sparrow* tile) {
    if (!canBuZhang(tile)) {
        if (tile) eng::log("不能补这张牌");
        return;
    }
    const int code = tile->code;
    const int inHand = countInHand(code);
    const long pungIndex = findPeng(code);
    // What goes into the kong: hand tiles of the code (in hand order), a declared pung, and
    // one more tile (the drawn tile, the discard or a hand tile) for the fourth slot.
    auto firstInHand = [this](int c) {
        const int k = firstIndexOfCode(c);
        return k >= 0 ? hand[size_t(k)] : nullptr;
    };
    int takeFromHand = 0;
    bool usePung = false;
    Sparrow* fourth = nullptr;
    if (drawnSparrow) {
        const bool drawnOfCode = drawnSparrow->code == code;
        if (inHand + drawnOfCode == 4) {
            takeFromHand = inHand;
            if (drawnOfCode) fourth = drawnSparrow;
        } else {
            usePung = true;
            fourth = drawnOfCode ? drawnSparrow : firstInHand(code);
        }
    } else if (tile->direction != seat) {
        takeFromHand = 3;
        fourth = tile;
    } else if (inHand == 4) {
        // An own hand tile without a draw: a four in the hand, or a hand tile onto a pung.
        takeFromHand = 4;
    } else {
        usePung = true;
        fourth = firstInHand(code);
    }
    if ((usePung && (pungIndex < 0 || !fourth)) || takeFromHand > inHand) {
        eng::log("不能补这张牌");
        return;
    }

    actionNames.pushBack(eng::RefString::create(meldName(MeldKind::Kong)));
    GANG* kong = GANG::create();
    Sparrow** slots[4] = {&kong->first, &kong->second, &kong->third, &kong->fourth};
    int next = 0;
    for (int k = 0; k < takeFromHand; ++k) {
        Sparrow* s = hand[size_t(firstIndexOfCode(code))];
        setLook(s, LIE, false);
        *slots[next++] = s;
        hand.eraseObject(s);
    }
    if (usePung) {
        // The pung's tiles keep their look; the first "PENG" name goes, whichever pung it named.
        PENG* pung = pengArray[size_t(pungIndex)];
        for (Sparrow* s : {pung->first, pung->second, pung->third}) *slots[next++] = s;
        pengArray.erase(size_t(pungIndex));
        for (size_t k = 0; k < actionNames.size(); ++k)
            if (isMeldName(actionNames[k], MeldKind::Pung)) {
                actionNames.erase(k);
                break;
            }
    }
    if (fourth) {
        setLook(fourth, LIE, false);
        *slots[next++] = fourth;
        hand.eraseObject(fourth);
    }
    if (drawnSparrow && drawnSparrow != fourth) hand.pushBack(drawnSparrow);  // at the end, not sorted in
    drawnSparrow = nullptr;
    tile->direction = seat;
    gangArray.pushBack(kong);
    for (Sparrow* s : {kong->first, kong->second, kong->third, kong->fourth}) s->update();
    adjustSparrows();
}

// ---------------------------------------------------------------- the Changsha computer player

bool Player::isChi(Sparrow* tile) {
    return ai && ai->needChi(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), tile);
}

bool Player::isPeng(Sparrow* tile) {
    return ai && ai->needPeng(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), tile);
}

bool Player::isGang(Sparrow* tile) {
    return ai && ai->needGang(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), drawnSparrow, tile);
}

bool Player::isHu(Sparrow* tile) {
    return ai && ai->needHu(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), tile);
}

Sparrow* Player::getOutSparrow() {
    if (!ai) return nullptr;
    return ai->getOutSparrow(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), drawnSparrow);
}

// These two need no brain: the counts read no state of it.
std::vector<Sparrow*> Player::getChiSparrow(Sparrow* tile) {
    return AI::getChiSparrows(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), tile);
}

int Player::caculateSentence() { return AI::caculateSentenceCount(hand.plain()); }

// ---------------------------------------------------------------- other tile handling

void Player::order(std::vector<Sparrow*>& tiles) { AI::orderSparrow(tiles); }

void Player::orderOutSparrow() {
    const int n = int(discards.size());
    for (int i = 0; i < n; ++i) reorderChild(discards[size_t(i)], seat == 1 || seat == 2 ? n - i : i);
}

void Player::getSparrows(const std::vector<Sparrow*>& tiles) {
    for (Sparrow* s : tiles) {
        s->state = STAND;
        s->direction = seat;
        if (seat == 0) {
            s->isBig = true;
            s->update();
        }
        s->direction = seat;
        s->update();
        s->addPlayerDelegate(this);
        hand.pushBack(s);
    }
    adjustSparrows();
}

void Player::removeAllChild() {
    for (const CHI* chow : chiArray)
        for (Sparrow* s : {chow->first, chow->second, chow->third}) s->removeFromParent();
    for (const PENG* pung : pengArray)
        for (Sparrow* s : {pung->first, pung->second, pung->third}) s->removeFromParent();
    for (const GANG* kong : gangArray)
        for (Sparrow* s : {kong->first, kong->second, kong->third, kong->fourth}) s->removeFromParent();
    forEachHeldTile([](Sparrow* s) { s->removeFromParent(); });
}

void Player::hideSparrow() {
    forEachHeldTile([](Sparrow* s) {
        s->state = STAND;
        s->update();
    });
}
