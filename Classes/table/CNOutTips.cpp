/*
 * Extends the base seat banner with English words and a flower banner. init creates the extra
 * pictures hidden, and a play call picks one by the stored language, pops it and starts a backdrop
 * with it. The language is read at play time, so a change shows with the next banner.
 */
#include "table/CNOutTips.h"

#include "table/LanguageCode.h"

CNOutTips* CNOutTips::create() { return eng::createAndInit<CNOutTips>(); }

CNOutTips::~CNOutTips() = default;

bool CNOutTips::init() {
    // The base has to be set up first: playBanner also uses its Chinese words, such as chiTip.
    if (!OutTips::init()) return false;
    flowerBack = hiddenTip("flower_back.png");
    flowerTip = hiddenTip("buhua_tip.png");
    addChild(flowerBack);
    addChild(flowerTip);
    chiTipEn = hiddenTip("chi_tip_en.png");
    pengTipEn = hiddenTip("peng_tip_en.png");
    gangTipEn = hiddenTip("gang_tip_en.png");
    huTipEn = hiddenTip("hu_tip_en.png");
    zimoTipEn = hiddenTip("zimo_tip_en.png");
    flowerTipEn = hiddenTip("buhua_tip_en.png");
    flowerTipT = hiddenTip("buhua_tip_t.png");
    for (eng::Sprite* tip : {chiTipEn, pengTipEn, gangTipEn, zimoTipEn, huTipEn, flowerTipEn, flowerTipT}) addChild(tip);
    return true;
}

void CNOutTips::playBanner(eng::Sprite* chinese, eng::Sprite* english) {
    popWord(isChinese(storedLanguage()) ? chinese : english, createAction());
    playActionBackAnimate();
}

void CNOutTips::playChiAnimate() { playBanner(chiTip, chiTipEn); }
void CNOutTips::playPengAnimate() { playBanner(pengTip, pengTipEn); }
void CNOutTips::playGangAnimate() { playBanner(gangTip, gangTipEn); }
void CNOutTips::playHuAnimate() { playBanner(huTip, huTipEn); }
void CNOutTips::playZimoAnimate() { playBanner(zimoTip, zimoTipEn); }

void CNOutTips::playBuhuaAnimata() {
    // The only banner with a traditional picture; it pops from a smaller size.
    const int mode = storedLanguage();
    // Unlike playBanner, this tells the two Chinese modes apart; a mode that is neither gets the
    // English picture.
    popWord(mode == LANGUAGE_ZH ? flowerTip : mode == LANGUAGE_ZHT ? flowerTipT : flowerTipEn, popAction(1.5f));
    playFlowerBackAnimate();
}

void CNOutTips::playFlowerBackAnimate() { burst(flowerBack); }
