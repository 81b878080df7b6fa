#include "shell/FlashScene.h"

#include "shell/GameApp.h"
#include "shell/MainScene.h"

FlashScene* FlashScene::create() {
    return eng::createAndInit<FlashScene>();
}

bool FlashScene::init() {
    if (!eng::Scene::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height;
    // Covers the frame as a 2048 x 1152 picture: the excess is cut above and below, or at the sides.
    eng::Sprite* picture = eng::Sprite::create("flash_bk.png");
    picture->setPosition(W / 2, H / 2);
    picture->setScale(W / H > 16.0f / 9.0f ? W / 2048.0f : H / 1152.0f);
    addChild(picture, 0);
    scheduleOnce("updateScene", [this](float elapsed) { updateScene(elapsed); }, 1.0f);
    return true;
}

void FlashScene::updateScene(float elapsed) {
    GameApp* app = GameApp::getInstance();
    if (!app) return;
    app->mainScene = MainScene::create();
    eng::Director::get().replaceScene(app->mainScene);
}
