#pragma once
// A brain with real tiles and meld records on a running headless table; the brain keeps its own
// prevailing wind (none until a test sets it). Hands and melds are written as text ("123m 456p
// EEE", chows "123p 789s", pungs "EEE 555p", kongs "NNNN"); the tiles and records live as long
// as the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HandCorpus.h"
#include "ai/CNAI.h"
#include "eng/Engine.h"
#include "support/HandParse.h"
#include "support/HeadlessTable.h"
#include "support/TileFactory.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

class BrainTest : public ::testing::Test, public HeadlessTable, public TileFactory {
protected:
    BrainTest() : HeadlessTable({2208, 1242}, TEST_ASSET_DIR), brain(CNAI::create()) { brain->retain(); }
    ~BrainTest() override { brain->release(); }

    // A standing hand: ascending code order, as the table keeps it.
    std::vector<Sparrow*> hand(const std::string& text) {
        std::vector<Sparrow*> out = tiles(text);
        std::stable_sort(out.begin(), out.end(), [](Sparrow* a, Sparrow* b) { return a->code < b->code; });
        return out;
    }

    std::vector<CHI*> chows(const std::string& text) { return records<CHI, 3>(tiles(text)); }
    std::vector<PENG*> pungs(const std::string& text) { return records<PENG, 3>(tiles(text)); }
    std::vector<GANG*> kongs(const std::string& text) { return records<GANG, 4>(tiles(text)); }

    // A deal of the corpus as tiles and records.
    struct Seat {
        std::vector<Sparrow*> hand;
        std::vector<PENG*> pungs;
        std::vector<CHI*> chows;
        std::vector<GANG*> kongs;
        Sparrow* drawn = nullptr;
    };
    Seat seatOf(const corpus::Deal& d) {
        Seat s;
        s.hand = tilesOf(d.hand);
        for (const auto& p : d.melds.pungs) s.pungs.push_back(records<PENG, 3>(tilesOf({p.a, p.b, p.c}))[0]);
        for (const auto& c : d.melds.chows) s.chows.push_back(records<CHI, 3>(tilesOf({c.a, c.b, c.c}))[0]);
        for (const auto& k : d.melds.kongs) s.kongs.push_back(records<GANG, 4>(tilesOf({k[0], k[1], k[2], k[3]}))[0]);
        s.drawn = d.drawn ? tile(d.drawn) : nullptr;
        return s;
    }

    static std::vector<int> codes(const std::vector<Sparrow*>& list) {
        std::vector<int> out;
        for (const Sparrow* s : list) out.push_back(s->code);
        return out;
    }

    CNAI* brain;

private:
    // Records of `size` tiles each on the tiles, in their order.
    template <class Record, int size>
    std::vector<Record*> records(const std::vector<Sparrow*>& t) {
        std::vector<Record*> out;
        for (size_t i = 0; i + size <= t.size(); i += size) {
            Record* r = Record::create();
            Sparrow** slots[4] = {&r->first, &r->second, &r->third, nullptr};
            if constexpr (size == 4) slots[3] = &r->fourth;
            for (int k = 0; k < size; ++k) *slots[k] = t[i + size_t(k)];
            records_.pushBack(r);
            out.push_back(r);
        }
        return out;
    }

    eng::RefVector<eng::Ref> records_;
};
