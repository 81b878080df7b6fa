/*
 * Holds one seat's tiles and moves them on screen, from the deal through draws, discards and
 * claims to the final showing. A drawn tile waits outside the hand in drawnSparrow until it is
 * discarded, completes a kong, or is merged when another tile goes out. A claim checks itself
 * again, takes tiles out of the hand into a meld list, records the meld's name in actionNames, and
 * then lays out the seat. Slot positions come from SeatLayout and depend on the hand size and the
 * number of melds, so the lists must be up to date before any layout call.
 */
#include "tiles/Player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/SeatHost.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

eng::Size frameSize() {
    return eng::Director::get().getWinSize();
}

}  // namespace

Player* Player::create() {
    return eng::createAndInit<Player>();
}

Player::~Player() {
    reset();
    // reset leaves the discards alone, so they are emptied separately here.
    discards.clear();
    drawnSparrow = nullptr;
}

bool Player::init() {
    if (!eng::Node::init()) return false;
    // The lists are members of this object, so the watcher pointer they keep stays valid as long
    // as they do. Player's own listWillChange does nothing; a derived class that overrides it is
    // reached through the same registration.
    hand.watch(this);
    chiArray.watch(this);
    pengArray.watch(this);
    gangArray.watch(this);
    isMan = true;
    uiScale = designScale();
    isAfterGang = false;
    return true;
}

// ---------------------------------------------------------------- hand, draw, discard

void Player::reset() {
    // Clears what belongs to one hand. The discards, the seat number, the scale and the table and
    // AI pointers keep their values.
    chiArray.clear();
    pengArray.clear();
    gangArray.clear();
    hand.clear();
    actionNames.clear();
    winningSparrow = nullptr;
    drawnSparrow = nullptr;
    hasHu = false;
    isAfterGang = false;
    gangKind = KONG_NONE;
}

// Takes a dealt tile: the first thirteen join the hand at its end, unsorted until orderSparrow,
// and the next one becomes the drawn tile through mo. With fewer than thirteen in hand, as after a
// meld, a tile given here joins the hand; calling mo directly makes a drawn tile at any hand size.
void Player::getSparrow(Sparrow* s) {
    s->state = STAND;
    s->direction = seat;
    if (seat == 0) s->isBig = true;
    s->update();
    s->addPlayerDelegate(this);
    if (hand.size() >= 13) {
        mo(s);
        return;
    }
    hand.pushBack(s);
    adjustSparrows();
}

// Makes s the drawn tile without adding it to the hand, so hand.size() does not count it. Its
// place beside the hand is worked out from the hand size and meld count at this moment.
void Player::mo(Sparrow* s) {
    drawnSparrow = s;
    s->direction = seat;
    s->state = STAND;
    if (seat == 0) s->isBig = true;
    else if (seatHost && seatHost->showsAllHands()) s->state = LIE;
    s->isSelected = false;
    s->update();

    if (seat >= 0 && seat <= 3) {
        const SeatLayout& layout = SeatLayout::of(seat);
        s->setPosition(layout.drawnSlot(frameSize(), uiScale, int(hand.size()), meldCount()));
        reorderChild(s, layout.drawnZ);
    }
    s->addPlayerDelegate(this);
}

// Removes s from the hand or the draw, then closes the gap. With the drawn tile gone, or none held
// after a claim, the whole hand is laid out again; otherwise the drawn tile is merged and just the
// tiles between the gap and its sorted place have to move.
Sparrow* Player::outSparrow(Sparrow* s) {
    const long i = hand.indexOf(s);
    // The null test matters when no tile is drawn: a null s would otherwise equal the null
    // drawnSparrow and pass as a held tile.
    if (i < 0 && (!s || s != drawnSparrow)) {
        eng::log("出的牌既不在手牌中也不是摸到的牌");
        return nullptr;
    }
    if (i >= 0) hand.erase(size_t(i));
    else drawnSparrow = nullptr;
    // Sorting comes after the removal and before i is used again. If anything was swapped, i no
    // longer marks the gap, and the branch for a reordered hand finds the place afresh.
    const bool reordered = sortHand();

    if (!drawnSparrow) {
        if (placesAtOnce()) adjustSparrows();
        else animationHandSparrow();
        return s;
    }

    // A hand tile went out: the drawn tile d travels into its sorted place.
    Sparrow* d = drawnSparrow;
    const int cd = d->code;
    const int cs = s->code;
    const int n = int(hand.size());
    int w = int(i);
    if (reordered) {
        // The hand was out of order (an added kong left a tile at its end): every old slot is
        // stale, so lay the whole hand out around d's place.
        w = 0;
        while (w < n && hand[size_t(w)]->code < cd) ++w;
        layHandAround(w);
        d->stopAllActions();
    } else if (cd < cs) {
        // The gap lies to the right of d's place, so tiles before it that are not lower than d
        // move one slot right. Hand 1 4 6 9, drawn 3, discard 6: i is 2 and the hand is now 1 4 9;
        // the 4 moves to slot 2, w becomes 1, and the result is 1 3 4 9. The 9 is already in its
        // slot.
        for (int k = 0; k < i; ++k) {
            Sparrow* t = hand[size_t(k)];
            t->stopAllActions();
            if (t->code < cd) continue;
            w = std::min(w, k);
            shiftTile(t, insertSlot(k + 1));
            reorderChild(t, handZOrder(k));
        }
        d->stopAllActions();
    } else if (cd > cs) {
        // The mirror case: tiles after the gap that are lower than d move one slot left. Hand 1 4
        // 6 9, drawn 7, discard 4: i is 1 and the hand is now 1 6 9; the 6 takes slot 1, w becomes
        // 2, and the result is 1 6 7 9.
        for (int k = int(i); k < n; ++k) {
            Sparrow* t = hand[size_t(k)];
            t->stopAllActions();
            if (t->code >= cd) continue;
            w = std::max(w, k + 1);
            shiftTile(t, insertSlot(k));
            reorderChild(t, handZOrder(k));
        }
        d->stopAllActions();
    }

    // When both codes are equal, no hand tile moves and w is still i: the drawn tile drops into
    // the slot just vacated.
    insertDrawnSparrow(w, cd > cs, cd == cs);
    return s;
}

void Player::orderSparrow() {
    sortHand();
    adjustSparrows();
}

void Player::shuffleSparrow() {
    playSound("ogg/shuffle.ogg");
    // Seat 0's tiles, the drawn one included, are turned face down before the sort moves them, and
    // stand up again 0.6 seconds later.
    if (seat == 0) {
        forEachHeldTile([](Sparrow* tile) {
            tile->state = COVER;
            tile->update();
        });
    }
    orderSparrow();
    scheduleOnce("sparrowStandUp", [this](float elapsed) { sparrowStandUp(elapsed); }, 0.6f);
}

void Player::sparrowStandUp(float elapsed) {
    forEachHeldTile([](Sparrow* tile) {
        tile->state = STAND;
        tile->update();
    });
}

void Player::showSparrow() {
    forEachHeldTile([](Sparrow* tile) {
        tile->state = LIE;
        tile->setGray(false);
    });
}

void Player::hu(Sparrow* s) {
    winningSparrow = s;
    hasHu = true;
}

// Reports just that a drawn tile is held, not that the hand wins. The answer turns false once the
// drawn tile is discarded, merged or used in a kong.
bool Player::isZiMoHu() const {
    return drawnSparrow != nullptr;
}

void Player::reorderHandSparrow(eng::Node* node, void* data) {
    for (size_t k = 0; k < hand.size(); ++k) reorderChild(hand[k], handZOrder(int(k)));
}

void Player::reorderChild(Sparrow* s, int z) {
    // A tile that has not been added to a node has no order to change and is left as it is.
    if (s->getParent()) s->getParent()->reorderChild(s, z);
}

float Player::getDistance(eng::Vec2 a, eng::Vec2 b) const {
    return a.distance(b);
}

void Player::addActionDelegate(SeatHost* desk) {
    actionDelegate = desk;
}

void Player::removeActionDelegate() {
    actionDelegate = nullptr;
}

void Player::setSeatHost(SeatHost* table) {
    seatHost = table;
}

void Player::setAI(AI* brain) {
    ai = brain;
}

// ---------------------------------------------------------------- the human's touches

bool Player::takesTileTouches() const {
    return seatHost && seatHost->waitsForHumansDiscard();
}

// Raises s and lowers the other held tiles: at a uiScale of 0.5, s stands at height 130 and the
// rest at 110. The selected mark is taken off the others, while that of s is left to the caller.
void Player::sparrowUpdate(Sparrow* s) {
    forEachHeldTile([&](Sparrow* tile) {
        if (tile == s) {
            tile->setPositionY(260 * uiScale);
        } else {
            tile->setPositionY(220 * uiScale);
            tile->isSelected = false;
        }
    });
    playSound("ogg/select.ogg");
}

void Player::sparrowClick(Sparrow* s, bool quiet) {
    if (!seatHost || !seatHost->isHumansTurn()) return;
    // The delegate is called before the loop below, so if it discards s, the loop runs over the
    // hand and drawn tile as they are afterwards.
    if ((hand.contains(s) || s == drawnSparrow) && actionDelegate) actionDelegate->playerOutSparrow(this, s);
    forEachHeldTile([&](Sparrow* tile) {
        if (tile != s && tile->isSelected) {
            tile->setPositionY(220 * uiScale);
            tile->isSelected = false;
        }
    });
    if (!quiet) playSound("ogg/select.ogg");
}

// ---------------------------------------------------------------- claims

bool Player::canChi(Sparrow* s) {
    if (!s) return false;
    CHI probe;
    probe.third = s;
    for (Sparrow* a : hand) {
        probe.first = a;
        for (Sparrow* b : hand) {
            probe.second = b;
            if (probe.isLegal()) return true;
        }
    }
    return false;
}

bool Player::canPeng(Sparrow* s) {
    return s && countInHand(s->code) >= 2;
}

// A tile whose direction is this seat counts as its own; any other is a discard. Own tiles make a
// kong from three in hand plus a matching draw, from four in hand, or by adding to a pung. A
// discard needs three in hand and no drawn tile. The count n leaves the drawn tile out.
bool Player::canGang(Sparrow* s) {
    if (!s) {
        eng::log("cangGang s为NULL");
        return false;
    }
    const int n = countInHand(s->code);
    if (s->direction == seat) {
        if (n == 3) return drawnSparrow && drawnSparrow->code == s->code;
        if (n == 4) return true;
        return findPeng(s->code) >= 0;
    }
    return n == 3 && !drawnSparrow;
}

eng::RefVector<CHI> Player::getCanChiArray(Sparrow* s) {
    eng::RefVector<CHI> options;
    if (!s) return options;
    for (size_t i = 0; i < hand.size(); ++i) {
        // A chow spans three consecutive codes, so partners lie at most two away: for a claimed 5,
        // only 3 to 7 pass.
        if (std::abs(hand[i]->code - s->code) >= 3) continue;
        for (size_t j = i + 1; j < hand.size(); ++j) {
            if (std::abs(hand[j]->code - s->code) >= 3) continue;
            CHI* chow = CHI::create();
            chow->first = s;
            chow->second = hand[i];
            chow->third = hand[j];
            if (!chow->isLegal()) continue;
            // Two copies of a partner tile would give the same chow twice, so an option equal to
            // one already listed is dropped.
            bool known = false;
            for (CHI* option : options) known = known || option->isEqualToCHI(chow);
            if (!known) options.pushBack(chow);
        }
    }
    return options;
}

void Player::chi(Sparrow* claimed, Sparrow* b, Sparrow* c) {
    CHI* chow = CHI::create();
    chow->first = claimed;
    chow->second = b;
    chow->third = c;
    // The two partners must be two different tiles of this hand that make the chow.
    if (!canChi(claimed) || !hand.contains(b) || !hand.contains(c) || b == c || !chow->isLegal() ||
        hand.contains(claimed) || claimed == drawnSparrow) {
        eng::log("不能吃这张牌");
        return;
    }
    // Nothing of the player has changed up to here, so a refused chow leaves the hand and melds as
    // they were.
    actionNames.pushBack(eng::RefString::create(meldName(MeldKind::Chow)));
    Sparrow* tiles[3] = {claimed, b, c};
    // The meld is stored in ascending order whichever tile was claimed: claiming 5 with 6 and 4
    // gives 4, 5, 6.
    std::sort(tiles, tiles + 3, [](const Sparrow* x, const Sparrow* y) { return x->code < y->code; });
    chow->first = tiles[0];
    chow->second = tiles[1];
    chow->third = tiles[2];
    hand.eraseObject(b);
    hand.eraseObject(c);
    setLook(claimed, LIE, false);
    claimed->direction = seat;
    setLook(b, LIE, false);
    setLook(c, LIE, false);
    chiArray.pushBack(chow);
    for (Sparrow* tile : tiles) tile->update();
    layoutAfterMeld();
}

void Player::peng(Sparrow* s) {
    if (!canPeng(s) || hand.contains(s) || s == drawnSparrow) {
        eng::log("不能碰这张牌");
        return;
    }
    actionNames.pushBack(eng::RefString::create(meldName(MeldKind::Pung)));
    PENG* pung = PENG::create();
    pung->first = s;
    setLook(s, LIE, false);
    s->direction = seat;
    // canPeng has found at least two matching tiles, so neither search can return -1. With three
    // in hand, the first two go and the third stays.
    const int i = firstIndexOfCode(s->code);
    const int j = firstIndexOfCode(s->code, i + 1);
    pung->second = hand[size_t(i)];
    pung->third = hand[size_t(j)];
    // The later index goes first; erasing i first would shift the tile at j down by one.
    hand.erase(size_t(j));
    hand.erase(size_t(i));
    setLook(pung->second, LIE, false);
    setLook(pung->third, LIE, false);
    pengArray.pushBack(pung);
    pung->first->update();
    pung->second->update();
    pung->third->update();
    layoutAfterMeld();
}

void Player::gang(Sparrow* s) {
    if (!canGang(s)) {
        if (s) eng::log("不能杠这张牌");
        return;
    }
    // Own tiles must be held here, a discard must not; without a drawn tile only a pung or a
    // discard can make the kong.
    const bool held = hand.contains(s) || s == drawnSparrow;
    const bool own = s->direction == seat;
    const long pungIndex = findPeng(s->code);
    if (own != held || (held && !drawnSparrow && pungIndex < 0)) {
        eng::log("不能杠这张牌");
        return;
    }
    if (pungIndex >= 0 && !drawnSparrow) {
        eng::log("ERROR玩家没摸牌却可以补杠了!");
        return;
    }

    GANG* kong = GANG::create();
    bool concealed = false;
    bool mergeDrawn = false;
    if (pungIndex >= 0) {
        PENG* pung = pengArray[size_t(pungIndex)];
        // The three tiles are copied out before the erase below, since the pung may not outlive
        // its removal from the list.
        kong->first = pung->first;
        kong->second = pung->second;
        kong->third = pung->third;
        pengArray.erase(size_t(pungIndex));
        // The pung at index p of pengArray goes with the p-th "PENG" name, counted from zero. With
        // names CHI, PENG, CHI, PENG and index 1, the last entry is renamed. This keeps as many
        // names of each kind as there are melds, which adjustActions needs to pair them.
        long pengSeen = -1;
        for (size_t k = 0; k < actionNames.size(); ++k) {
            if (isMeldName(actionNames[k], MeldKind::Pung) && ++pengSeen == pungIndex) {
                actionNames.replace(k, eng::RefString::create(meldName(MeldKind::Kong)));
                break;
            }
        }
        if (drawnSparrow->code == s->code) {
            kong->fourth = drawnSparrow;
        } else {
            // The drawn tile is not the fourth tile, so s is in the hand and the search succeeds.
            // The drawn tile then takes its place at the end of the hand, unsorted; outSparrow
            // sorts it in at the next discard.
            const int k = firstIndexOfCode(s->code);
            kong->fourth = hand[size_t(k)];
            hand.erase(size_t(k));
            hand.pushBack(drawnSparrow);
        }
        drawnSparrow = nullptr;
        gangKind = KONG_ADDED;
    } else {
        actionNames.pushBack(eng::RefString::create(meldName(MeldKind::Kong)));
        Sparrow** slots[4] = {&kong->first, &kong->second, &kong->third, &kong->fourth};
        const bool drawnOfCode = drawnSparrow && drawnSparrow->code == s->code;
        // Four tiles come from the hand only when the drawn tile has another code. Otherwise three
        // do, and the drawn tile or the discard is the fourth. Each pass erases what it found, so
        // the next search reaches another copy.
        const int fromHand = drawnSparrow && !drawnOfCode ? 4 : 3;
        for (int k = 0; k < fromHand; ++k) {
            const int index = firstIndexOfCode(s->code);
            *slots[k] = hand[size_t(index)];
            hand.erase(size_t(index));
        }
        if (drawnSparrow) {
            concealed = true;
            gangKind = KONG_CONCEALED;
            if (drawnOfCode) {
                kong->fourth = drawnSparrow;
                drawnSparrow = nullptr;
            } else {
                mergeDrawn = true;
            }
        } else {
            gangKind = KONG_ON_DISCARD;
            kong->fourth = s;
        }
    }
    s->direction = seat;
    gangArray.pushBack(kong);
    // The kong is already listed when its first tile is turned. MeldList notices the state written
    // here and reads the face-down flag again when next asked.
    for (Sparrow* tile : {kong->first, kong->second, kong->third}) setLook(tile, concealed ? COVER : LIE, false);
    setLook(kong->fourth, LIE, false);
    for (Sparrow* tile : {kong->first, kong->second, kong->third, kong->fourth}) tile->update();

    if (!mergeDrawn) {
        layoutAfterMeld();
        return;
    }
    if (placesAtOnce()) adjustSparrows();
    else animationHandSparrow();
    mergeDrawnAfterGang();
    adjustActions();
}

// The drawn tile left over by a concealed kong of four hand tiles joins the hand.
void Player::mergeDrawnAfterGang() {
    Sparrow* d = drawnSparrow;
    const int n = int(hand.size());
    // Finds the place after any tiles of the same code, relying on a sorted hand: with 2 5 5 8 and
    // a drawn 5, k is 3. When the drawn tile is highest, k equals n.
    int k = 0;
    while (k < n && hand[size_t(k)]->code <= d->code) ++k;
    // The hand was laid out one tile shorter: the tiles before k move half a slot on the
    // centred seats too, not only those after it.
    layHandAround(k);
    if (k < n) d->stopAllActions();
    insertDrawnSparrow(k, false, k == n);
}

// ---------------------------------------------------------------- layout

eng::Vec2 Player::getActionStartPoint() const {
    if (seat < 0 || seat > 3) return {};
    return SeatLayout::of(seat).meldStart.at(frameSize(), uiScale);
}

// Places the hand at once, and the melds with it through adjustActions. animationHandSparrow moves
// the hand alone, so its callers see to the melds themselves.
void Player::adjustSparrows() {
    const int n = int(hand.size());
    for (int k = 0; k < n; ++k) {
        Sparrow* tile = hand[size_t(k)];
        tile->setPosition(handLinePoint(slotCoord(k, n)));
        tile->isSelected = false;
        reorderChild(tile, handZOrder(k));
    }
    adjustActions();
}

void Player::animationHandSparrow() {
    const int n = int(hand.size());
    for (int k = 0; k < n; ++k) {
        Sparrow* tile = hand[size_t(k)];
        tile->stopAllActions();
        tile->isSelected = false;
        reorderChild(tile, SeatLayout::of(seat).handMovingZ + SeatLayout::of(seat).handZStep * k);
        tile->runAction(eng::act::moveTo(0.15f, handLinePoint(slotCoord(k, n))));
    }
}

// The coordinate of slot k in a hand one tile longer than the present one. It is meant for use
// while the drawn tile is still outside the list; after the insertion it would count one tile too
// many.
float Player::getHandPos(int k) const {
    if (seat < 0 || seat > 3) return 0;
    return slotCoord(k, int(hand.size()) + 1);
}

void Player::adjustActions() {
    if (seat < 0 || seat > 3) return;
    const SeatLayout& layout = SeatLayout::of(seat);
    const eng::Vec2 start = getActionStartPoint();
    // Each kind has its own cursor, so the n-th name of a kind takes the n-th meld of that list. A
    // name with no meld left is skipped without advancing j, which leaves no empty place in the
    // row.
    size_t nextChi = 0, nextPeng = 0, nextGang = 0;
    int j = 0;
    for (const eng::RefString* name : actionNames) {
        Sparrow* tiles[4] = {nullptr, nullptr, nullptr, nullptr};
        const bool kong = isMeldName(name, MeldKind::Kong);
        if (isMeldName(name, MeldKind::Chow) && nextChi < chiArray.size()) {
            const CHI* chow = chiArray[nextChi++];
            tiles[0] = chow->first, tiles[1] = chow->second, tiles[2] = chow->third;
        } else if (isMeldName(name, MeldKind::Pung) && nextPeng < pengArray.size()) {
            const PENG* pung = pengArray[nextPeng++];
            tiles[0] = pung->first, tiles[1] = pung->second, tiles[2] = pung->third;
        } else if (kong && nextGang < gangArray.size()) {
            const GANG* record = gangArray[nextGang++];
            tiles[0] = record->first, tiles[1] = record->second, tiles[2] = record->third;
            tiles[3] = record->fourth;
        } else {
            continue;
        }
        for (int t = 0; t < 4; ++t) {
            if (!tiles[t]) continue;
            tiles[t]->stopAllActions();
            // A kong's fourth tile shares the place of the middle one and is then lifted by
            // kongRise, so it lies on top.
            eng::Vec2 p = layout.meldTile(frameSize(), uiScale, start, j, t < 3 ? t : 1);
            if (t == 3) p.y += layout.kongRise * uiScale;
            tiles[t]->setPosition(p);
            reorderChild(tiles[t], meldZOrder(t, kong));
        }
        ++j;
    }
}

// ---------------------------------------------------------------- helpers

bool Player::placesAtOnce() const {
    return seatHost && seatHost->placesTilesAtOnce();
}

void Player::playSound(const char* file) {
    if (seatHost) seatHost->playSeatSound(file);
}

void Player::setLook(Sparrow* tile, int state, bool big) {
    tile->state = state;
    tile->isBig = big;
}

void Player::forEachHeldTile(const std::function<void(Sparrow*)>& f) {
    for (Sparrow* tile : hand) f(tile);
    if (drawnSparrow) f(drawnSparrow);
}

int Player::meldCount() const {
    return int(chiArray.size() + pengArray.size() + gangArray.size());
}

int Player::handZOrder(int k) const {
    const SeatLayout& layout = SeatLayout::of(seat);
    return layout.handZ + layout.handZStep * k;
}

int Player::meldZOrder(int t, bool kong) const {
    const SeatLayout& layout = SeatLayout::of(seat);
    return kong ? layout.kongZ[t] : layout.meldZ[t];
}

// The meld count shifts the hand line, so a new meld must be listed, and its tiles out of the
// hand, before this is asked.
float Player::slotCoord(int k, int count) const {
    return SeatLayout::of(seat).slotCoord(frameSize(), uiScale, count, meldCount(), k);
}

eng::Vec2 Player::handLinePoint(float coord) const {
    return SeatLayout::of(seat).onHandLine(frameSize(), uiScale, coord);
}

eng::Vec2 Player::insertSlot(int w) const {
    return handLinePoint(getHandPos(w));
}

// Moves every hand tile to its slot in the hand one tile longer, leaving slot gap free.
void Player::layHandAround(int gap) {
    for (int k = 0; k < int(hand.size()); ++k) {
        Sparrow* tile = hand[size_t(k)];
        tile->stopAllActions();
        shiftTile(tile, insertSlot(k < gap ? k : k + 1));
        reorderChild(tile, handZOrder(k));
    }
}

// A hand tile making room for the drawn tile: 0.2 s, or at once in fast mode.
void Player::shiftTile(Sparrow* s, eng::Vec2 p) {
    if (placesAtOnce()) s->setPosition(p);
    else s->runAction(eng::act::moveTo(0.2f, p));
}

// The drawn tile rises, travels above the hand to the slot of index w of the longer hand, and
// drops in; it joins the hand at once. It rises higher over a hand tile of a lower code;
// ownSlotZ gives the right seat's tile the z-order of its slot at once.
void Player::insertDrawnSparrow(int w, bool higher, bool ownSlotZ) {
    Sparrow* d = drawnSparrow;
    const float u = uiScale;
    // Both the target and the travel coordinate are taken before d enters the hand, because
    // insertSlot already counts the extra tile.
    const eng::Vec2 target = insertSlot(w);
    const SeatLayout& layout = SeatLayout::of(seat);
    const float lift = higher ? layout.insertHigherLift : float(int(layout.insertLift + 40 * u));
    reorderChild(d, seat == 1 && ownSlotZ ? handZOrder(w) : layout.insertZ);
    if (placesAtOnce()) {
        d->setPosition(target);
    } else {
        const float along = getHandPos(w);
        const eng::Vec2 p0 = d->getPosition();
        const float y = float(int(p0.y));
        // On a horizontal hand line the tile travels sideways at its raised height; on a vertical
        // one it keeps its x and moves along y.
        const eng::Vec2 p1 = layout.along.x != 0 ? eng::Vec2(along, y + lift * u) : eng::Vec2(p0.x, along + lift * u);
        // Travel time follows distance. At a scale of 1, covering 850 units takes seat 0 0.2
        // seconds at 4250 a second, and the other seats 0.34 at 2500.
        const float speed = 2500 * u * (seat == 0 ? 1.7f : 1.0f);
        std::vector<eng::Action*> steps{eng::act::moveBy(0.2f, eng::Vec2(0, lift * u)),
                                        eng::act::moveTo(p1.distance(p0) / speed, p1)};
        // On a vertical line the hand's drawing order is set again before the drop. By then d is
        // in the hand list, so it gets the order of its slot too.
        if (layout.along.y != 0) steps.push_back(eng::act::call([this] { reorderHandSparrow(nullptr, nullptr); }));
        steps.push_back(eng::act::moveTo(0.2f, target));
        d->runAction(eng::act::sequence(steps));
    }
    hand.insert(size_t(w), d);
    drawnSparrow = nullptr;
}

void Player::layoutAfterMeld() {
    // adjustSparrows places the melds as well; the animated path moves only the hand and needs the
    // second call.
    if (placesAtOnce()) {
        adjustSparrows();
    } else {
        animationHandSparrow();
        adjustActions();
    }
}

// Sorts by code in place and tells whether anything moved. Only a strictly lower code causes a
// swap, so a sorted hand with duplicates, such as 2 5 5, returns false; 2 7 4 returns true.
// outSparrow relies on this to know whether its old index still holds.
bool Player::sortHand() {
    bool swapped = false;
    for (size_t p = 0; p + 1 < hand.size(); ++p) {
        for (size_t q = p + 1; q < hand.size(); ++q) {
            if (hand[q]->code < hand[p]->code) {
                hand.swap(p, q);
                swapped = true;
            }
        }
    }
    return swapped;
}

int Player::countInHand(int code) const {
    int n = 0;
    for (const Sparrow* tile : hand) n += tile->code == code;
    return n;
}

// Returns -1 when no tile from index from onward has the code. peng and gang use the result as an
// index unchecked, so their legality tests must come first.
int Player::firstIndexOfCode(int code, int from) const {
    for (size_t k = size_t(from); k < hand.size(); ++k)
        if (hand[k]->code == code) return int(k);
    return -1;
}

// Gives the index in pengArray, not the place in the meld row, or -1 if there is no pung of this
// code. The first tile's code stands for the whole pung.
long Player::findPeng(int code) const {
    for (size_t k = 0; k < pengArray.size(); ++k)
        if (pengArray[k]->first->code == code) return long(k);
    return -1;
}
