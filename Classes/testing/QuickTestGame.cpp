/*
 * Starts the test game through the start menu's own handler, then compares the table's count of
 * ended hands with the last count seen. A change is counted as drawn or won by the table's liuJu
 * flag, and handEnded follows. After the last hand the timer and the table's pending step are
 * stopped before allPlayed runs.
 */
#include "testing/QuickTestGame.h"

#include "shell/GameApp.h"
#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/ZandrelleDesk.h"

QuickTestGame* QuickTestGame::create(int hands) {
    return eng::createAndInit<QuickTestGame>(hands);
}

bool QuickTestGame::init(int count) {
    if (!eng::Node::init() || count < 1) return false;
    hands = count;
    return true;
}

void QuickTestGame::start() {
    const GameApp* app = GameApp::getInstance();
    if (!app || !app->mainScene) {
        eng::log("快速测试：主场景不存在");
        return;
    }
    // Taken before the start because the table counts since start-up: if 5 hands had ended,
    // finding 6 means one new hand.
    endedHands_ = app->mainScene->desk->logHandCount;
    app->mainScene->startLayer->menuStart2BtnCallback(nullptr);
    // Timers run before actions in a frame: this look comes before the step that starts the next
    // hand.
    schedule("watch", [this](float elapsed) { watch(elapsed); });
}

void QuickTestGame::watch(float elapsed) {
    ZandrelleDesk* desk = GameApp::getInstance()->mainScene->desk;
    if (desk->logHandCount == endedHands_) return;
    if (desk->logHandCount != endedHands_ + 1) eng::log("快速测试：一帧内结束了%d局", desk->logHandCount - endedHands_);
    endedHands_ = desk->logHandCount;
    (desk->liuJu ? drawn : won) += 1;
    if (eng::Settings::get().saveError() == 0) saved = played();
    if (handEnded) handEnded();
    if (!finished()) return;
    unschedule("watch");
    // Without this the step already waiting on the table would start another hand.
    desk->stopActionByTag(ZandrelleDesk::kTurnStepTag);
    if (allPlayed) allPlayed();
}
