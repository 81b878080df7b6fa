#pragma once
#include "eng/Engine.h"

// A splash picture for one second, then the main scene in its place. The normal launch runs the
// main scene at once; this is the alternative entry.
class FlashScene : public eng::Scene {
public:
    static FlashScene* create();
    bool init() override;

    void updateScene(float elapsed);
};
