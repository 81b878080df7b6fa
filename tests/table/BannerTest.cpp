/*
 * Checks the table's banners, statistics, round label and wind markers in each language on a
 * headless table. The tests set up the state directly, through desksetup and calls on the desk,
 * and advance virtual time where an animation has to run. Language 0 is expected to show English
 * and 2 Chinese. Only the test of a new room goes through the driver.
 */
#include <gtest/gtest.h>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/TableDriver.h"
#include "table/ZandrelleDesk.h"

namespace {

class Banners : public ::testing::Test {
protected:
    void setLanguage(int code) {
        eng::Settings::get().setIntegerForKey("language", code);
        desk->changeLanguage();
    }
    bool drawPictureShows() const {
        // A sprite that is visible but fully transparent counts as not showing.
        const auto shows = [](const eng::Sprite* s) { return s->isVisible() && s->getDisplayedOpacity() > 0; };
        return shows(desk->liuJuText) || shows(desk->liuJuTextEn);
    }

    // The order matters: driver and desk are initialised from table, so it has to be declared
    // before them.
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    ZandrelleDesk* desk = table.desk;
};

TEST_F(Banners, TheDrawBannerFollowsTheLanguageWhileUpAndStaysGoneOnceClosed) {
    setLanguage(0);
    desk->startLiuJuAnimation();
    table.headless.advance(0.5f);
    EXPECT_TRUE(desk->liuJuTextEn->isVisible());
    setLanguage(2);
    EXPECT_TRUE(desk->liuJuText->isVisible());
    EXPECT_FALSE(desk->liuJuTextEn->isVisible());
    EXPECT_EQ(desk->liuJuText->getOpacity(), 255) << "the open banner swaps pictures, fully shown";

    desk->closeLiuJuAnimation();
    table.headless.advance(0.5f);
    EXPECT_FALSE(drawPictureShows());
    // The round ends on 0 again, the language in which the banner was first opened, so both
    // pictures get a chance to come back wrongly.
    for (int code : {0, 1, 2, 0}) {
        setLanguage(code);
        EXPECT_FALSE(drawPictureShows()) << "language " << code;
    }
}

// A language change rewrites the statistics in the new language, its English line spaced wider
// than the end of a game writes it; the room's minimum keeps an open draw banner in the language.
TEST_F(Banners, ALanguageChangeRewritesTheStatisticsAndTheRoomKeepsTheDrawBannersLanguage) {
    // In the order of the texts below: wins, losses, draws, self-drawn, chucks, score.
    desksetup::statistics(desk, {3, 2, 1, 1, 4, -700});
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {0, "Wins: 3    Loses: 2    Draw: 1\nSelf-drawn: 1  Chucks: 4   Score: -700"},
        {2, "胜场:3  负场:2  流局:1\n自摸:1  放炮:4  得分:-700"},
        {1, "胜场:3  负场:2  流局:1\n自摸:1  放炮:4  得分:-700"},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        EXPECT_EQ(desk->gameResultLabel->getString(), c.text) << "language " << c.language;
    }

    setLanguage(0);
    desk->startLiuJuAnimation();
    table.headless.advance(0.5f);
    // Only the setting is stored, without changeLanguage, so setStartFan itself has to bring the
    // open banner to the new language.
    eng::Settings::get().setIntegerForKey("language", 2);
    desk->setStartFan(8);
    EXPECT_TRUE(desk->liuJuText->isVisible());
    EXPECT_FALSE(desk->liuJuTextEn->isVisible());
}

TEST_F(Banners, ATableResetClosesEveryBanner) {
    desk->startFanLessAnimation();
    desk->startGameResultAnimation();
    desk->startLiuJuAnimation();
    table.headless.advance(1);
    desk->pause();  // the settings panel is open
    // No frame runs between this call and the checks, and actions are paused, so the banners must
    // be hidden at once and not by an animation.
    desk->gameFinish();
    for (const eng::Node* banner : std::initializer_list<const eng::Node*>{
             desk->fanLessBack, desk->fanLessLabel, desk->gameResultBack, desk->gameResultLabel, desk->liuJuBack,
             desk->liuJuText, desk->liuJuTextEn})
        EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(desk->areActionsPaused()) << "the table stays paused until a room is chosen";
}

TEST_F(Banners, NoBannerShowsInFastMode) {
    desksetup::fastTable(desk);
    desk->startFanLessAnimation();
    desk->startGameResultAnimation();
    table.headless.advance(1);
    EXPECT_FALSE(desk->fanLessBack->isVisible());
    EXPECT_FALSE(desk->gameResultBack->isVisible());
}

// A game left in its seventh hand: the next room starts the statistics afresh.
TEST_F(Banners, ANewGameFromARoomStartsItsStatisticsAtZero) {
    desksetup::handsPlayed(desk, 7);
    desksetup::statistics(desk, {3, 2, 1, 1, 1, 4200});
    driver.chooseRoom(4);
    // Long enough for the delayed start of the hand, which brings handCount to 1.
    table.headless.advance(1);
    EXPECT_EQ(desk->handCount, 1);
    EXPECT_EQ(desk->startFan, 4);
    for (int counter : {desk->winCount, desk->loseCount, desk->liuJuCount, desk->ziMoCount, desk->fangPaoCount,
                        desk->totalScore})
        EXPECT_EQ(counter, 0);
}

// One hand number with what it must give. For hand 5, four hands are done: 4 / 4 = 1 gives the
// south wind in the label, and 4 % 4 = 0 gives the east hand and dealer 0. Seat winds run up from
// 52 at the dealer and wrap after 55, so with dealer 1 seat 0 has 55.
struct WindCase {
    int hand, dealer, prevailing;
    int seatWinds[4];
    const char* roundZh;
    const char* roundEn;
};

TEST_F(Banners, WindsAndTheRoundLabelFollowTheHandNumber) {
    const WindCase cases[] = {
        {1, 0, 52, {52, 53, 54, 55}, "东风 东局", "East wind East hand"},
        {2, 1, 53, {55, 52, 53, 54}, "东风 南局", "East wind South hand"},
        {5, 0, 52, {52, 53, 54, 55}, "南风 东局", "South wind East hand"},
        {16, 3, 55, {53, 54, 55, 52}, "北风 北局", "North wind North hand"},
    };
    for (const WindCase& c : cases) {
        SCOPED_TRACE(c.hand);
        for (int lang : {2, 0}) {
            eng::Settings::get().setIntegerForKey("language", lang);
            // updateFeng moves on to the next hand, so the count is set to one less, and set again
            // for each language.
            desksetup::handsPlayed(desk, c.hand - 1);
            desk->updateFeng();
            EXPECT_EQ(desk->handCount, c.hand);
            EXPECT_EQ(desk->dealerSeat, c.dealer);
            EXPECT_EQ(desk->quanFeng, c.prevailing);
            for (int seat = 0; seat < 4; ++seat) {
                EXPECT_EQ(desk->players[size_t(seat)]->menFeng, c.seatWinds[seat]);
                EXPECT_EQ(desk->players[size_t(seat)]->quanFeng, c.prevailing);
            }
            EXPECT_EQ(desk->roundLabel->getString(), lang == 2 ? c.roundZh : c.roundEn);
        }
    }
    desksetup::handsPlayed(desk, 16);
    desk->updateFeng();
    EXPECT_EQ(desk->handCount, 1) << "after the sixteenth hand a new game begins";
}

TEST_F(Banners, WindMarkersAreCutByLanguage) {
    desksetup::handsPlayed(desk, 0);
    desk->updateFeng();  // seat 0 east
    eng::Texture* sheet = eng::TextureCache::get().addImage("feng.png");
    // The sheet is five cells wide and four high. The division is done in whole pixels before the
    // conversion to float, so the exact comparisons below hold only if the desk cuts its cells the
    // same way.
    const float cw = float(sheet->getPixelsWide() / 5), ch = float(sheet->getPixelsHigh() / 4);
    struct Case {
        // Code 7 is no listed language and must give the same cell as 0: column 0, row 2, at y = 2
        // * ch.
        int language, column, row;
    } const cases[] = {{1, 4, 0}, {2, 0, 0}, {0, 0, 2}, {7, 0, 2}};
    for (const Case& c : cases) {
        eng::Settings::get().setIntegerForKey("language", c.language);
        desk->changeLanguage();
        const eng::Rect cell = desk->windMarkers[0]->getTextureRect();
        EXPECT_EQ(cell.origin.x, c.column * cw) << "language " << c.language;
        EXPECT_EQ(cell.origin.y, c.row * ch) << "language " << c.language;
        EXPECT_TRUE(desk->windMarkers[0]->isVisible());
    }
}

}  // namespace
