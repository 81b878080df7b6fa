#pragma once
#include "table/OutTips.h"

// The Changsha seat banner: the base's words, and one picture for each of four small wins with
// the dealt hand. The small-win banners pop as the words do, with no flash and no sound.
class CSOutTips : public OutTips {
public:
    static CSOutTips* create();
    ~CSOutTips() override;
    bool init() override;

    void playSiXiAnimate();
    void playQueYiSeAnimate();
    void playBanBanHuAnimate();
    void playLiuLiuShunAnimate();

    eng::Sprite* siXiSprite = nullptr;        // four of a kind
    eng::Sprite* liuLiuShunSprite = nullptr;  // two triplets
    eng::Sprite* banBanHuSprite = nullptr;    // no 2-5-8 tile
    eng::Sprite* queYiSeSprite = nullptr;     // a missing suit
};
