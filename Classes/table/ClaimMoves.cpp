/*
 * Picks the tiles of a kong and lays claimed tiles into the claimer's next meld. chow, pung and
 * kong first turn the tiles and set their drawing order, then either call landed at once in fast
 * mode or start the flights and tie landed to a single tile, so it runs once per claim. The
 * claimer's hand and melds are not changed here, so meldCount() is still the index of the coming
 * meld when the slots are worked out.
 */
#include "table/ClaimMoves.h"

#include <algorithm>
#include <vector>

#include "table/ZandrelleDesk.h"
#include "tiles/PENG.h"
#include "tiles/Player.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

// A pung of the code comes first and needs one more tile, the drawn one before one from the hand.
// Otherwise three in the hand are needed before a fourth is looked for. If fourth stays null there
// is no kong, and kong() must not be called.
ClaimMoves::KongTiles ClaimMoves::kongTiles(Sparrow* t, bool discard) const {
    KongTiles tiles;
    for (PENG* p : claimer_->pengArray)
        if (p->first->code == t->code) tiles.pung = p;
    Sparrow* d = claimer_->drawnSparrow;
    std::vector<Sparrow*> ofCode;
    for (Sparrow* h : claimer_->hand)
        if (h->code == t->code) ofCode.push_back(h);
    if (tiles.pung) {
        tiles.fourth = d && d->code == t->code ? d : (ofCode.empty() ? nullptr : ofCode.front());
    } else if (ofCode.size() >= 3) {
        for (int k = 0; k < 3; ++k) tiles.lower[k] = ofCode[size_t(k)];
        if (discard) {
            tiles.fourth = t;
        } else if (d && d->code == t->code) {
            tiles.fourth = d;
            tiles.concealedByDrawn = true;
        } else if (ofCode.size() >= 4) {
            tiles.fourth = ofCode[3];
        }
    }
    return tiles;
}

// The start point is cut to whole pixels, so 310.7 counts as 310, before the layout adds the
// offsets of the meld and slot k.
eng::Vec2 ClaimMoves::meldSlot(int k) const {
    const eng::Vec2 start = claimer_->getActionStartPoint();
    const eng::Vec2 whole{float(int(start.x)), float(int(start.y))};
    return SeatLayout::of(claimer_->seat)
        .meldTile(eng::Director::get().getWinSize(), desk_.uiScale, whole, claimer_->meldCount(), k);
}

void ClaimMoves::lieDown(Sparrow* tile, int z) {
    tile->state = LIE;
    tile->isBig = false;
    tile->isMid = claimer_->seat == 0;
    tile->update();
    desk_.reorderChild(tile, z);
}

// True means landed has already run; the caller has to return then, or it would run a second time.
bool ClaimMoves::lieDownThree(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed) {
    const int* z = SeatLayout::of(claimer_->seat).claimZ;
    lieDown(first, z[0]);
    lieDown(second, z[1]);
    lieDown(claimed, z[2]);
    if (!desk_.fastMode) return false;
    landed();
    return true;
}

void ClaimMoves::chow(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed) {
    if (lieDownThree(claimed, first, second, landed)) return;
    // A claimed 0x14 with 0x13 and 0x15 goes to slot 1, between the two from the hand. All three
    // flights last equally long, so landed on the claimed one marks the end of the chow.
    Sparrow* byCode[3] = {claimed, first, second};
    std::sort(byCode, byCode + 3, [](const Sparrow* a, const Sparrow* b) { return a->code < b->code; });
    for (int k = 0; k < 3; ++k) {
        eng::Action* move = eng::act::moveTo(0.5f, meldSlot(k));
        if (byCode[k] == claimed) move = eng::act::sequence({move, eng::act::call(landed)});
        byCode[k]->runAction(move);
    }
}

void ClaimMoves::pung(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed) {
    if (lieDownThree(claimed, first, second, landed)) return;
    first->runAction(eng::act::moveTo(0.5f, meldSlot(0)));
    second->runAction(eng::act::moveTo(0.5f, meldSlot(1)));
    claimed->runAction(eng::act::sequence({eng::act::moveTo(0.5f, meldSlot(2)), eng::act::call(landed)}));
}

void ClaimMoves::kong(const KongTiles& tiles, const std::function<void()>& landed) {
    const SeatLayout& layout = SeatLayout::of(claimer_->seat);
    Sparrow* fourth = tiles.fourth;
    if (tiles.pung) {
        lieDown(fourth, layout.addedKongZ);
    } else {
        fourth->isGray = false;
        lieDown(fourth, layout.newKongZ[3]);
        for (int k = 0; k < 3; ++k) {
            Sparrow* tile = tiles.lower[k];
            tile->state = tiles.concealedByDrawn ? COVER : LIE;
            tile->isBig = false;
            tile->isMid = claimer_->seat == 0;
            tile->isGray = false;
            tile->update();
            desk_.reorderChild(tile, layout.newKongZ[k]);
        }
    }
    if (desk_.fastMode) {
        landed();
        return;
    }
    const eng::Vec2 rise(0, layout.kongRise * desk_.uiScale);
    eng::Vec2 target;
    if (tiles.pung) {
        // The pung already lies on the table, so its second tile's real position is the base. A
        // new kong's tiles are still on their way, so its fourth aims at the computed slot 1.
        target = tiles.pung->second->getPosition() + rise;
    } else {
        target = meldSlot(1) + rise;
        for (int k = 0; k < 3; ++k) tiles.lower[k]->runAction(eng::act::moveTo(0.5f, meldSlot(k)));
    }
    fourth->runAction(eng::act::sequence({eng::act::moveTo(0.5f, target), eng::act::call(landed)}));
}
