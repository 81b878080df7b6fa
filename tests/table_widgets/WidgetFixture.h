#pragma once
// The table's widgets on the real scene and table in a headless frame, with the real pictures.
// The frame is half the design size by default, so that every design number shows its scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "scoring/ScoringFixture.h"
#include "shell/MainScene.h"
#include "support/HandParse.h"
#include "support/HeadlessTable.h"
#include "table/ScorePanel.h"
#include "table/ZandrelleDesk.h"

namespace widgets {

// The sprite shows the picture (the texture cache holds one texture per file).
inline bool shows(const eng::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() == eng::TextureCache::get().addImage(picture);
}

// Where a node's position lies on the screen.
inline eng::Vec2 onScreen(const eng::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

inline void setLanguage(int mode) { eng::Settings::get().setIntegerForKey("language", mode); }

}  // namespace widgets

class WidgetTable : public ::testing::Test, public HeadlessTable {
protected:
    explicit WidgetTable(eng::Size frame = {1104, 621}) : HeadlessTable(frame, TEST_ASSET_DIR) {
        eng::clearLogJournal();
        eng::Sound::get().clearJournal();
        headless.step();
        W = frame.width;
        H = frame.height;
        s = W / 2208;
    }

    // Puts a widget on the table, as the table's initialisation does.
    template <class T>
    T* onTable(T* widget, int z = 0) {
        desk->addChild(widget, z);
        return widget;
    }

    float W = 0, H = 0, s = 0;
};

// The same point but for the float rounding of the layout arithmetic: EXPECT_TRUE(near(a, b)).
inline ::testing::AssertionResult near(eng::Vec2 actual, eng::Vec2 expected) {
    if (std::fabs(actual.x - expected.x) <= 0.01f && std::fabs(actual.y - expected.y) <= 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

// A score sheet on the table, filled by four seats that score their hands for real, at the
// design size.
class ScoredSheetTable : public ::testing::Test, public HeadlessTable, public ScoringSeats {
protected:
    ScoredSheetTable() : HeadlessTable({2208, 1242}, TEST_ASSET_DIR) {
        headless.step();
        sheet = ScorePanel::create();
        desk->addChild(sheet, 402);
    }
    // Seats the hand at seat 0, wins it on seat 3's discard and fills the sheet.
    CNPlayer* win(const std::string& hand, const std::string& melds, const std::string& tile, int flowers = 0) {
        CNPlayer* player = seat(0);
        setHand(player, hand);
        addMelds(player, melds);
        player->huaCount = flowers;
        Sparrow* discard = this->tile(handparse::parseTile(tile));
        discardTo(3, discard);
        player->hu(discard);
        sheet->loadCNScore(player, 100, deltas);
        return player;
    }
    ScorePanel* sheet = nullptr;
    int deltas[4] = {4200, -2100, -1050, -1050};
};
