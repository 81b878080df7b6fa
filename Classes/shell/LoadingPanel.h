#pragma once
#include "shell/Panel.h"

// A "processing" panel: a spinner turning once a second under its text; any tap closes it.
// The spinner and the text stand on the panel itself, outside the content layer's pop-in.
class LoadingPanel : public Panel {
public:
    static LoadingPanel* create();
    bool init() override;

    void show();
    void unshow();
    void startAnimation(float elapsed);
    void stopAnimation();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    eng::Sprite* spinner = nullptr;
};
