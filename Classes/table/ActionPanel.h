#pragma once
#include "eng/Engine.h"

// The claim-button bar. `isShown` tells whether it is on screen; the tiles refuse touches then.
class ActionPanel : public eng::Layer {
public:
    static ActionPanel* create();
    bool init() override;

    bool isShown = false;
};
