// Where a frame differs from the last one, found from the draws each was made of.
#include <gtest/gtest.h>

#include <vector>

#include "backend/FrameDamage.h"

using namespace eng;

namespace {

constexpr SDL_Rect kFrame{0, 0, 1000, 600};

using Draws = std::vector<FrameDamage::Draw>;

// Equal keys and bounds stand for the same draw in two frames. The cases pass false for clipExact
// where a draw is scaled and must be repainted whole.
FrameDamage::Draw draw(uint64_t key, SDL_Rect bounds, bool clipExact = true) { return {key, bounds, clipExact}; }

// Plays one frame: begin, the draws in painting order, then finish. The result is relative to the
// frame of the previous call on the same object, so tests call it once just to set the last frame.
std::vector<SDL_Rect> changes(FrameDamage& damage, const Draws& draws) {
    damage.begin();
    for (const FrameDamage::Draw& d : draws) damage.add(d);
    std::vector<SDL_Rect> changed;
    damage.finish(kFrame, changed);
    return changed;
}

// One rectangle alone must hold r; an r covered only by several together counts as not covered.
bool covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
    for (const SDL_Rect& c : rects)
        if (r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h) return true;
    return false;
}

// Overlaps would be counted twice, so the sum is the true area only where disjoint also holds.
long area(const std::vector<SDL_Rect>& rects) {
    long total = 0;
    for (const SDL_Rect& r : rects) total += long(r.w) * r.h;
    return total;
}

// Rectangles that merely share an edge do not intersect, and a list of none or one is disjoint.
bool disjoint(const std::vector<SDL_Rect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (SDL_HasIntersection(&rects[i], &rects[j])) return false;
    return true;
}

// kA and kC overlap, and the box around both runs from 10,10 to 90,80, the 80 by 70 used as a
// limit below. kB and kFar touch neither of them nor each other.
const SDL_Rect kBack{0, 0, 1000, 600}, kA{10, 10, 50, 50}, kB{500, 300, 40, 40}, kC{30, 20, 60, 60},
    kFar{900, 500, 30, 30};

TEST(FrameDamage, TheFirstFrameAndOneAfterForgetAreChangedWhole) {
    FrameDamage damage;
    const Draws frame{draw(1, kBack), draw(2, kA)};
    EXPECT_EQ(changes(damage, frame).size(), 1u);
    EXPECT_TRUE(covers(changes(damage, {draw(2, kA)}), kBack));  // the floor gone
    // The same single draw as the frame before, so nothing may be reported.
    EXPECT_TRUE(changes(damage, {draw(2, kA)}).empty());
    damage.forget();
    const std::vector<SDL_Rect> after = changes(damage, frame);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(area(after), 1000L * 600);
}

// Each case: the last frame's draws, the new frame's, the rectangles that must be covered, and the
// most area the change may take.
struct Case {
    const char* what;
    // In painting order, which matters: swapping two overlapping draws is itself a change.
    Draws last, next;
    std::vector<SDL_Rect> mustCover;
    // In pixels and inclusive, so 0 demands that nothing changed. For the two far changes it is
    // 2500 + 900 = 3400, which rules out one box around both: that would take 920 by 520.
    long mostArea;
};

TEST(FrameDamage, FindsWhatChangedAndLittleElse) {
    const Case cases[] = {
        {"the same draws", {draw(1, kBack), draw(2, kA), draw(3, kB)}, {draw(1, kBack), draw(2, kA), draw(3, kB)}, {}, 0},
        {"one draw changed in place",
         {draw(1, kBack), draw(2, kA), draw(3, kB)},
         {draw(1, kBack), draw(9, kC), draw(3, kB)},
         {kA, kC},
         80L * 70},
        {"a draw added", {draw(1, kBack), draw(3, kB)}, {draw(1, kBack), draw(2, kA), draw(3, kB)}, {kA}, 50L * 50},
        {"a draw removed", {draw(1, kBack), draw(2, kA), draw(3, kB)}, {draw(1, kBack), draw(3, kB)}, {kA}, 50L * 50},
        {"two overlapping draws swapped in order",
         {draw(1, kBack), draw(2, kA), draw(4, kC)},
         {draw(1, kBack), draw(4, kC), draw(2, kA)},
         {kA, kC},
         80L * 70},
        {"two changes far apart, with the same draws between",
         {draw(1, kBack), draw(2, kA), draw(3, kB), draw(5, kFar)},
         {draw(1, kBack), draw(6, kA), draw(3, kB), draw(7, kFar)},
         {kA, kFar},
         50L * 50 + 30L * 30},
        {"a change under a scaled draw takes that draw in whole",
         {draw(1, kBack), draw(2, kA), draw(3, kC, false)},
         {draw(1, kBack), draw(8, {15, 15, 10, 10}), draw(3, kC, false)},
         {kA, kC},
         80L * 70},
        {"a change beside a scaled draw leaves it",
         {draw(1, kBack), draw(2, kA), draw(3, kB, false)},
         {draw(1, kBack), draw(8, kA), draw(3, kB, false)},
         {kA},
         50L * 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        // Sets the last frame; the result is dropped, since a first frame is changed whole anyway.
        changes(damage, c.last);
        const std::vector<SDL_Rect> changed = changes(damage, c.next);
        for (const SDL_Rect& r : c.mustCover) EXPECT_TRUE(covers(changed, r)) << r.x << "," << r.y;
        EXPECT_LE(area(changed), c.mostArea);
        EXPECT_TRUE(disjoint(changed));
    }
}

TEST(FrameDamage, ManyChangesBecomeAFewRectanglesCoveringThemAll) {
    Draws last{draw(1, kBack)}, next{draw(1, kBack)};
    std::vector<SDL_Rect> moved;
    for (int i = 0; i < 12; ++i) {
        // Twelve small squares 75 apart in x, on three rows at 0, 40 and 80, so none overlap.
        const SDL_Rect r{20 + 75 * i, 40 * (i % 3), 20, 20};
        // The keys differ between the frames while the places stay, so all twelve squares change.
        last.push_back(draw(100 + uint64_t(i), r));
        next.push_back(draw(200 + uint64_t(i), r));
        moved.push_back(r);
    }
    FrameDamage damage;
    changes(damage, last);
    const std::vector<SDL_Rect> changed = changes(damage, next);
    // Twelve places in at most four rectangles means that some must be merged, taking in unchanged
    // pixels between them.
    EXPECT_LE(changed.size(), 4u);
    EXPECT_TRUE(disjoint(changed));
    for (const SDL_Rect& r : moved) EXPECT_TRUE(covers(changed, r));
    // Merging must not run to the whole frame: even one box around all the squares is only 845 by
    // 100.
    EXPECT_LT(area(changed), 1000L * 600 / 2);
}

TEST(FrameDamage, MostOfTheFrameChangedIsTheWholeFrame) {
    FrameDamage damage;
    // The changed draw takes 400000 of the 600000 pixels, two thirds, and the whole frame is
    // expected back instead of its bounds.
    changes(damage, {draw(1, kBack), draw(2, {0, 0, 800, 500})});
    const std::vector<SDL_Rect> changed = changes(damage, {draw(1, kBack), draw(3, {0, 0, 800, 500})});
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(area(changed), 1000L * 600);
}

}  // namespace
