#pragma once
#include <functional>

#include "eng/Engine.h"

class PENG;
class Player;
class Sparrow;
class ZandrelleDesk;

// How the tiles of a claim reach the claimer's next meld: they lie down (the human's at middle
// size), take the seat's drawing order for the claim and fly into the meld row in 0.5 s, the
// claimed tile's flight ending with the table's callback; in fast mode they stand in place at
// once and the callback runs. A view on the table for one claimer, made where a claim is made.
class ClaimMoves {
public:
    ClaimMoves(ZandrelleDesk& desk, Player* claimer) : desk_(desk), claimer_(claimer) {}

    // The tiles of a kong of the code of t, from the claimer's hand, drawn tile and pungs.
    struct KongTiles {
        PENG* pung = nullptr;                      // the pung an added kong completes
        Sparrow* fourth = nullptr;                 // the tile that goes on top; none: no kong
        Sparrow* lower[3] = {nullptr, nullptr, nullptr};  // a new kong's first three
        bool concealedByDrawn = false;             // a new kong completed by the drawn tile
    };
    KongTiles kongTiles(Sparrow* t, bool discard) const;

    // In code order the chow's tiles take slots 0 to 2.
    void chow(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed);
    void pung(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed);
    // An added kong's tile rises onto its pung's second tile; a new kong lies its first three in
    // slots 0 to 2 (face down when concealed) and the fourth above slot 1.
    void kong(const KongTiles& tiles, const std::function<void()>& landed);

private:
    eng::Vec2 meldSlot(int k) const;
    void lieDown(Sparrow* tile, int z);
    // A chow's or pung's three in their drawing order; true when fast mode landed them at once.
    bool lieDownThree(Sparrow* claimed, Sparrow* first, Sparrow* second, const std::function<void()>& landed);

    ZandrelleDesk& desk_;
    Player* claimer_;
};
