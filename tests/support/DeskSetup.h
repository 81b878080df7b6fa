#pragma once
// States a test puts the table in, each named for what it sets up, so that tests write no table
// fields themselves. Each one sets only what its comment says; the table's own steps are not run.
class GameDesk;
class ZandrelleDesk;
class Sparrow;
class CHI;
namespace eng {
template <class T>
class RefVector;
}

namespace desksetup {

// The human's seat played by its brain, as the table's auto play does.
void brainPlaysHuman(GameDesk* desk);
// Table steps without their waits and animations (fast mode), or with them.
void fastTable(GameDesk* desk, bool fast = true);

// A hand under way, or ended (the table stopped).
void handUnderWay(GameDesk* desk);
void handEnded(GameDesk* desk);
// A hand under way with the seat to act.
void turnOf(GameDesk* desk, int seat);
// A hand under way with the human to discard: its turn, the discard gate open, no discard taken.
void humansTurn(GameDesk* desk);
// The human's discard gate closed, as while a discard is under way.
void humanDiscardUnderWay(GameDesk* desk);
// No discard taken yet this turn (the lock a discard sets is open again).
void discardFree(GameDesk* desk);
// The dealer and the seat whose turn it is.
void dealerAndTurn(GameDesk* desk, int dealer, int seat);
// The dealer of the next deal (-1: none, as a drawn hand leaves it).
void dealer(GameDesk* desk, int seat);
// The seat locked by its kong: it discards what it draws.
void lockedByKong(GameDesk* desk, int seat);
// The next continue keeps the turn with the seat that has it.
void keepTurn(GameDesk* desk);

// The wall count, and an empty wall: every stack taken and the count at zero.
void tilesLeft(GameDesk* desk, int count);
void emptyWall(GameDesk* desk);
// The wall broken for the dice faces (1 to 6) with the dealer to begin, and nothing dealt.
void breakWall(ZandrelleDesk* desk, int leftFace, int rightFace, int dealer);
// The draw pointer and the count of tail draws, as after that many draws from each end.
void wallPointers(GameDesk* desk, int drawPointer, int tailDraws);

// The human's discard on offer for a chow, with the chows the chow button found.
void chowOffer(GameDesk* desk, Sparrow* discard, const eng::RefVector<CHI>& chows);

// Hands played in this game so far (the next round begins after them).
void handsPlayed(ZandrelleDesk* desk, int hands);
// The game's statistics so far (the hand count apart).
struct Statistics {
    int wins = 0, losses = 0, draws = 0, selfDrawn = 0, dealtIn = 0, total = 0;
};
void statistics(ZandrelleDesk* desk, const Statistics& s);
// The table's prevailing wind (a wind tile code, 52 to 55).
void prevailingWind(ZandrelleDesk* desk, int code);

}  // namespace desksetup
