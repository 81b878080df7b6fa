/*
 * Runs a panel's showing, hiding and touch routing. Showing turns on swallowing and restarts the
 * fades from zero; hiding reverses swallowing and visibility at once, with no animation. A touch
 * is offered to each registered menu when it begins, and its later events go only to the menus
 * that accepted it.
 */
#include "shell/Panel.h"

#include "tiles/SeatLayout.h"

Panel::Panel() = default;

Panel::~Panel() {
    menuTouchFlags.clear();
    panelMenus.clear();
}

bool Panel::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B{0, 0, 0, 0})) return false;
    uiScale = designScale();
    contentLayer = eng::Layer::create();
    addChild(contentLayer);
    contentLayer->setCascadeOpacityEnabled(true);
    contentLayer->setCascadeColorEnabled(true);
    setVisible(false);
    setTouchEnabled(true);
    setSwallowTouches(false);
    return true;
}

void Panel::show() {
    setSwallowTouches(true);
    setVisible(true);
    contentLayer->setOpacity(0);
    setOpacity(0);
    // The zero-length scale sets 0.9 at once, so each showing grows from there to full size.
    contentLayer->runAction(eng::act::spawn({
        eng::act::sequence({eng::act::scaleTo(0, 0.9f), eng::act::scaleTo(0.1f, 1.0f)}),
        eng::act::fadeIn(0.1f),
    }));
    // 125 of 255 leaves the backdrop at about half opacity.
    runAction(eng::act::fadeTo(0.1f, 125));
}

void Panel::unshow() {
    setSwallowTouches(false);
    setVisible(false);
}

void Panel::addPanelMenu(eng::Menu* menu) {
    panelMenus.pushBack(menu);
    // Grows in step with panelMenus, because the touch handlers use one index for both.
    menuTouchFlags.push_back(false);
}

bool Panel::onTouchBegan(eng::Touch* touch) {
    for (size_t i = 0; i < panelMenus.size(); ++i) {
        if (panelMenus[i]) menuTouchFlags[i] = panelMenus[i]->onTouchBegan(touch);
    }
    // The touch is claimed even if no menu took it, which keeps its later events coming here.
    return true;
}

void Panel::onTouchMoved(eng::Touch* touch) {
    for (size_t i = 0; i < panelMenus.size(); ++i) {
        if (menuTouchFlags[i]) panelMenus[i]->onTouchMoved(touch);
    }
}

void Panel::onTouchEnded(eng::Touch* touch) {
    for (size_t i = 0; i < panelMenus.size(); ++i) {
        if (!menuTouchFlags[i]) continue;
        panelMenus[i]->onTouchEnded(touch);
        menuTouchFlags[i] = false;
    }
}

void Panel::onTouchCancelled(eng::Touch* touch) {
    for (size_t i = 0; i < panelMenus.size(); ++i) {
        if (!menuTouchFlags[i]) continue;
        panelMenus[i]->onTouchCancelled(touch);
        menuTouchFlags[i] = false;
    }
}
