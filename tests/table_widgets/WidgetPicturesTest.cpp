// Pictures of the shown widgets at the design size, for a person to look at: the score sheet of
// a won hand in Chinese and in English, the claim bar with three buttons and the chow chooser
// with three options.
#include <string>

#include "table/ActionPanel.h"
#include "table/SelectChiPanel.h"
#include "table_widgets/WidgetFixture.h"

namespace {

class WidgetPictures : public ScoredSheetTable {
protected:
    void render(const std::string& name) {
        ASSERT_TRUE(headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/table_widgets/" + name + ".png"));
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
    render("score_sheet_zh");
}

TEST_F(WidgetPictures, ScoreSheetInEnglish) {
    widgets::setLanguage(0);
    showSheet("EEE SSS WWW 5m", "kong N", "5m", 1);
    render("score_sheet_en");
}

TEST_F(WidgetPictures, ClaimBarWithThreeButtons) {
    for (int language : {2, 0}) {
        widgets::setLanguage(language);
        const float s = desk->uiScale;
        ActionPanel* bar = ActionPanel::create();
        bar->setPosition(2208 + 791 * s, 400 * s);
        desk->addChild(bar, 400);
        bar->loadBtns({"hu", "peng", "guo"}, tile(0x15));
        bar->show();
        headless.advance(0.5f);
        render(language ? "claim_bar_zh" : "claim_bar_en");
        bar->removeFromParent();
    }
}

TEST_F(WidgetPictures, ChowChooserWithThreeOptions) {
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
    render("chow_chooser");
}

}  // namespace
