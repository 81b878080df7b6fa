// The seat layout table on its own: no scene, only frames of a few sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tiles/SeatLayout.h"

namespace {

const eng::Size kFrames[] = {{2208, 1242}, {1280, 720}, {1024, 768}, {800, 600}, {1920, 1080}, {2560, 1080}};

float dot(eng::Vec2 a, eng::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

std::string where(eng::Size frame, int seat) {
    return std::to_string(int(frame.width)) + "x" + std::to_string(int(frame.height)) + " seat " + std::to_string(seat);
}

// Interiors meet; touching edges do not count.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST(SeatLayout, RowsRunInTheirSeatsDirectionsAndAwayFromTheirEdges) {
    for (const eng::Size frame : kFrames) {
        const float s = designScale(frame);
        const eng::Vec2 middle{frame.width / 2, frame.height / 2};
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(where(frame, seat));
            const SeatLayout& L = SeatLayout::of(seat);
            EXPECT_EQ(dot(L.along, L.inward), 0.0f);
            // Inward points from the seat's hand towards the middle of the frame.
            const eng::Vec2 line = L.handLine.at(frame, s);
            EXPECT_GT(dot(middle - line, L.inward), 0.0f);
            for (int m = 0; m <= 4; ++m) {
                const int n = 13 - 3 * m;
                for (int k = 1; k < n; ++k) {
                    const eng::Vec2 step = L.handSlot(frame, s, n, m, k) - L.handSlot(frame, s, n, m, k - 1);
                    EXPECT_NEAR(dot(step, L.along), L.tileStep * s, 0.01f);
                    EXPECT_NEAR(dot(step, L.inward), 0, 0.01f);
                }
                // Each meld pushes the hand along the row; the drawn tile stands beyond its last
                // tile, at least a tile's step away, on the same line.
                if (m > 0) {
                    const eng::Vec2 push = L.handSlot(frame, s, n, m, 0) - L.handSlot(frame, s, n, m - 1, 0);
                    EXPECT_NEAR(dot(push, L.along), L.meldPush * s, 0.01f);
                }
                const eng::Vec2 beyond = L.drawnSlot(frame, s, n, m) - L.handSlot(frame, s, n, m, n - 1);
                EXPECT_GE(dot(beyond, L.along), L.tileStep * s);
                EXPECT_NEAR(dot(beyond, L.inward), 0, 0.01f);
                // A tile from the wall lands outside the drawn slot, never across the hand line.
                const eng::Vec2 landing = L.drawLandingSlot(frame, s, n, m) - L.drawnSlot(frame, s, n, m);
                EXPECT_LE(dot(landing, L.inward), 0.0f);
            }
            const eng::Vec2 start = L.meldStart.at(frame, s);
            for (int j = 0; j < 4; ++j) {
                for (int t = 1; t < 3; ++t) {
                    const eng::Vec2 step = L.meldTile(frame, s, start, j, t) - L.meldTile(frame, s, start, j, t - 1);
                    EXPECT_NEAR(dot(step, L.along), L.meldTileStep * s, 0.01f);
                }
                // Three tiles and a gap, so neighbouring melds never share a place.
                const eng::Vec2 next = L.meldTile(frame, s, start, j + 1, 0) - L.meldTile(frame, s, start, j, 2);
                EXPECT_GT(dot(next, L.along), L.meldTileStep * s);
            }
        }
    }
}

// The drawn tile's place as the rules write it for each seat, with the truncations of the side
// seats; the top seat's push is 105 per meld, as for its hand.
TEST(SeatLayout, DrawnTileStandsWhereTheRulesPutIt) {
    const eng::Size frame{1280, 720};
    const float W = frame.width, H = frame.height, s = designScale(frame);
    EXPECT_FLOAT_EQ(s, 1280.0f / 2208.0f);
    struct Case {
        int seat, n, m;
        eng::Vec2 expected;
    };
    auto right = [&](int n, int m) {
        return eng::Vec2(W - 130 * s, float(int(H / 2 + ((n - 1) * 56 * s + 18 * s) / 2 + 90 * m * s)) + 80 * s);
    };
    auto left = [&](int n, int m) {
        return eng::Vec2(130 * s, float(int(H / 2 + ((n - 1) * 56 * s + 36 * s) / 2 - 90 * m * s)) - 56 * n * s - 80 * s);
    };
    const Case cases[] = {
        {0, 13, 0, {220 * s + 135 * 13 * s + 30 * s, 220 * s}},
        {0, 7, 2, {220 * s + 135 * 7 * s + 405 * 2 * s + 30 * s, 220 * s}},
        {1, 13, 0, right(13, 0)},
        {1, 4, 3, right(4, 3)},
        {2, 13, 0, {W / 2 - 38 * 13 * s - 80 * s, H - 168 * s}},
        {2, 7, 2, {W / 2 - 38 * 7 * s - 80 * s - 105 * 2 * s, H - 168 * s}},
        {3, 13, 0, left(13, 0)},
        {3, 1, 4, left(1, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " n " + std::to_string(c.n) + " m " + std::to_string(c.m));
        const eng::Vec2 p = SeatLayout::of(c.seat).drawnSlot(frame, s, c.n, c.m);
        EXPECT_NEAR(p.x, c.expected.x, 0.01f);
        EXPECT_NEAR(p.y, c.expected.y, 0.01f);
    }
}

eng::Rect box(eng::Vec2 centre, eng::Size size, float s) {
    return {centre.x - size.width * s / 2, centre.y - size.height * s / 2, size.width * s, size.height * s};
}

// The right seat's first meld and the human's longest row (thirteen tiles and the drawn one), and
// the top seat's four melds and its wind marker (80 units square) and flowers' icon (72).
TEST(SeatLayout, MeldsKeepClearOfTheHumansRowAndOfTheTopMarkers) {
    for (const eng::Size frame : kFrames) {
        const float s = designScale(frame);
        const SeatLayout& human = SeatLayout::of(0);
        const SeatLayout& right = SeatLayout::of(1);
        const SeatLayout& top = SeatLayout::of(2);
        std::vector<eng::Rect> row;
        for (int k = 0; k < 13; ++k) row.push_back(box(human.handSlot(frame, s, 13, 0, k), human.handTileSize, s));
        row.push_back(box(human.drawnSlot(frame, s, 13, 0), human.handTileSize, s));
        const eng::Vec2 rightStart = right.meldStart.at(frame, s);
        for (int t = 0; t < 3; ++t) {
            const eng::Rect meld = box(right.meldTile(frame, s, rightStart, 0, t), right.meldTileSize, s);
            for (const eng::Rect& tile : row) EXPECT_FALSE(overlap(meld, tile)) << where(frame, 1) << " first meld tile " << t;
            EXPECT_LE(meld.maxX(), frame.width) << where(frame, 1);
        }
        const eng::Rect marks[] = {box(top.wind.at(frame, s), {80, 80}, s), box(top.flower.at(frame, s), {72, 72}, s)};
        const eng::Vec2 topStart = top.meldStart.at(frame, s);
        for (int j = 0; j < 4; ++j)
            for (int t = 0; t < 3; ++t)
                for (const eng::Rect& mark : marks)
                    EXPECT_FALSE(overlap(box(top.meldTile(frame, s, topStart, j, t), top.meldTileSize, s), mark))
                        << where(frame, 2) << " meld " << j << " tile " << t;
    }
}

TEST(SeatLayout, DiscardSlotsOfAllSeatsNeverOverlap) {
    for (const eng::Size frame : kFrames) {
        const float s = designScale(frame);
        // A pile cell: one tile step along its row, one row step across.
        const float tileWidth = float(int(76 * s)), rowStep = float(int(136 * s) - int(40 * s));
        const float columnWidth = float(int(100 * s)), columnStep = float(int(88 * s) - int(40 * s));
        std::vector<eng::Rect> cells;
        std::vector<std::string> names;
        for (int seat = 0; seat < 4; ++seat) {
            const SeatLayout& L = SeatLayout::of(seat);
            const bool horizontal = L.along.x != 0;
            const float w = horizontal ? tileWidth : columnWidth, h = horizontal ? rowStep : columnStep;
            // As many as its rows hold (22 and 21; a longer pile runs on along its last row).
            const int rows = L.pile.rowLengths[0] + L.pile.rowLengths[1] + L.pile.rowLengths[2];
            for (int n = 1; n <= rows; ++n) {
                const eng::Vec2 p = L.pileSlot(frame, s, n);
                cells.emplace_back(p.x - w / 2, p.y - h / 2, w, h);
                names.push_back(where(frame, seat) + " discard " + std::to_string(n));
            }
        }
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_FALSE(overlap(cells[a], cells[b])) << names[a] << " and " << names[b];
    }
}

TEST(SeatLayout, EveryAnchorLiesInsideTheFrame) {
    for (const eng::Size frame : kFrames) {
        const float s = designScale(frame);
        const eng::Rect inside{0, 0, frame.width, frame.height};
        for (int seat = 0; seat < 4; ++seat) {
            const SeatLayout& L = SeatLayout::of(seat);
            const std::pair<const char*, eng::Vec2> places[] = {
                {"meld start", L.meldStart.at(frame, s)},    {"hand line", L.handLine.at(frame, s)},
                {"drawn tile", L.drawnSlot(frame, s, 13, 0)}, {"last discard", L.pileSlot(frame, s, 22)},
                {"score", L.score.at(frame, s)},              {"loss", L.loss.at(frame, s)},
                {"banner", L.banner.at(frame, s)},            {"wind", L.wind.at(frame, s)},
                {"dealer", L.dealer.at(frame, s)},            {"flower", L.flower.at(frame, s)},
                {"flower times", L.flowerTimes.at(frame, s)}, {"flower count", L.flowerCount.at(frame, s)},
                {"sheet coins", L.sheetCoins.at(frame, s)},
            };
            for (const auto& [name, p] : places)
                EXPECT_TRUE(inside.containsPoint(p)) << where(frame, seat) << " " << name << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace
