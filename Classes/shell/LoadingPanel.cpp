/*
 * Shows a spinner that a repeating timer keeps turning while the panel is up. show starts the
 * timer before the base class reveals the panel, and unshow stops timer and actions before hiding
 * it.
 */
#include "shell/LoadingPanel.h"

LoadingPanel* LoadingPanel::create() {
    return eng::createAndInit<LoadingPanel>();
}

bool LoadingPanel::init() {
    if (!Panel::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = uiScale;
    spinner = eng::Sprite::create("loading.png");
    spinner->setPosition(W / 2, H / 2);
    spinner->setScale(s);
    addChild(spinner);
    eng::Label* text = eng::Label::createWithTTF("正在处理...", "HYXingKaiJ.ttf", 60 * s);
    text->setTextColor(eng::Color4B{255, 255, 255, 255});
    text->setPosition(W / 2, H / 2);
    addChild(text);
    return true;
}

// Panel::show is not virtual, so a call through a Panel pointer would skip the timer; unshow has
// the same limit.
void LoadingPanel::show() {
    schedule("startAnimation", [this](float elapsed) { startAnimation(elapsed); }, 1.0f);
    Panel::show();
}

void LoadingPanel::unshow() {
    stopAnimation();
    Panel::unshow();
}

void LoadingPanel::startAnimation(float elapsed) {
    // The turn lasts as long as the timer's interval, so each one follows on from the last.
    spinner->runAction(eng::act::rotateBy(1.0f, 360));
}

// Also ends the backdrop's fade-in if it still runs.
void LoadingPanel::stopAnimation() {
    spinner->stopAllActions();
    unschedule("startAnimation");
    stopAllActions();
}

bool LoadingPanel::onTouchBegan(eng::Touch* touch) { return true; }

void LoadingPanel::onTouchMoved(eng::Touch* touch) {}

void LoadingPanel::onTouchEnded(eng::Touch* touch) { unshow(); }

void LoadingPanel::onTouchCancelled(eng::Touch* touch) {}
