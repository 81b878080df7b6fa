#include "shell/MainScene.h"

MainScene* MainScene::create() {
    return eng::createAndInit<MainScene>();
}

bool MainScene::init() {
    return true;
}
