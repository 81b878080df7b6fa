#pragma once
#include "eng/Engine.h"

// The discard pointer: an arrow bobbing above the tile discarded last. It ignores pause, so the
// arrow keeps moving while a panel pauses the table.
class Indice : public eng::Layer {
public:
    static Indice* create();
    ~Indice() override;
    bool init() override;
    void pause() override;
    void resume() override;

    void locateAt(eng::Node* node);
    void move(float dt);

    eng::Sprite* arrowSprite = nullptr;
    float uiScale = 0;
    eng::Vec2 pointedAt;

private:
    void startBobbing();
};
