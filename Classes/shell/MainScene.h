#pragma once
#include "eng/Engine.h"

class ZandrelleDesk;
class StartLayer;

// The one scene: the table, and the start menu above it.
class MainScene : public eng::Scene {
public:
    static MainScene* create();
    bool init() override;

    ZandrelleDesk* desk = nullptr;     // a child of the scene
    StartLayer* startLayer = nullptr;  // a child of the scene
};
