#include "table/ScorePanel.h"

#include "table/MyScrollView.h"
#include "table/Number.h"
#include "tiles/Sparrow.h"

ScorePanel* ScorePanel::create() { return eng::createAndInit<ScorePanel>(); }
ScorePanel::~ScorePanel() = default;
bool ScorePanel::init() { return eng::LayerColor::init(); }
void ScorePanel::scrollViewDidScroll(eng::ScrollView*) {}
void ScorePanel::scrollViewDidZoom(eng::ScrollView*) {}
void ScorePanel::loadCNScore(CNPlayer* winner, int stake, int* deltas) {
    lastWinner = winner;
    lastStake = stake;
    lastSeatDeltas = deltas;
}
void ScorePanel::addSparrow(int, eng::Vec2) {}
void ScorePanel::show() { setVisible(true); }
void ScorePanel::unshow() { setVisible(false); }
void ScorePanel::changeLanguage() {}
int ScorePanel::getScrollViewWidth() const { return 0; }
int ScorePanel::getScrollViewHeight() const { return 0; }
void ScorePanel::onBtnAgain(eng::Ref*) {}
void ScorePanel::onBtnClose(eng::Ref*) {}
