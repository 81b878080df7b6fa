#pragma once
#include "eng/Engine.h"
#include "table/GameKind.h"
#include "table/TableHost.h"

class MainScene;
class GameDesk;

// The screen states of "sceneState".
enum SceneState { SCENE_IN_PLAY = 1, SCENE_START_MENU = 2 };

// The application object. The shell reaches the running table as GameApp -> mainScene -> desk;
// the table reaches the application only as its host.
class GameApp : public eng::Application, public TableHost {
public:
    GameApp() = default;
    ~GameApp() override = default;

    static GameApp* getInstance();
    // The running table, or null before the scene and its table exist.
    static GameDesk* getDesk();
    // Plays an effect once when "is_sound_on" is set.
    static void playEffect(const char* file);

    void initViewAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // In the stored language (or the one this copy would have started in): the message box has
    // the system's fonts, so the traditional text is written in traditional characters.
    eng::Notice alreadyRunningNotice() const override;

    // ---- what the table asks of the application ----
    GameKind ruleSet() const override;
    bool shopMode() const override;
    int& advertHands() override;
    void playSound(const char* file) override;
    // The start menu's counter, once the start menu exists.
    void showCoins(int coins) override;

    int gameKind = 0;    // a GameKind
    int sceneState = 0;  // a SceneState
    int adCounter = 0;
    bool shopEnabled = false;
    MainScene* mainScene = nullptr;  // owned by the director's running scene
};
