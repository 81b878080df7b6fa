#pragma once
#include "eng/Engine.h"

class CHI;

// The chow chooser: the discard's face and one button per possible chow, each showing the two
// hand tiles it would use. One press makes the chow and slides the panel out.
class SelectChiPanel : public eng::Layer {
public:
    static SelectChiPanel* create();
    ~SelectChiPanel() override;
    bool init() override;

    void loadBtns(eng::RefVector<CHI> chows, int code);
    void show();
    void unshow();
    int displayWidth() const;
    void btnSelectChi(eng::Ref* sender);
    // Drops the options, so nothing of an earlier hand can be chosen; slides out when in view.
    void clearOptions();

    eng::RefVector<eng::Sprite> faceSprites;
    eng::Menu* optionMenu = nullptr;
    int discardCode = 0;
    eng::Sprite* frameSprite = nullptr;
    eng::Sprite* discardSprite = nullptr;
    float uiScale = 0;

private:
    void addSparrow(CHI* chow, float x, float y);
    // Takes the option buttons and their faces off the panel.
    void dropOptions();
    // The panel's place beyond the right edge.
    eng::Vec2 hiddenPosition() const;

    bool inView_ = false;  // slid in by show, out by unshow
};
