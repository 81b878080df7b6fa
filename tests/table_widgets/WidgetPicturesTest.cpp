// Pictures of the shown widgets at the design size, kept for a person to look at and checked: the
// tiles and buttons lie inside the frame and are drawn where they stand, not covered. The score
// sheet of a won hand in Chinese and in English, the claim bar with three buttons and the chow
// chooser with three options.
#include <string>
#include <vector>

#include "support/PictureCheck.h"
#include "table/ActionPanel.h"
#include "table/SelectChiPanel.h"
#include "table_widgets/WidgetFixture.h"

namespace {

class WidgetPictures : public ScoredSheetTable {
protected:
    void render(const std::string& name, const std::vector<eng::Node*>& shown) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/table_widgets/" + name + ".png"));
        const eng::Size frame{2208, 1242};
        for (const eng::Node* node : shown) EXPECT_EQ(picture::beyondFrame(node, frame), std::vector<std::string>{});
        EXPECT_EQ(picture::notShown(headless, frame, shown), std::vector<std::string>{});
    }
    // The sheet whole in the frame, and the winner's tiles on it.
    void renderSheet(const std::string& name) {
        ASSERT_FALSE(sheet->tileSprites.empty());
        EXPECT_EQ(picture::beyondFrame(sheet->sheetSprite, {2208, 1242}), std::vector<std::string>{});
        render(name, picture::nodes(sheet->tileSprites));
    }
    // In the stored language, as the settings panel leaves the sheet.
    void showSheet(const std::string& hand, const std::string& melds, const std::string& tile, int flowers) {
        sheet->changeLanguage();
        win(hand, melds, tile, flowers);
        sheet->show();
        headless.advance(0.5f);
    }
};

TEST_F(WidgetPictures, ScoreSheetInChinese) {
    widgets::setLanguage(2);
    showSheet("222m 345p 67s 99s", "pung Rd", "8s", 2);
    renderSheet("score_sheet_zh");
}

TEST_F(WidgetPictures, ScoreSheetInEnglish) {
    widgets::setLanguage(0);
    showSheet("EEE SSS WWW 5m", "kong N", "5m", 1);
    renderSheet("score_sheet_en");
}

// No score sheet stands over a claim.
TEST_F(WidgetPictures, ClaimBarWithThreeButtons) {
    sheet->setVisible(false);
    for (int language : {2, 0}) {
        widgets::setLanguage(language);
        const float s = desk->uiScale;
        ActionPanel* bar = ActionPanel::create();
        bar->setPosition(2208 + 791 * s, 400 * s);
        desk->addChild(bar, 400);
        bar->loadBtns({"hu", "peng", "guo"}, tile(0x15));
        bar->show();
        headless.advance(0.5f);
        std::vector<eng::Node*> shown = picture::nodes(bar->buttons);
        ASSERT_EQ(shown.size(), 3u);
        shown.push_back(bar->tileSprite);
        render(language ? "claim_bar_zh" : "claim_bar_en", shown);
        bar->removeFromParent();
    }
}

TEST_F(WidgetPictures, ChowChooserWithThreeOptions) {
    sheet->setVisible(false);
    const float s = desk->uiScale;
    SelectChiPanel* panel = SelectChiPanel::create();
    panel->setPosition(2208 + 602 * s, 400 * s);
    desk->addChild(panel, 400);
    Sparrow* discard = tile(0x04);
    eng::RefVector<CHI> options;
    for (const char* partners : {"23p", "35p", "56p"}) {
        CHI* chow = CHI::create();
        const std::vector<Sparrow*> hand = tiles(partners);
        chow->first = discard;
        chow->second = hand[0];
        chow->third = hand[1];
        options.pushBack(chow);
    }
    panel->loadBtns(options, discard->code);
    panel->show();
    headless.advance(0.5f);
    std::vector<eng::Node*> shown = picture::nodes(panel->faceSprites);
    ASSERT_EQ(shown.size(), 6u);
    shown.push_back(panel->discardSprite);
    render("chow_chooser", shown);
}

}  // namespace
