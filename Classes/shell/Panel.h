#pragma once
#include <vector>

#include "eng/Engine.h"

// The base of the modal panels: a full-frame backdrop that dims what lies below, a content layer
// that pops in, and a touch listener that takes every touch and hands it to the panel's menus.
// Only a shown panel swallows; a hidden one lets touches through and its menus refuse them.
class Panel : public eng::LayerColor {
public:
    Panel();
    ~Panel() override;
    bool init() override;

    void show();
    void unshow();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    // Registers one of the derived panel's menus with its touch flag.
    void addPanelMenu(eng::Menu* menu);

    float uiScale = 0;
    eng::Layer* contentLayer = nullptr;  // a child of the panel
    std::vector<bool> menuTouchFlags;    // index i: panelMenus[i] took the touch in progress
    eng::RefVector<eng::Menu> panelMenus;
};
