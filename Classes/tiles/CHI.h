#pragma once
#include "eng/Engine.h"

class Sparrow;

// A chow. The tiles belong to the table, so the slots are plain pointers.
class CHI : public eng::Ref {
public:
    static CHI* create();
    ~CHI() override = default;
    bool init();

    // All slots filled, the first tile suited, and the three codes consecutive.
    bool isLegal() const;
    // Same three codes, whatever the slot order.
    bool isEqualToCHI(CHI* other) const;

    Sparrow* first = nullptr;
    Sparrow* second = nullptr;
    Sparrow* third = nullptr;
};
