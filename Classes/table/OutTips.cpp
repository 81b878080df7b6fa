/*
 * Plays a claim word over a flash, and grows or shrinks the layer for the discard tip. init()
 * creates the sprites hidden; a play method then passes its word to playBanner(), which starts the
 * word's pop and the shared flash together so that they end together. Both stop what still runs on
 * their sprite first, so a claim that follows quickly restarts cleanly.
 */
#include "table/OutTips.h"

#include "table/FaceCell.h"
#include "tiles/SeatLayout.h"

namespace {
// The three add up to 1.2 s. burst() has its own figures with the same sum, so a change here needs
// one there too.
constexpr float kPopIn = 0.15f, kHold = 1.0f, kFadeOut = 0.05f;
}  // namespace

OutTips* OutTips::create() { return eng::createAndInit<OutTips>(); }

OutTips::OutTips() = default;
OutTips::~OutTips() = default;

eng::Sprite* OutTips::hiddenTip(const char* picture) const {
    eng::Sprite* tip = eng::Sprite::create(picture);
    tip->setScale(uiScale);
    tip->setVisible(false);
    return tip;
}

bool OutTips::init() {
    if (!eng::Layer::init()) return false;
    uiScale = designScale();

    outTipBack = eng::Sprite::create("out_tip.png");
    outTipBack->setVisible(false);
    // The empty rectangle shows nothing of the picture until out() cuts a face from it.
    outTipSparrow = eng::Sprite::create("out_tip_sparrow.png", eng::Rect(0, 0, 0, 0));
    outTipSparrow->setVisible(false);
    pengTip = hiddenTip("peng_tip.png");
    pengTipSpare = hiddenTip("peng_tip.png");
    gangTip = hiddenTip("gang_tip.png");
    gangTipSpare = hiddenTip("gang_tip.png");
    huTip = hiddenTip("hu_tip.png");
    huTipSpare = hiddenTip("hu_tip.png");
    zimoTip = hiddenTip("zimo_tip.png");
    zimoTipSpare = hiddenTip("zimo_tip.png");
    chiTip = hiddenTip("chi_tip.png");
    chiTipSpare = hiddenTip("chi_tip.png");
    actionBack = hiddenTip("action_back.png");

    // Later children draw above earlier ones: the flash lies under every word.
    for (eng::Sprite* sprite : {actionBack, pengTip, pengTipSpare, gangTip, gangTipSpare, huTip, huTipSpare, zimoTip,
                                zimoTipSpare, chiTip, chiTipSpare, outTipBack, outTipSparrow})
        addChild(sprite);
    return true;
}

// The two zero-length steps put the sprite at its start size and fully transparent, whatever state
// an earlier or interrupted pop left it in. With startScale 8 it then shrinks from 8 x uiScale to
// uiScale while fading in.
eng::Action* OutTips::popAction(float startScale) const {
    using namespace eng::act;
    return sequence({scaleTo(0, startScale * uiScale), fadeTo(0, 0), spawn({fadeIn(kPopIn), scaleTo(kPopIn, uiScale)}),
                     scaleTo(kHold, uiScale), fadeOut(kFadeOut)});
}

eng::Action* OutTips::createAction() { return popAction(8); }

void OutTips::popWord(eng::Sprite* word, eng::Action* pop) {
    word->stopAllActions();
    word->setVisible(true);
    word->runAction(pop);
}

void OutTips::burst(eng::Sprite* flash) {
    using namespace eng::act;
    flash->stopAllActions();
    flash->setScale(0);
    flash->setVisible(true);
    // The previous burst ended in a fade-out that left the opacity at 0, so it has to be restored.
    flash->setOpacity(255);
    // It waits at scale 0 until the word has shrunk into place, and vanishes with it at 1.2 s.
    flash->runAction(sequence({scaleTo(0.15f, 0), scaleTo(0.25f, uiScale), scaleTo(0.75f, uiScale), fadeOut(kFadeOut)}));
}

void OutTips::playActionBackAnimate() { burst(actionBack); }

void OutTips::playBanner(eng::Sprite* word) {
    popWord(word, createAction());
    playActionBackAnimate();
    playSound();
}

void OutTips::playPengAnimate() { playBanner(pengTip); }
void OutTips::playGangAnimate() { playBanner(gangTip); }
void OutTips::playHuAnimate() { playBanner(huTip); }
void OutTips::playZimoAnimate() { playBanner(zimoTip); }
void OutTips::playChiAnimate() { playBanner(chiTip); }

void OutTips::playSound() {}

void OutTips::out(int code) {
    // This scales the whole layer, not one sprite; close() takes it back to 0.
    setScale(0);
    outTipSparrow->setTextureRect(FaceCell::of(*outTipSparrow->getTexture(), code, true));
    runAction(eng::act::scaleTo(0.2f, uiScale));
}

void OutTips::close() { runAction(eng::act::scaleTo(0.2f, 0)); }
