/*
 * Puts the table into a chosen state by writing its fields directly, so a test need not play up to
 * it. Nearly all of these functions are plain assignments that leave other fields alone, so calls
 * can be combined, and where two set the same field the later one wins. Only breakWall runs table
 * code.
 */
#include "support/DeskSetup.h"

#include "table/GameDice.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"

namespace desksetup {

void brainPlaysHuman(GameDesk* desk) { desk->autoPlay = true; }
void fastTable(GameDesk* desk, bool fast) { desk->fastMode = fast; }

void handUnderWay(GameDesk* desk) { desk->gameStopped = false; }
void handEnded(GameDesk* desk) { desk->gameStopped = true; }

void turnOf(GameDesk* desk, int seat) {
    desk->gameStopped = false;
    desk->currentSeat = seat;
}

void humansTurn(GameDesk* desk) {
    turnOf(desk, 0);
    desk->humanCanOut = true;
    desk->discardLock = false;
}

void humanDiscardUnderWay(GameDesk* desk) { desk->humanCanOut = false; }
void discardFree(GameDesk* desk) { desk->discardLock = false; }

void dealerAndTurn(GameDesk* desk, int dealer, int seat) {
    desk->dealerSeat = dealer;
    desk->currentSeat = seat;
}

void dealer(GameDesk* desk, int seat) { desk->dealerSeat = seat; }
void lockedByKong(GameDesk* desk, int seat) { desk->gangDone[seat] = true; }

void keepTurn(GameDesk* desk) { desk->keepTurn = true; }

void tilesLeft(GameDesk* desk, int count) { desk->remainCount = count; }

void emptyWall(GameDesk* desk) {
    // -1 in both places marks a stack as taken. The count is set as well, so that the two agree.
    for (auto& stack : desk->deskIndex) stack[0] = stack[1] = -1;
    desk->remainCount = 0;
}

// Dealer and dice are set before sendSparrow, which works from them. Faces 1 to 6 are stored as 0
// to 5 on the left die and 6 to 11 on the right. Cancelling sendSparrowUpdate stops the timed deal
// before its first tile.
void breakWall(ZandrelleDesk* desk, int leftFace, int rightFace, int dealer) {
    dealerAndTurn(desk, dealer, dealer);
    desk->leftDie->value = leftFace - 1;
    desk->rightDie->value = rightFace + 5;
    handUnderWay(desk);
    desk->sendSparrow();
    desk->unschedule("sendSparrowUpdate");
}

void wallPointers(GameDesk* desk, int drawPointer, int tailDraws) {
    desk->drawPointer = drawPointer;
    desk->backDrawCount = tailDraws;
}

void chowOffer(GameDesk* desk, Sparrow* discard, const eng::RefVector<CHI>& chows) {
    desk->lastOutSparrow = discard;
    desk->chiOptions = chows;
}

void handsPlayed(ZandrelleDesk* desk, int hands) { desk->handCount = hands; }

void statistics(ZandrelleDesk* desk, const Statistics& s) {
    desk->winCount = s.wins;
    desk->loseCount = s.losses;
    desk->liuJuCount = s.draws;
    desk->ziMoCount = s.selfDrawn;
    desk->fangPaoCount = s.dealtIn;
    desk->totalScore = s.total;
}

void prevailingWind(ZandrelleDesk* desk, int code) { desk->quanFeng = code; }

}  // namespace desksetup
