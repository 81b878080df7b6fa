#pragma once
#include "eng/Engine.h"

class Sparrow;

// A kong. The fourth tile is the one added to a pung, the claimed discard, or the tile a
// concealed kong shows face up. The tiles belong to the table.
class GANG : public eng::Ref {
public:
    static GANG* create();
    ~GANG() override = default;

    Sparrow* first = nullptr;
    Sparrow* second = nullptr;
    Sparrow* third = nullptr;
    Sparrow* fourth = nullptr;
};
