#include "table/OutTips.h"

OutTips* OutTips::create() { return eng::createAndInit<OutTips>(); }
OutTips::OutTips() = default;
OutTips::~OutTips() = default;
bool OutTips::init() { return eng::Layer::init(); }
eng::Action* OutTips::createAction() { return eng::act::delay(0); }
void OutTips::playActionBackAnimate() {}
void OutTips::playPengAnimate() {}
void OutTips::playGangAnimate() {}
void OutTips::playHuAnimate() {}
void OutTips::playZimoAnimate() {}
void OutTips::playChiAnimate() {}
void OutTips::playSound() {}
void OutTips::out(int) {}
void OutTips::close() {}
void OutTips::popWord(eng::Sprite*) {}
