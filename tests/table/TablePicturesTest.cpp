#include <filesystem>

#include "ScenarioFixture.h"
#include "support/PictureCheck.h"
#include "table/ActionPanel.h"
#include "table/Indice.h"
#include "table/ScorePanel.h"

namespace {

// Headless pictures of the table as a player sees it, at the design size, kept for a person to
// look at and checked: what each shows lies inside the frame and is drawn where it stands. A
// hand in play with discard rows and the pointer, the claim bar offering a pung, and the score
// sheet of a won hand in Chinese and in English.
std::string output(const std::string& name) {
    return std::string(TEST_OUTPUT_DIR) + "/table/" + name;
}

const eng::Size kFrame{2208, 1242};

void expectShown(eng::Headless& frame, const std::vector<eng::Node*>& shown) {
    for (const eng::Node* node : shown) EXPECT_EQ(picture::beyondFrame(node, kFrame), std::vector<std::string>{});
    EXPECT_EQ(picture::notShown(frame, kFrame, shown), std::vector<std::string>{});
}

TEST_F(Scenario, PicturesOfAHandInPlay) {
    eng::Settings::get().setIntegerForKey("language", 2);
    desk->changeLanguage();
    startHand(4, 0, dealerThreeDiscards("Gr Gr 1p 2p 3p 5s 6s 7s 3m 4m 4m 7m 8m", "Gr"));
    driver.policy.claim = [](const std::vector<std::string>&) { return std::string(); };
    ASSERT_TRUE(driver.runUntil([this] { return driver.claimBarReady(); }, 30));
    table.headless.advance(0.3f);
    ASSERT_TRUE(table.headless.renderToPNG(output("claim_bar.png")));
    {
        SCOPED_TRACE("the human's hand and the bar's buttons");
        std::vector<eng::Node*> shown = picture::nodes(desk->players[0]->hand);
        for (eng::Node* button : desk->actionPanel->buttons) shown.push_back(button);
        expectShown(table.headless, shown);
    }
    driver.pressClaim("guo");

    // On into the hand until the rows have filled a little.
    driver.policy.claim = [](const std::vector<std::string>&) { return std::string("guo"); };
    int discards = 0;
    ASSERT_TRUE(driver.runUntil([&] {
        discards = 0;
        for (const auto& pile : desk->outSparrows) discards += int(pile.size());
        return discards >= 22 && !desk->gameStopped && desk->indice->isVisible();
    }, 300)) << "the hand ended before 22 discards";
    table.headless.advance(0.6f);
    ASSERT_TRUE(table.headless.renderToPNG(output("hand_in_play.png")));
    {
        SCOPED_TRACE("the human's hand and every discard");
        std::vector<eng::Node*> shown = picture::nodes(desk->players[0]->hand);
        for (const auto& pile : desk->outSparrows)
            for (Sparrow* tile : pile) shown.push_back(tile);
        expectShown(table.headless, shown);
    }
}

TEST_F(Scenario, PicturesOfAWonHandsScoreSheet) {
    for (int language : {2, 0}) {
        eng::Settings::get().setIntegerForKey("language", language);
        desk->changeLanguage();
        desk->scorePanel->changeLanguage();
        humanWinsOnTheFirstDiscard(0);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(table.headless.renderToPNG(output(language == 2 ? "won_sheet_zh.png" : "won_sheet_en.png")));
        EXPECT_EQ(picture::beyondFrame(desk->scorePanel->sheetSprite, kFrame), std::vector<std::string>{});
        ASSERT_FALSE(desk->scorePanel->tileSprites.empty());
        expectShown(table.headless, picture::nodes(desk->scorePanel->tileSprites));
        desk->gameFinish();
    }
}

}  // namespace
