#pragma once
#include "eng/Engine.h"

// The kinds of a declared meld. A player's actionNames holds each meld's name, in the order the
// melds were made: "CHI", "PENG" or "GANG".
enum class MeldKind { Chow, Pung, Kong };

inline const char* meldName(MeldKind kind) {
    static const char* const kNames[3] = {"CHI", "PENG", "GANG"};
    return kNames[int(kind)];
}

inline bool isMeldName(const eng::RefString* name, MeldKind kind) { return name->getString() == meldName(kind); }

// The kind of a player's last kong (Player::gangKind); none until its first kong of the hand.
enum KongKind : int { KONG_NONE = 0, KONG_CONCEALED = 1, KONG_ON_DISCARD = 2, KONG_ADDED = 3 };
