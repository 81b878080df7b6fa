// Whole hands from fixed seeds, four computer seats, written down as a journal (the wall as
// dealt, and at each hand's end every seat's standing tiles, melds, discards, flowers and coin
// change, the winner and the points) and compared line by line with the journal kept beside
// this file. Any change in what a seeded hand does shows as a changed line. After a deliberate
// change of play, ZANDRELLE_WRITE_JOURNAL=1 writes the journal anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/TableDriver.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

constexpr int kSeeds = 24;
const char* const kJournal = TEST_SOURCE_DIR "/tests/table/seeded_hands.txt";

template <class List>
std::string codes(const List& tiles) {
    std::string s;
    for (const Sparrow* t : tiles) s += (s.empty() ? "" : " ") + std::to_string(t->code);
    return s;
}

std::string wall(const ZandrelleDesk* desk) {
    std::string s;
    for (const auto& stack : desk->deskIndex)
        for (int entry : stack) s += (s.empty() ? "" : " ") + (entry < 0 ? std::string("-") : std::to_string(desk->deskSparrows[size_t(entry)]->code));
    return s;
}

std::string handEnd(const ZandrelleDesk* desk, const TableDriver::HandResult& r) {
    std::ostringstream out;
    out << "result finished " << r.finished << " drawn " << r.drawn << " winner " << r.winner << " discarder "
        << r.discarder << " points " << r.points << " remain " << desk->remainCount << "\n";
    for (int seat = 0; seat < 4; ++seat) {
        const CNPlayer* p = desk->players[size_t(seat)];
        out << "seat " << seat << " earn " << r.earns[seat] << " flowers " << p->huaCount << " hand [" << codes(p->hand)
            << "] drawn " << (p->drawnSparrow ? p->drawnSparrow->code : -1);
        for (const CHI* c : p->chiArray) out << " chow(" << c->first->code << " " << c->second->code << " " << c->third->code << ")";
        for (const PENG* c : p->pengArray) out << " pung(" << c->first->code << ")";
        for (const GANG* c : p->gangArray) out << " kong(" << c->first->code << ")";
        out << " pile [" << codes(desk->outSparrows[seat]) << "]\n";
    }
    return out.str();
}

std::string playSeed(int seed) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    eng::seedRandom(uint64_t(seed));
    desksetup::brainPlaysHuman(table.desk);
    driver.chooseRoom(0);
    std::ostringstream out;
    out << "== seed " << seed << "\n";
    const bool dealt = driver.runUntil([&] { return !table.desk->gameStopped && table.desk->dealStep == 20; }, 10);
    out << "wall " << (dealt ? wall(table.desk) : "not dealt") << "\n";
    const TableDriver::HandResult r = driver.playHand();
    out << handEnd(table.desk, r);
    for (const std::string& f : driver.failures()) out << "failure " << f << "\n";
    return out.str();
}

TEST(SeededHands, JournalIsUnchanged) {
    std::string journal;
    for (int seed = 1; seed <= kSeeds; ++seed) journal += playSeed(seed);
    if (const char* write = std::getenv("ZANDRELLE_WRITE_JOURNAL"); write && *write == '1') {
        std::ofstream(kJournal) << journal;
        GTEST_SKIP() << "journal written to " << kJournal;
    }
    std::ifstream in(kJournal);
    ASSERT_TRUE(in) << "no journal at " << kJournal;
    std::istringstream now(journal);
    std::string want, got;
    int line = 0;
    while (true) {
        const bool a = bool(std::getline(in, want)), b = bool(std::getline(now, got));
        ++line;
        if (!a && !b) break;
        ASSERT_EQ(want, got) << "journal line " << line;
    }
}

}  // namespace
