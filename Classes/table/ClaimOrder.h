#pragma once
#include <array>
#include <vector>

// Who gets a discard. The other seats are asked in play order from the discarder: a win first,
// then a kong or a pung, then a chow by the next seat alone. A computer seat claims at once
// unless the human already has a button waiting; the human's claims become buttons. After the
// human passes, the computer seats get a narrower second chance. The table answers what the
// seats' tiles allow and what their brains want (ClaimAnswers); the order holds no table.

// A claim on a discard; Pass is none.
enum class Claim { Pass, Win, Kong, Pung, Chow };

// A claim's word on the claim-button bar: "guo", "hu", "gang", "peng", "chi".
const char* claimWord(Claim claim);

// The questions the order asks about a seat and the discard. Each is asked at most once and only
// when its answer counts, in the order the rules read: a win test scores the hand and a decision
// runs the seat's brain, so the table answers each as it is asked.
class ClaimAnswers {
public:
    virtual ~ClaimAnswers() = default;
    // The seat's tiles allow the claim (a win: the win test).
    virtual bool allows(int seat, Claim claim) = 0;
    // The win the seat's tiles allow reaches the room minimum.
    virtual bool reachesMinimum(int seat) = 0;
    // A computer seat takes a claim its tiles allow.
    virtual bool wants(int seat, Claim claim) = 0;
};

// The discard on offer.
struct ClaimTurn {
    int discarder = 0;
    bool lastTile = false;        // it was the wall's last tile: only wins count, the human's too at once
    bool humanOnButtons = true;   // the human seat answers with buttons; false while the computer plays it
};

// What the order decided.
struct ClaimOutcome {
    Claim claim = Claim::Pass;    // made at once by `seat`
    int seat = -1;
    std::vector<Claim> options;   // with no claim made: the human's buttons in the order found, before "guo"
    bool fanLess = false;         // the human seat could win but not reach the room minimum
};

namespace ClaimOrder {

// The seat whose claims are the claim-button bar's.
constexpr int kHumanSeat = 0;

// The three other seats in the order they are asked.
std::array<int, 3> seatsAfter(int discarder);

// The offer of a discard. On the wall's last tile the first seat that can win with the minimum
// wins, the human seat included; nothing else is asked.
ClaimOutcome onDiscard(const ClaimTurn& turn, ClaimAnswers& answers);

// The computer seats' second chance after the human passed: the first that can win with the
// minimum wins; otherwise the first that can kong or pung decides alone (one able to kong is
// asked only about the kong) and a refusal ends the offer. No chow.
ClaimOutcome afterPass(int discarder, ClaimAnswers& answers);

}  // namespace ClaimOrder
