#pragma once
#include "eng/RefVector.h"
#include "table/ClaimOrder.h"

class CNPlayer;
class Sparrow;

// The Guobiao seats' answers about one discard, as the claim order asks them: what their tiles
// allow (the win test, the room minimum, the kong, pung and chow tests) and what the computer
// seats' brains decide.
class DiscardAnswers final : public ClaimAnswers {
public:
    DiscardAnswers(const eng::RefVector<CNPlayer>& players, Sparrow* discard, int minimum);

    bool allows(int seat, Claim claim) override;
    bool reachesMinimum(int seat) override;
    bool wants(int seat, Claim claim) override;

private:
    const eng::RefVector<CNPlayer>& players_;
    Sparrow* discard_;
    int minimum_;
};
