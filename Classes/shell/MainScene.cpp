/*
 * init builds the table, start menu and save warning from back to front, so the order of the
 * addChild calls matters, and it returns false at the first one that cannot be made.
 */
#include "shell/MainScene.h"

#include "shell/GameApp.h"
#include "shell/SaveWarning.h"
#include "shell/StartLayer.h"
#include "table/ZandrelleDesk.h"

MainScene* MainScene::create() {
    return eng::createAndInit<MainScene>();
}

bool MainScene::init() {
    if (!eng::Scene::init()) return false;
    desk = ZandrelleDesk::create();
    if (!desk) return false;
    desk->host = GameApp::getInstance();
    addChild(desk);
    startLayer = StartLayer::create();
    if (!startLayer) return false;
    addChild(startLayer);
    saveWarning = SaveWarning::create();
    if (!saveWarning) return false;
    addChild(saveWarning);
    return true;
}
