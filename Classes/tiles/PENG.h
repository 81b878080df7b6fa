#pragma once
#include "eng/Engine.h"

class Sparrow;

// A pung: three tiles of one code. The tiles belong to the table.
class PENG : public eng::Ref {
public:
    static PENG* create();
    ~PENG() override = default;

    Sparrow* first = nullptr;
    Sparrow* second = nullptr;
    Sparrow* third = nullptr;
};
