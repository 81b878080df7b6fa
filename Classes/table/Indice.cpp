#include "table/Indice.h"

#include "tiles/SeatLayout.h"

Indice* Indice::create() { return eng::createAndInit<Indice>(); }

Indice::~Indice() = default;

bool Indice::init() {
    if (!eng::Layer::init()) return false;
    uiScale = designScale();
    arrowSprite = eng::Sprite::create("indice.png");
    arrowSprite->setPosition(0, 60 * uiScale);
    arrowSprite->setScale(uiScale);
    addChild(arrowSprite);
    setVisible(false);
    startBobbing();
    return true;
}

// The arrow keeps bobbing while a panel pauses the table.
void Indice::pause() {}
void Indice::resume() {}

void Indice::locateAt(eng::Node* node) {
    setVisible(true);
    pointedAt = node->getPosition();
    setPosition(pointedAt);
    // Every new discard starts the bob again from its lowest point.
    arrowSprite->stopAllActions();
    arrowSprite->setPosition(0, 60 * uiScale);
    startBobbing();
}

void Indice::move(float) {}

void Indice::startBobbing() {
    const float rise = 40 * uiScale;
    arrowSprite->runAction(eng::act::repeatForever(
        eng::act::sequence({eng::act::moveBy(0.5f, {0, rise}), eng::act::moveBy(0.5f, {0, -rise})})));
}
