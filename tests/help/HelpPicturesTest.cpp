// Headless pictures of the rules help sheet at the design size: the top of each sheet, the lower
// rows of its tile legend, pages scrolled into the patterns, and its bottom.
#include "help/HelpFixture.h"

namespace {

const std::string kOut = std::string(TEST_OUTPUT_DIR) + "/help/";

TEST_F(HelpTest, PicturesOfEachSheet) {
    const char* const names[3] = {"en", "zht", "zh"};
    for (int language : {LANGUAGE_ZH, LANGUAGE_ZHT, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        launchIn(language);
        tap(buttonItem(1));
        advance(0.3f);
        const std::string name = names[language];
        ASSERT_TRUE(game->headless.renderToPNG(kOut + "top_" + name + ".png"));
        // A page of the pattern list a quarter of the way down, one further on.
        const float top = view()->getContentOffset().y;
        view()->setContentOffset({0, top * 0.75f});
        ASSERT_TRUE(game->headless.renderToPNG(kOut + "patterns_" + name + ".png"));
        view()->setContentOffset({0, top * 0.4f});
        ASSERT_TRUE(game->headless.renderToPNG(kOut + "middle_" + name + ".png"));
        // The legend's lower rows, dragons and flowers: the first legend tile placed is the lowest.
        for (const eng::Node* node : help()->sheetNodes) {
            if (!asTile(node) || !asTile(node)->isMid) continue;
            view()->setContentOffset({0, float(help()->getScrollHeight()) / 2 - node->getPositionY()});
            break;
        }
        ASSERT_TRUE(game->headless.renderToPNG(kOut + "legend_" + name + ".png"));
        // The bottom of the sheet.
        view()->setContentOffset({0, 0});
        ASSERT_TRUE(game->headless.renderToPNG(kOut + "bottom_" + name + ".png"));
    }
}

}  // namespace
