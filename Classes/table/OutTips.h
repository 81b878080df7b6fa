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
    // The pop of a word from startScale times uiScale into place.
    eng::Action* popAction(float startScale) const;
    // Stops the word's running pop, shows it and runs the new one.
    void popWord(eng::Sprite* word, eng::Action* pop);
    // Stops the flash's running burst and grows it again behind the word.
    void burst(eng::Sprite* flash);
    // A sprite of the picture at the layer's origin, scaled by uiScale and hidden, not yet added.
    eng::Sprite* hiddenTip(const char* picture) const;

private:
    void playBanner(eng::Sprite* word);
};
