/*
 * Works out where a seat's tiles and markers stand by running shared arithmetic over a constant
 * table with one entry for each seat. A row's direction serves as a signed axis: a place in a row
 * is found as a coordinate along it, and the other coordinate is filled in from the hand line or
 * the pile's row. The right seat's first meld also depends on where seat 0's hand ends. No result
 * is kept between calls, so places that must fit together need the same frame and s.
 */
#include "tiles/SeatLayout.h"

#include <algorithm>

namespace {

constexpr float kDesignWidth = 2208.0f;
// How far apart "just clear" keeps two pieces, design units.
constexpr float kClearance = 4;

using Anchor = SeatLayout::Anchor;

// Seats 0 to 3: bottom, right, top, left.
const SeatLayout kSeats[4] = {
    {
        {1, 0}, {0, 1}, {135, 240}, {104, 184},
        {{0, 0}, {220, 192}, {}}, {{0, 0}, {220, 220}, {}}, 135, 405, false, 0, 200, 0, 150,
        -1, 30, false, 200, 200, 240, 260, 60,
        104, 352, 40, false, {200, 200, 200, 200}, {201, 202, 203, 204}, {215, 215, 215}, {215, 215, 215, 216}, 215,
        {{10, 12, 0}, false, 0, 0, 1, 2, 0, false},
        {{0.5f, 0}, {0, 300}, {}}, {{0.5f, 0}, {0, 200}, {}}, {{0.5f, 0}, {0, 450}, {}},
        {{0.5f, 0}, {0, 40}, {}}, {{0.5f, 0}, {0, 40}, {}}, {{0.5f, 0}, {100, 40}, {}},
        {{0.5f, 0}, {180, 48}, {}}, {{0.5f, 0}, {240, 48}, {}}, {{0.5f, 0}, {-48, 48}, {}}, 2,
    },
    {
        {0, 1}, {-1, 0}, {60, 112}, {100, 88},
        {{1, 0.5f}, {-150, -433}, {}}, {{1, 0.5f}, {-130, 0}, {}}, 56, 90, true, 18, 14, -1, 14,
        1, 80, true, 0, 14, 152, 172, 10,
        56, 208, 32, true, {17, 16, 15, 18}, {17, 16, 15, 18}, {33, 32, 100}, {33, 32, 31, 34}, 100,
        {{5, 7, 9}, false, 0, 400, 0, 1, 0, true},
        {{1, 0.5f}, {-300, 0}, {}}, {{1, 0.5f}, {-300, 0}, {}}, {{1, 0.5f}, {-600, 0}, {}},
        {{1, 0.5f}, {-40, 0}, {}}, {{1, 0.5f}, {-40, 0}, {}}, {{1, 0.5f}, {-40, -100}, {}},
        {{1, 0.5f}, {-40, -180}, {}}, {{1, 0.5f}, {-40, -240}, {}}, {{1, 0.5f}, {-88, 0}, {}}, 2,
    },
    {
        {-1, 0}, {0, -1}, {76, 136}, {76, 136},
        {{0.5f, 1}, {692, -152}, {}}, {{0.5f, 1}, {0, -168}, {}}, 76, 105, true, 0, 0, 0, 0,
        1, 118, false, 0, 0, 136, 156, 68,
        76, 268, 40, false, {0, 0, 0, 0}, {1, 2, 3, 4}, {15, 15, 100}, {30, 30, 30, 31}, 100,
        // The top pile's first row keeps 40 unscaled units from the middle line.
        {{10, 12, 0}, false, 40, 0, 1, 1, 100, true},
        {{0.5f, 1}, {0, -300}, {}}, {{0.5f, 1}, {0, -200}, {}}, {{0.5f, 1}, {0, -450}, {}},
        {{0.5f, 1}, {0, -40}, {}}, {{0.5f, 1}, {0, -40}, {}}, {{0.5f, 1}, {100, -40}, {}},
        {{0.5f, 1}, {180, -40}, {}}, {{0.5f, 1}, {240, -40}, {}}, {{0.5f, 1}, {-48, -48}, {}}, 2,
    },
    {
        {0, -1}, {1, 0}, {60, 112}, {100, 88},
        {{0, 0.5f}, {150, 442}, {}}, {{0, 0.5f}, {130, 0}, {}}, 56, 90, true, 36, 12, 1, 12,
        -1, 80, true, 26, 26, 152, 172, 10,
        56, 208, 32, false, {1, 2, 3, 4}, {1, 2, 3, 4}, {31, 32, 100}, {31, 32, 33, 34}, 100,
        {{5, 7, 9}, true, 0, 400, 0, 1, 0, false},
        {{0, 0.5f}, {300, 0}, {}}, {{0, 0.5f}, {300, 0}, {}}, {{0, 0.5f}, {600, 0}, {}},
        // The left dealer's marker stands 20 unscaled units from the edge.
        {{0, 0.5f}, {40, 0}, {}}, {{0, 0.5f}, {0, 0}, {20, 0}}, {{0, 0.5f}, {40, -100}, {}},
        {{0, 0.5f}, {41, -180}, {}}, {{0, 0.5f}, {41, -240}, {}}, {{0, 0.5f}, {88, 0}, {}}, 0,
    },
};

// The component of p along the row direction's axis, and p with that component replaced.
float alongAxis(eng::Vec2 along, eng::Vec2 p) {
    return along.x != 0 ? p.x : p.y;
}
eng::Vec2 withAlong(eng::Vec2 along, eng::Vec2 p, float coord) {
    return along.x != 0 ? eng::Vec2(coord, p.y) : eng::Vec2(p.x, coord);
}
// A direction has one component of 1 or -1 and the other 0, so their sum is its sign; a diagonal
// would break this and alongAxis.
float sign(eng::Vec2 direction) {
    return direction.x + direction.y;
}

}  // namespace

float designScale(eng::Size frame) {
    return frame.width / kDesignWidth;
}

float designScale() {
    return designScale(eng::Director::get().getWinSize());
}

eng::Vec2 SeatLayout::Anchor::at(eng::Size frame, float s) const {
    return {share.x * frame.width + design.x * s + pixels.x, share.y * frame.height + design.y * s + pixels.y};
}

const SeatLayout& SeatLayout::of(int seat) {
    // Only the low two bits count, so seat arithmetic may run over either end: 4 gives seat 0 and
    // -1 gives seat 3.
    return kSeats[seat & 3];
}

float SeatLayout::slotCoord(eng::Size frame, float s, int count, int m, int k) const {
    const float middle = alongAxis(along, handLine.at(frame, s));
    // The right seat's 13 tiles give (12 * 56 + 18) / 2 = 345, so at s = 1 slot 0 lies 345 before
    // the middle and slot 12 lies 327 after it. The human's hand ignores count, and its push of
    // 405 equals three tile steps, so a hand three tiles shorter keeps its far end.
    const float halfSpan = centred ? (float(count - 1) * tileStep + centreBias) / 2 : 0;
    return middle + sign(along) * (float(m) * meldPush + float(k) * tileStep - halfSpan) * s;
}

eng::Vec2 SeatLayout::onHandLine(eng::Size frame, float s, float coord) const {
    return withAlong(along, handLine.at(frame, s), coord);
}

eng::Vec2 SeatLayout::handSlot(eng::Size frame, float s, int count, int m, int k) const {
    return onHandLine(frame, s, slotCoord(frame, s, count, m, k));
}

eng::Vec2 SeatLayout::drawnSlot(eng::Size frame, float s, int n, int m) const {
    const float middle = alongAxis(along, handLine.at(frame, s));
    const float halfSpan = centred ? (float(n - 1) * tileStep + centreBias) / 2 : 0;
    float end = middle + sign(along) * (float(m) * meldPush + drawnEnd * halfSpan) * s;
    if (drawnTruncated) end = float(int(end));
    // From the near end the whole hand is passed first: at s = 1 the human's 13 tiles start at
    // 220, so the drawn tile stands at 220 + 13 * 135 + 30 = 2005.
    const float passed = drawnEnd < 0 ? float(n) * tileStep : 0;
    return onHandLine(frame, s, end + sign(along) * (drawnGap + passed) * s);
}

eng::Vec2 SeatLayout::drawLandingSlot(eng::Size frame, float s, int n, int m) const {
    return drawnSlot(frame, s, n, m) - inward * (drawLanding * s);
}

eng::Vec2 SeatLayout::dealSlot(eng::Size frame, float s, int n) const {
    // Tiles dealt to a centred hand share its middle as their target; the human's go to slot n,
    // the first free one.
    return centred ? handLine.at(frame, s) : handSlot(frame, s, n, 0, n);
}

eng::Vec2 SeatLayout::meldTile(eng::Size frame, float s, eng::Vec2 start, int j, int t) const {
    eng::Vec2 p = start + along * ((float(j) * meldStep + float(t) * meldTileStep) * s);
    if (j == 0 && firstMeldClearsHuman) {
        // The human's row ends with the drawn tile wherever its melds are.
        const SeatLayout& human = of(0);
        const float right = human.drawnSlot(frame, s, 13, 0).x + human.handTileSize.width / 2 * s;
        const float top = human.handLine.at(frame, s).y + human.handTileSize.height / 2 * s;
        const float bottom = start.y - meldTileSize.height / 2 * s;
        const float left = start.x - meldTileSize.width / 2 * s;
        // The test uses start, not p, so the meld's three tiles shift alike. On a 2208 by 1242
        // frame the bottom is 144, under the limit of 344, and the shift is 2072.5 + 4 - 2008 =
        // 68.5.
        if (bottom < top + kClearance * s) p.x += std::max(0.0f, right + kClearance * s - left);
    }
    return p;
}

eng::Vec2 SeatLayout::pileSlot(eng::Size frame, float s, int n) const {
    // Whole screen units, as the pile's cells are: a lift, a tile's width and height, a side
    // column's width and height.
    const int lift = int(40 * s), tileWidth = int(76 * s), tileHeight = int(136 * s);
    const int columnWidth = int(100 * s), cellHeight = int(88 * s);
    const bool horizontal = along.x != 0;
    const int step = horizontal ? tileWidth : cellHeight - lift;
    const int cell = horizontal ? tileWidth : cellHeight;
    const int rowStep = horizontal ? tileHeight - lift : columnWidth;

    // The human's discard 11 has index 10, which passes the first row of 10 and becomes index 0 of
    // row 1. A next length of 0 stops the walk, so discard 25 is index 14 of row 1.
    int row = 0, index = n - 1;
    while (row < 2 && pile.rowLengths[row + 1] > 0 && index >= pile.rowLengths[row]) index -= pile.rowLengths[row++];

    const eng::Vec2 middle{frame.width / 2, frame.height / 2};
    // Centring uses the row's listed length, so tiles beyond it extend one end. At s = 1 the right
    // seat's column of five runs from 76 below the middle to 116 above; the lift makes the left
    // seat's, running down, cover the same span.
    const float first = alongAxis(along, middle) + sign(along) * float(cell / 2 - pile.rowLengths[row] * step / 2) +
                        (pile.startsLifted ? float(lift) : 0);
    // The start is truncated once and the step is whole, so a row's tiles stay evenly spaced at
    // any scale.
    const float coord = float(int(first) + int(sign(along)) * index * step);
    const eng::Vec2 outward = inward * -1;
    // At s = 1 the human's first row lies 40 + 2 * 96 / 2 = 136 below the middle line and the
    // second 232.
    const float rowOffset = pile.firstRowPixels + pile.firstRowDesign * s +
                            float(pile.firstRowLifts * lift + pile.firstRowHalfSteps * rowStep / 2 + row * rowStep);
    const float across = float(int(alongAxis(outward, middle) + sign(outward) * rowOffset));
    const eng::Vec2 p = horizontal ? eng::Vec2(0, across) : eng::Vec2(across, 0);
    return withAlong(along, p, coord);
}
