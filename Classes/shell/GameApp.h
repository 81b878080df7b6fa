#pragma once
#include "eng/Engine.h"
#include "table/GameKind.h"

class MainScene;
class GameDesk;

// The screen states of "sceneState".
enum SceneState { SCENE_IN_PLAY = 1, SCENE_START_MENU = 2 };

// The application object. Everything reaches the running table as GameApp -> mainScene -> desk.
class GameApp : public eng::Application {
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

    int gameKind = 0;    // a GameKind
    int sceneState = 0;  // a SceneState
    int adCounter = 0;
    bool shopEnabled = false;
    MainScene* mainScene = nullptr;  // owned by the director's running scene
};
