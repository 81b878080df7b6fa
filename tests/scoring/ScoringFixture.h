#pragma once
// Four seated Guobiao players with their brains, and the little of a table their scoring reads:
// the wall's count, the seats and the discard piles, as plain fields. No table, scene or asset
// stands behind them. Hands are written as text (support/HandParse.h) and built from fresh
// tiles that live as long as the seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/CNAI.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "scoring/WinSituation.h"
#include "support/HandParse.h"
#include "support/TileFactory.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

// What a table tells its players' scoring, set by the tests.
struct SituationTable : WinSituation {
    int remainCount = 0;
    eng::RefVector<CNPlayer> players;
    eng::RefVector<Sparrow> outSparrows[4];

    int wallCount() const override { return remainCount; }
    const eng::RefVector<CNPlayer>& seatedPlayers() const override { return players; }
    const eng::RefVector<Sparrow>& discardPile(int seat) const override { return outSparrows[seat]; }
};

// The seats and what they hold; made while an engine runs (tiles are nodes).
class ScoringSeats : public TileFactory {
public:
    // Seat 0 is the dealer: seat winds east to north, the prevailing wind east, 50 tiles left in
    // the wall, nobody in an after-kong state, the pattern tables filled.
    ScoringSeats() {
        initFanTables();
        for (int s = 0; s < 4; ++s) {
            CNPlayer* player = CNPlayer::create();
            player->seat = s;
            player->situation = &table;
            table.players.pushBack(player);
            CNAI* brain = CNAI::create();
            kept.pushBack(brain);
            brains.push_back(brain);
            player->setAI(brain);
            player->setMenFeng(52 + s);
            player->quanFeng = 52;
        }
        table.remainCount = 50;
    }

    CNPlayer* seat(int s) const { return table.players.at(static_cast<size_t>(s)); }

    // A new tile of the code, lying face up on the seat's side.
    Sparrow* tile(int code, int side = 0) {
        Sparrow* t = TileFactory::tile(code);
        t->direction = side;
        return t;
    }
    std::vector<Sparrow*> tiles(const std::string& text, int side = 0) {
        std::vector<Sparrow*> out;
        for (int code : handparse::parseTiles(text)) out.push_back(tile(code, side));
        return out;
    }

    // Standing tiles, kept in ascending code order as the table keeps every hand.
    void setHand(CNPlayer* player, const std::string& text) {
        std::vector<Sparrow*> list = tiles(text, player->seat);
        std::stable_sort(list.begin(), list.end(), [](Sparrow* a, Sparrow* b) { return a->code < b->code; });
        player->hand.clear();
        for (Sparrow* t : list) player->hand.pushBack(t);
    }

    // Melds as "chi 7p, pung Rd, kong N, ckong 2m", laid down as the claims lay them: chows in
    // ascending order, kongs with the fourth tile face up and a concealed kong's first three
    // face down.
    void addMelds(CNPlayer* player, const std::string& text) {
        for (const handparse::MeldText& m : handparse::parseMelds(text)) {
            const int side = player->seat;
            if (m.kind == handparse::MeldKind::Chi) {
                CHI* chi = CHI::create();
                chi->first = lying(m.code, side);
                chi->second = lying(m.code + 1, side);
                chi->third = lying(m.code + 2, side);
                player->chiArray.pushBack(chi);
                player->actionNames.pushBack(eng::RefString::create("CHI"));
            } else if (m.kind == handparse::MeldKind::Peng) {
                PENG* peng = PENG::create();
                peng->first = lying(m.code, side);
                peng->second = lying(m.code, side);
                peng->third = lying(m.code, side);
                player->pengArray.pushBack(peng);
                player->actionNames.pushBack(eng::RefString::create("PENG"));
            } else {
                const bool concealed = m.kind == handparse::MeldKind::ConcealedGang;
                GANG* gang = GANG::create();
                gang->first = lying(m.code, side, concealed);
                gang->second = lying(m.code, side, concealed);
                gang->third = lying(m.code, side, concealed);
                gang->fourth = lying(m.code, side);
                player->gangArray.pushBack(gang);
                player->actionNames.pushBack(eng::RefString::create("GANG"));
                player->gangKind = concealed ? KONG_CONCEALED : KONG_ON_DISCARD;
            }
        }
    }

    // Puts a tile on a seat's discard pile, as the last discard of the table.
    void discardTo(int s, Sparrow* t) {
        t->direction = s;
        table.outSparrows[s].pushBack(t);
    }

    SituationTable table;
    eng::RefVector<CNAI> kept;
    std::vector<CNAI*> brains;  // by seat

private:
    Sparrow* lying(int code, int side, bool faceDown = false) {
        Sparrow* t = tile(code, side);
        t->state = faceDown ? COVER : LIE;
        return t;
    }
};

// The engine the seats need, without assets: a base built before them.
struct BareEngine {
    eng::Headless headless;
};

class ScoringTable : public ::testing::Test, protected BareEngine, public ScoringSeats {};
