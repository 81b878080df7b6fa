/*
 * Decides who gets a discard without touching the table: questions go out through ClaimAnswers and
 * the decision comes back as a ClaimOutcome. onDiscard returns either a claim made at once or the
 * human's options, and afterPass asks again from the same discarder with the human seat left out.
 */
#include "table/ClaimOrder.h"

namespace {

ClaimOutcome made(Claim claim, int seat, bool fanLess) {
    ClaimOutcome outcome;
    outcome.claim = claim;
    outcome.seat = seat;
    outcome.fanLess = fanLess;
    return outcome;
}

}  // namespace

const char* claimWord(Claim claim) {
    switch (claim) {
    case Claim::Win: return "hu";
    case Claim::Kong: return "gang";
    case Claim::Pung: return "peng";
    case Claim::Chow: return "chi";
    case Claim::Pass: break;
    }
    return "guo";
}

namespace ClaimOrder {

std::array<int, 3> seatsAfter(int discarder) {
    // The seats wrap around: discarder 2 gives 3, 0, 1.
    return {(discarder + 1) % 4, (discarder + 2) % 4, (discarder + 3) % 4};
}

ClaimOutcome onDiscard(const ClaimTurn& turn, ClaimAnswers& answers) {
    ClaimOutcome outcome;
    std::vector<Claim>& options = outcome.options;
    const std::array<int, 3> seats = seatsAfter(turn.discarder);
    auto onButtons = [&](int seat) { return seat == kHumanSeat && turn.humanOnButtons && !turn.lastTile; };

    // A win waiting on the human's button ends this search, and the filled options then keep the
    // computer seats from making a lesser claim below.
    for (int seat : seats) {
        if (!answers.allows(seat, Claim::Win)) continue;
        if (answers.reachesMinimum(seat)) {
            if (!onButtons(seat)) return made(Claim::Win, seat, outcome.fanLess);
            options.push_back(Claim::Win);
            break;
        }
        // The search goes on, so this flag can come back together with another seat's win, kong,
        // pung or chow.
        if (seat == kHumanSeat) outcome.fanLess = true;
    }
    if (turn.lastTile) return outcome;

    // Once the human has a button, the computer seats after it only look.
    for (int seat : seats) {
        if (answers.allows(seat, Claim::Kong)) {
            // No break follows, so the human can be offered both the kong and the pung of the same
            // tile.
            if (onButtons(seat)) options.push_back(Claim::Kong);
            else if (options.empty() && answers.wants(seat, Claim::Kong)) return made(Claim::Kong, seat, outcome.fanLess);
        }
        if (answers.allows(seat, Claim::Pung)) {
            if (onButtons(seat)) {
                options.push_back(Claim::Pung);
                break;
            }
            if (options.empty() && answers.wants(seat, Claim::Pung)) return made(Claim::Pung, seat, outcome.fanLess);
        }
    }

    const int next = seats[0];
    if (answers.allows(next, Claim::Chow)) {
        // A human pung button also holds back the next seat's chow: with discarder 1 and a pung
        // offered to seat 0, seat 2 is not asked whether it wants one.
        if (onButtons(next)) options.push_back(Claim::Chow);
        else if (options.empty() && answers.wants(next, Claim::Chow)) return made(Claim::Chow, next, outcome.fanLess);
    }
    return outcome;
}

ClaimOutcome afterPass(int discarder, ClaimAnswers& answers) {
    const std::array<int, 3> seats = seatsAfter(discarder);
    for (int seat : seats) {
        if (seat != kHumanSeat && answers.allows(seat, Claim::Win) && answers.reachesMinimum(seat))
            return made(Claim::Win, seat, false);
    }
    for (int seat : seats) {
        if (seat == kHumanSeat) continue;
        for (Claim claim : {Claim::Kong, Claim::Pung}) {
            if (!answers.allows(seat, claim)) continue;
            return answers.wants(seat, claim) ? made(claim, seat, false) : ClaimOutcome{};
        }
    }
    return {};
}

}  // namespace ClaimOrder
