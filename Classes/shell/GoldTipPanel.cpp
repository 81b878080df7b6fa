/*
 * Builds the coin prompt on Panel's content layer: the frame picture, the gift text and two menus
 * placed over each other. Both menus are made once in init, and setMode shows one and hides the
 * other, so it can be called only after init has built them.
 */
#include "shell/GoldTipPanel.h"

GoldTipPanel* GoldTipPanel::create() {
    return eng::createAndInit<GoldTipPanel>();
}

bool GoldTipPanel::init() {
    if (!Panel::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = uiScale;

    eng::Sprite* back = eng::Sprite::create("buy_tip_frame.png");
    back->setScale(s);
    back->setPosition(W / 2, H / 2);
    contentLayer->addChild(back);

    // Menus stand at the frame's centre; their items are placed from it.
    const auto button = [&](void (GoldTipPanel::*clicked)(eng::Ref*), const char* normal, const char* pressed,
                            float x) {
        // The item keeps the member pointer, so one lambda serves each handler. With s = 0.5, x =
        // 200 gives an offset of 100 to the right and 130 down.
        auto* item = eng::MenuItemImage::create(normal, pressed, [this, clicked](eng::Ref* sender) { (this->*clicked)(sender); });
        item->setScale(s);
        item->setPosition(x * s, -260 * s);
        return item;
    };
    eng::MenuItemImage* buy = button(&GoldTipPanel::onBtnBuy, "btn_buy.png", "btn_buy_on.png", 200);
    eng::MenuItemImage* giveUp = button(&GoldTipPanel::onBtnGiveUp, "btn_nobuy.png", "btn_nobuy_on.png", -200);
    choiceMenu = eng::Menu::create({giveUp, buy});
    contentLayer->addChild(choiceMenu);
    addPanelMenu(choiceMenu);

    giftLabel = eng::Label::createWithTTF("系统赠送您5000游戏金币，\n今天第1次领取，一共可领取2次。", "HYXingKaiJ.ttf",
                                          60 * s, {}, eng::TextHAlignment::Left);
    giftLabel->setTextColor(eng::Color4B{84, 49, 8, 255});
    giftLabel->setPosition(W / 2, H / 2 + 180 * s);
    contentLayer->addChild(giftLabel);

    singleMenu = eng::Menu::create({button(&GoldTipPanel::onBtnBuy, "btn_buy.png", "btn_buy_on.png", 0)});
    contentLayer->addChild(singleMenu);
    addPanelMenu(singleMenu);

    // Last, since setMode touches both menus.
    setMode(0);
    return true;
}

// Any value but 0 shows the two-button menu and is stored as given: setMode(2) leaves mode at 2.
void GoldTipPanel::setMode(int m) {
    mode = m;
    singleMenu->setVisible(m == 0);
    choiceMenu->setVisible(m != 0);
}

void GoldTipPanel::onBtnBuy(eng::Ref* sender) {}

void GoldTipPanel::onBtnGiveUp(eng::Ref* sender) {}

void GoldTipPanel::onBtnGain(eng::Ref* sender) {}
