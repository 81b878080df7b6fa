// Pieces of a seat that must not lie under another's, on a running table at a wide and a 4:3
// frame, as in the middle of a hand. Each case leaves its picture for a person to look at.
#include <filesystem>
#include <string>

#include "scoring/CNPlayer.h"
#include "support/ScreenRect.h"
#include "tiles/TableFixture.h"

namespace {

class SeatOverlap : public TableFixture, public ::testing::WithParamInterface<eng::Size> {
protected:
    SeatOverlap() : TableFixture(GetParam()) { desk->updateFeng(); }

    static std::vector<Sparrow*> meldTiles(const Player* p) {
        std::vector<Sparrow*> tiles;
        for (const PENG* pung : p->pengArray) tiles.insert(tiles.end(), {pung->first, pung->second, pung->third});
        return tiles;
    }
    // No tile of one list lies on a piece of the other.
    void expectApart(const std::vector<Sparrow*>& tiles, const std::vector<std::pair<std::string, eng::Rect>>& pieces) {
        for (const Sparrow* tile : tiles) {
            const eng::Rect a = screen::rectOf(tile->bodySprite);
            for (const auto& [name, b] : pieces)
                EXPECT_FALSE(screen::overlap(a, b)) << "tile " << tile->code << " " << screen::text(a) << " lies on " << name
                                                    << " " << screen::text(b);
        }
    }
    static std::vector<std::pair<std::string, eng::Rect>> bodies(const std::string& name, const std::vector<Sparrow*>& tiles) {
        std::vector<std::pair<std::string, eng::Rect>> pieces;
        for (const Sparrow* tile : tiles) pieces.emplace_back(name, screen::rectOf(tile->bodySprite));
        return pieces;
    }
    void picture(const std::string& name) {
        finishMotions();
        headless.step();
        const std::string dir = std::string(TEST_OUTPUT_DIR) + "/tiles";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(headless.renderToPNG(dir + "/" + name + "_" + std::to_string(int(W)) + "x" + std::to_string(int(H)) + ".png"));
    }
};

// The human's drawn tile, and its rightmost tile after a claim, end where the right seat's first
// meld would stand on a wide frame: there the meld moves right, just clear; the later melds, the
// right seat's hand and its wind marker and flowers stay where they were.
TEST_P(SeatOverlap, TheHumansRowKeepsClearOfTheRightSeatsFirstMeld) {
    Player* right = dealtPlayer(1, "44p 99p 12369s 5m 7m Rd N");
    right->peng(discardBy("4p", 0));
    throwAway(right, "N");
    right->peng(discardBy("9p", 0));
    throwAway(right, "Rd");
    desk->players[1]->huaCount = 2;
    desk->buhuaFinish();
    Player* human = dealtPlayer(0, "123456789p 11s 34s", "5s");
    finishMotions();

    const std::vector<Sparrow*> melds = meldTiles(right);
    const std::vector<Sparrow*> firstMeld(melds.begin(), melds.begin() + 3);
    expectApart(firstMeld, bodies("the human's drawn tile", {human->drawnSparrow}));
    expectApart(firstMeld, bodies("the human's rightmost tile", {human->hand.back()}));
    picture("right_seat_first_meld_drawn");

    // A pung leaves the human one tile more standing, reaching further right.
    Sparrow* drawn = human->drawnSparrow;
    human->outSparrow(drawn);
    drawn->setVisible(false);
    human->peng(discardBy("1s", 3));
    finishMotions();
    expectApart(firstMeld, bodies("the human's rightmost tile", {human->hand.back()}));
    picture("right_seat_first_meld_claimed");

    expectApart(melds, bodies("the right seat's hand", right->hand.plain()));
    expectApart(melds, {{"the right wind marker", screen::rectOf(desk->windMarkers[1])},
                        {"the right flower count", screen::rectOf(desk->flowerCountLabels[1])},
                        {"the right flower sign", screen::rectOf(desk->flowerTimesLabels[1])}});
}

// Four melds of the top seat reach past the middle of its edge: they keep below its wind marker
// and its flowers (the replaced flowers' icon, the sign and the count), and clear of its hand.
TEST_P(SeatOverlap, TheTopSeatsMeldsKeepClearOfItsWindMarkerAndFlowers) {
    Player* top = dealtPlayer(2, "11p 22p 33p 44p 56m 78m E");
    const char* after[4] = {"E", "5m", "6m", "7m"};
    for (int k = 0; k < 4; ++k) {
        const std::string code = std::to_string(k + 1) + "p";
        top->peng(discardBy(code.c_str(), 1));
        throwAway(top, after[k]);
    }
    desk->players[2]->huaCount = 3;
    desk->buhuaFinish();
    finishMotions();

    const eng::Texture* icon = eng::TextureCache::get().addImage("tip_flower.png");
    const eng::Size iconSize{float(icon->getPixelsWide()) * s, float(icon->getPixelsHigh()) * s};
    const eng::Vec2 flowers = desk->seatAnchors[2];
    const std::vector<Sparrow*> melds = meldTiles(top);
    ASSERT_EQ(melds.size(), 12u);
    expectApart(melds, {{"the top wind marker", screen::rectOf(desk->windMarkers[2])},
                        {"the top flowers' icon",
                         {flowers.x - iconSize.width / 2, flowers.y - iconSize.height / 2, iconSize.width, iconSize.height}},
                        {"the top flower sign", screen::rectOf(desk->flowerTimesLabels[2])},
                        {"the top flower count", screen::rectOf(desk->flowerCountLabels[2])}});
    expectApart(melds, bodies("the top seat's hand", top->hand.plain()));
    picture("top_seat_melds");
}

INSTANTIATE_TEST_SUITE_P(Frames, SeatOverlap, ::testing::Values(eng::Size{1280, 720}, eng::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
