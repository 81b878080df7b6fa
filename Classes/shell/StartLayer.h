#pragma once
#include <string>
#include <vector>

#include "eng/Engine.h"

class SelectRoomPanel;
class SettingPanel;
class HelpPanel;
class Number;

// The start screen over the table: background, title, start button, the rules and settings
// buttons and seat 0's coins. When a hand starts the background, title and start button fade
// out; the rest stays as the in-game controls. It also holds the shell's three panels.
class StartLayer : public eng::Layer {
public:
    static StartLayer* create();
    // The pictures of the start screen itself (background, title, start button) for every frame
    // width and language.
    static std::vector<std::string> startScreenPictures();
    ~StartLayer() override;
    bool init() override;

    void menuStartBtnCallback(eng::Ref* sender);
    // The quick test game; no button is bound to it.
    void menuStart2BtnCallback(eng::Ref* sender);
    void menuRulesBtnCallback(eng::Ref* sender);
    void menuSettingBtnCallback(eng::Ref* sender);
    void menuShopBtnCallback(eng::Ref* sender);
    void changeLanguage();
    void show();
    void unshow();

    eng::Layer* container = nullptr;  // the layer's only child; holds everything below
    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;
    eng::Menu* buttonMenu = nullptr;
    SelectRoomPanel* selectRoomPanel = nullptr;
    SettingPanel* settingPanel = nullptr;
    HelpPanel* helpPanel = nullptr;
    eng::MenuItemImage* startItem = nullptr;
    Number* coinNumber = nullptr;

private:
    // After the rules or the settings opened: a running hand waits under the panel.
    void panelOpened();
    // Fades the background, title and start button in or out; the start button works only in.
    void fadeStartScreen(bool in);
};
