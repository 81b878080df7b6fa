#pragma once
// Seeded deals for the equivalence tests and the benchmarks: complete hands with honours, several
// suits and declared melds, near misses, loose random hands and the special shapes, and their
// layout on a seat.
#include <array>
#include <random>
#include <vector>

#include "eng/RefVector.h"

class CNPlayer;
class Sparrow;

// One situation: the standing tiles, the melds and the tile the hand is scored with.
struct Deal {
    enum MeldKind { Chi, Peng, Gang, ConcealedGang };
    struct Meld {
        MeldKind kind;
        int code;
    };
    std::vector<int> hand;
    std::vector<Meld> melds;
    int winning = 0;
    bool selfDrawn = false;
};

class DealMaker {
public:
    explicit DealMaker(unsigned seed) : rng_(seed) {}

    // Any kind of deal, most of them complete hands.
    Deal next();
    // A complete hand, with up to four melds.
    Deal nextComplete();

private:
    unsigned pick(unsigned n);
    bool take(int code, int n = 1);
    int anyCode();
    int likelyCode(int focus);
    // Pair and four sets, some declared as melds; dense hands hold mostly one suit.
    Deal complete(int meldCount, bool dense);
    Deal nearMiss();
    Deal random();
    Deal special();
    void finish(Deal& d, std::vector<int>& concealed);

    std::mt19937 rng_;
    std::array<int, 80> left_{};
};

// Lays the deal out on the seat (reset first) with tiles from the pool, which grows as needed;
// returns the winning tile, which is the drawn tile for a self-drawn deal.
Sparrow* layDeal(CNPlayer& player, const Deal& deal, eng::RefVector<Sparrow>& pool);
