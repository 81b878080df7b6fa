#pragma once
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
};
