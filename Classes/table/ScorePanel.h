#pragma once
#include <string>
#include <vector>

#include "eng/Engine.h"

class CNPlayer;
class MyScrollView;
class Number;
class Sparrow;

// The score sheet over the table after a won hand: the winner's tiles, a scrolling list of the
// scored patterns with their points, the flowers, the total and each seat's coin change.
class ScorePanel : public eng::LayerColor, public eng::ScrollViewDelegate {
public:
    static ScorePanel* create();
    ~ScorePanel() override;
    bool init() override;

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    // Fills the sheet for one hand; isDrawGame must be set first.
    void loadCNScore(CNPlayer* winner, int stake, int* seatDeltas);
    void addSparrow(int code, eng::Vec2 position);
    void show();
    void unshow();
    void changeLanguage();
    int getScrollViewWidth() const;
    int getScrollViewHeight() const;
    void onBtnAgain(eng::Ref* sender);
    void onBtnClose(eng::Ref* sender);

    float uiScale = 0;
    eng::Layer* contentLayer = nullptr;
    eng::Menu* againButtonMenu = nullptr;
    eng::RefVector<eng::Label> rowLabels;
    eng::RefVector<Sparrow> tileSprites;
    bool isDrawGame = false;
    CNPlayer* lastWinner = nullptr;
    int lastStake = 0;
    int* lastSeatDeltas = nullptr;
    eng::RefVector<Number> winNumbers;
    eng::RefVector<Number> loseNumbers;
    MyScrollView* scrollView = nullptr;  // retained
    eng::Label* totalCaption = nullptr;
    eng::Label* totalLabel = nullptr;
    eng::Sprite* sheetSprite = nullptr;
    eng::MenuItemImage* againItem = nullptr;

private:
    // What the last fill took from its winner. A refill draws from this and never reads the
    // winner again: the player's records change, and its winning tile is cleared, as soon as the
    // next hand starts.
    struct DrawnTile {
        int code;
        eng::Vec2 position;  // screen coordinates
    };
    struct Drawn {
        std::vector<DrawnTile> tiles;  // in row order; a kong's fourth tile after its second
        std::vector<int> patterns;     // the scored pattern indices, ascending
        int flowers = 0;
    };
    Drawn takeDrawn(CNPlayer* winner) const;
    // Rebuilds rows, tiles, total and seat numbers from drawn_, isDrawGame and lastSeatDeltas.
    void fill();
    eng::Label* addRowLabel(const std::string& text, float fontSize, bool rightAligned, eng::Vec2 position);

    Drawn drawn_;
};
