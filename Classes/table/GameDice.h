#pragma once
#include "eng/Engine.h"

// One die: a strip of nine 106 x 99 frames per face, rolled frame by frame every 0.1 s; the
// ninth frame is the face. The table draws the value; the die only shows it.
class GameDice : public eng::Layer {
public:
    static GameDice* create(int value);
    bool init(int value);

    void rock();
    // One roll frame (the elapsed time is not read).
    void update(float elapsed) override;

    int value = 0;  // 0..5 left die, 6..11 right die
    eng::Sprite* diceSprite = nullptr;
    int rollFrame = 0;

private:
    std::string pictureName() const;
};
