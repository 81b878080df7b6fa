#pragma once
// The game's own scene and table in a headless frame, running, and reached by the game code as
// in play: GameApp -> mainScene -> desk. Test fixtures build on it.
#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "shell/GameApp.h"

class MainScene;
class ZandrelleDesk;

class HeadlessTable {
public:
    HeadlessTable(eng::Size frame, const std::string& assetDir);
    ~HeadlessTable();
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    eng::Headless headless;  // first: the frame outlives the scene
    GameApp app;
    MainScene* scene = nullptr;     // the director's running scene
    ZandrelleDesk* desk = nullptr;  // the scene's table
};
