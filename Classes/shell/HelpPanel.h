#pragma once
#include "shell/Panel.h"

// The rules help sheet: a framed panel with a close button, opened by the rules button. Opened
// during a hand, the hand waits until the close button.
class HelpPanel : public Panel {
public:
    static HelpPanel* create();
    ~HelpPanel() override;
    bool init() override;

    void btnCloseClicked(eng::Ref* sender);
    void changeLanguage();

    eng::Sprite* background = nullptr;
    eng::MenuItemImage* closeButton = nullptr;
};
