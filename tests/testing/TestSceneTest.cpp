// The fan-evaluation test scene: every fixed hand's scored patterns and total, worked out by hand
// from the pattern rules, the layout of its rows, and how it stands over the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "ai/CNAI.h"
#include "support/DeskSetup.h"
#include "testing/TestScene.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "shell/GameApp.h"
#include "shell/MainScene.h"
#include "support/LaunchedGame.h"
#include "support/PictureCheck.h"
#include "table/MyScrollView.h"
#include "table/ZandrelleDesk.h"
#include "tiles/GANG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

namespace {

// The patterns each hand scores in the middle of a hand (the wall not empty): row 0 is the
// scene's own hand, rows 1 to 117 the fixed hands in listing order. The test players have no
// seat or prevailing wind and sit at no table, so wind triplets count only as terminal-or-wind
// triplets and no tile is the last of its kind.
struct Expected {
    const char* patterns;  // Chinese names, space separated
    int total;
};

const Expected kExpected[] = {
    {"四杠 四暗刻 双同刻 幺九刻 缺一门 无字", 157},  // 0: one tile beside four concealed kongs
    {"大四喜 四暗刻 混幺九 混一色", 190},
    {"大三元 四暗刻 缺一门", 153},
    {"绿一色 三暗刻 箭刻 门前清 四归一", 110},
    // Without its 5 the hand is complete too, so no pair wait.
    {"九莲宝灯 双暗刻 连六", 91},
    {"连七对 断幺", 90},
    {"四杠 混一色 全求人 双箭刻 幺九刻", 107},
    {"九莲宝灯 连六", 89},
    {"绿一色 三暗刻 不求人 箭刻 四归一", 112},
    {"十三幺", 88},
    {"大三元 字一色 单钓将 自摸", 154},  // 10
    {"大四喜 字一色 单钓将", 153},
    {"清幺九 单钓将", 65},
    {"四暗刻 全双刻", 88},
    {"一色双龙会 坎张 自摸", 66},
    {"全小 三同刻 碰碰和 幺九刻", 47},
    {"三暗刻 碰碰和 双同刻 单钓将", 25},
    {"三色双龙会 门前清 单钓将", 19},
    {"一色三步高 全带五 平和 喜相逢 缺一门 单钓将", 37},
    {"全中 全带五 一般高 喜相逢 坎张", 43},
    {"一色三步高 混一色 连六", 23},  // 20
    {"清一色 一色三步高 平和 一般高 坎张", 44},
    {"清一色 清龙 四归一 幺九刻", 43},
    {"清一色 清龙 平和 一般高 边张", 44},
    {"清一色 清龙 门前清 平和 一般高", 45},
    {"无番和", 8},
    // Triplets of bamboo 1, dots 2 and characters 3.
    {"全小 三色三节高 碰碰和 双同刻 双暗刻 幺九刻", 43},
    {"推不倒 一般高 幺九刻 无字", 11},
    {"全中 三色三同顺 四归一 单钓将", 35},
    {"全带五 三色三同顺 平和 坎张", 27},
    {"花龙 五门齐 箭刻 单钓将", 17},  // 30
    {"花龙 门前清 平和 喜相逢 连六 坎张", 15},
    {"字一色 双箭刻 单钓将", 71},
    {"字一色 三风刻 箭刻 双暗刻", 80},
    {"小四喜 字一色 箭刻 单钓将", 131},
    {"小三元 字一色 双暗刻 暗杠 单钓将", 133},
    {"小四喜 混幺九 混一色 双暗刻 单钓将", 105},
    {"小三元 混一色 全带幺 幺九刻 单钓将", 76},
    {"一色四同顺 全中 全带五 推不倒 平和 自摸", 99},
    {"一色四节高 清一色 明杠 幺九刻", 74},
    {"三杠 三暗刻 碰碰和 箭刻 双同刻 缺一门", 59},  // 40
    {"三杠 混一色 箭刻 幺九刻 单钓将", 42},
    {"一色四步高 清一色 平和 连六", 59},
    {"一色四步高 清一色 平和 老少副 坎张", 60},
    {"混幺九 混一色 双箭刻 明杠 单钓将", 46},
    // Two readings: three step triplets, and three same sequences; the triplets win.
    {"一色三节高 全大 三暗刻 碰碰和 双同刻 幺九刻 缺一门", 74},
    {"全大 三色三节高 碰碰和 双同刻 双暗刻 幺九刻", 43},
    {"全双刻 全中 全求人 双同刻", 56},
    {"全中 全带五 三色三同顺 平和 一般高 单钓将", 52},
    {"一色三同顺 全小 全求人 平和 喜相逢 缺一门", 58},
    {"一色三节高 全小 碰碰和 双同刻 双暗刻 幺九刻", 59},  // 50
    {"一色三同顺 平和 断幺", 28},
    {"清一色 一色三节高 碰碰和 幺九刻 单钓将", 56},
    {"全双刻 双同刻 双暗刻 明杠 单钓将", 30},
    {"全双刻 三同刻", 40},
    {"七星不靠", 24},
    {"七星不靠", 24},
    {"七对 全大", 48},
    {"七对 混一色", 30},
    {"七对 清一色", 48},
    {"七对 缺一门", 25},  // 60
    {"清一色 一色三步高 门前清 平和 一般高 单钓将", 46},
    {"三同刻 大于五 碰碰和 双明杠 幺九刻", 39},
    {"三暗刻 大于五 门前清 双同刻 暗杠 幺九刻", 35},
    {"字一色 三风刻 箭刻 双暗刻 单钓将", 81},
    // A knitted straight keeps no decomposition: nothing that needs one is scored.
    {"组合龙 门前清 无字", 15},
    {"全不靠", 12},
    {"全不靠 组合龙", 24},
    {"三暗刻 混一色 双暗杠 箭刻 门前清 幺九刻", 33},
    {"混幺九 混一色 双箭刻 双暗刻 单钓将", 47},
    {"花龙 五门齐 箭刻 单钓将", 17},  // 70
    {"三色三同顺 五门齐 全带幺 幺九刻 边张", 20},
    {"三色三步高 平和 断幺 一般高", 11},
    {"大三元 混一色 单钓将", 95},
    // Not a complete hand (a lone white dragon): only the tile-based patterns are scored.
    {"混一色 门前清", 8},
    {"三暗刻 大于五 三色三节高 碰碰和 幺九刻", 43},
    {"三暗刻 碰碰和 箭刻 双同刻 暗杠 幺九刻 缺一门 单钓将", 31},
    {"大于五 四归一 喜相逢 幺九刻 明杠", 17},
    {"全带幺 双明杠 双同刻 老少副 幺九刻 无字 坎张", 14},
    {"不求人 平和 喜相逢 连六", 8},
    {"全小 一色三节高 碰碰和 双同刻 幺九刻 单钓将", 58},  // 80
    {"四归一 双暗刻 暗杠 断幺 缺一门 单钓将", 10},
    {"门前清 平和 断幺 喜相逢 连六", 8},
    {"箭刻 喜相逢 幺九刻 缺一门", 5},
    {"门前清 喜相逢 连六 幺九刻 缺一门 无字 边张", 8},
    {"全带幺 双明杠 双同刻 老少副 幺九刻 无字 坎张", 14},
    {"平和 喜相逢 连六 缺一门 单钓将", 6},
    {"平和 断幺 一般高 喜相逢 缺一门 坎张", 8},
    {"一色四同顺 平和 断幺 单钓将", 53},
    // Three readings; the four step triplets and four concealed triplets of the first win.
    {"四暗刻 一色四节高 混一色 幺九刻 单钓将", 120},
    {"一色四步高 平和 连六 单钓将", 36},  // 90
    {"清幺九 四暗刻 三同刻", 144},
    {"小四喜 四暗刻 混一色", 134},
    {"小三元 门前清 双暗刻 单钓将", 69},
    // Not a complete hand (four north winds and a lone green dragon).
    {"字一色 门前清", 66},
    {"四暗刻 暗杠 幺九刻", 67},
    {"七对 清一色", 48},
    {"一色四同顺 平和 断幺 单钓将", 53},
    {"四暗刻 一色四节高 混一色 幺九刻 单钓将", 120},
    {"一色四步高 平和 连六 单钓将", 36},
    {"混幺九 箭刻 双暗刻 明杠 缺一门", 38},  // 100
    {"七星不靠", 24},
    {"一色三同顺 幺九刻 缺一门", 26},
    {"一色三节高 双暗刻 幺九刻 无字", 28},
    {"清龙 门前清 缺一门 单钓将", 20},
    {"三色双龙会 门前清", 18},
    {"一色三步高 缺一门 单钓将", 18},
    {"全不靠", 12},
    {"组合龙", 12},
    {"花龙 单钓将", 9},
    {"推不倒 箭刻 门前清 双暗刻", 14},  // 110
    {"三色三同顺 四归一 无字 单钓将", 12},
    {"三暗刻 三色三节高 门前清 单钓将", 27},
    {"三色三步高 门前清 单钓将", 9},
    {"四归一 无字", 3},
    {"门前清 喜相逢 幺九刻 缺一门", 5},
    {"门前清 老少副 无字", 4},
    {"连六 幺九刻 单钓将", 3},
};
constexpr size_t kHands = sizeof(kExpected) / sizeof(kExpected[0]);
static_assert(kHands == 118, "the scene's own hand and the 117 fixed hands");

std::set<std::string> namesOf(const char* text) {
    std::set<std::string> names;
    std::istringstream in(text);
    for (std::string name; in >> name;) names.insert(name);
    return names;
}

std::set<std::string> scored(const CNPlayer* player) {
    std::set<std::string> names;
    for (int i = 0; i < kFanCount; ++i)
        if (player->fanFlags[i]) names.insert(fanNamesZh[i]);
    return names;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

class TestSceneHands : public LaunchedGame {
protected:
    // Opened as the desktop's --test-scene opens it: all hands listed, pushed over the main scene.
    void open() {
        scene = TestScene::create();
        ASSERT_NE(scene, nullptr);
        scene->loadPlayers();
        eng::Director::get().pushScene(scene);
        game.headless.step();
    }

    ZandrelleDesk* desk() const { return game.desk; }
    // The scene's hand and drawn tiles wholly inside the frame, of which there are some, are drawn.
    void expectTilesInFrameShown(TestScene* shown) {
        const eng::Size frame{2208, 1242};
        std::vector<eng::Node*> tiles;
        for (const eng::RefVector<CNPlayer>* list : {&shown->shownPlayers, &shown->builtPlayers})
            for (CNPlayer* p : *list) {
                std::vector<Sparrow*> held(p->hand.begin(), p->hand.end());
                if (p->drawnSparrow) held.push_back(p->drawnSparrow);
                for (Sparrow* t : held)
                    if (t->isVisible() && picture::beyondFrame(t, frame).empty() &&
                        std::find(tiles.begin(), tiles.end(), t) == tiles.end())
                        tiles.push_back(t);
            }
        EXPECT_FALSE(tiles.empty());
        EXPECT_EQ(picture::notShown(game.headless, frame, tiles), std::vector<std::string>{});
    }
    TestScene* scene = nullptr;
};

TEST_F(TestSceneHands, EveryHandTotalIsTheSumOfItsPatterns) {
    initFanTables();
    for (size_t n = 0; n < kHands; ++n) {
        int sum = 0;
        for (const std::string& name : namesOf(kExpected[n].patterns)) {
            const int index = fanIndex(name.c_str());
            ASSERT_GE(index, 0) << "hand " << n << ": no pattern " << name;
            sum += fan[index];
        }
        EXPECT_EQ(sum, kExpected[n].total) << "hand " << n;
    }
}

// The scene opens beside a table that has dealt no hand: its wall counts no tile, so every hand
// is scored as won on the last tile as well, on the last discard or, self-drawn, on the last
// draw (which takes the place of the self-draw).
TEST_F(TestSceneHands, ListsEveryHandWithItsPatternsBesideAnIdleTable) {
    ASSERT_EQ(desk()->remainCount, 0);
    open();
    ASSERT_EQ(scene->shownPlayers.size(), kHands);
    for (size_t n = 0; n < kHands; ++n) {
        const CNPlayer* player = scene->shownPlayers[n];
        std::set<std::string> want = namesOf(kExpected[n].patterns);
        int total = kExpected[n].total + 8;
        if (player->drawnSparrow) {
            want.insert("妙手回春");
            total -= int(want.erase("自摸"));
        } else {
            want.insert("海底捞月");
        }
        EXPECT_EQ(joined(scored(player)), joined(want)) << "hand " << n;
        EXPECT_EQ(player->totalFan, total) << "hand " << n;
    }
}

// The players keep their brains while the scene lives: after frames have passed the hands can
// be judged again, here in the middle of a hand, where the patterns are the hands' own.
TEST_F(TestSceneHands, HandsCanBeJudgedAgainWhileTheSceneLives) {
    open();
    game.headless.advance(0.5f);
    desksetup::tilesLeft(desk(), 50);
    for (size_t n = 0; n < kHands; ++n) {
        CNPlayer* player = scene->shownPlayers[n];
        player->getSparrowType();
        player->getFan();
        EXPECT_EQ(joined(scored(player)), joined(namesOf(kExpected[n].patterns))) << "hand " << n;
        EXPECT_EQ(player->totalFan, kExpected[n].total) << "hand " << n;
        // A decision reads the brain itself: a freed one stops the sanitizer here.
        ASSERT_TRUE(scene->brains.contains(player->cnAI));
        player->isPeng(player->winningSparrow);
    }
}

TEST_F(TestSceneHands, StandsOverTheMainSceneAndLeavesItRunning) {
    MainScene* main = game.app.mainScene;
    open();
    EXPECT_EQ(eng::Director::get().getRunningScene(), scene);
    EXPECT_EQ(GameApp::getInstance()->mainScene, main);
    EXPECT_EQ(GameApp::getDesk(), desk());
    eng::Director::get().popScene();
    game.headless.step();
    EXPECT_EQ(eng::Director::get().getRunningScene(), main);
    EXPECT_EQ(main->desk, desk());
}

// The scene's own hand: five of characters, four concealed kongs, self-drawn on the other five.
TEST_F(TestSceneHands, OwnHandIsOneTileBesideFourConcealedKongs) {
    scene = TestScene::create();
    ASSERT_EQ(scene->shownPlayers.size(), 1u);
    const CNPlayer* own = scene->shownPlayers[0];
    ASSERT_EQ(own->hand.size(), 1u);
    EXPECT_EQ(own->hand[0]->code, 0x25);
    ASSERT_EQ(own->gangArray.size(), 4u);
    const int kongCodes[4] = {0x21, 0x11, 0x13, 0x22};
    for (size_t k = 0; k < 4; ++k) {
        const GANG* kong = own->gangArray[k];
        EXPECT_EQ(kong->first->code, kongCodes[k]);
        for (const Sparrow* tile : {kong->first, kong->second, kong->third}) EXPECT_EQ(tile->state, COVER);
        EXPECT_EQ(kong->fourth->state, LIE);
    }
    ASSERT_NE(own->winningSparrow, nullptr);
    EXPECT_EQ(own->winningSparrow, own->drawnSparrow);
    EXPECT_EQ(own->winningSparrow->code, 0x25);
    EXPECT_EQ(own->types.size(), 1u);
}

// Tile pitch, row height and the kong's raise scale with the frame; the 50-point margin and the
// gaps after melds do not.
class TestSceneLayout : public LaunchedGame, public ::testing::WithParamInterface<eng::Size> {
protected:
    TestSceneLayout() : LaunchedGame(GetParam()) {}
};

TEST_P(TestSceneLayout, LaysTheOwnHandOutByItsDecomposition) {
    TestScene* scene = TestScene::create();
    const float s = GetParam().width / 2208.0f;
    const CNPlayer* own = scene->shownPlayers[0];
    const float y = 166 * s;  // the first band's tile row
    // The decomposition holds the kongs ordered by code: bamboo 1 and 3, characters 1 and 2.
    const TypeContainer* first = own->types.front();
    float x = 50;
    for (const GANG* kong : first->gangList) {
        EXPECT_NEAR(kong->first->getPositionX(), x, 1e-3);
        EXPECT_NEAR(kong->second->getPositionX(), x + 76 * s, 1e-3);
        EXPECT_NEAR(kong->third->getPositionX(), x + 152 * s, 1e-3);
        EXPECT_NEAR(kong->fourth->getPositionX(), x + 76 * s, 1e-3);
        EXPECT_NEAR(kong->first->getPositionY(), y, 1e-3);
        EXPECT_NEAR(kong->fourth->getPositionY(), y + 56 * s, 1e-3);
        x += 228 * s + 50;
    }
    // The pair of the decomposition: the standing five and the winning five.
    ASSERT_EQ(first->jiang.size(), 2u);
    EXPECT_NEAR(first->jiang[0]->getPositionX(), x, 1e-3);
    EXPECT_NEAR(first->jiang[1]->getPositionX(), x + 76 * s, 1e-3);
    // One band, shown from its top.
    EXPECT_FLOAT_EQ(scene->scrollView->getContentSize().height, 312 * s);
    EXPECT_FLOAT_EQ(scene->scrollView->getContentOffset().y, GetParam().height - 312 * s);
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, TestSceneLayout,
                         ::testing::Values(eng::Size{2208, 1242}, eng::Size{1334, 750}, eng::Size{960, 640}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

TEST_F(TestSceneHands, RowsStandInBandsWithTheNewestOnTop) {
    open();
    const float s = desk()->uiScale, H = 1242;
    const float content = 118 * 312 * s;
    EXPECT_FLOAT_EQ(scene->scrollView->getContentSize().height, content);
    // The view opens on the top of the content: hand 117.
    EXPECT_FLOAT_EQ(scene->scrollView->getContentOffset().y, H - content);
    const CNPlayer* last = scene->shownPlayers.back();
    EXPECT_NEAR(last->winningSparrow->getPositionY(), 117 * 312 * s + 166 * s, 1e-2);
    EXPECT_NEAR(scene->shownPlayers[0]->hand[0]->getPositionY(), 166 * s, 1e-3);
}

// Chained seven pairs is laid out as its tiles stand, with the winning tile 10 points apart;
// so is a hand without a decomposition.
TEST_F(TestSceneHands, ChainedPairsAndSpecialShapesKeepTheirTileOrder) {
    open();
    const float step = 76 * desk()->uiScale;
    for (size_t n : {size_t(5), size_t(9), size_t(55), size_t(65)}) {
        SCOPED_TRACE("hand " + std::to_string(n));
        const CNPlayer* player = scene->shownPlayers[n];
        for (size_t k = 0; k < player->hand.size(); ++k)
            EXPECT_NEAR(player->hand[k]->getPositionX(), 50 + float(k) * step, 1e-3);
        EXPECT_NEAR(player->winningSparrow->getPositionX(), 50 + 13 * step + 10, 1e-3);
    }
}

// Pattern names stand in index order under the tiles; index 81 never does.
TEST_F(TestSceneHands, PatternRowNamesTheScoredPatternsInIndexOrder) {
    scene = TestScene::create();
    CNPlayer* player = scene->createPlayer(2, 0x01, 0x02);
    player->fanFlags[0] = 1;
    player->fanFlags[79] = 1;
    player->fanFlags[81] = 1;
    eng::Node* container = scene->scrollView->getContainer();
    const size_t before = container->getChildrenCount();
    scene->addPlayer(player);
    std::vector<std::string> labels;
    for (size_t k = before; k < container->getChildrenCount(); ++k)
        if (auto* label = dynamic_cast<eng::Label*>(container->getChildren()[k])) labels.push_back(label->getString());
    EXPECT_EQ(labels, (std::vector<std::string>{fanNamesZh[0], fanNamesZh[79]}));
}

TEST_F(TestSceneHands, APlayerWithoutTilesIsNotListed) {
    scene = TestScene::create();
    CNPlayer* empty = scene->createPlayer(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->hand.empty());
    EXPECT_FALSE(scene->builtPlayers.contains(empty));
    scene->loadPlayers();
    EXPECT_FALSE(scene->shownPlayers.contains(empty));
    EXPECT_EQ(scene->shownPlayers.size(), kHands);
}

// Where the scene shows no hand it shows its own backdrop, not what lies beneath it: the start
// picture's row of tiles (across the middle, near the foot of the frame) stays hidden.
TEST_F(TestSceneHands, CoversWhatLiesBeneathIt) {
    eng::Director::get().pushScene(TestScene::create());  // its own hand alone, at the top
    game.headless.step();
    game.headless.render();
    const eng::Headless::Pixel backdrop = game.headless.pixelAt(1104, 700);
    for (int x = 700; x <= 1500; x += 20)
        for (int y : {120, 180, 240}) {
            const eng::Headless::Pixel p = game.headless.pixelAt(x, y);
            EXPECT_TRUE(p.r == backdrop.r && p.g == backdrop.g && p.b == backdrop.b && p.a == 255)
                << "at " << x << "," << y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
        }
}

// A drag scrolls the list both ways, each as far as its end: up to the scene's own hand at the
// bottom, back down to the newest hand at the top. An overscroll springs back to the end.
TEST_F(TestSceneHands, ScrollsBothWaysToItsEnds) {
    open();
    eng::ScrollView* view = scene->scrollView;
    const float top = view->minContainerOffset().y, bottom = view->maxContainerOffset().y;
    ASSERT_LT(top, bottom);
    ASSERT_FLOAT_EQ(view->getContentOffset().y, top);
    // Each drag moves the content by 1000 points; the list is about 37 screens high.
    const auto drag = [&](float from, float to) {
        for (int k = 0; k < 60; ++k) {
            game.headless.touchBegan(0, {1100, from});
            game.headless.step();
            game.headless.touchMoved(0, {1100, to});
            game.headless.step();
            game.headless.touchEnded(0, {1100, to});
            game.headless.advance(0.3f);
        }
    };
    drag(100, 1100);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, bottom);
    drag(1100, 100);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
}

// What a maintainer sees: the first page of all hands, and the scene as created, with its own
// hand alone at the top.
// The pictures are kept; each checks that the hand tiles inside the frame are drawn there.
TEST_F(TestSceneHands, FirstPageLooksRight) {
    open();
    ASSERT_TRUE(game.headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/spare/test_scene.png"));
    expectTilesInFrameShown(scene);
    eng::Director::get().popScene();
    scene = TestScene::create();
    eng::Director::get().pushScene(scene);
    game.headless.step();
    ASSERT_TRUE(game.headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/spare/test_scene_own_hand.png"));
    expectTilesInFrameShown(scene);
}

}  // namespace
