/*
 * Passes the claim order's questions on to the CNPlayer of the seat: allows uses the tile tests,
 * wants the computer's decisions. The player list is held by reference and the discard by plain
 * pointer, so both must outlive this object, and a seat must be a valid index into the list.
 */
#include "table/DiscardAnswers.h"

#include "scoring/CNPlayer.h"

DiscardAnswers::DiscardAnswers(const eng::RefVector<CNPlayer>& players, Sparrow* discard, int minimum)
    : players_(players), discard_(discard), minimum_(minimum) {}

bool DiscardAnswers::allows(int seat, Claim claim) {
    CNPlayer* player = players_[size_t(seat)];
    switch (claim) {
    case Claim::Win: return player->canHu(discard_);
    case Claim::Kong: return player->canGang(discard_);
    case Claim::Pung: return player->canPeng(discard_);
    case Claim::Chow: return player->canChi(discard_);
    case Claim::Pass: break;
    }
    // Pass is not a claim, so it is never allowed.
    return false;
}

bool DiscardAnswers::reachesMinimum(int seat) {
    return players_[size_t(seat)]->isEnoughFan(discard_, minimum_);
}

// A computer seat always takes a win it may make.
bool DiscardAnswers::wants(int seat, Claim claim) {
    CNPlayer* player = players_[size_t(seat)];
    switch (claim) {
    case Claim::Kong: return player->isGang(discard_);
    case Claim::Pung: return player->isPeng(discard_);
    case Claim::Chow: return player->isChi(discard_);
    case Claim::Win: return true;
    case Claim::Pass: break;
    }
    return false;
}
