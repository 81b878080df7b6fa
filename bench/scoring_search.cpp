// Speed of the Guobiao win test, decomposition and whole scoring, against the literal searches
// the rules describe: on random complete hands and on the hands that cost the literal searches
// most. Each benchmark reports a checksum of its results; a fast benchmark and its literal
// twin must show the same one.
//
//   bench_scoring_search [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "tiles/CHI.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"
#include "scoring/reference_compare.h"
#include "scoring/reference_deals.h"
#include "scoring/reference_search.h"
#include "support/HandParse.h"

namespace {

// A seated hand ready to be scored, with its literal twin on plain tiles.
struct Seated {
    CNPlayer* player;
    Sparrow* winning;
    std::vector<Sparrow*> objects;
    reference::TileList hand;
    reference::Melds melds;
    reference::Tile win;
};

struct Bench {
    eng::Headless headless;
    eng::RefVector<CNPlayer> players;
    std::vector<eng::RefVector<Sparrow>> pools;
    std::vector<Seated> random;
    std::vector<Seated> worst;
    std::vector<std::string> worstNames;

    Bench() {
        initFanTables();
        DealMaker maker(7);
        for (int i = 0; i < 512; ++i) random.push_back(seat(maker.nextComplete()));
        // The hands of one suit that cost the literal searches most, found by walking them all:
        // the longest win test that fails, the longest that succeeds, the longest decomposition,
        // and the longest single-wait test (thirteen standing tiles, then the tile).
        for (const char* text : {"1222233334445p 1p", "1112222333444p 1p", "2222333344445p 1p",
                                 "1222333344445p 1p"}) {
            std::vector<int> codes = handparse::parseTiles(text);
            Deal d;
            d.winning = codes.back();
            codes.pop_back();
            d.hand = codes;
            worst.push_back(seat(d));
            worstNames.push_back(text);
        }
        eng::AutoreleasePool::drain();
    }

    Seated seat(const Deal& deal) {
        CNPlayer* p = CNPlayer::create();
        players.pushBack(p);
        pools.emplace_back();
        Seated s{p, layDeal(*p, deal, pools.back()), {}, {}, {}, {}};
        s.hand = referenceHand(*p, s.objects);
        s.melds = referenceMelds(*p, s.objects);
        s.win = referenceTile(s.winning, s.objects);
        return s;
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

// Results folded into one number: whether the hand wins, its records, its score.
struct Checksum {
    unsigned long value = 0;
    void add(unsigned long x) { value = value * 1000003u + x; }
    void records(const eng::RefVector<TypeContainer>& types) {
        add(types.size());
        for (const TypeContainer* t : types) {
            add(static_cast<unsigned long>(t->jiang[0]->code));
            for (const PENG* k : t->keList) add(static_cast<unsigned long>(k->first->code));
            for (const CHI* c : t->shunList) add(static_cast<unsigned long>(c->first->code) + 100);
        }
    }
    void records(const std::vector<reference::Record>& types) {
        add(types.size());
        for (const reference::Record& r : types) {
            add(static_cast<unsigned long>(r.jiang[0].code));
            for (int i = 0; i < r.keList.size; ++i) add(static_cast<unsigned long>(r.keList.sets[i].tiles[0].code));
            for (int i = 0; i < r.shunList.size; ++i)
                add(static_cast<unsigned long>(r.shunList.sets[i].tiles[0].code) + 100);
        }
    }
};

// The checksum of one pass over the hands.
void report(benchmark::State& state, const Checksum& sum, size_t hands) {
    state.counters["checksum"] = static_cast<double>(sum.value % 1000000007u);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * hands));
}

// range(0): -1 for the random hands, otherwise the index of one worst hand.
struct Selection {
    Seated* first;
    size_t count;
};

Selection select(benchmark::State& state) {
    Bench& b = bench();
    if (state.range(0) < 0) return {b.random.data(), b.random.size()};
    state.SetLabel(b.worstNames[static_cast<size_t>(state.range(0))]);
    return {&b.worst[static_cast<size_t>(state.range(0))], 1};
}

// Runs body(hand, checksum) on every selected hand in each iteration and reports the checksum of
// the last pass. The pool is drained after each pass, as a frame would.
template <class Body>
void eachHand(benchmark::State& state, Body body) {
    const Selection s = select(state);
    Checksum sum;
    for (auto _ : state) {
        sum = Checksum();
        for (size_t i = 0; i < s.count; ++i) body(s.first[i], sum);
        eng::AutoreleasePool::drain();
    }
    report(state, sum, s.count);
}

void canHu(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) { sum.add(h.player->canHu(h.winning)); });
}

void canHuLiteral(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) { sum.add(reference::canHu(h.hand, h.melds.count(), h.win)); });
}

void sparrowType(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) {
        h.player->winningSparrow = h.winning;
        h.player->getSparrowType();
        sum.records(h.player->types);
    });
}

void sparrowTypeLiteral(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) { sum.records(reference::getSparrowType(h.hand, h.win, h.melds)); });
}

// The pattern evaluation alone, on the hand's decomposition.
void fan(benchmark::State& state) {
    const Selection s = select(state);
    for (size_t i = 0; i < s.count; ++i) {
        s.first[i].player->winningSparrow = s.first[i].winning;
        s.first[i].player->getSparrowType();
    }
    eachHand(state, [](Seated& h, Checksum& sum) {
        h.player->getFan();
        sum.add(static_cast<unsigned long>(h.player->totalFan));
    });
}

// The whole scoring of a win: the win test, the decomposition and every pattern.
void score(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) {
        sum.add(h.player->canHu(h.winning));
        h.player->hu(h.winning);
        sum.add(static_cast<unsigned long>(h.player->totalFan));
    });
}

// The same with the literal win test, decomposition and single-wait set counts; the patterns
// are then scored on the literal records.
void scoreLiteral(benchmark::State& state) {
    eachHand(state, [](Seated& h, Checksum& sum) {
        sum.add(reference::canHu(h.hand, h.melds.count(), h.win));
        const std::vector<reference::Record> records = reference::getSparrowType(h.hand, h.win, h.melds);
        benchmark::DoNotOptimize(reference::isDanDiaoJiang(h.hand, h.win, records));
        h.player->winningSparrow = h.winning;
        installRecords(*h.player, records, h.objects);
        h.player->getFan();
        sum.add(static_cast<unsigned long>(h.player->totalFan));
    });
}

void hands(benchmark::internal::Benchmark* b) {
    b->Arg(-1);
    for (int i = 0; i < 4; ++i) b->Arg(i);
}

BENCHMARK(canHu)->Apply(hands);
BENCHMARK(canHuLiteral)->Apply(hands);
BENCHMARK(sparrowType)->Apply(hands);
BENCHMARK(sparrowTypeLiteral)->Apply(hands);
BENCHMARK(fan)->Apply(hands);
BENCHMARK(score)->Apply(hands);
BENCHMARK(scoreLiteral)->Apply(hands);

}  // namespace

BENCHMARK_MAIN();
