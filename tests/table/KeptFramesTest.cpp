// The table in a window the size of a laptop's, drawn as the desktop draws it on a software
// renderer: each frame over the last, only where it changed. Through a whole hand, what that
// gives must be the frame drawn whole; and a table waiting for the human redraws little.
#include "ScenarioFixture.h"

#include "eng/Image.h"

namespace {

constexpr int kW = 1280, kH = 720;

class KeptFrames : public Scenario {
protected:
    KeptFrames() : Scenario({kW, kH}) {}

    // Draws the changes since the last frame drawn, then the frame whole; false, with a failure,
    // when they differ.
    bool sameAsWhole(const char* when) {
        table.headless.renderChanges();
        const eng::Image kept = table.headless.picture();
        table.headless.render();
        const eng::Image whole = table.headless.picture();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (kept.pixel(x, y) != whole.pixel(x, y)) {
                    ADD_FAILURE() << when << " at " << elapsed << " s: first differs at (" << x << ", " << y
                                  << ") from the top";
                    return false;
                }
        return true;
    }

    double elapsed = 0;
};

TEST_F(KeptFrames, AWholeHandDrawnWhereItChangedIsTheHandDrawnWhole) {
    driver.chooseRoom(0);
    int frame = 0;
    bool same = true;
    // Every few frames: each draw then catches up on several frames' changes.
    int every = 3;
    const auto check = [&](const char* when) {
        elapsed += driver.frameDt;
        if (++frame % every == 0) same = same && sameAsWhole(when);
        return !same;
    };
    driver.runUntil([&] { return check("the deal") || (!desk->gameStopped && desk->players[0]->drawnSparrow); }, 30);
    ASSERT_TRUE(same);
    every = 10;
    driver.runUntil([&] { return check("the hand") || desk->gameStopped; }, 400);
    every = 3;
    ASSERT_TRUE(same);
    int sheetFrames = 0;
    driver.runUntil([&] { return check("the score sheet") || ++sheetFrames == 150; }, 5);
    EXPECT_TRUE(same);
}

TEST_F(KeptFrames, ATableWaitingForTheHumanRedrawsLittle) {
    driver.chooseRoom(0);
    // Stepped without the driver, which would play for the human.
    const auto humansTurn = [&] { return !desk->gameStopped && desk->currentSeat == 0 && desk->players[0]->drawnSparrow; };
    for (int i = 0; i < 30 * 60 && !humansTurn(); ++i) table.headless.step();
    ASSERT_TRUE(humansTurn());
    table.headless.advance(4.0f);  // the flowers replaced, the tiles settled
    table.headless.render();
    long drawn = 0;
    const int frames = 120;
    for (int i = 0; i < frames; ++i) {
        table.headless.step();
        drawn += table.headless.renderChanges();
    }
    EXPECT_GT(drawn, 0) << "the turn marker glows";
    EXPECT_LT(drawn, long(frames) * kW * kH / 20) << "under a twentieth of the frame each frame";
    EXPECT_TRUE(sameAsWhole("the wait"));
}

}  // namespace
