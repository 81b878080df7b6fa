#pragma once
// What a seated player needs of the table it sits at. The table implements it and hands itself
// to its players, so the tiles know no table; a player off any table has no host, places its
// tiles with motion, shows no hand and plays no sound.

class Player;
class Sparrow;

class SeatHost {
public:
    // The quick test game's fast mode: every tile is placed at once, without motion.
    virtual bool placesTilesAtOnce() const = 0;
    // The computer seats draw face up.
    virtual bool showsAllHands() const = 0;
    // Seat 0 is the current seat.
    virtual bool isHumansTurn() const = 0;
    // The table runs, it is seat 0's turn, the human may discard and no claim bar is up: the
    // table half of the human's touch gate.
    virtual bool waitsForHumansDiscard() const = 0;
    // The human asks to discard the tile.
    virtual void playerOutSparrow(Player* player, Sparrow* tile) = 0;
    // A player's own sound (shuffle, select), under the sound setting.
    virtual void playSeatSound(const char* file) = 0;

protected:
    ~SeatHost() = default;
};
