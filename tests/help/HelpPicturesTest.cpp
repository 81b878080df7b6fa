// Headless pictures of the rules help sheet at the design size, kept for a person to look at and
// checked: every tile of the sheet wholly inside the view is drawn where it stands. The top of
// each sheet, the lower rows of its tile legend, pages scrolled into the patterns, and its bottom.
#include "help/HelpFixture.h"
#include "support/PictureCheck.h"
#include "support/ScreenRect.h"

namespace {

const std::string kOut = std::string(TEST_OUTPUT_DIR) + "/help/";

class HelpPictures : public HelpTest {
protected:
    // Writes the picture and checks the tiles in view; returns how many there were.
    size_t picture(const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(game->headless.renderToPNG(kOut + name + ".png"));
        // The view clips to its view size from its own origin.
        const eng::Rect inView = view()->getNodeToWorldTransform().boundsOf(view()->getViewSize());
        std::vector<eng::Node*> shown;
        for (eng::Node* node : help()->sheetNodes) {
            if (!asTile(node) || !node->isVisible()) continue;
            const eng::Rect r = screen::rectOfChildren(node);
            if (r.minX() >= inView.minX() && r.maxX() <= inView.maxX() && r.minY() >= inView.minY() &&
                r.maxY() <= inView.maxY())
                shown.push_back(node);
        }
        EXPECT_EQ(picture::notShown(game->headless, {2208, 1242}, shown), std::vector<std::string>{});
        return shown.size();
    }
};

TEST_F(HelpPictures, PicturesOfEachSheet) {
    const char* const names[3] = {"en", "zht", "zh"};
    for (int language : {LANGUAGE_ZH, LANGUAGE_ZHT, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        launchIn(language);
        tap(buttonItem(1));
        advance(0.3f);
        const std::string name = names[language];
        picture("top_" + name);
        // A page of the pattern list a quarter of the way down, one further on.
        const float top = view()->getContentOffset().y;
        view()->setContentOffset({0, top * 0.75f});
        picture("patterns_" + name);
        view()->setContentOffset({0, top * 0.4f});
        picture("middle_" + name);
        // The legend's lower rows, dragons and flowers: the first legend tile placed is the lowest.
        for (const eng::Node* node : help()->sheetNodes) {
            if (!asTile(node) || !asTile(node)->isMid) continue;
            view()->setContentOffset({0, float(help()->getScrollHeight()) / 2 - node->getPositionY()});
            break;
        }
        EXPECT_GT(picture("legend_" + name), 0u) << "the legend's tiles stand in view";
        // The bottom of the sheet.
        view()->setContentOffset({0, 0});
        picture("bottom_" + name);
    }
}

}  // namespace
