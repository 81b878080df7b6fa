#pragma once
#include "shell/Panel.h"

// The room choice the start button opens: rooms whose hands need 0, 4 or 8 points to win. A
// room fixes the table's minimum and starts a new sixteen-hand game 0.8 s later.
class SelectRoomPanel : public Panel {
public:
    static SelectRoomPanel* create();
    ~SelectRoomPanel() override;
    bool init() override;

    void btn0FanClicked(eng::Ref* sender);
    void btn4FanClicked(eng::Ref* sender);
    void btn8FanClicked(eng::Ref* sender);
    void onRoomChoosed();
    void changeLanguage();

    eng::Sprite* background = nullptr;
    eng::MenuItemImage* fan0Item = nullptr;
    eng::MenuItemImage* fan4Item = nullptr;
    eng::MenuItemImage* fan8Item = nullptr;

private:
    void chooseRoom(int minimum);
};
