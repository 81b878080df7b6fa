#pragma once
#include "table/OutTips.h"

// The Guobiao seat banner: the base's words with English pictures, and the flower-replacement
// banner with its own backdrop.
class CNOutTips : public OutTips {
public:
    static CNOutTips* create();
    ~CNOutTips() override;
    bool init() override;

    void playChiAnimate();
    void playPengAnimate();
    void playGangAnimate();
    void playHuAnimate();
    void playZimoAnimate();
    void playBuhuaAnimata();
    void playFlowerBackAnimate();

    eng::Sprite* flowerBack = nullptr;
    eng::Sprite* flowerTip = nullptr;
    eng::Sprite* flowerTipT = nullptr;
    eng::Sprite* chiTipEn = nullptr;
    eng::Sprite* pengTipEn = nullptr;
    eng::Sprite* gangTipEn = nullptr;
    eng::Sprite* huTipEn = nullptr;
    eng::Sprite* zimoTipEn = nullptr;
    eng::Sprite* flowerTipEn = nullptr;

private:
    // The word of the stored language: the Chinese picture in modes 1 and 2.
    void playBanner(eng::Sprite* chinese, eng::Sprite* english);
};
