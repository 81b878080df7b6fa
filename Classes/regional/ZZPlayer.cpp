/*
 * Answers claims, wins and discards for a Zhuanzhuan seat: the base player says whether a pung or
 * kong is possible, while the brain, when set, decides whether to pung and what to discard.
 */
#include "regional/ZZPlayer.h"

#include "regional/RegionalHand.h"
#include "regional/ZZAI.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

ZZPlayer* ZZPlayer::create(ZZAI* brain) {
    ZZPlayer* player = eng::createAndInit<ZZPlayer>();
    if (player) player->setAI(brain);
    return player;
}

bool ZZPlayer::canChi(Sparrow*) { return false; }

bool ZZPlayer::canPeng(Sparrow* s) { return Player::canPeng(s); }

bool ZZPlayer::canGang(Sparrow* s) { return Player::canGang(s); }

bool ZZPlayer::canHu(Sparrow* s) {
    TileCounts w = regional::countsOf(hand.plain());
    // The tile joins the counts, not the hand, so asking changes nothing. Melds enter just as a
    // number.
    w.add(s->code);
    return regional::pairAndSetsOrSevenPairs(w, int(pengArray.size() + gangArray.size()));
}

int ZZPlayer::getGenCount() { return int(gangArray.size()); }

bool ZZPlayer::isPeng(Sparrow* s) {
    return zzAI && zzAI->needPeng(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), s);
}

Sparrow* ZZPlayer::getOutSparrow() { return zzAI ? zzAI->getOutSparrow(hand.plain(), drawnSparrow) : nullptr; }

void ZZPlayer::setAI(ZZAI* brain) { zzAI = brain; }
