// The score sheet's coin changes beside the seats' wind markers, at a wide and a 4:3 frame, after
// a won hand in a room whose minimum every seat pays. The picture is left for a person to look at.
#include <filesystem>
#include <string>

#include "ScenarioFixture.h"
#include "support/ScreenRect.h"
#include "table/Number.h"
#include "table/ScorePanel.h"

namespace {

class ScoreSheetCoins : public Scenario, public ::testing::WithParamInterface<eng::Size> {
protected:
    ScoreSheetCoins() : Scenario(GetParam()) {}
};

TEST_P(ScoreSheetCoins, EveryCoinChangeStandsClearOfTheWindMarkers) {
    humanWinsOnTheFirstDiscard(4);
    if (HasFatalFailure()) return;
    const TableDriver::HandResult& r = won;

    for (size_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        ASSERT_NE(r.earns[seat], 0) << "every seat pays or is paid here";
        const Number* shown = r.earns[seat] > 0 ? desk->scorePanel->winNumbers[seat] : desk->scorePanel->loseNumbers[seat];
        ASSERT_TRUE(shown->isVisible());
        const eng::Rect coins = screen::rectOfChildren(shown);
        for (size_t other = 0; other < 4; ++other) {
            ASSERT_TRUE(desk->windMarkers[other]->isVisible());
            const eng::Rect marker = screen::rectOf(desk->windMarkers[other]);
            EXPECT_FALSE(screen::overlap(coins, marker))
                << "coins " << screen::text(coins) << " on the wind marker of seat " << other << " " << screen::text(marker);
        }
        // Inside the frame, whole.
        EXPECT_GE(coins.minX(), 0);
        EXPECT_GE(coins.minY(), 0);
        EXPECT_LE(coins.maxX(), GetParam().width);
        EXPECT_LE(coins.maxY(), GetParam().height);
    }
    const std::string dir = std::string(TEST_OUTPUT_DIR) + "/table";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(table.headless.renderToPNG(dir + "/score_sheet_coins_" + std::to_string(int(GetParam().width)) + "x" +
                                           std::to_string(int(GetParam().height)) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Frames, ScoreSheetCoins, ::testing::Values(eng::Size{1280, 720}, eng::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
