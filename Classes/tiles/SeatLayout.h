#pragma once
#include "eng/Engine.h"

// The frame's width over the design width (2208): every design length below is multiplied by it.
float designScale(eng::Size frame);
// The same for the running frame.
float designScale();

// Where one seat's tiles, numbers and markers stand. Seat 0 (the human) lies along the bottom
// edge, 1 along the right, 2 along the top, 3 along the left; a seat's hand and meld row run in
// its `along` direction, and each meld pushes the hand further that way. Lengths are design units
// times the design scale s; places are centres, origin at the frame's bottom-left corner, y up.
struct SeatLayout {
    // A place as a share of the frame, plus design units, plus a few unscaled screen units where
    // the table has them.
    struct Anchor {
        eng::Vec2 share;
        eng::Vec2 design;
        eng::Vec2 pixels;
        eng::Vec2 at(eng::Size frame, float s) const;
    };

    // The discard pile: rows (columns at the sides) of the given lengths, tiles running along the
    // seat's row, the rows stepping outward from the table's middle; the last row takes every tile
    // beyond. Cell sizes are whole screen units.
    struct Pile {
        int rowLengths[3];  // 0: no such row
        bool startsLifted;  // a row starts one lift further up (the left seat)
        // The nearest row's distance from the frame's middle line: unscaled units, design units,
        // lifts and half row steps.
        float firstRowPixels;
        float firstRowDesign;
        int firstRowLifts;
        int firstRowHalfSteps;
        // Z-order of discard i (from 0) of n: zBase + i, or zBase + n - i where later discards
        // lie beneath earlier ones.
        int zBase;
        bool laterBeneath;
        int z(int i, int n) const { return zBase + (laterBeneath ? n - i : i); }
    };

    eng::Vec2 along;         // row direction: right, up, left, down
    eng::Vec2 inward;        // from the seat's edge towards the middle
    eng::Size handTileSize;  // the pictures of a standing hand tile and a meld tile, design units
    eng::Size meldTileSize;

    // ---- the hand ----
    // The meld row's start point S (Player::getActionStartPoint). The top seat's lies 34 units
    // lower than H - 118, so that a third meld keeps clear of its wind marker and flowers.
    Anchor meldStart;
    Anchor handLine;         // the middle of a centred hand, or the start of the human's
    float tileStep;          // one hand tile
    float meldPush;          // how far each meld pushes the hand
    bool centred;            // the hand is centred on handLine before the push
    float centreBias;        // a centred hand sits half of this before handLine's middle
    int handZ, handZStep;    // z-order of hand slot k: handZ + handZStep * k
    int handMovingZ;         // z-order of the first slot while the hand slides

    // ---- the drawn tile ----
    // It stands drawnGap beyond one end of the row (+1 the far end, -1 the near end, past the
    // whole hand), the end's coordinate truncated to whole units first where the seat says so.
    float drawnEnd;
    float drawnGap;
    bool drawnTruncated;
    int drawnZ;              // when drawn
    int insertZ;             // while it travels into its place
    float insertLift, insertHigherLift;
    float drawLanding;       // a tile flying from the wall lands this far outside the drawn slot

    // ---- melds ----
    float meldTileStep;      // one meld tile
    float meldStep;          // one meld: three tiles and a gap
    float kongRise;          // a kong's fourth tile lies on its second, raised by this
    // The first meld moves right, just clear of the human's drawn tile, where it would lie under
    // it (the right seat, on frames wider than about 4:3).
    bool firstMeldClearsHuman;
    int meldZ[4];            // z-orders of a chow's or pung's tiles (the fourth unused)
    int kongZ[4];            // z-orders of a kong's tiles
    int claimZ[3];           // while a chow or pung flies in: the two hand tiles, the claimed tile
    int newKongZ[4];         // while a new kong flies in
    int addedKongZ;          // the tile added to a pung

    Pile pile;

    // ---- numbers and markers ----
    Anchor score;            // a coin change in play
    Anchor loss;             // where a loss number waits
    Anchor banner;           // the claim and win banners
    Anchor wind;             // the seat's wind marker and turn indicator
    Anchor dealer;           // the dealer's marker
    Anchor flower;           // where replaced flowers fly
    Anchor flowerTimes;      // the flower counter's "×"
    Anchor flowerCount;      // and its number
    // The coin change on the score sheet, just clear of the wind marker (80 units square): beside
    // it towards the left on the bottom and top edges, inward of it on the sides.
    Anchor sheetCoins;
    int sheetCoinsAlign;     // its text alignment (Number::setTextAlign)

    static const SeatLayout& of(int seat);

    // The coordinate along the row of hand slot k in a hand of count tiles after m melds.
    float slotCoord(eng::Size frame, float s, int count, int m, int k) const;
    // The point on the hand line at that coordinate.
    eng::Vec2 onHandLine(eng::Size frame, float s, float coord) const;
    eng::Vec2 handSlot(eng::Size frame, float s, int count, int m, int k) const;
    // The drawn tile beside a hand of n tiles after m melds.
    eng::Vec2 drawnSlot(eng::Size frame, float s, int n, int m) const;
    // Where a tile from the wall lands on its way to the drawn slot.
    eng::Vec2 drawLandingSlot(eng::Size frame, float s, int n, int m) const;
    // Where a dealt tile flies when the hand holds n tiles.
    eng::Vec2 dealSlot(eng::Size frame, float s, int n) const;
    // Tile t (0 to 2) of meld j, from the start point S.
    eng::Vec2 meldTile(eng::Size frame, float s, eng::Vec2 start, int j, int t) const;
    // The n-th discard (from 1) of the pile.
    eng::Vec2 pileSlot(eng::Size frame, float s, int n) const;
};
