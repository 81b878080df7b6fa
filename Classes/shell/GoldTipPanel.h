#pragma once
#include "shell/Panel.h"

// The free-coins prompt: the gift text with one buy button (mode 0) or a no-buy and a buy button
// (any other mode). Its buttons do nothing yet, so only a caller of unshow closes it.
class GoldTipPanel : public Panel {
public:
    static GoldTipPanel* create();
    bool init() override;

    void setMode(int mode);
    void onBtnBuy(eng::Ref* sender);
    void onBtnGiveUp(eng::Ref* sender);
    void onBtnGain(eng::Ref* sender);

    eng::Label* giftLabel = nullptr;
    eng::Menu* choiceMenu = nullptr;
    eng::Menu* singleMenu = nullptr;
    int mode = 0;
};
