#pragma once
#include "eng/Engine.h"

class Sparrow;
class CHI;
class PENG;
class GANG;

// One decomposition of a hand: the exposed melds (as copies), the concealed sequences and
// triplets found, and the pair.
class TypeContainer : public eng::Ref {
public:
    static TypeContainer* create();
    ~TypeContainer() override;
    bool init();

    void reset();
    // Deep copy: new records naming the same tiles.
    void copy(TypeContainer* source);
    // Sorts every list but the pair by the code of each record's first tile.
    void order();
    // Compares with an ordered copy of other; call it on an ordered record.
    bool isEqualTo(TypeContainer* other);

    eng::RefVector<CHI> chiList;
    eng::RefVector<PENG> pengList;
    eng::RefVector<GANG> gangList;
    eng::RefVector<CHI> shunList;
    eng::RefVector<PENG> keList;
    eng::RefVector<Sparrow> jiang;
};
