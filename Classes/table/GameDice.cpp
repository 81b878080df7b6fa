#include "table/GameDice.h"

#include "table/GameDesk.h"

namespace {
constexpr float kFrameWidth = 106, kFrameHeight = 99;
constexpr int kRollFrames = 9;  // the ninth is the face
const char* const kRollTimer = "GameDice::roll";
}  // namespace

GameDice* GameDice::create(int value) { return eng::createAndInit<GameDice>(value); }

bool GameDice::init(int v) {
    if (!eng::Layer::init()) return false;
    value = v;
    diceSprite = eng::Sprite::create(pictureName(), eng::Rect(0, 0, kFrameWidth, kFrameHeight));
    diceSprite->setPosition(0, 0);
    diceSprite->setScale(eng::Director::get().getWinSize().width / 1136.0f);
    addChild(diceSprite);
    return true;
}

void GameDice::rock() {
    rollFrame = 0;
    diceSprite->setTexture(eng::TextureCache::get().addImage(pictureName()));
    diceSprite->setPosition(0, 0);
    diceSprite->setTextureRect(eng::Rect(0, 0, kFrameWidth, kFrameHeight));
    const auto* desk = dynamic_cast<const GameDesk*>(getParent());
    if (desk && desk->fastMode) return;
    // A roll started while one runs starts over with all its frames.
    unschedule(kRollTimer);
    schedule(kRollTimer, [this](float elapsed) { update(elapsed); }, 0.1f, kRollFrames - 1);
}

void GameDice::update(float) {
    ++rollFrame;
    diceSprite->setTextureRect(eng::Rect(float(rollFrame - 1) * kFrameWidth, 0, kFrameWidth, kFrameHeight));
    diceSprite->setPosition(0, 0);
}

std::string GameDice::pictureName() const {
    // Faces 1 to 6: value 0..5 on the left die's strips, 6..11 on the right die's.
    return value < 6 ? "dice_l" + std::to_string(value + 1) + ".png" : "dice_r" + std::to_string(value - 5) + ".png";
}
