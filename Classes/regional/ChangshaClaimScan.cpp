/*
 * Decides who takes a discard and names each claim for the claim bar. onDiscard walks the three
 * seats after the discarder and returns either a claim made at once or the options to put before
 * the human; afterPass repeats the scan for the computer seats once the human has declined.
 * Neither keeps state: the game is seen only through the ChangshaAnswers given, and the caller
 * carries out the result. An outcome with claim Pass and no options means nobody takes the tile.
 */
#include "regional/ChangshaClaimScan.h"

const char* changshaWord(ChangshaClaim claim) {
    switch (claim) {
    case ChangshaClaim::Win: return claimWord(Claim::Win);
    case ChangshaClaim::Kong: return claimWord(Claim::Kong);
    case ChangshaClaim::Replacement: return "bu";
    case ChangshaClaim::Pung: return claimWord(Claim::Pung);
    case ChangshaClaim::Chow: return claimWord(Claim::Chow);
    case ChangshaClaim::Pass: break;
    }
    return claimWord(Claim::Pass);
}

namespace ChangshaClaimScan {

namespace {

ChangshaOutcome made(ChangshaClaim claim, int seat) {
    ChangshaOutcome outcome;
    outcome.claim = claim;
    outcome.seat = seat;
    return outcome;
}

}  // namespace

ChangshaOutcome onDiscard(const ClaimTurn& turn, ChangshaAnswers& answers) {
    const std::array<int, 3> seats = ClaimOrder::seatsAfter(turn.discarder);
    const auto human = [&turn](int seat) { return seat == ClaimOrder::kHumanSeat && turn.humanOnButtons; };
    ChangshaOutcome out;
    std::vector<ChangshaClaim>& options = out.options;

    if (turn.lastTile) {
        for (int seat : seats)
            if (answers.allows(seat, Claim::Win)) return made(ChangshaClaim::Win, seat);
        return out;
    }
    // Only the first seat able to win is considered. With discarder 3, if seats 0 and 1 can both
    // win, the human at 0 gets the option and seat 1 has its turn only in afterPass.
    for (int seat : seats) {
        if (!answers.allows(seat, Claim::Win)) continue;
        if (!human(seat)) return made(ChangshaClaim::Win, seat);
        options.push_back(ChangshaClaim::Win);
        break;
    }
    for (int seat : seats) {
        if (answers.allows(seat, Claim::Kong)) {
            if (human(seat)) {
                // The human's kong depends on the hand still waiting afterwards; a computer seat's
                // depends on wants instead.
                if (answers.readyAfterKong(seat)) options.push_back(ChangshaClaim::Kong);
            } else if (options.empty() && answers.wants(seat, Claim::Kong)) {
                return made(ChangshaClaim::Kong, seat);
            }
        }
        if (answers.replaces(seat)) {
            if (human(seat)) options.push_back(ChangshaClaim::Replacement);
            else if (options.empty()) return made(ChangshaClaim::Replacement, seat);
        }
        if (!answers.locked(seat) && answers.allows(seat, Claim::Pung)) {
            if (human(seat)) {
                options.push_back(ChangshaClaim::Pung);
                break;
            }
            if (options.empty() && answers.wants(seat, Claim::Pung)) return made(ChangshaClaim::Pung, seat);
        }
    }
    const int next = seats[0];
    if (!answers.locked(next) && answers.allows(next, Claim::Chow)) {
        if (human(next)) options.push_back(ChangshaClaim::Chow);
        else if (options.empty() && answers.wants(next, Claim::Chow)) return made(ChangshaClaim::Chow, next);
    }
    return out;
}

ChangshaOutcome afterPass(int discarder, ChangshaAnswers& answers) {
    const std::array<int, 3> seats = ClaimOrder::seatsAfter(discarder);
    for (int seat : seats)
        if (seat != ClaimOrder::kHumanSeat && answers.allows(seat, Claim::Win)) return made(ChangshaClaim::Win, seat);
    for (int seat : seats) {
        if (seat == ClaimOrder::kHumanSeat) continue;
        if (answers.allows(seat, Claim::Kong)) {
            if (answers.wants(seat, Claim::Kong)) return made(ChangshaClaim::Kong, seat);
            // A seat that refuses its kong is not asked for a pung either, and the later seats are
            // skipped.
            break;
        }
        if (!answers.locked(seat) && answers.allows(seat, Claim::Pung)) {
            if (answers.wants(seat, Claim::Pung)) return made(ChangshaClaim::Pung, seat);
            break;
        }
    }
    const int next = seats[0];
    if (next != ClaimOrder::kHumanSeat && !answers.locked(next) && answers.allows(next, Claim::Chow) &&
        answers.wants(next, Claim::Chow))
        return made(ChangshaClaim::Chow, next);
    return {};
}

}  // namespace ChangshaClaimScan
