#pragma once
// A brain with real tiles and meld records in a headless frame. Hands and melds are written as
// text ("123m 456p EEE", chows "123p 789s", pungs "EEE 555p", kongs "NNNN"); the tiles and
// records live as long as the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HandCorpus.h"
#include "ai/CNAI.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "support/HandParse.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

class BrainTest : public ::testing::Test {
protected:
    BrainTest() : headless({2208, 1242}, TEST_ASSET_DIR), brain(CNAI::create()) { brain->retain(); }
    ~BrainTest() override { brain->release(); }

    Sparrow* tile(int code) {
        Sparrow* t = Sparrow::create(code);
        tiles_.pushBack(t);
        return t;
    }
    Sparrow* tile(const std::string& text) { return tile(handparse::parseTile(text)); }

    // Tiles in the order written.
    std::vector<Sparrow*> tiles(const std::string& text) { return tilesOf(handparse::parseTiles(text)); }
    std::vector<Sparrow*> tilesOf(const std::vector<int>& codes) {
        std::vector<Sparrow*> out;
        for (int c : codes) out.push_back(tile(c));
        return out;
    }
    // A standing hand: ascending code order, as the table keeps it.
    std::vector<Sparrow*> hand(const std::string& text) {
        std::vector<Sparrow*> out = tiles(text);
        std::stable_sort(out.begin(), out.end(), [](Sparrow* a, Sparrow* b) { return a->code < b->code; });
        return out;
    }

    std::vector<CHI*> chows(const std::string& text) {
        std::vector<CHI*> out;
        const std::vector<Sparrow*> t = tiles(text);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            CHI* c = CHI::create();
            c->first = t[i];
            c->second = t[i + 1];
            c->third = t[i + 2];
            records_.pushBack(c);
            out.push_back(c);
        }
        return out;
    }
    std::vector<PENG*> pungs(const std::string& text) {
        std::vector<PENG*> out;
        const std::vector<Sparrow*> t = tiles(text);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            PENG* p = PENG::create();
            p->first = t[i];
            p->second = t[i + 1];
            p->third = t[i + 2];
            records_.pushBack(p);
            out.push_back(p);
        }
        return out;
    }
    std::vector<GANG*> kongs(const std::string& text) {
        std::vector<GANG*> out;
        const std::vector<Sparrow*> t = tiles(text);
        for (size_t i = 0; i + 3 < t.size(); i += 4) {
            GANG* g = GANG::create();
            g->first = t[i];
            g->second = t[i + 1];
            g->third = t[i + 2];
            g->fourth = t[i + 3];
            records_.pushBack(g);
            out.push_back(g);
        }
        return out;
    }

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
        for (const auto& p : d.melds.pungs) s.pungs.push_back(pungs(handparse::formatTiles({p.a, p.b, p.c}))[0]);
        for (const auto& c : d.melds.chows) s.chows.push_back(chows(handparse::formatTiles({c.a, c.b, c.c}))[0]);
        for (const auto& k : d.melds.kongs) s.kongs.push_back(kongs(handparse::formatTiles({k[0], k[1], k[2], k[3]}))[0]);
        s.drawn = d.drawn ? tile(d.drawn) : nullptr;
        return s;
    }

    static std::vector<int> codes(const std::vector<Sparrow*>& list) {
        std::vector<int> out;
        for (const Sparrow* s : list) out.push_back(s->code);
        return out;
    }

    eng::Headless headless;
    CNAI* brain;

private:
    eng::RefVector<Sparrow> tiles_;
    eng::RefVector<eng::Ref> records_;
};
