// The Changsha claim execution of the base table: chow, pung, kong, replacement kong and win.
// Members of GameDesk (table/GameDesk.h); the Guobiao game never calls them.
#include <algorithm>

#include "table/GameDesk.h"
#include "table/Indice.h"
#include "tiles/PENG.h"
#include "tiles/Player.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

// Slot k (0 to 2) of the claimer's next meld: the seat's meld row, the human's laid in small
// tiles as the top seat's is.
eng::Vec2 meldSlot(const Player* p, int k, float s) {
    // The row is a local copy, so the human's smaller steps taken from seat 2 change nothing else.
    SeatLayout row = SeatLayout::of(p->seat);
    if (p->seat == 0) {
        row.meldTileStep = SeatLayout::of(2).meldTileStep;
        row.meldStep = SeatLayout::of(2).meldStep;
    }
    const eng::Vec2 start = p->getActionStartPoint();
    // meldCount() serves as the index of the new meld, so the slot is right only while that meld
    // is not yet counted. The start point is cut to whole pixels.
    return row.meldTile(eng::Director::get().getWinSize(), s, {float(int(start.x)), float(int(start.y))}, p->meldCount(), k);
}

// A kong's fourth tile lies on its second.
float kongRise(int seat, float s) {
    return SeatLayout::of(seat).kongRise * s;
}

// Face up, normal size, at the drawing order.
void lay(Sparrow* tile, int z) {
    tile->state = LIE;
    tile->isBig = false;
    tile->update();
    // A negative z leaves the drawing order as it is; the pung and a new kong's fourth tile use
    // that.
    if (z >= 0) tile->getParent()->reorderChild(tile, z);
}

// The variant of a claim voice: 1 to 3 for the first two voices, else 1 or 2.
int claimVariant(const Player* p) {
    return p->voiceIndex == 0 || p->voiceIndex == 1 ? int(eng::arc4random() % 3) + 1 : int(eng::arc4random() & 1) + 1;
}

}  // namespace

// Takes the discard from the current seat's pile and flies it with two hand tiles to the claimer's
// next meld. All refusals come before the first change, so a rejected chow leaves the table as it
// was. The turn passes to the claimer here, and afterChi carries on from there.
void GameDesk::chiSparrow(Player* claimer, Sparrow* tile, Sparrow* first, Sparrow* second) {
    if (!changshaStep("chiSparrow")) {
        eng::log("牌局已经停止，不能吃牌");
        return;
    }
    if (!tile || !first || !second || !outSparrows[currentSeat].contains(tile)) {
        eng::log("没有找到能吃的牌");
        return;
    }
    discardLock = false;
    const std::string file = changshaVoice(claimer, "%s_chi_%d.ogg", claimVariant(claimer));
    if (!file.empty()) eng::log("======%s", file.c_str());
    // The pile belongs to the discarder, so the tile must leave it before currentSeat becomes the
    // claimer.
    outSparrows[currentSeat].eraseObject(tile);

    // One row for each seat, giving the drawing order of the first hand tile, the second hand tile
    // and the discard. It follows these roles, not the places in the meld.
    static const int kFlightZ[4][3] = {{165, 165, 165}, {33, 32, 100}, {15, 15, 100}, {31, 32, 100}};
    const int* z = kFlightZ[claimer->seat & 3];
    lay(first, z[0]);
    lay(second, z[1]);
    lay(tile, z[2]);
    Sparrow* byCode[3] = {tile, first, second};
    // Sorting gives the places in the meld: a discard of code 0x14 with hand tiles 0x13 and 0x15
    // becomes 0x13, 0x14, 0x15 and lands in the middle slot.
    std::sort(byCode, byCode + 3, [](const Sparrow* a, const Sparrow* b) { return a->code < b->code; });
    const float s = uiScale;
    eng::Vec2 slots[3];
    for (int k = 0; k < 3; ++k) slots[k] = meldSlot(claimer, k, s);
    currentSeat = claimer->seat;
    for (int k = 0; k < 3; ++k) {
        Sparrow* t = byCode[k];
        if (fastMode) {
            t->setPosition(slots[k]);
            continue;
        }
        eng::Action* flight = eng::act::moveTo(0.5f, slots[k]);
        // The discard may sit in any slot, so it is found by pointer; only its flight carries the
        // callback, which therefore runs once.
        if (t == tile)
            flight = eng::act::sequence({flight, eng::act::call([this, tile, first, second] { chiCallback(tile, first, second); })});
        t->runAction(flight);
    }
    if (fastMode) chiCallback(tile, first, second);
    changshaAfter(0.4f, &GameDesk::afterChi);
}

// Looks up the pair itself, unlike chiSparrow, which is handed its two tiles. The discard must
// still lie in the current seat's pile, and nothing changes until the pair is found.
void GameDesk::pengSparrow(Player* claimer, Sparrow* tile) {
    if (!changshaStep("pengSparrow")) return;
    if (!tile || !outSparrows[currentSeat].contains(tile)) {
        eng::log("被碰的牌不在出牌堆中");
        return;
    }
    Sparrow* pair[2] = {nullptr, nullptr};
    int found = 0;
    // Stops collecting at two, so a third tile of the code stays in the hand.
    for (Sparrow* t : claimer->hand)
        if (t->code == tile->code && found < 2) pair[found++] = t;
    if (found < 2) {
        eng::log("不能碰这张牌");
        return;
    }
    discardLock = false;
    indice->setVisible(false);
    const std::string file = changshaVoice(claimer, "%s_peng_%d.ogg", claimVariant(claimer));
    if (!file.empty()) eng::log("======%s", file.c_str());
    outSparrows[currentSeat].eraseObject(tile);

    const float s = uiScale;
    Sparrow* tiles[3] = {pair[0], pair[1], tile};
    eng::Vec2 slots[3];
    for (int k = 0; k < 3; ++k) slots[k] = meldSlot(claimer, k, s);
    currentSeat = claimer->seat;
    for (int k = 0; k < 3; ++k) {
        lay(tiles[k], -1);
        if (fastMode) {
            tiles[k]->setPosition(slots[k]);
            continue;
        }
        eng::Action* flight = eng::act::moveTo(0.35f, slots[k]);
        // Index 2 is the claimed discard; its landing reports the pung once. The 0.35 s flight
        // ends before the 0.4 s step to afterPeng.
        if (k == 2) flight = eng::act::sequence({flight, eng::act::call([this, tile] { pengCallback(tile); })});
        tiles[k]->runAction(flight);
    }
    if (fastMode) pengCallback(tile);
    changshaAfter(0.4f, &GameDesk::afterPeng);
}

// Handles three kinds of kong: one added to a pung, one from the claimer's own four tiles, and one
// claimed from a discard. It first picks the tiles, then moves them, and leaves the replacement
// draw to afterGang.
void GameDesk::gangSparrow(Player* claimer, Sparrow* tile) {
    if (!changshaStep("gangSparrow")) return;
    if (!tile) return;
    // A tile whose direction is another seat counts as a discard and has to be in the current
    // seat's pile.
    const bool discard = tile->direction != claimer->seat;
    if (discard && !outSparrows[currentSeat].contains(tile)) {
        eng::log("被杠的牌不在出牌堆中");
        return;
    }
    const int seat = claimer->seat;
    PENG* pung = nullptr;
    for (PENG* p : claimer->pengArray)
        if (p->first->code == tile->code) pung = p;
    std::vector<Sparrow*> ofCode;
    for (Sparrow* h : claimer->hand)
        if (h->code == tile->code) ofCode.push_back(h);
    Sparrow* drawn = claimer->drawnSparrow;
    std::vector<Sparrow*> four;
    if (pung) {
        // The tile added to a pung comes from the claimer, the drawn one first and otherwise one
        // from the hand. With neither, the null entry makes the check below refuse the kong.
        four.push_back(drawn && drawn->code == tile->code ? drawn : ofCode.empty() ? nullptr : ofCode.front());
    } else if (drawn && drawn->code == tile->code && ofCode.size() >= 3) {
        // The cases depend on the drawn tile: three in hand plus a matching draw, four in hand
        // beside some other draw, or three in hand plus the given tile when nothing was drawn. The
        // tile that will lie on top is put last.
        four = {ofCode[0], ofCode[1], ofCode[2], drawn};
    } else if (drawn && ofCode.size() >= 4) {
        four = {ofCode[0], ofCode[1], ofCode[2], ofCode[3]};
    } else if (!drawn && ofCode.size() >= 3) {
        four = {ofCode[0], ofCode[1], ofCode[2], tile};
    }
    if (four.empty() || !four.back()) {
        eng::log("不能杠这张牌");
        return;
    }
    discardLock = false;
    indice->setVisible(false);
    changshaVoice(claimer, "%s_gang_%d.ogg", claimVariant(claimer));
    if (discard) outSparrows[currentSeat].eraseObject(tile);

    const float s = uiScale;
    Sparrow* fourth = four.back();
    eng::Vec2 fourthTarget;
    if (pung) {
        lay(fourth, seat == 0 ? 165 : 100);
        // The pung already lies in place, so only the fourth tile moves, onto the middle one.
        fourthTarget = pung->second->getPosition() + eng::Vec2(0, kongRise(seat, s));
    } else {
        static const int kFlightZ[4][3] = {{165, 165, 165}, {18, 17, 16}, {15, 15, 15}, {16, 17, 18}};
        for (int k = 0; k < 3; ++k) {
            lay(four[size_t(k)], kFlightZ[seat & 3][k]);
            const eng::Vec2 slot = meldSlot(claimer, k, s);
            if (fastMode) four[size_t(k)]->setPosition(slot);
            else four[size_t(k)]->runAction(eng::act::moveTo(0.35f, slot));
        }
        lay(fourth, -1);
        fourthTarget = meldSlot(claimer, 1, s) + eng::Vec2(0, kongRise(seat, s));
    }
    // Must be read before currentSeat changes. True means the kong was made on the claimer's own
    // turn, and only such a kong can be robbed; one claimed from a discard cannot.
    const bool ownTurn = currentSeat == seat;
    currentSeat = seat;
    if (fastMode) {
        fourth->setPosition(fourthTarget);
        gangCallback(tile);
    } else {
        fourth->runAction(eng::act::sequence({eng::act::moveTo(0.35f, fourthTarget), eng::act::call([this, tile] { gangCallback(tile); })}));
    }
    // From now on the seat is offered no pung or chow, and its automatic discard is the tile just
    // drawn.
    gangDone[seat] = true;
    if (ownTurn) robGangPending = true;
    robGangSparrow = tile;
    changshaAfter(0.76f, &GameDesk::afterGang);
}

// The player object carries out the replacement kong; this method only does the table's side.
// Success is read from gangArray growing, so the count has to be taken before bu() runs.
void GameDesk::buSparrow(Player* claimer, Sparrow* tile) {
    if (!changshaStep("buSparrow")) return;
    if (!tile) return;
    discardLock = false;
    const size_t kongs = claimer->gangArray.size();
    claimer->bu(tile);
    // The player logged why it made no kong; the hand is as it was.
    if (claimer->gangArray.size() == kongs) return;
    // A discard joins the kong: it leaves its pile as a claimed discard does, so it lies in one
    // place only (the kong, where the player has laid it out).
    outSparrows[currentSeat].eraseObject(tile);
    // Set only after the erase above, which needs the discarder's seat. afterGang then draws the
    // replacement tile for the claimer; robGangPending is not set on this path.
    currentSeat = claimer->seat;
    changshaAfter(0.4f, &GameDesk::afterGang);
}

// Serves wins on a drawn tile, a discard and a robbed kong alike, as the caller passes the tile.
// dealerSeat takes the winner's seat, where a drawn hand stores -1.
void GameDesk::huSparrow(Player* winner, Sparrow* tile) {
    if (!changshaStep("huSparrow")) return;
    if (!tile) return;
    discardLock = false;
    winner->hu(tile);
    dealerSeat = winner->seat;
    winTile = tile;
    changshaVoice(winner, "%s_hu_%d.ogg", int(eng::arc4random() & 1) + 1);
    changshaAfter(0.4f, &GameDesk::afterHu);
}
