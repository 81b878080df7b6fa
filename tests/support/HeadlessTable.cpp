#include "support/HeadlessTable.h"

#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/ZandrelleDesk.h"

HeadlessTable::HeadlessTable(eng::Size frame, const std::string& assetDir) : headless(frame, assetDir) {
    app.gameKind = 4;
    scene = MainScene::create();
    // The table alone: the start menu would cover it.
    scene->startLayer->setVisible(false);
    app.mainScene = scene;
    desk = scene->desk;
    eng::Director::get().runWithScene(scene);
}

HeadlessTable::~HeadlessTable() {
    app.mainScene = nullptr;
}
