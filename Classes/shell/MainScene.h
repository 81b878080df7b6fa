#pragma once
#include "eng/Engine.h"

class ZandrelleDesk;
class StartLayer;
class SaveWarning;

// The one scene: the table, the start menu above it, and above both the line that says the
// coins cannot be saved.
class MainScene : public eng::Scene {
public:
    static MainScene* create();
    bool init() override;

    ZandrelleDesk* desk = nullptr;       // a child of the scene
    StartLayer* startLayer = nullptr;    // a child of the scene
    SaveWarning* saveWarning = nullptr;  // a child of the scene, above the other two
};
