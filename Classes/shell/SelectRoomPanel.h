#pragma once
#include "shell/Panel.h"

class LoadingPanel;

// The room choice the start button opens: rooms whose hands need 0, 4 or 8 points to win. A
// room fixes the table's minimum and starts a new sixteen-hand game 0.8 s later. The other rule
// sets have a layout of their own: a close button, a room menu with no rooms yet, the player's
// coins and a loading panel.
class SelectRoomPanel : public Panel {
public:
    static SelectRoomPanel* create();
    ~SelectRoomPanel() override;
    bool init() override;

    void btn0FanClicked(eng::Ref* sender);
    void btn4FanClicked(eng::Ref* sender);
    void btn8FanClicked(eng::Ref* sender);
    void onRoomChoosed();
    // The other rule sets' close button.
    void btnOkClicked(eng::Ref* sender);
    // The coin line of the other rule sets' layout.
    void refresh();
    void changeLanguage();

    eng::Sprite* background = nullptr;
    eng::MenuItemImage* roomItems[4] = {};  // never created: no rooms are defined for them
    eng::MenuItemImage* fan0Item = nullptr;
    eng::MenuItemImage* fan4Item = nullptr;
    eng::MenuItemImage* fan8Item = nullptr;
    eng::Label* coinLabel = nullptr;
    LoadingPanel* loadingPanel = nullptr;  // a child of the panel itself

private:
    void initRooms();
    void initRegionalRooms();
    void chooseRoom(int minimum);
};
