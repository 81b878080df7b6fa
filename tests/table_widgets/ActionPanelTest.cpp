// The claim-button bar: its buttons in the fixed order whatever the order of the options, their
// places and pictures in each language, the tile's face, and its slide in and out.
#include "table/ActionPanel.h"
#include "table_widgets/WidgetFixture.h"
#include "tiles/Sparrow.h"

namespace {

using widgets::onScreen;
using widgets::shows;

// Drives an ActionPanel through loadBtns, show, unshow and changeLanguage, then reads back its
// fields, its sprites and its place on the table. The constructor puts a new bar on the fixture's
// table, and load() has to fill it before a test shows it, since the slide distance comes from the
// number of buttons. Tests advance headless time by hand: a position read straight after a call is
// where a slide starts, and one read 0.3 s later is where it ends. Those places are measured from
// offScreen(), less displayWidth() for a bar in view.
class ClaimBar : public WidgetTable {
protected:
    ClaimBar() {
        bar = ActionPanel::create();
        // This is slightly further right than offScreen(), which uses 790, so a bar that has never
        // moved does not stand exactly where a finished slide leaves it.
        bar->setPosition(W + 791 * s, 400 * s);
        onTable(bar, 400);
    }
    void load(const std::vector<std::string>& options, int code = 0x15) { bar->loadBtns(options, Sparrow::create(code)); }
    // The picture names of the buttons, in button order.
    std::vector<std::string> pictures(const std::string& suffix) const {
        static const char* const kinds[] = {"chi", "peng", "gang", "hu", "guo"};
        std::vector<std::string> out;
        for (eng::MenuItemImage* button : bar->buttons) {
            // A button whose normal and selected pictures do not both fit one kind stays "?", so a
            // wrong picture fails the comparison at its own position in the list.
            std::string found = "?";
            for (const char* kind : kinds)
                if (shows(button->getNormalImage(), std::string("btn_") + kind + suffix) &&
                    shows(button->getSelectedImage(), std::string("btn_") + kind + "_on" + suffix))
                    found = kind;
            out.push_back(found);
        }
        return out;
    }
    eng::Vec2 offScreen() const { return {float(int(W)) + 790 * s, 400 * s}; }
    ActionPanel* bar = nullptr;
};

TEST_F(ClaimBar, ButtonsStandChowPungsAndKongsWinPassWhateverTheListOrder) {
    // Chi comes first and hu and guo come last, while peng and gang keep their order in the list:
    // hu, gang, peng, chi, guo gives chi, gang, peng, hu, guo. A second gang gets its own button,
    // a second chi, hu or guo does not, and "bu" gets none.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> buttons;
    } cases[] = {
        {{"hu", "gang", "guo"}, {"gang", "hu", "guo"}},
        {{"gang", "hu", "guo"}, {"gang", "hu", "guo"}},
        {{"hu", "gang", "peng", "chi", "guo"}, {"chi", "gang", "peng", "hu", "guo"}},
        {{"gang", "gang", "hu", "guo"}, {"gang", "gang", "hu", "guo"}},
        {{"chi", "chi", "hu", "hu", "guo", "guo"}, {"chi", "hu", "guo"}},
        {{"bu", "peng", "guo"}, {"peng", "guo"}},
        {{"peng", "chi"}, {"chi", "peng"}},
        {{}, {}},
    };
    widgets::setLanguage(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        load(c.options);
        EXPECT_EQ(pictures(".png"), c.buttons);
        EXPECT_EQ(bar->options, c.options);
        // The tag is the index among the buttons, not among the options: with hu, gang, guo the
        // gang button has tag 0 although gang is option 1.
        for (size_t k = 0; k < bar->buttons.size(); ++k) EXPECT_EQ(bar->buttons[k]->getTag(), int(k));
        // Each button adds 240 and the bar itself 240, so three buttons make 960 and an empty list
        // 240. The scaled product is cut to a whole number, and the slide uses that cut value.
        EXPECT_EQ(bar->displayWidth(), int((240 * c.buttons.size() + 240) * s));
        // One bar serves all the cases, so a steady count also shows that each load removes the
        // menu and tile face of the one before.
        EXPECT_EQ(bar->getChildrenCount(), 3u) << "the backdrop, one menu and one tile face";
    }
}

TEST_F(ClaimBar, ThreeChineseButtonsSlideInByNineHundredSixtyAndEndNearTheRightEdge) {
    widgets::setLanguage(1);
    load({"peng", "hu", "guo"});
    EXPECT_EQ(bar->displayWidth(), int(960 * s));
    bar->show();
    EXPECT_TRUE(bar->isShown);
    EXPECT_TRUE(near(bar->getPosition(), offScreen()));
    headless.advance(0.3f);
    EXPECT_TRUE(near(bar->getPosition(), offScreen() - eng::Vec2(float(bar->displayWidth()), 0)));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const eng::MenuItemImage* button = bar->buttons[size_t(k)];
        EXPECT_FLOAT_EQ(button->getScale(), s);
        // The bar ends at W + 790 - 960 = W - 170 in design units and its first button stands 470
        // left of that, at W - 640. The others follow at W - 400 and W - 160, which is the
        // distance checked below.
        EXPECT_TRUE(near(onScreen(button), eng::Vec2(W - 640 * s + 240 * s * float(k), 400 * s)));
    }
    EXPECT_NEAR(W - onScreen(bar->buttons[2]).x, 160 * s, 0.01f);
    EXPECT_TRUE(near(onScreen(bar->tileSprite), onScreen(bar) + eng::Vec2(-650 * s, 0)));
}

TEST_F(ClaimBar, EnglishButtonsTakeTheirOwnPicturesAndSpacing) {
    widgets::setLanguage(0);
    load({"chi", "hu", "guo"});
    EXPECT_EQ(pictures("_en.png"), (std::vector<std::string>{"chi", "hu", "guo"}));
    EXPECT_EQ(bar->displayWidth(), int((304 * 3 + 240) * s));
    bar->show();
    headless.advance(0.3f);
    // English buttons are 304 apart instead of 240, so they stand at -438, -134 and 170 from the
    // bar's origin.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(near(onScreen(bar->buttons[size_t(k)]),
                          onScreen(bar) + eng::Vec2(-438 * s + 304 * s * float(k), 0)));
}

TEST_F(ClaimBar, TileFaceIsTheCellOfItsCode) {
    // The high hex digit of a code is the row and the low digit less one is the column: 0x23 is
    // column 2, row 2, so its cell starts at 270, 352.
    const struct {
        int code;
        int column, row;
    } cases[] = {{0x01, 0, 0}, {0x19, 8, 1}, {0x23, 2, 2}, {0x37, 6, 3}};
    for (const auto& c : cases) {
        load({"peng", "guo"}, c.code);
        EXPECT_EQ(bar->tileCode, c.code);
        EXPECT_TRUE(shows(bar->tileSprite, "down_big_sparrow.png"));
        EXPECT_EQ(bar->tileSprite->getTextureRect(), eng::Rect(135 * float(c.column), 176 * float(c.row), 135, 176));
        EXPECT_FLOAT_EQ(bar->tileSprite->getScale(), s);
        EXPECT_EQ(bar->tileSprite->getPosition(), eng::Vec2(-650 * s, 0));
    }
}

TEST_F(ClaimBar, ShowAlwaysStartsOffScreenAndUnshowSlidesBackOut) {
    load({"hu", "guo"});
    bar->show();
    headless.advance(0.1f);
    bar->show();  // again while sliding in
    // The second call puts the bar back at the start at once instead of going on from where the
    // first slide had brought it.
    EXPECT_TRUE(near(bar->getPosition(), offScreen()));
    headless.advance(0.3f);
    const eng::Vec2 shown = offScreen() - eng::Vec2(float(bar->displayWidth()), 0);
    EXPECT_TRUE(near(bar->getPosition(), shown));

    bar->unshow();
    EXPECT_FALSE(bar->isShown);
    EXPECT_TRUE(near(bar->getPosition(), shown));
    headless.advance(0.3f);
    EXPECT_TRUE(near(bar->getPosition(), offScreen()));
    EXPECT_EQ(bar->buttons.size(), 2u) << "the bar keeps its buttons while hidden";
}

// The table's reset hides the bar whatever its state: a hidden bar must not flash in and out.
TEST_F(ClaimBar, UnshowOfAHiddenBarLeavesItWhereItIs) {
    load({"peng", "guo"});
    const eng::Vec2 start = bar->getPosition();
    bar->unshow();
    EXPECT_EQ(bar->getPosition(), start);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(bar->isShown);

    bar->show();
    headless.advance(0.3f);
    bar->unshow();
    headless.advance(0.1f);
    const eng::Vec2 midway = bar->getPosition();
    bar->unshow();  // while sliding out
    // The ignored call must neither move the bar nor stop the slide under way, which still has to
    // reach offScreen() below.
    EXPECT_EQ(bar->getPosition(), midway);
    headless.advance(0.3f);
    EXPECT_TRUE(near(bar->getPosition(), offScreen()));
}

TEST_F(ClaimBar, LanguageChangeRebuildsOnlyAShownBar) {
    widgets::setLanguage(2);
    load({"gang", "hu", "guo"}, 0x34);
    widgets::setLanguage(0);
    bar->changeLanguage();
    EXPECT_EQ(pictures(".png"), (std::vector<std::string>{"gang", "hu", "guo"})) << "hidden: nothing changes";

    bar->show();
    headless.advance(0.3f);
    bar->changeLanguage();
    EXPECT_EQ(pictures("_en.png"), (std::vector<std::string>{"gang", "hu", "guo"}));
    EXPECT_EQ(bar->options, (std::vector<std::string>{"gang", "hu", "guo"}));
    EXPECT_EQ(bar->tileCode, 0x34);
    EXPECT_EQ(bar->tileSprite->getTextureRect(), eng::Rect(135 * 3, 176 * 3, 135, 176));
    // Taken after the rebuild, so displayWidth() is already the English one, 304 * 3 + 240 = 1152
    // units instead of 960. The bar must stand there at once, with no new slide.
    const eng::Vec2 place(W + 790 * s - float(bar->displayWidth()), 400 * s);
    EXPECT_TRUE(near(bar->getPosition(), place));
    headless.advance(0.3f);
    EXPECT_TRUE(near(bar->getPosition(), place));  // and stays there
    EXPECT_EQ(bar->getChildrenCount(), 3u);
}

}  // namespace
