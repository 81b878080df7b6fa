#pragma once
// What a win's scoring reads of the table beyond the winner's own tiles: the wall's count for
// the last tile, the seats for a kong being added and the tiles lying open, the discard piles
// for the tiles already seen. The table implements it and hands it to its players; a player
// seated at no table scores none of the patterns that need it.
#include "eng/RefVector.h"

class CNPlayer;
class Sparrow;

class WinSituation {
public:
    // Tiles still in the wall.
    virtual int wallCount() const = 0;
    // The players by seat.
    virtual const eng::RefVector<CNPlayer>& seatedPlayers() const = 0;
    // A seat's discard pile (seats 0 to 3), in discard order.
    virtual const eng::RefVector<Sparrow>& discardPile(int seat) const = 0;

protected:
    ~WinSituation() = default;
};
