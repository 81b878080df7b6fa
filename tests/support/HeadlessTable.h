#pragma once
// The game's own scene and table in a headless frame, running, and reached by the game code as
// in play: GameApp -> mainScene -> desk. Test fixtures build on it.
#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "shell/GameApp.h"

class MainScene;
class StartLayer;
class ZandrelleDesk;

class HeadlessTable {
public:
    // The table alone: the scene is built directly and the start menu hidden.
    HeadlessTable(eng::Size frame, const std::string& assetDir);
    // The game as the desktop launches it: the application's launch runs (the stored language,
    // the view, the scene) and leaves the start menu up. An empty path gives a fresh settings file.
    struct Launch {
        std::string settingsPath;
    };
    HeadlessTable(eng::Size frame, const std::string& assetDir, const Launch& launch);
    ~HeadlessTable();
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    eng::Headless headless;  // first: the frame outlives the scene
    GameApp app;
    MainScene* scene = nullptr;     // the director's running scene
    ZandrelleDesk* desk = nullptr;  // the scene's table
    StartLayer* startLayer = nullptr;
    bool launched = false;          // the launch reported success
};
