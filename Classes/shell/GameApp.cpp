/*
 * Starts the game and serves as the table's host. At launch it fixes the rule set, screen state
 * and language, then creates the main scene and hands it to the director. Afterwards the static
 * helpers find the running table and play effects, and the host methods answer the table from the
 * fields set here. The language and the sound switch live in the stored settings, not in fields.
 */
#include "shell/GameApp.h"

#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/LanguageCode.h"
#include "table/Number.h"
#include "table/ZandrelleDesk.h"

namespace {

// The stored language, or where none is stored yet the system's: Chinese or English.
int startLanguage() {
    const int systemDefault = eng::getCurrentLanguage() == eng::LanguageType::Chinese ? LANGUAGE_ZH : LANGUAGE_EN;
    return eng::Settings::get().getIntegerForKey("language", systemDefault);
}

}  // namespace

GameApp* GameApp::getInstance() {
    return static_cast<GameApp*>(eng::Application::getInstance());
}

GameDesk* GameApp::getDesk() {
    const GameApp* app = getInstance();
    return app && app->mainScene ? app->mainScene->desk : nullptr;
}

void GameApp::playEffect(const char* file) {
    if (eng::Settings::get().getBoolForKey("is_sound_on", true)) eng::Sound::get().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

GameKind GameApp::ruleSet() const { return GameKind(gameKind); }

bool GameApp::shopMode() const { return shopEnabled; }

int& GameApp::advertHands() { return adCounter; }

void GameApp::playSound(const char* file) { playEffect(file); }

// A count that arrives before the start menu's counter exists is dropped, not kept for later.
void GameApp::showCoins(int coins) {
    if (mainScene && mainScene->startLayer && mainScene->startLayer->coinNumber)
        mainScene->startLayer->coinNumber->setNumber(coins);
}

void GameApp::initViewAttributes() {
    eng::setViewAttributes(eng::ViewAttributes{8, 8, 8, 8, 24, 8});
}

bool GameApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::get();
    if (!director.getView()) director.setView(eng::View::create("Zandrelle"));
    // These come before MainScene::create(): a HelpPanel, for one, picks its rules text from
    // gameKind while it is being built.
    gameKind = GAME_GUOBIAO;
    sceneState = SCENE_START_MENU;
    adCounter = 0;
    shopEnabled = false;

    // Writes the first launch's choice back, so from then on the stored language wins even if the
    // system's language changes.
    eng::Settings::get().setIntegerForKey("language", startLanguage());

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    // The design size is the frame's own, so ExactFit stretches nothing; panels scale themselves
    // by uiScale.
    const eng::Size frame = director.getView()->getFrameSize();
    director.getView()->setDesignResolutionSize(frame.width, frame.height, eng::ResolutionPolicy::ExactFit);
    eng::log("w:%f,h:%f", frame.width, frame.height);

    mainScene = MainScene::create();
    director.runWithScene(mainScene);
    return true;
}

eng::Notice GameApp::alreadyRunningNotice() const {
    return {"Zandrelle", byLanguage(startLanguage(), "游戏已在运行，不会再打开一个。", "遊戲已在執行，不會再打開一個。",
                                    "The game is already running; this copy does not start.")};
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::get().stopAnimation();
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::get().startAnimation();
}
