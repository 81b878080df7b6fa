#pragma once
// A small real table for the scoring tests, in a headless frame: the application object with
// its scene and table with its four seated Guobiao players and their brains, so that the scoring
// reaches the table as in play, through GameApp -> mainScene -> desk. Hands are written as text
// (support/HandParse.h) and built from fresh tiles that live as long as the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/CNAI.h"
#include "eng/Engine.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "support/HandParse.h"
#include "support/HeadlessTable.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

class ScoringTable : public ::testing::Test, public HeadlessTable {
protected:
    // Seat 0 is the dealer: seat winds east to north, the prevailing wind east, 50 tiles left in
    // the wall, nobody in an after-kong state, the pattern tables filled.
    ScoringTable() : HeadlessTable({2208, 1242}, TEST_ASSET_DIR) {
        for (int s = 0; s < 4; ++s) {
            CNPlayer* player = desk->players.at(size_t(s));
            player->setMenFeng(52 + s);
            player->quanFeng = 52;
        }
        desk->dealerSeat = 0;
        desk->currentSeat = 0;
        desk->remainCount = 50;
    }

    CNPlayer* seat(int s) const { return desk->players.at(static_cast<size_t>(s)); }

    // A new tile of the code, lying face up on the seat's side.
    Sparrow* tile(int code, int side = 0) {
        Sparrow* t = Sparrow::create(code);
        t->direction = side;
        made.pushBack(t);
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
        desk->outSparrows[s].pushBack(t);
        desk->lastOutSparrow = t;
        desk->currentSeat = s;
    }

    const std::vector<CNAI*>& brains = desk->brains;  // the table keeps them
    eng::RefVector<Sparrow> made;

private:
    Sparrow* lying(int code, int side, bool faceDown = false) {
        Sparrow* t = tile(code, side);
        t->state = faceDown ? COVER : LIE;
        return t;
    }
};
