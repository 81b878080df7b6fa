#pragma once
// The game launched as the desktop launches it, in a headless frame: the application object's
// launch runs, so the settings, the one scene, the table and the start menu are the game's own.
#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "shell/GameApp.h"

class MainScene;
class ZandrelleDesk;
class StartLayer;

class HeadlessGame {
public:
    // An empty settingsPath gives a fresh temporary settings file.
    HeadlessGame(eng::Size frame, const std::string& assetDir, const std::string& settingsPath = "");
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    ZandrelleDesk* desk() const;
    StartLayer* startLayer() const;
    // A tap at the centre of a node (a button), in frame coordinates.
    void tap(const eng::Node* node);
    static eng::Vec2 centreOf(const eng::Node* node);

    eng::Headless headless;  // first: the frame outlives the scene
    GameApp app;
    bool launched = false;
};
