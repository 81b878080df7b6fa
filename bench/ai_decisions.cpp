// The computer player's decisions, the fast forms against the literal exhaustive searches, on
// seeded random deals and on the searches' worst hands: discard choice, chow decision (with
// its choice of tiles), pung decision and the win test's set count. Each benchmark runs one
// decision per iteration over its set of hands; worst_us is the average time of the slowest hand.
// Before timing, a checksum of every choice and hand score is printed for both forms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "RoundRobin.h"
#include "ai/HandCorpus.h"
#include "ai/CNAI.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "support/HandParse.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// A deal as the brain sees it, with the tile offered for a claim.
struct Seat {
    // The plain codes feed the literal search; the tile and record pointers below feed the fast
    // one. Both describe the same deal.
    corpus::Deal deal;
    int claimed = 0;
    // These pointers own nothing: the SeatSet that built the seat keeps the objects alive.
    std::vector<Sparrow*> hand;
    std::vector<PENG*> pungs;
    std::vector<CHI*> chows;
    std::vector<GANG*> kongs;
    Sparrow* drawn = nullptr;
    Sparrow* claimedTile = nullptr;
    std::vector<int> all;  // hand and drawn tile, ascending
};

// Builds both forms of each deal and holds the references that keep its tiles and records alive,
// so a set must outlive every use of its seats.
class SeatSet {
public:
    void add(const corpus::Deal& d, int claimed) {
        Seat s;
        s.deal = d;
        s.claimed = claimed;
        for (int c : d.hand) s.hand.push_back(tile(c));
        for (const auto& p : d.melds.pungs) s.pungs.push_back(record<PENG>({p.a, p.b, p.c}));
        for (const auto& c : d.melds.chows) s.chows.push_back(record<CHI>({c.a, c.b, c.c}));
        for (const auto& k : d.melds.kongs) {
            GANG* g = record<GANG>({k[0], k[1], k[2]});
            // record fills three tiles only, so a kong's fourth is set here.
            g->fourth = tile(k[3]);
            s.kongs.push_back(g);
        }
        // A drawn code of 0 means no tile was drawn, and the seat then holds a null pointer.
        s.drawn = d.drawn ? tile(d.drawn) : nullptr;
        s.claimedTile = tile(claimed);
        s.all = d.hand;
        if (d.drawn) s.all.push_back(d.drawn);
        // literal uses the discard search's result as an index into this list, so the order
        // matters.
        std::sort(s.all.begin(), s.all.end());
        seats.push_back(s);
    }
    std::vector<Seat> seats;

private:
    Sparrow* tile(int code) {
        Sparrow* t = Sparrow::create(code);
        tiles_.pushBack(t);
        return t;
    }
    // Reads exactly three codes, so the list must hold at least that many.
    template <class Record>
    Record* record(std::initializer_list<int> codes) {
        Record* r = Record::create();
        const int* c = codes.begin();
        r->first = tile(c[0]);
        r->second = tile(c[1]);
        r->third = tile(c[2]);
        records_.pushBack(r);
        return r;
    }
    eng::RefVector<Sparrow> tiles_;
    // Held by their common base, so one list serves all three record types.
    eng::RefVector<eng::Ref> records_;
};

// The enumerators' values index kDecisionNames, so both must keep the same order.
enum class Decision { Discard, Chow, Pung, SetCount };

CNAI* g_brain = nullptr;
reference::Brain g_literal;

// Compares scores by their exact bits, so even a difference in the last place changes the
// checksum. memcpy reads them without breaking the aliasing rules.
uint64_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The decision's result folded into one number; scores too when asked.
uint64_t fast(Decision d, const Seat& s, bool withScore = false) {
    // One brain serves every seat, so the seat's wind must be set again before each decision.
    g_brain->menFeng = s.deal.seatWind;
    switch (d) {
    case Decision::Discard: {
        const Sparrow* out = g_brain->getOutSparrow(s.hand, s.pungs, s.chows, s.kongs, s.drawn);
        if (!withScore) return static_cast<uint64_t>(out->code);
        std::vector<Sparrow*> list = s.hand;
        if (s.drawn) list.push_back(s.drawn);
        // The code fills the upper 32 bits and the score the lower: code 18 with score 1.0 gives
        // 0x123f800000.
        return static_cast<uint64_t>(out->code) << 32 | bitsOf(g_brain->getSparrowsMaxScore(list));
    }
    case Decision::Chow: {
        const std::vector<Sparrow*> two = g_brain->getChiSparrows(s.hand, s.pungs, s.chows, s.kongs, s.claimedTile);
        const bool take = g_brain->needChi(s.hand, s.pungs, s.chows, s.kongs, s.claimedTile);
        // Packs both codes and the answer, which takes the lowest bit: 20 and 22 with a yes give
        // (20 * 256 + 22) * 2 + 1 = 10285. With no pair, only the answer is left.
        return (two.empty() ? 0 : static_cast<uint64_t>(two[0]->code << 8 | two[1]->code)) << 1 | take;
    }
    case Decision::Pung:
        return g_brain->needPeng(s.hand, s.pungs, s.chows, s.kongs, s.claimedTile);
    case Decision::SetCount: {
        std::vector<Sparrow*> list = s.hand;
        if (s.drawn) list.push_back(s.drawn);
        return static_cast<uint64_t>(CNAI::caculateSentenceCount(list));
    }
    }
    return 0;
}

// Must pack its results exactly as fast does, or equal decisions would give different checksums.
uint64_t literal(Decision d, const Seat& s, bool withScore = false) {
    g_literal.menFeng = s.deal.seatWind;
    switch (d) {
    case Decision::Discard: {
        const int at = reference::getOutSparrow(g_literal, s.deal.hand, s.deal.melds, s.deal.drawn);
        // The search answers with a position and fast with a tile. Turning the position into a
        // code makes them comparable, whichever copy of a tile was picked.
        const uint64_t code = static_cast<uint64_t>(s.all[static_cast<size_t>(at)]);
        return withScore ? code << 32 | bitsOf(g_literal.getSparrowsMaxScore(s.all)) : code;
    }
    case Decision::Chow: {
        const std::array<int, 2> at = reference::getChiSparrows(g_literal, s.deal.hand, s.deal.melds, s.claimed);
        const bool take = reference::needChi(g_literal, s.deal.hand, s.deal.melds, s.claimed);
        // A negative first position means no pair was chosen; otherwise both are positions in the
        // hand.
        const uint64_t two = at[0] < 0 ? 0 : static_cast<uint64_t>(s.deal.hand[at[0]] << 8 | s.deal.hand[at[1]]);
        return two << 1 | take;
    }
    case Decision::Pung:
        return reference::needPeng(g_literal, s.deal.hand, s.deal.melds, s.claimed);
    case Decision::SetCount:
        return static_cast<uint64_t>(g_literal.caculateSentenceCount(s.all));
    }
    return 0;
}

// Leaves scores out, so the discard timing covers the choice alone.
void runDecisions(benchmark::State& state, Decision d, bool useLiteral, const SeatSet* set) {
    timeRoundRobin(state, set->seats.size(),
                   [&](size_t k) { return useLiteral ? literal(d, set->seats[k]) : fast(d, set->seats[k]); });
}

// Asks for scores as well, which only the discard decision adds to its result.
uint64_t checksum(Decision d, const SeatSet& set, bool useLiteral) {
    return foldChecksum(set.seats.size(), [&](size_t k) {
        return useLiteral ? literal(d, set.seats[k], true) : fast(d, set.seats[k], true);
    });
}

const char* const kDecisionNames[] = {"discard", "chow", "pung", "set_count"};

}  // namespace

int main(int argc, char** argv) {
    eng::Headless headless({2208, 1242}, TEST_ASSET_DIR);
    g_brain = CNAI::create();
    // The global is a plain pointer, so this reference keeps the brain alive until the release at
    // the end.
    g_brain->retain();

    // Declared after headless and so destroyed before it: the tiles are released while the engine
    // is still up. The registered benchmarks also keep pointers to these two sets.
    SeatSet random, worst;
    // The fixed seed starts the generator at the same point on every run.
    std::mt19937 rng(2024);
    for (int i = 0; i < 200; ++i) {
        const corpus::Deal d = corpus::randomDeal(rng, i % 5);
        int claimed = d.hand[rng() % d.hand.size()];
        // About half the suited tiles move to a neighbouring number, up from 7 or less and down
        // from 8 or 9, so the result stays within 1 to 9: 23 becomes 24, and 25 becomes 24. Other
        // tiles are offered as they are.
        if (reference::isXuPai(claimed) && rng() % 2) claimed += (claimed & 15) <= 7 ? 1 : -1;
        random.add(d, claimed);
    }
    // Worst hands: the fourteen tiles of each as a fresh deal, a tile it holds twice offered;
    // and the chow decision's worst known hand.
    for (const std::vector<int>& fourteen : corpus::worstHands()) {
        const corpus::Deal d = corpus::worstDeal(fourteen);
        worst.add(d, d.hand[6]);
    }
    corpus::Deal chowWorst;
    chowWorst.hand = handparse::parseTiles("4445556677788s");
    worst.add(chowWorst, handparse::parseTile("6s"));

    const Decision decisions[] = {Decision::Discard, Decision::Chow, Decision::Pung, Decision::SetCount};
    // Stays false after the first mismatch. The timings still run, and the exit status reports it.
    bool same = true;
    for (Decision d : decisions)
        for (const auto& named : {std::make_pair("random", &random), std::make_pair("worst", &worst)}) {
            const uint64_t f = checksum(d, *named.second, false), l = checksum(d, *named.second, true);
            std::printf("checksum %-9s %-6s fast %016llx literal %016llx %s\n", kDecisionNames[static_cast<int>(d)],
                        named.first, static_cast<unsigned long long>(f), static_cast<unsigned long long>(l),
                        f == l ? "same" : "DIFFERENT");
            same = same && f == l;
        }

    for (Decision d : decisions)
        for (const auto& named : {std::make_pair("random", &random), std::make_pair("worst", &worst)})
            for (bool useLiteral : {false, true}) {
                // Gives names such as "discard/random/fast", which the library's filter option can
                // select by.
                const std::string name = std::string(kDecisionNames[static_cast<int>(d)]) + "/" + named.first + "/" +
                                         (useLiteral ? "literal" : "fast");
                benchmark::RegisterBenchmark(name.c_str(), runDecisions, d, useLiteral, named.second)
                    ->Unit(benchmark::kMicrosecond);
            }
    // Comes after the checksums, so they are printed whatever benchmarks the arguments select.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_brain->release();
    return same ? 0 : 1;
}
