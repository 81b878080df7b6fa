/*
 * Adds four hidden banner pictures to the base's own during init, then pops whichever one is asked
 * for with a newly made action.
 */
#include "regional/CSOutTips.h"

CSOutTips* CSOutTips::create() { return eng::createAndInit<CSOutTips>(); }

CSOutTips::~CSOutTips() = default;

bool CSOutTips::init() {
    // If the base fails, init stops with the four pointers still null, so the play methods need an
    // init that succeeded.
    if (!OutTips::init()) return false;
    siXiSprite = hiddenTip("si_xi.png");
    liuLiuShunSprite = hiddenTip("liu_liu_shun.png");
    banBanHuSprite = hiddenTip("ban_ban_hu.png");
    queYiSeSprite = hiddenTip("que_yi_se.png");
    for (eng::Sprite* banner : {siXiSprite, liuLiuShunSprite, banBanHuSprite, queYiSeSprite}) addChild(banner);
    return true;
}

// Each stays flagged visible once faded out, as the words do.
void CSOutTips::playSiXiAnimate() { popWord(siXiSprite, createAction()); }
void CSOutTips::playQueYiSeAnimate() { popWord(queYiSeSprite, createAction()); }
void CSOutTips::playBanBanHuAnimate() { popWord(banBanHuSprite, createAction()); }
void CSOutTips::playLiuLiuShunAnimate() { popWord(liuLiuShunSprite, createAction()); }
