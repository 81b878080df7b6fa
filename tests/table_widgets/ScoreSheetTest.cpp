// The score sheet: its layout, its buttons, its fill from a won hand (the winner's tiles, one row
// per scored pattern, flowers, total, the four coin changes) or a drawn one, and its language
// switch, which refills from what the sheet drew even after the winner has been reset.
#include <string>
#include <vector>

#include "ai/CNAI.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "support/DeskSetup.h"
#include "support/HandParse.h"
#include "support/TileFactory.h"
#include "table/MyScrollView.h"
#include "table/Number.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "table_widgets/WidgetFixture.h"
#include "tiles/Sparrow.h"

namespace {

using widgets::onScreen;
using widgets::shows;

// One line of the list as plain values, so a test can compare text and height without touching the
// labels.
struct Row {
    std::string name, points;
    float y;  // lower edge in the list's content
};

// What the sheet now shows in its list: name and points label pairs, top down.
std::vector<Row> rowsOf(const ScorePanel* sheet) {
    std::vector<Row> rows;
    // Labels come in pairs, name then points, hence the step of two. Comparing i + 1 with the size
    // leaves out a label without a partner and copes with an empty list: the single text of a
    // drawn hand gives no row at all.
    for (size_t i = 0; i + 1 < sheet->rowLabels.size(); i += 2) {
        const eng::Label* name = sheet->rowLabels[i];
        const eng::Label* points = sheet->rowLabels[i + 1];
        // These checks are EXPECTs because a fatal ASSERT can't be used in a function that returns
        // a value. A bad label is reported and the rows are still returned.
        EXPECT_EQ(name->getParent(), sheet->scrollView->getContainer());
        EXPECT_EQ(name->getAnchorPoint(), eng::Vec2(0, 0));
        // The name is held by its lower left corner and the points by their lower right one. Long
        // points therefore grow leftwards from a fixed right edge, and the shared y is the lower
        // edge of both.
        EXPECT_EQ(points->getAnchorPoint(), eng::Vec2(1, 0));
        EXPECT_EQ(name->getPositionY(), points->getPositionY());
        EXPECT_EQ(name->getTextColor(), (eng::Color4B{139, 87, 34, 255}));
        rows.push_back({name->getString(), points->getString(), name->getPositionY()});
    }
    return rows;
}

// Codes in the order the sheet keeps its tiles, from left to right, ready to compare with a parsed
// hand string.
std::vector<int> codesOf(const ScorePanel* sheet) {
    std::vector<int> codes;
    for (const Sparrow* tile : sheet->tileSprites) codes.push_back(tile->code);
    return codes;
}

// ---------------------------------------------------------------- at half the design size

class SheetTable : public WidgetTable, public TileFactory {
protected:
    // The order matters: the language must be set before the sheet is created, because creation
    // already picks pictures, font and caption by it. The pattern tables are filled first, since
    // both the scoring and the names in the rows draw on them.
    explicit SheetTable(int language = 2) {
        initFanTables();
        widgets::setLanguage(language);
        desksetup::tilesLeft(desk, 50);
        sheet = ScorePanel::create();
        onTable(sheet, 402);
        sheet->setVisible(false);
    }

    // Seven pairs on a discard of the red dragon: seven pairs and half flush, 30 points.
    CNPlayer* sevenPairsWinner(int flowers) {
        // The hand holds 13 tiles: ten dots, one red dragon and two east winds. The winning dragon
        // is passed to hu() and is not in the hand, so the sheet has to add it as the fourteenth
        // tile. Winds, hand and flowers are set before hu(), which scores the player as it stands
        // at that call.
        CNPlayer* player = CNPlayer::create();
        desk->addChild(player);
        CNAI* brain = CNAI::create();
        // The fixture keeps its own reference to each brain, so the brain lasts as long as the
        // players the tests go on using.
        brains.pushBack(brain);
        player->setAI(brain);
        player->setMenFeng(0x34);
        player->quanFeng = 0x34;
        for (int code : handparse::parseTiles("1133557799p Rd EE")) player->hand.pushBack(tile(code));
        player->huaCount = flowers;
        player->hu(tile(0x32));
        return player;
    }
    // One more frame runs after the tap, so the checks that follow see the state after it.
    void press(eng::Vec2 at) {
        headless.tap(at);
        headless.step();
    }
    // Button places are worked out from the screen's centre and not read from the sheet, so a
    // press also proves that the button stands where it should.
    eng::Vec2 againButton() const { return {W / 2, H / 2 - 390 * s}; }
    eng::Vec2 closeButton() const { return {W / 2 + 581 * s, H / 2 + 417 * s}; }
    bool anyNumberShown() const {
        for (const Number* n : sheet->winNumbers)
            if (n->isVisible()) return true;
        for (const Number* n : sheet->loseNumbers)
            if (n->isVisible()) return true;
        return false;
    }

    ScorePanel* sheet = nullptr;
    // The sheet remembers the address of this array, not its numbers, and reads it again when it
    // refills. It is a member of the fixture for that reason: an array local to a helper would be
    // gone by the next language change.
    int deltas[4] = {3000, -1000, -1000, -1000};
    eng::RefVector<CNAI> brains;
};

// The language has to reach the base constructor, because by the time a test body runs the sheet
// already exists.
class EnglishSheetTable : public SheetTable {
protected:
    EnglishSheetTable() : SheetTable(0) {}
};

TEST_F(SheetTable, LaysOutTheSheetListButtonsAndSeatNumbers) {
    EXPECT_EQ(sheet->getColor(), (eng::Color3B{0, 0, 0}));
    EXPECT_EQ(sheet->getOpacity(), 0);
    EXPECT_FALSE(sheet->isTouchEnabled()) << "the sheet swallows no touch of its own";
    EXPECT_TRUE(shows(sheet->sheetSprite, "score_panel.png"));
    EXPECT_EQ(sheet->sheetSprite->getPosition(), eng::Vec2(W / 2, H / 2));
    EXPECT_FLOAT_EQ(sheet->sheetSprite->getScale(), s);
    EXPECT_TRUE(shows(sheet->againItem->getNormalImage(), "again_btn.png"));
    EXPECT_TRUE(near(onScreen(sheet->againItem), againButton()));

    // The list is 1240 by 440 design units, truncated to whole ones after scaling. At s = 0.5 that
    // is 620 by 220, the numbers used for the view and the content below.
    EXPECT_EQ(sheet->getScrollViewWidth(), int(1240 * s));
    EXPECT_EQ(sheet->getScrollViewHeight(), int(440 * s));
    EXPECT_EQ(sheet->scrollView->getParent(), sheet->contentLayer);
    EXPECT_EQ(sheet->scrollView->getViewSize(), eng::Size(620, 220));
    EXPECT_EQ(sheet->scrollView->getContentSize(), eng::Size(620, 220));
    EXPECT_TRUE(near(sheet->scrollView->getPosition(), eng::Vec2(W / 2 - 620 * s, H / 2 - 237 * s)));
    EXPECT_EQ(sheet->scrollView->getDirection(), eng::ScrollView::Direction::Vertical);
    EXPECT_EQ(sheet->scrollView->getDelegate(), sheet);

    // Left edge of the list: half of its 620 units to the left of the middle. The caption starts
    // 20 design units inside it and the total ends at 1200 of its 1240.
    const float left = W / 2 - 310;
    EXPECT_EQ(sheet->totalCaption->getString(), "总计:");
    EXPECT_EQ(sheet->totalCaption->getFontFile(), "HYXingKaiJ.ttf");
    EXPECT_FLOAT_EQ(sheet->totalCaption->getFontSize(), 70 * s);
    EXPECT_TRUE(near(sheet->totalCaption->getPosition(), eng::Vec2(left + 20 * s, H / 2 - 337 * s)));
    EXPECT_TRUE(near(sheet->totalLabel->getPosition(), eng::Vec2(left + 1200 * s, H / 2 - 337 * s)));
    EXPECT_EQ(sheet->totalLabel->getString(), "");

    // Seats run bottom, right, top, left. These are the places at creation, 300 design units from
    // each edge; a fill moves the numbers next to the wind markers.
    const eng::Vec2 numberPlaces[4] = {{W / 2, 300 * s}, {W - 300 * s, H / 2}, {W / 2, H - 300 * s}, {300 * s, H / 2}};
    // The coin changes end beside the bottom and top wind markers, so those two are right-aligned.
    const int aligns[4] = {2, 2, 2, 0};
    ASSERT_EQ(sheet->winNumbers.size(), 4u);
    ASSERT_EQ(sheet->loseNumbers.size(), 4u);
    for (size_t seat = 0; seat < 4; ++seat) {
        for (const Number* n : {sheet->winNumbers[seat], sheet->loseNumbers[seat]}) {
            EXPECT_EQ(n->getParent(), sheet);
            EXPECT_EQ(n->getLocalZOrder(), 300);
            EXPECT_FALSE(n->isVisible());
            EXPECT_EQ(n->textAlign, aligns[seat]);
            // Twelve glyphs are needed for both signs: the digits take 0 to 9, the plus is glyph
            // 10 and the minus glyph 11.
            EXPECT_EQ(n->glyphCount, 12);
            EXPECT_TRUE(near(n->getPosition(), numberPlaces[seat]));
        }
        EXPECT_EQ(sheet->winNumbers[seat]->imageName, "number_final_win.png");
        EXPECT_EQ(sheet->loseNumbers[seat]->imageName, "number_final_lose.png");
    }
}

// The scale swings to about 1.05 at 0.06 s and 0.95 at 0.14 s, then rests at 1. Steps of 0.005 s
// keep the samples close to these turning points; coarser steps could jump over them.
TEST_F(SheetTable, ShowBouncesTheSheetButNotTheSeatNumbers) {
    sheet->show();
    EXPECT_TRUE(sheet->isVisible());
    headless.advance(0.06f, 0.005f);
    EXPECT_NEAR(sheet->contentLayer->getScale(), 1.05f, 0.005f);
    headless.advance(0.08f, 0.005f);
    EXPECT_NEAR(sheet->contentLayer->getScale(), 0.95f, 0.005f);
    headless.advance(0.2f, 0.005f);
    EXPECT_FLOAT_EQ(sheet->contentLayer->getScale(), 1.0f);
    // Only contentLayer is scaled. The numbers hang directly on the sheet, so they stay still at
    // the screen's edges while it bounces.
    for (const Number* n : sheet->winNumbers) EXPECT_NE(n->getParent(), sheet->contentLayer);
    sheet->unshow();
    EXPECT_FALSE(sheet->isVisible());
}

// Seven pairs has no decomposition: the hand in order, a gap of 30 and the winning tile.
TEST_F(SheetTable, SevenPairsShowsTheHandAGapAndTheWinningTile) {
    CNPlayer* winner = sevenPairsWinner(2);
    // The rest of the test depends on this: with a decomposition the sheet would order the tiles
    // by it and leave no gap.
    ASSERT_TRUE(winner->types.empty());
    sheet->loadCNScore(winner, 1000, deltas);
    EXPECT_EQ(sheet->lastWinner, winner);
    EXPECT_EQ(sheet->lastStake, 1000);
    // This compares addresses, not contents: the sheet must hold on to the caller's array.
    EXPECT_EQ(sheet->lastSeatDeltas, deltas);

    EXPECT_EQ(codesOf(sheet), handparse::parseTiles("1133557799p Rd EE Rd"));
    // Thirteen hand tiles of 76, the gap of 30 and the winning tile make 1094 design units, 547 on
    // this screen. The first centre lies half a tile inside the left end, at W / 2 - 273.5 + 19 =
    // W / 2 - 254.5, and the last one must mirror it at W / 2 + 254.5.
    const float rowWidth = (13 * 76 + 30 + 76) * s;
    const float x0 = W / 2 - rowWidth / 2 + 38 * s;
    for (size_t k = 0; k < sheet->tileSprites.size(); ++k) {
        SCOPED_TRACE(k);
        const Sparrow* t = sheet->tileSprites[k];
        const float x = x0 + 76 * s * float(k) + (k == 13 ? 30 * s : 0);
        EXPECT_TRUE(near(t->getPosition(), eng::Vec2(x, H / 2 + 286 * s)));
        EXPECT_EQ(t->getParent(), sheet->contentLayer);
        EXPECT_EQ(t->direction, 0);
        EXPECT_EQ(t->state, LIE);
        EXPECT_FALSE(t->isBig);
        EXPECT_TRUE(shows(t->bodySprite, "down_lie.png"));
    }
    EXPECT_NEAR(sheet->tileSprites.back()->getPositionX(), W / 2 + rowWidth / 2 - 38 * s, 0.01f) << "the row is centred";
}

// Three Chinese rows need 270 of the list's 440: the list keeps its height and the rows stand
// 90 apart from its top.
TEST_F(SheetTable, PatternRowsThenTheFlowerRowThenTheTotal) {
    sheet->loadCNScore(sevenPairsWinner(2), 1000, deltas);
    EXPECT_EQ(sheet->scrollView->getContentSize(), eng::Size(620, 220));
    EXPECT_EQ(sheet->scrollView->getContentOffset(), eng::Vec2(0, 0));
    const std::vector<Row> rows = rowsOf(sheet);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "七对");
    EXPECT_EQ(rows[0].points, "24番");
    EXPECT_EQ(rows[1].name, "混一色");
    EXPECT_EQ(rows[1].points, "6番");
    EXPECT_EQ(rows[2].name, "花牌");
    EXPECT_EQ(rows[2].points, "2番");
    // Heights count up from the bottom of the content, so the rows stand at 220 - 45 = 175, then
    // 130 and 85.
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(rows[size_t(r)].y, 220 - 90 * (r + 1) * s, 0.01f);
    EXPECT_NEAR(sheet->rowLabels[0]->getPositionX(), 20 * s, 0.01f);
    EXPECT_NEAR(sheet->rowLabels[1]->getPositionX(), 1200 * s, 0.01f);
    EXPECT_FLOAT_EQ(sheet->rowLabels[0]->getFontSize(), 60 * s);
    EXPECT_EQ(sheet->rowLabels[0]->getFontFile(), "HYXingKaiJ.ttf");
    EXPECT_TRUE(sheet->totalCaption->isVisible());
    EXPECT_EQ(sheet->totalLabel->getString(), "32番") << "the patterns' 30 and two flowers";
}

TEST_F(SheetTable, NoFlowersNoFlowerRow) {
    sheet->loadCNScore(sevenPairsWinner(0), 100, deltas);
    const std::vector<Row> rows = rowsOf(sheet);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "混一色");
    // Without flowers the total is the patterns alone, 24 + 6 = 30.
    EXPECT_EQ(sheet->totalLabel->getString(), "30番");
}

TEST_F(SheetTable, CoinChangesShowAtTheScreenEdges) {
    const struct {
        // The second case follows on the same sheet and turns seat 0 from a gain into a loss, so
        // the refill must also hide the number it showed before. Seat 1 goes to zero, where
        // neither number may show.
        int deltas[4];
    } cases[] = {{{3000, -1000, -1000, -1000}}, {{-2000, 0, 4000, -2000}}};
    // Just clear of each seat's wind marker (80 units square at 40 from the edge).
    const eng::Vec2 places[4] = {{W / 2 - 48 * s, 48 * s}, {W - 88 * s, H / 2}, {W / 2 - 48 * s, H - 48 * s}, {88 * s, H / 2}};
    // One winner serves both cases, because only the coin changes differ between the fills.
    CNPlayer* winner = sevenPairsWinner(0);
    for (const auto& c : cases) {
        // The values are copied into the fixture's array, so the address the sheet keeps stays
        // good after this loop's table is gone.
        std::copy(std::begin(c.deltas), std::end(c.deltas), deltas);
        sheet->loadCNScore(winner, 100, deltas);
        for (size_t seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(::testing::Message() << "seat " << seat << ", change " << deltas[seat]);
            Number* won = sheet->winNumbers[seat];
            Number* lost = sheet->loseNumbers[seat];
            EXPECT_EQ(won->isVisible(), deltas[seat] > 0);
            EXPECT_EQ(lost->isVisible(), deltas[seat] < 0);
            // For a seat without change both numbers have just been checked as hidden; there is no
            // place or sign left to compare.
            if (deltas[seat] == 0) continue;
            Number* shown = deltas[seat] > 0 ? won : lost;
            EXPECT_EQ(shown->number, deltas[seat]);
            EXPECT_EQ(shown->getOpacity(), 255);
            EXPECT_TRUE(near(shown->getPosition(), places[seat]));
            // The plus or the minus sign comes first.
            EXPECT_EQ(shown->glyphSprites[0]->getTextureRect().origin.x, (deltas[seat] > 0 ? 10 : 11) * 45.0f);
        }
    }
}

// The winner's records change as soon as the next hand starts; the refill draws what the sheet
// drew, in the new language, with the table's coin changes as they are now.
TEST_F(SheetTable, LanguageChangeAfterTheWinnerWasResetRefillsFromTheSheet) {
    CNPlayer* winner = sevenPairsWinner(2);
    sheet->loadCNScore(winner, 1000, deltas);
    // Positions and codes are copied out as values, because the refill replaces the tiles and
    // pointers to the old ones would be of no use.
    std::vector<eng::Vec2> places;
    for (const Sparrow* t : sheet->tileSprites) places.push_back(t->getPosition());
    const std::vector<int> codes = codesOf(sheet);

    // The reset empties the hand and drops the winning tile. From here on the winner can't supply
    // the row, so any tile drawn later has to come from what the sheet stored.
    winner->reset();
    ASSERT_EQ(winner->winningSparrow, nullptr);
    ASSERT_TRUE(winner->hand.empty());
    // The array is changed in place without telling the sheet. Seat 0 must now show a loss of 500
    // and seat 1 a gain of 1500, which works only if the refill reads through the stored address.
    deltas[0] = -500;
    deltas[1] = 1500;
    widgets::setLanguage(0);
    // Setting the language alone redraws nothing; the sheet changes when it is told to, and in
    // this order.
    sheet->changeLanguage();

    EXPECT_EQ(codesOf(sheet), codes);
    for (size_t k = 0; k < places.size(); ++k) EXPECT_EQ(sheet->tileSprites[k]->getPosition(), places[k]);
    const std::vector<Row> rows = rowsOf(sheet);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, fanNamesEn[fanIndex("七对")]);
    EXPECT_EQ(rows[0].points, "24 pts");
    EXPECT_EQ(rows[2].name, "Flower tile");
    EXPECT_EQ(rows[2].points, "2 pts");
    EXPECT_EQ(sheet->rowLabels[0]->getFontFile(), "MaiandraGD.ttf");
    EXPECT_FLOAT_EQ(sheet->rowLabels[0]->getFontSize(), 55 * s);
    EXPECT_EQ(sheet->totalLabel->getString(), "32 pts");
    EXPECT_TRUE(sheet->loseNumbers[0]->isVisible());
    EXPECT_EQ(sheet->loseNumbers[0]->number, -500);
    EXPECT_TRUE(sheet->winNumbers[1]->isVisible());
    EXPECT_FALSE(sheet->winNumbers[0]->isVisible());
    EXPECT_TRUE(shows(sheet->sheetSprite, "score_panel_en.png"));
    EXPECT_TRUE(shows(sheet->againItem->getNormalImage(), "again_btn_en.png"));
    EXPECT_TRUE(shows(sheet->againItem->getSelectedImage(), "again_btn_on_en.png"));
    EXPECT_EQ(sheet->totalCaption->getString(), "Total:");
}

TEST_F(SheetTable, LanguageChangeAfterADrawnHandShowsTheDrawText) {
    // A won hand is drawn first so that there are tiles, rows, a total and coin numbers to clear
    // away. The winner stays recorded, and isDrawGame alone makes the refill choose the draw text.
    sheet->loadCNScore(sevenPairsWinner(1), 100, deltas);
    sheet->isDrawGame = true;
    sheet->changeLanguage();
    ASSERT_EQ(sheet->rowLabels.size(), 1u);
    const eng::Label* text = sheet->rowLabels[0];
    EXPECT_EQ(text->getString(), "流局");
    EXPECT_FLOAT_EQ(text->getFontSize(), 50 * s);
    EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0, 0));
    // The text stands 100 design units below the top of the list, not the 90 of a pattern row: 220
    // - 50 = 170.
    EXPECT_TRUE(near(text->getPosition(), eng::Vec2(20 * s, 220 - 100 * s)));
    EXPECT_TRUE(sheet->tileSprites.empty());
    // Counting the container's children as well as rowLabels catches old labels that were dropped
    // from the vector but left on the screen.
    EXPECT_EQ(sheet->scrollView->getContainer()->getChildrenCount(), 1u);
    EXPECT_FALSE(sheet->totalCaption->isVisible());
    EXPECT_FALSE(sheet->totalLabel->isVisible());
    EXPECT_FALSE(anyNumberShown());

    widgets::setLanguage(0);
    sheet->changeLanguage();
    ASSERT_EQ(sheet->rowLabels.size(), 1u);
    EXPECT_EQ(sheet->rowLabels[0]->getString(), "Draw game");

    // The next win fills the sheet again.
    sheet->isDrawGame = false;
    // Two pattern rows and 14 tiles must be back, and the caption that the draw had hidden is
    // visible again.
    sheet->loadCNScore(sevenPairsWinner(0), 100, deltas);
    EXPECT_EQ(rowsOf(sheet).size(), 2u);
    EXPECT_EQ(sheet->tileSprites.size(), 14u);
    EXPECT_TRUE(sheet->totalCaption->isVisible());
}

TEST_F(SheetTable, LanguageChangeBeforeAnyWinOnlyReskins) {
    // With no winner recorded there is nothing to refill from, so the switch may touch only
    // pictures, fonts and the caption.
    widgets::setLanguage(0);
    sheet->changeLanguage();
    EXPECT_TRUE(sheet->rowLabels.empty());
    EXPECT_TRUE(sheet->tileSprites.empty());
    EXPECT_EQ(sheet->totalCaption->getString(), "Total:");
    EXPECT_EQ(sheet->totalCaption->getFontFile(), "MaiandraGD.ttf");
    EXPECT_EQ(sheet->totalLabel->getFontFile(), "MaiandraGD.ttf");
    EXPECT_FLOAT_EQ(sheet->totalLabel->getFontSize(), 70 * s);

    widgets::setLanguage(1);
    sheet->changeLanguage();
    EXPECT_TRUE(shows(sheet->sheetSprite, "score_panel_t.png"));
    EXPECT_TRUE(shows(sheet->againItem->getNormalImage(), "again_btn_t.png"));
    EXPECT_EQ(sheet->totalCaption->getFontFile(), "HYXingKaiF.ttf");
    EXPECT_EQ(sheet->totalCaption->getString(), "总计：") << "a full-width colon after a switch";
}

// No changeLanguage() is called here, so the pictures and the caption prove that creation itself
// follows the language.
TEST_F(EnglishSheetTable, EnglishSheetStartsWithItsOwnPicturesAndCaption) {
    EXPECT_TRUE(shows(sheet->sheetSprite, "score_panel_en.png"));
    EXPECT_TRUE(shows(sheet->againItem->getNormalImage(), "again_btn_en.png"));
    EXPECT_EQ(sheet->totalCaption->getString(), "Total:");
    EXPECT_EQ(sheet->totalCaption->getFontFile(), "MaiandraGD.ttf");
}

TEST_F(SheetTable, ButtonsHideTheSheetAndTurnTheTablesAgainButtons) {
    const struct {
        const char* tag;
        bool close;
        bool sound;
        bool shop;
        int coins;
        // The sheet stays only when the again button is pressed in the shop setting with no coins
        // left: 0 keeps it, 1 lets it go. Without the shop even -50 starts a hand.
        bool sheetStays;
        bool againMenuShown;
    } cases[] = {
        {"again", false, true, false, 10000, false, false},
        {"again without coins and no shop", false, true, false, -50, false, false},
        {"again without coins in the shop", false, true, true, 0, true, false},
        {"again with coins in the shop", false, false, true, 1, false, false},
        {"close", true, true, false, 10000, false, true},
        {"close in silence", true, false, false, 10000, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        eng::Settings::get().setBoolForKey("is_sound_on", c.sound);
        storeSeatCoins(0, c.coins);
        app.shopEnabled = c.shop;
        // The menu starts in the opposite state to the one expected, so a press that leaves it
        // alone fails the check.
        desk->againMenu->setVisible(!c.againMenuShown);
        eng::Sound::get().clearJournal();
        sheet->show();
        // The sheet is still changing its scale just after show(), which moves what lies away from
        // its centre, so the press waits.
        headless.advance(0.3f);

        press(c.close ? closeButton() : againButton());
        EXPECT_EQ(sheet->isVisible(), c.sheetStays);
        EXPECT_EQ(desk->againMenu->isVisible(), c.againMenuShown);
        // The click comes first; a hand the again button starts plays its own sounds after it.
        const auto& played = eng::Sound::get().journal();
        // The test for an empty journal must come first, because front() on an empty container is
        // undefined. With the sound off the journal may well hold nothing.
        EXPECT_EQ(!played.empty() && played.front() == "ogg/click.ogg", c.sound);
        const bool handStarted = !c.close && !c.sheetStays;
        EXPECT_EQ(!desk->gameStopped, handStarted);
        // Ending the hand and hiding the sheet bring the next case back to a stopped table,
        // including after the case in which the sheet stayed open.
        desk->gameFinish();
        sheet->unshow();
    }
    app.shopEnabled = false;
}

// ---------------------------------------------------------------- real scored hands, design size

class ScoredSheet : public ScoredSheetTable {
protected:
    // x of the row's tiles from the screen's centre.
    std::vector<float> offsets() const {
        // At the design size s is 1 and the centre is (1104, 621), so the offsets are plain design
        // units. The height is the same for the whole row and is checked here once for all users.
        std::vector<float> out;
        for (const Sparrow* t : sheet->tileSprites) {
            EXPECT_NEAR(t->getPositionY(), 621 + 286, 0.01f);
            out.push_back(t->getPositionX() - 1104);
        }
        return out;
    }
    static void expectOffsets(const std::vector<float>& actual, const std::vector<float>& expected) {
        // The sizes must agree before the loop, which would otherwise read past the end of the
        // shorter vector.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 0.01f) << "tile " << k;
    }
};

// One exposed pung and ten hand tiles: the row is 248 + 760 + 106 = 1114 wide; the pung first,
// then the decomposition's triplet, sequences and pair, with no gap before the winning tile.
TEST_F(ScoredSheet, PungThenTheFirstDecompositionWithThePairLast) {
    widgets::setLanguage(2);
    CNPlayer* winner = win("222m 345p 67s 99s", "pung Rd", "8s");
    ASSERT_FALSE(winner->types.empty());
    // The winning 8s completes 67s and is drawn inside that sequence, not at the end of the row as
    // with seven pairs.
    EXPECT_EQ(codesOf(sheet), handparse::parseTiles("Rd Rd Rd 222m 345p 678s 99s"));
    // The row starts at -1114 / 2 + 38 = -519. The pung takes three steps of 76, then 20 more
    // separate it from the rest: -367 + 96 = -271. Eleven tiles follow without a break up to 489.
    std::vector<float> expected = {-519, -443, -367};
    for (int k = 0; k < 11; ++k) expected.push_back(-271 + 76 * float(k));
    expectOffsets(offsets(), expected);
}

// A kong's fourth tile lies over its second, face up even for a concealed kong.
TEST_F(ScoredSheet, KongShowsFourTilesFaceUpTheFourthOverTheSecond) {
    widgets::setLanguage(2);
    win("345m 567p 123s 9p", "ckong 8s", "9p");
    EXPECT_EQ(codesOf(sheet), handparse::parseTiles("8888s 567p 123s 345m 99p"));
    // The second and third entries are both -443: the kong takes only three tile widths, so the
    // rest of the row starts at -271 exactly as after a pung.
    expectOffsets(offsets(), {-519, -443, -443, -367, -271, -195, -119, -43, 33, 109, 185, 261, 337, 413, 489});
    for (const Sparrow* t : sheet->tileSprites) EXPECT_EQ(t->state, LIE);
    // Both tiles share one x and one height, so only their order among the layer's children
    // decides which covers the other; later children are drawn on top.
    const auto& drawn = sheet->contentLayer->getChildren();
    const auto at = [&](size_t k) { return std::find(drawn.begin(), drawn.end(), sheet->tileSprites[k]); };
    EXPECT_LT(at(1), at(2)) << "the fourth tile is drawn above the second";
}

// Six English rows need 495 of the list's 440: the list grows and scrolls to its first row.
TEST_F(ScoredSheet, SixEnglishRowsGrowTheListAndShowItsTop) {
    widgets::setLanguage(0);
    // The sheet was created before the language was set, so it has to be switched before the win
    // fills it.
    sheet->changeLanguage();
    CNPlayer* winner = win("EEE SSS WWW 5m", "kong N", "5m", 1);
    // Indices are gathered in rising order, which is also the order of the rows, so entry r can be
    // compared directly with row r.
    std::vector<int> scored;
    for (int i = 0; i < kFanCount; ++i)
        if (winner->fanFlags[i]) scored.push_back(i);
    ASSERT_EQ(scored.size(), 5u) << "big four winds, three concealed pungs, half flush, exposed kong, single wait";

    EXPECT_EQ(sheet->scrollView->getContentSize(), eng::Size(1240, 495));
    // A vertical list shows its bottom at offset 0 and its top at view height minus content
    // height, here 440 - 495 = -55.
    EXPECT_EQ(sheet->scrollView->getContentOffset(), eng::Vec2(0, 440 - 495));
    const std::vector<Row> rows = rowsOf(sheet);
    ASSERT_EQ(rows.size(), 6u);
    for (size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(rows[r].name, fanNamesEn[scored[r]]);
        EXPECT_EQ(rows[r].points, std::to_string(fan[scored[r]]) + " pts");
    }
    EXPECT_EQ(rows[5].name, "Flower tile");
    EXPECT_EQ(rows[5].points, "1 pts");
    // Each English row takes 82.5: the first stands at 412.5 and the sixth exactly on the lower
    // edge, at 0.
    for (size_t r = 0; r < 6; ++r) EXPECT_NEAR(rows[r].y, 495 - 82.5f * float(r + 1), 0.01f);
    // totalFan holds the patterns only, 112 here; the sheet adds the single flower and shows 113.
    EXPECT_EQ(sheet->totalLabel->getString(), std::to_string(winner->totalFan + 1) + " pts");
    EXPECT_EQ(winner->totalFan, 112);

    // A desktop player turns the wheel over the list to see its sixth row in full: one notch
    // towards them reaches the list's end and springs back to it; one away, back to the top.
    // Beside the list the wheel scrolls nothing.
    eng::ScrollView* list = sheet->scrollView;
    const eng::Size view = list->getViewSize();
    const eng::Vec2 middle = list->convertToWorldSpace({view.width / 2, view.height / 2});
    // This point lies outside the list, which spans 484 to 1724 across and 384 to 824 up, so the
    // offset must not move.
    headless.wheel({40, 40}, {0, -1});
    EXPECT_EQ(list->getContentOffset(), eng::Vec2(0, 440 - 495));
    headless.wheel(middle, {0, -1});
    // One notch carries the list past its end at 0; the half second after it gives the list time
    // to spring back.
    EXPECT_GT(list->getContentOffset().y, 0);
    headless.advance(0.5f);
    EXPECT_EQ(list->getContentOffset(), eng::Vec2(0, 0));
    headless.wheel(middle, {0, 1});
    headless.advance(0.5f);
    EXPECT_EQ(list->getContentOffset(), eng::Vec2(0, 440 - 495));
}

}  // namespace
