#include "table/GameDice.h"

GameDice* GameDice::create(int value) { return eng::createAndInit<GameDice>(value); }
bool GameDice::init(int v) {
    if (!eng::Layer::init()) return false;
    value = v;
    return true;
}
void GameDice::rock() {}
void GameDice::update(float) {}
std::string GameDice::pictureName() const { return {}; }
