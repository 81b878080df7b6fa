#pragma once
#include <vector>

#include "table/ClaimOrder.h"

// Who gets a discard under the Changsha rules. The other seats are asked in play order from the
// discarder: the first that can win ends the scan; then, seat by seat, a kong, a replacement
// kong or a pung; then a chow by the next seat alone. A seat that made a kong this hand is
// offered no pung and no chow. A computer seat claims at once while the human has no option
// yet; the human's options go on the claim bar in the order found and, but for a pung, do not
// end the scan. On the wall's last tile only a win counts, the human's at once too. After the
// human passes, the computer seats get a narrower second chance.

// The claim order's claims and the replacement kong.
enum class ChangshaClaim { Pass, Win, Kong, Replacement, Pung, Chow };

// Its word on the claim bar: "guo", "hu", "gang", "bu", "peng", "chi".
const char* changshaWord(ChangshaClaim claim);

// The seats' answers. allows and wants are asked of the claim order's claims (a kong only while
// the wall has tiles left); these add what the Changsha rules ask besides.
class ChangshaAnswers : public ClaimAnswers {
public:
    // The seat's replacement kong test.
    virtual bool replaces(int seat) = 0;
    // The seat's hand still waits once the kong's tiles are gone: the human's kong offer.
    virtual bool readyAfterKong(int seat) = 0;
    // The seat made a kong this hand.
    virtual bool locked(int seat) = 0;
    // No room minimum.
    bool reachesMinimum(int seat) override { return true; }
};

struct ChangshaOutcome {
    ChangshaClaim claim = ChangshaClaim::Pass;  // made at once by `seat`
    int seat = -1;
    std::vector<ChangshaClaim> options;         // with no claim made: the human's, in the order found
};

namespace ChangshaClaimScan {

// The offer of a discard (turn.humanOnButtons false: seat 0 answers as a computer).
ChangshaOutcome onDiscard(const ClaimTurn& turn, ChangshaAnswers& answers);

// After the human passed: the first computer seat that can win wins; otherwise, seat by seat,
// one that can kong decides the kong alone and one that can pung (not locked) the pung, and a
// refusal ends that scan; then the next seat may chow. No replacement kong.
ChangshaOutcome afterPass(int discarder, ChangshaAnswers& answers);

}  // namespace ChangshaClaimScan
