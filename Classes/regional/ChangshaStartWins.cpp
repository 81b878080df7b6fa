// The Changsha small wins with the dealt hands, a member of the base table.
#include "scoring/CNPlayer.h"
#include "table/GameDesk.h"
#include "tiles/Player.h"

namespace {

// The tests of a dealt hand in the order they are tried, with the huKinds entry each sets.
struct SmallWin {
    int kind;
    bool (*holds)(Player& player);
};
const SmallWin kSmallWins[] = {
    {1, [](Player& p) { return p.getFourSparrowCount() > 0; }},  // four of a kind
    {2, [](Player& p) { return p.getJiangCount() == 0; }},       // no 2-5-8 tile
    {3, [](Player& p) { return p.isQueYiSe(); }},                // a missing suit
    {0, [](Player& p) { return p.isLiuLiuShun(); }},             // two triplets
    {4, [](Player& p) { return p.isSmallHu(); }},                // four sets and a lone 2-5-8 tile
};
constexpr int kDealerComplete = 5;

}  // namespace

bool GameDesk::checkWin() {
    const auto flagSmallWins = [this](Player& player) {
        bool any = false;
        for (const SmallWin& win : kSmallWins) {
            if (!win.holds(player)) continue;
            huKinds[win.kind] = true;
            any = true;
        }
        return any;
    };
    // The Changsha tests, not the Guobiao player's win test of the same name.
    Player& dealer = *players[size_t(dealerSeat)];
    if (dealer.canHu(nullptr)) {
        huKinds[kDealerComplete] = true;
        flagSmallWins(dealer);
        return true;
    }
    bool found = false;
    for (int k = 0; k < 4; ++k) {
        const int seat = (currentSeat + k) % 4;
        if (!flagSmallWins(*players[size_t(seat)])) continue;
        dealerSeat = seat;
        found = true;
    }
    return found;
}
