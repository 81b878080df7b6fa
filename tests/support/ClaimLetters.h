#pragma once
// The letters the claim-order tests write a seat's answers in: H win, K kong, P pung, C chow.
#include "table/ClaimOrder.h"

inline char claimLetter(Claim claim) {
    switch (claim) {
    case Claim::Win: return 'H';
    case Claim::Kong: return 'K';
    case Claim::Pung: return 'P';
    case Claim::Chow: return 'C';
    case Claim::Pass: break;
    }
    return '-';
}
