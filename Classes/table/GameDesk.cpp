#include "table/GameDesk.h"

#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/GameDice.h"
#include "table/Indice.h"
#include "table/Number.h"
#include "table/OutTips.h"
#include "table/ScorePanel.h"
#include "table/SelectChiPanel.h"
#include "tiles/CHI.h"
#include "tiles/Player.h"
#include "tiles/Sparrow.h"

GameDesk* GameDesk::create() {
    return eng::createAndInit<GameDesk>();
}

GameDesk::GameDesk() = default;

GameDesk::~GameDesk() = default;

bool GameDesk::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    uiScale = frame.width / 2208.0f;

    // The cloth covers the frame whatever its shape.
    deskBackground = eng::Sprite::create("bg-big.png");
    deskBackground->setScale(frame.width / frame.height > 16.0f / 9.0f ? frame.width / 2048.0f : frame.height / 1152.0f);
    deskBackground->setPosition(frame.width / 2, frame.height / 2);
    addChild(deskBackground);

    // Four of each suited and honour tile, one of each flower. Direction 4 draws nothing until
    // the wall is laid out.
    static const int kRowStarts[4] = {0x01, 0x11, 0x21, 0x31};
    static const int kRowLengths[4] = {9, 9, 9, 7};
    for (int row = 0; row < 4; ++row) {
        for (int code = kRowStarts[row]; code < kRowStarts[row] + kRowLengths[row]; ++code) {
            for (int copy = 0; copy < 4; ++copy) addDeskSparrow(code);
        }
    }
    for (int code = 0x41; code <= 0x48; ++code) addDeskSparrow(code);

    actionPanel = ActionPanel::create();
    actionPanel->setPosition(frame.width + 791 * uiScale, 400 * uiScale);
    addChild(actionPanel, 400);

    gameStopped = true;
    humanCanOut = false;
    return true;
}

void GameDesk::addDeskSparrow(int code) {
    Sparrow* tile = Sparrow::create(code);
    tile->direction = 4;
    deskSparrows.pushBack(tile);
    addChild(tile);
}

void GameDesk::gameBegin() {}
void GameDesk::reset() {}
void GameDesk::resetSparrow() {}
void GameDesk::randSparrow() {}
void GameDesk::rockDice() {}
void GameDesk::sendSparrow() {}
void GameDesk::sendSparrowUpdate(float elapsed) {}
void GameDesk::sendSparrowOrder(eng::Node* tile) {}
void GameDesk::sendSparrowToPlayer(eng::Node* tile, Player* player) {}
void GameDesk::sendMoSparrowToPlayer(eng::Node* tile, Player* player) {}
int GameDesk::getDeskNextIndex() { return 0; }
int GameDesk::getDeskBackIndex() { return 0; }
int GameDesk::getDeskTiaoIndex() { return 0; }
int GameDesk::getRemainBlock() const { return 0; }
void GameDesk::orderOutSparrow() {}
void GameDesk::chiCallback(Sparrow* claimed, Sparrow* first, Sparrow* second) {}
void GameDesk::pengCallback(Sparrow* claimed) {}
void GameDesk::gangCallback(Sparrow* tile) {}
void GameDesk::startScoreAnimation(int seat, int amount, float delay) {}
void GameDesk::outIndicator(float elapsed) {}
void GameDesk::updatePlayerSex(bool isMan) {}
void GameDesk::showInterstitialCallback(eng::Node* sender) {}
void GameDesk::RecordGame() {}
void GameDesk::requestInterstitialCallback(eng::Node* sender) {}
void GameDesk::CloseInterstitialCallback(eng::Node* sender) {}
void GameDesk::btnAgainClicked(eng::Ref* sender) {}
eng::Vec2 GameDesk::scoreAnchor(int seat) const { return {}; }
bool GameDesk::soundOn() const { return false; }
void GameDesk::playEffect(const std::string& file) const {}
void GameDesk::dealTile(int wallPosition, eng::Vec2 target) {}
