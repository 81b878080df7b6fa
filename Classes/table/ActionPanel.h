#pragma once
#include <string>
#include <vector>

#include "eng/Engine.h"

class Sparrow;

// The claim-button bar: the face of the tile concerned and one button each for chow, pung or
// kong, win and pass, sliding in from the right edge. While it is shown the human's tiles refuse
// touches.
class ActionPanel : public eng::Layer {
public:
    static ActionPanel* create();
    ~ActionPanel() override;
    bool init() override;

    void loadBtns(std::vector<std::string> list, Sparrow* tile);
    void show();
    void unshow();
    int displayWidth() const;
    void changeLanguage();

    eng::Sprite* frameSprite = nullptr;
    eng::RefVector<eng::MenuItemImage> buttons;
    eng::Sprite* tileSprite = nullptr;
    eng::Menu* buttonMenu = nullptr;
    std::vector<std::string> options;
    int tileCode = 0;
    float uiScale = 0;
    bool isShown = false;

private:
    // The bar's place just beyond the right edge.
    eng::Vec2 hiddenPosition() const;

    bool chinesePictures_ = false;  // the buttons of the last loadBtns carry Chinese pictures
};
