/*
 * Launches the application in a headless frame and records the result; the accessors go through
 * mainScene, so they need a launch that created it.
 */
#include "support/HeadlessGame.h"

#include "shell/MainScene.h"
#include "table/ZandrelleDesk.h"

HeadlessGame::HeadlessGame(eng::Size frame, const std::string& assetDir, const std::string& settingsPath)
    : headless(frame, assetDir, settingsPath) {
    app.initViewAttributes();
    launched = app.applicationDidFinishLaunching();
}

HeadlessGame::~HeadlessGame() {
    // Runs before app and then headless are destroyed.
    app.mainScene = nullptr;
}

ZandrelleDesk* HeadlessGame::desk() const { return app.mainScene->desk; }

StartLayer* HeadlessGame::startLayer() const { return app.mainScene->startLayer; }

// Uses the content size, in the node's own coordinates.
eng::Vec2 HeadlessGame::centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void HeadlessGame::tap(const eng::Node* node) { headless.tap(centreOf(node)); }
