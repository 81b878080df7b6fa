#include "table/ZandrelleDesk.h"

#include "ai/CNAI.h"
#include "scoring/CNPlayer.h"
#include "table/CNOutTips.h"

ZandrelleDesk* ZandrelleDesk::create() {
    return eng::createAndInit<ZandrelleDesk>();
}
ZandrelleDesk::ZandrelleDesk() = default;
ZandrelleDesk::~ZandrelleDesk() = default;
bool ZandrelleDesk::init() {
    return GameDesk::init();
}
void ZandrelleDesk::changeLanguage() {}
void ZandrelleDesk::setStartFan(int minimum) {}
void ZandrelleDesk::gameBegin() {}
void ZandrelleDesk::gameTestBegin() {}
void ZandrelleDesk::reset() {}
void ZandrelleDesk::updateFeng() {}
void ZandrelleDesk::beginBuHua() {}
void ZandrelleDesk::startBuHua(Player* player) {}
void ZandrelleDesk::buhuaUpdate() {}
void ZandrelleDesk::buHua(Player* player, Sparrow* flower, bool fromDrawn) {}
void ZandrelleDesk::buHuaOrder(eng::Node* tile, int z) {}
void ZandrelleDesk::buHuaCallback(eng::Node* tile, Player* player) {}
void ZandrelleDesk::buhuaFinish() {}
void ZandrelleDesk::orderPlayerSparrow() {}
void ZandrelleDesk::startGame() {}
void ZandrelleDesk::moSparrow(Player* player, Sparrow* tile) {}
void ZandrelleDesk::afterMo(eng::Node* sender) {}
void ZandrelleDesk::playerOutSparrow(Player* player, Sparrow* tile) {}
void ZandrelleDesk::playerAutoOutMo() {}
void ZandrelleDesk::afterOut(eng::Node* sender) {}
void ZandrelleDesk::afterChi(eng::Node* sender) {}
void ZandrelleDesk::afterPeng(eng::Node* sender) {}
void ZandrelleDesk::afterGang(eng::Node* sender) {}
void ZandrelleDesk::chiSparrow(Player* player, Sparrow* claimed, Sparrow* first, Sparrow* second) {}
void ZandrelleDesk::pengSparrow(Player* player, Sparrow* claimed) {}
void ZandrelleDesk::gangSparrow(Player* player, Sparrow* tile) {}
void ZandrelleDesk::btnChiClicked(eng::Ref* sender) {}
void ZandrelleDesk::btnPengClicked(eng::Ref* sender) {}
void ZandrelleDesk::btnGangClicked(eng::Ref* sender) {}
void ZandrelleDesk::btnHuClicked(eng::Ref* sender) {}
void ZandrelleDesk::btnGuoClicked(eng::Ref* sender) {}
void ZandrelleDesk::playerAutoOutSparrow() {}
void ZandrelleDesk::threadGetOutSparrow(CNPlayer* player) {}
void ZandrelleDesk::checkOutSparrow(float elapsed) {}
void ZandrelleDesk::huSparrow(Player* winner, Sparrow* tile) {}
void ZandrelleDesk::addEarnInfo(int seat, int amount) {}
void ZandrelleDesk::afterHu(eng::Node* sender) {}
void ZandrelleDesk::gameOver() {}
void ZandrelleDesk::btnAgainClicked(eng::Ref* sender) {}
void ZandrelleDesk::btnResultClicked(eng::Ref* sender) {}
void ZandrelleDesk::gameFinish() {}
void ZandrelleDesk::checkMoney() {}
void ZandrelleDesk::startLiuJuAnimation() {}
void ZandrelleDesk::closeLiuJuAnimation() {}
void ZandrelleDesk::startFanLessAnimation() {}
void ZandrelleDesk::showFanLessAnimation() {}
void ZandrelleDesk::closeFanLessAnimation() {}
void ZandrelleDesk::startGameResultAnimation() {}
void ZandrelleDesk::showGameResult() {}
void ZandrelleDesk::closeGameResult() {}
