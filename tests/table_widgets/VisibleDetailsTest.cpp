// What a player sees of the table at given moments of the virtual clock, as the table's rules put
// it: where a node stands, its scale, whether it shows and how opaque it is. Each scene runs on a
// table of its own; its rows are looked at in time order from the scene's start.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/GoldTipPanel.h"
#include "support/DeskSetup.h"
#include "table/GameDice.h"
#include "table/GameKind.h"
#include "table/Number.h"
#include "table_widgets/WidgetFixture.h"

namespace {

// The frame's numbers that places are written in.
struct Frame {
    explicit Frame(eng::Size size) : W(size.width), H(size.height), s(size.width / 2208) {}
    float W, H, s;
};

// What a row says of a node; what it leaves unset is not looked at.
struct Look {
    std::optional<bool> shows;
    std::optional<eng::Vec2> place;   // on the screen
    std::optional<eng::Vec2> scales;  // x and y
    std::optional<int> alpha;

    Look& visible(bool v = true) {
        shows = v;
        return *this;
    }
    Look& at(eng::Vec2 p) {
        place = p;
        return *this;
    }
    Look& scale(float x, float y) {
        scales = eng::Vec2(x, y);
        return *this;
    }
    Look& scale(float both) { return scale(both, both); }
    Look& opacity(int a) {
        alpha = a;
        return *this;
    }
};
Look look() { return {}; }

// The table a scene runs on, and what the scene adds beside it, if anything.
struct Stage {
    explicit Stage(eng::Size frame) : table(frame, TEST_ASSET_DIR), desk(table.desk) {}
    HeadlessTable table;
    ZandrelleDesk* desk;
    GameDesk* base = nullptr;
    GoldTipPanel* gift = nullptr;
};

using Find = std::function<const eng::Node*(const Stage&)>;

template <class T, class Desk>
Find member(T* Desk::*node) {
    return [node](const Stage& st) -> const eng::Node* { return st.desk->*node; };
}
Find indicator(int seat) {
    return [seat](const Stage& st) -> const eng::Node* { return st.desk->turnIndicators[size_t(seat)]; };
}
Find gainNumber(int seat) {
    return [seat](const Stage& st) -> const eng::Node* { return st.desk->winNumbers[size_t(seat)]; };
}
Find lossNumber(int seat) {
    return [seat](const Stage& st) -> const eng::Node* { return st.desk->loseNumbers[size_t(seat)]; };
}
Find baseCloth() {
    return [](const Stage& st) -> const eng::Node* { return st.base->deskBackground; };
}
Find giftButton(eng::Menu* GoldTipPanel::*menu, size_t k) {
    return [menu, k](const Stage& st) -> const eng::Node* { return (st.gift->*menu)->getChildren().at(k); };
}

struct Row {
    float moment;  // seconds after the scene's start
    const char* node;
    Find find;
    Look stated;
};

struct Scene {
    const char* name;
    eng::Size frame;
    void (*start)(Stage&);
    std::vector<Row> (*rows)(const Frame&);
};
void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

constexpr eng::Size kHalfDesign{1104, 621};

// The Guobiao table dresses its cloth for the language as soon as it is built; a base table
// beside it, hidden, keeps the cloth of the base initialisation.
void addBaseTable(Stage& st) {
    st.base = GameDesk::create();
    st.base->setVisible(false);
    st.table.scene->addChild(st.base);
}

std::vector<Row> asBuilt(const Frame& f, float clothScale) {
    return {
        {0, "the cloth", member(&GameDesk::deskBackground), look().at({f.W / 2, f.H / 2}).scale(clothScale)},
        {0, "the base table's cloth", baseCloth(), look().at({f.W / 2, f.H / 2}).scale(clothScale)},
        {0, "the left die", member(&GameDesk::leftDie),
         look().visible(false).at({f.W / 2 - 100 * f.s, f.H / 2 + 75 * f.s})},
        {0, "the right die", member(&GameDesk::rightDie),
         look().visible(false).at({f.W / 2 + 100 * f.s, f.H / 2 + 75 * f.s})},
    };
}

// A room's first hand, run to the first turn of the human, who deals it.
void toHumansFirstTurn(Stage& st) {
    eng::seedRandom(7);
    st.desk->setStartFan(0);
    st.desk->startNewGame(nullptr);
    for (int frame = 0; frame < 60 * 30 && !st.desk->humanCanOut; ++frame) st.table.headless.step();
    ASSERT_TRUE(st.desk->humanCanOut);
}

// The base hand start places the marker; the Guobiao one hides it again at once.
void sichuanHandStart(Stage& st, int dealer) {
    st.table.app.gameKind = GAME_SICHUAN;
    desksetup::dealer(st.desk, dealer);
    st.desk->GameDesk::gameBegin();
}

const Scene kScenes[] = {
    // The human dealer's first turn: once a second its indicator fades in over 0.5 s and out
    // over 0.5 s.
    {"TurnIndicatorBlinks", kHalfDesign, toHumansFirstTurn,
     [](const Frame& f) -> std::vector<Row> {
         return {
             {0.9f, "the bottom indicator", indicator(0), look().visible(false)},
             {1.25f, "the bottom indicator", indicator(0),
              look().visible().at({f.W / 2, 40 * f.s}).scale(f.W / 2048).opacity(128)},
             {1.5f, "the bottom indicator", indicator(0), look().visible().opacity(255)},
             {2.0f, "the bottom indicator", indicator(0), look().visible().opacity(0)},
             {2.25f, "the bottom indicator", indicator(0), look().visible().opacity(128)},
         };
     }},
    // Seat 2 loses 3000 and seat 1 gains 4200, each after a 1.2 s wait: a loss slides from right
    // to left through its seat's anchor, a gain from left to right.
    {"TopLossAndRightGainSlide", kHalfDesign,
     [](Stage& st) {
         st.desk->startScoreAnimation(2, -3000, 1.2f);
         st.desk->startScoreAnimation(1, 4200, 1.2f);
     },
     [](const Frame& f) -> std::vector<Row> {
         const eng::Vec2 top{f.W / 2, f.H - 300 * f.s}, right{f.W - 300 * f.s, f.H / 2};
         const eng::Vec2 outer{300 * f.s, 0}, inner{20 * f.s, 0};
         return {
             {0.6f, "the top loss", lossNumber(2), look().visible().at(top + outer).opacity(0)},
             {0.6f, "the right gain", gainNumber(1), look().visible().at(right - outer).opacity(0)},
             {1.5f, "the top loss", lossNumber(2), look().at(top + inner).opacity(255)},
             {1.5f, "the right gain", gainNumber(1), look().at(right - inner).opacity(255)},
             {2.6f, "the top loss", lossNumber(2), look().visible().at(top - outer).opacity(0)},
             {2.6f, "the right gain", gainNumber(1), look().visible().at(right + outer).opacity(0)},
         };
     }},
    // The cloth covers the frame: scaled by the width on a frame wider than 16:9, else by the height.
    {"BuiltOnAFrameWiderThan16To9", {2560, 1080}, addBaseTable,
     [](const Frame& f) { return asBuilt(f, f.W / 2048); }},
    {"BuiltOnAFrameNarrowerThan16To9", {1024, 768}, addBaseTable,
     [](const Frame& f) { return asBuilt(f, f.H / 1152); }},
    // Under the Sichuan rules (rule-set code 1) the dealer's marker is lifted 72 units along its
    // edge.
    {"SichuanHandStartWithSeat0Dealing", kHalfDesign,
     [](Stage& st) { sichuanHandStart(st, 0); },
     [](const Frame& f) -> std::vector<Row> {
         return {{0, "the dealer marker", member(&GameDesk::dealerMarker),
                  look().visible().at({f.W / 2 + 72 * f.s, 40 * f.s}).scale(f.s)}};
     }},
    {"SichuanHandStartWithSeat3Dealing", kHalfDesign,
     [](Stage& st) { sichuanHandStart(st, 3); },
     [](const Frame& f) -> std::vector<Row> {
         return {{0, "the dealer marker", member(&GameDesk::dealerMarker),
                  look().visible().at({20, f.H / 2 + 72 * f.s})}};
     }},
    // A drawn hand's banner in English: the back opens vertically and the picture fades in, both
    // over 0.35 s.
    {"DrawBannerOpens", kHalfDesign,
     [](Stage& st) {
         widgets::setLanguage(0);
         st.desk->startLiuJuAnimation();
     },
     [](const Frame& f) -> std::vector<Row> {
         const float full = f.W / 2048;
         return {
             {0.175f, "the banner's back", member(&ZandrelleDesk::liuJuBack),
              look().visible().at({f.W / 2, f.H / 2 + 300 * f.s}).scale(full, full / 2)},
             {0.175f, "the English picture", member(&ZandrelleDesk::liuJuTextEn), look().visible().opacity(128)},
             {0.35f, "the banner's back", member(&ZandrelleDesk::liuJuBack), look().scale(full)},
             {0.35f, "the English picture", member(&ZandrelleDesk::liuJuTextEn), look().opacity(255)},
         };
     }},
    // The coin-gift panel opened with both choices, past its 0.1 s pop-in; the single button's
    // menu is hidden in this mode, not moved.
    {"CoinGiftButtons", kHalfDesign,
     [](Stage& st) {
         st.gift = GoldTipPanel::create();
         st.table.scene->addChild(st.gift, 1000);
         st.gift->show();
         st.gift->setMode(1);
     },
     [](const Frame& f) -> std::vector<Row> {
         const float y = f.H / 2 - 260 * f.s;
         return {
             {0.2f, "the no-buy button", giftButton(&GoldTipPanel::choiceMenu, 0),
              look().at({f.W / 2 - 200 * f.s, y}).scale(f.s)},
             {0.2f, "the buy button", giftButton(&GoldTipPanel::choiceMenu, 1),
              look().at({f.W / 2 + 200 * f.s, y}).scale(f.s)},
             {0.2f, "the single buy button", giftButton(&GoldTipPanel::singleMenu, 0),
              look().at({f.W / 2, y}).scale(f.s)},
         };
     }},
};

void expectLook(const eng::Node* node, const Look& stated) {
    if (stated.shows) {
        EXPECT_EQ(node->isVisible(), *stated.shows) << "visible";
    }
    if (stated.place) {
        EXPECT_TRUE(near(widgets::onScreen(node), *stated.place)) << "place";
    }
    if (stated.scales) {
        EXPECT_NEAR(node->getScaleX(), stated.scales->x, 1e-4f) << "x scale";
        EXPECT_NEAR(node->getScaleY(), stated.scales->y, 1e-4f) << "y scale";
    }
    // A turn begins within a frame, so its blink may be one frame's fade (0.5 s at 60 frames a
    // second) further on.
    if (stated.alpha) {
        EXPECT_NEAR(node->getOpacity(), *stated.alpha, 9) << "opacity";
    }
}

class VisibleDetails : public ::testing::TestWithParam<Scene> {};

TEST_P(VisibleDetails, NodesStandMoveAndShowAsStatedAtEachMoment) {
    const Scene& scene = GetParam();
    Stage stage(scene.frame);
    stage.table.headless.step();
    scene.start(stage);
    float now = 0;
    for (const Row& row : scene.rows(Frame(scene.frame))) {
        stage.table.headless.advance(row.moment - now);
        now = row.moment;
        SCOPED_TRACE(std::string(row.node) + " at " + std::to_string(row.moment) + " s");
        expectLook(row.find(stage), row.stated);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, VisibleDetails, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
