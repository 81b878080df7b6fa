/*
 * Brings up the game's scene for tests in one of two ways, directly or through the application's
 * launch, and keeps pointers into it for the fixtures.
 */
#include "support/HeadlessTable.h"

#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/ZandrelleDesk.h"

HeadlessTable::HeadlessTable(eng::Size frame, const std::string& assetDir) : headless(frame, assetDir) {
    app.gameKind = 4;
    scene = MainScene::create();
    app.mainScene = scene;
    desk = scene->desk;
    startLayer = scene->startLayer;
    // The table alone: the start menu would cover it.
    startLayer->setVisible(false);
    eng::Director::get().runWithScene(scene);
}

HeadlessTable::HeadlessTable(eng::Size frame, const std::string& assetDir, const Launch& launch)
    : headless(frame, assetDir, launch.settingsPath) {
    app.initViewAttributes();
    launched = app.applicationDidFinishLaunching();
    scene = app.mainScene;
    // A launch may leave no scene; desk and startLayer then keep their null defaults.
    if (!scene) return;
    desk = scene->desk;
    startLayer = scene->startLayer;
}

HeadlessTable::~HeadlessTable() {
    app.mainScene = nullptr;
}
