#include "table/CNOutTips.h"

CNOutTips* CNOutTips::create() { return eng::createAndInit<CNOutTips>(); }
CNOutTips::~CNOutTips() = default;
bool CNOutTips::init() { return OutTips::init(); }
void CNOutTips::playChiAnimate() {}
void CNOutTips::playPengAnimate() {}
void CNOutTips::playGangAnimate() {}
void CNOutTips::playHuAnimate() {}
void CNOutTips::playZimoAnimate() {}
void CNOutTips::playBuhuaAnimata() {}
void CNOutTips::playFlowerBackAnimate() {}
