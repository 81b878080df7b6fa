#include "support/HeadlessTable.h"

#include "shell/MainScene.h"
#include "table/ZandrelleDesk.h"

HeadlessTable::HeadlessTable(eng::Size frame, const std::string& assetDir) : headless(frame, assetDir) {
    scene = MainScene::create();
    app.mainScene = scene;
    desk = scene->desk;
    eng::Director::get().runWithScene(scene);
}

HeadlessTable::~HeadlessTable() {
    app.mainScene = nullptr;
}
