#pragma once
// Regional players and brains on real tiles in a headless frame. Hands are written as players
// write them ("123p 55s E Wh"), melds as "chi 7p, pung Rd, kong N, ckong 2m" in claim order.
// The tiles, records, players and kept brains live as long as the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "reference_regional.h"
#include "support/HandParse.h"
#include "support/TileFactory.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Player.h"
#include "tiles/Sparrow.h"

// The frame comes before the tiles and goes after them.
class RegionalTest : public ::testing::Test, private eng::Headless, public TileFactory {
protected:
    RegionalTest() : eng::Headless({2208, 1242}, TEST_ASSET_DIR) {}

    // A discard of another seat.
    Sparrow* discard(const std::string& text) {
        Sparrow* t = tile(text);
        t->direction = 1;
        return t;
    }
    // A standing hand: ascending code order, as the table keeps it.
    std::vector<Sparrow*> hand(const std::string& text) {
        std::vector<int> codes = handparse::parseTiles(text);
        std::sort(codes.begin(), codes.end());
        return tilesOf(codes);
    }
    std::vector<PENG*> pungs(const std::string& text) {
        std::vector<PENG*> out;
        for (int c : handparse::parseTiles(text)) out.push_back(pung(c));
        return out;
    }
    std::vector<GANG*> kongs(const std::string& text) {
        std::vector<GANG*> out;
        for (int c : handparse::parseTiles(text)) out.push_back(kong(c, false));
        return out;
    }

    // Seats a player (seat 0) with the hand, the melds in claim order and the drawn tile; the
    // tiles become its children and face its way.
    template <class P>
    P* seat(P* p, const std::string& handText, const std::string& meldText = "", const std::string& drawnText = "") {
        players_.pushBack(p);
        for (Sparrow* t : hand(handText)) {
            p->addChild(t);
            p->hand.pushBack(t);
        }
        for (const handparse::MeldText& m : handparse::parseMelds(meldText)) {
            switch (m.kind) {
            case handparse::MeldKind::Chi: {
                CHI* c = CHI::create();
                c->first = tile(m.code), c->second = tile(m.code + 1), c->third = tile(m.code + 2);
                p->chiArray.pushBack(c);
                records_.pushBack(c);
                p->actionNames.pushBack(eng::RefString::create("CHI"));
                break;
            }
            case handparse::MeldKind::Peng:
                p->pengArray.pushBack(pung(m.code));
                p->actionNames.pushBack(eng::RefString::create("PENG"));
                break;
            default:
                p->gangArray.pushBack(kong(m.code, m.kind == handparse::MeldKind::ConcealedGang));
                p->actionNames.pushBack(eng::RefString::create("GANG"));
                break;
            }
        }
        if (!drawnText.empty()) {
            p->drawnSparrow = tile(drawnText);
            p->addChild(p->drawnSparrow);
        }
        return p;
    }

    // Seats a player from the reference's form of a seat: chows by their lowest code, kongs exposed.
    template <class P>
    P* seat(P* p, const regref::Seat& s) {
        std::string melds;
        for (int c : s.chows) melds += "chi " + handparse::formatTile(c) + ",";
        for (int c : s.pungs) melds += "pung " + handparse::formatTile(c) + ",";
        for (int c : s.kongs) melds += "kong " + handparse::formatTile(c) + ",";
        if (!melds.empty()) melds.pop_back();
        return seat(p, handparse::formatTiles(s.hand), melds, s.drawn ? handparse::formatTile(s.drawn) : "");
    }

    // The same seat as the literal reference reads it.
    static regref::Seat refSeat(const Player* p) {
        regref::Seat s;
        for (const Sparrow* t : p->hand) s.hand.push_back(t->code);
        for (const PENG* m : p->pengArray) s.pungs.push_back(m->first->code);
        for (const CHI* m : p->chiArray) s.chows.push_back(m->first->code);
        for (const GANG* m : p->gangArray) s.kongs.push_back(m->first->code);
        s.drawn = p->drawnSparrow ? p->drawnSparrow->code : 0;
        return s;
    }

    // Keeps an object (a brain) as long as the fixture.
    template <class T>
    T* kept(T* object) {
        records_.pushBack(object);
        return object;
    }

    static std::vector<int> codes(const std::vector<Sparrow*>& list) {
        std::vector<int> out;
        for (const Sparrow* s : list) out.push_back(s->code);
        return out;
    }
    static std::vector<int> codes(const eng::RefVector<Sparrow>& list) { return codes(list.plain()); }
    static std::vector<int> codes(const TileList& list) { return codes(list.plain()); }
    static std::vector<std::string> names(const Player* p) {
        std::vector<std::string> out;
        for (const eng::RefString* n : p->actionNames) out.push_back(n->getString());
        return out;
    }

private:
    PENG* pung(int code) {
        PENG* r = PENG::create();
        r->first = tile(code), r->second = tile(code), r->third = tile(code);
        for (Sparrow* t : {r->first, r->second, r->third}) t->state = LIE;
        records_.pushBack(r);
        return r;
    }
    GANG* kong(int code, bool concealed) {
        GANG* r = GANG::create();
        r->first = tile(code), r->second = tile(code), r->third = tile(code), r->fourth = tile(code);
        for (Sparrow* t : {r->first, r->second, r->third}) t->state = concealed ? COVER : LIE;
        r->fourth->state = LIE;
        records_.pushBack(r);
        return r;
    }

    eng::RefVector<eng::Ref> records_;
    eng::RefVector<Player> players_;
};
