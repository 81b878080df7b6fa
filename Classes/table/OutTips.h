#pragma once
#include "eng/Engine.h"

// A seat's claim banner: a picture word (chow, pung, kong, win, self-drawn win) popping in from
// eight times its size over a flash, both gone after 1.2 s.
class OutTips : public eng::Layer {
public:
    static OutTips* create();
    OutTips();
    ~OutTips() override;
    bool init() override;

    // A new, unstarted pop action for a word sprite.
    eng::Action* createAction();
    void playActionBackAnimate();
    void playPengAnimate();
    void playGangAnimate();
    void playHuAnimate();
    void playZimoAnimate();
    void playChiAnimate();
    void playSound();
    // The discard tip.
    void out(int code);
    void close();

    eng::Sprite* outTipBack = nullptr;
    eng::Sprite* outTipSparrow = nullptr;
    eng::Sprite* pengTip = nullptr;
    eng::Sprite* pengTipSpare = nullptr;
    eng::Sprite* gangTip = nullptr;
    eng::Sprite* gangTipSpare = nullptr;
    eng::Sprite* huTip = nullptr;
    eng::Sprite* huTipSpare = nullptr;
    eng::Sprite* zimoTip = nullptr;
    eng::Sprite* zimoTipSpare = nullptr;
    eng::Sprite* chiTip = nullptr;
    eng::Sprite* chiTipSpare = nullptr;
    eng::Sprite* actionBack = nullptr;
    float uiScale = 0;

protected:
    // Stops the word's running pop, shows it and pops it again.
    void popWord(eng::Sprite* word);
};
