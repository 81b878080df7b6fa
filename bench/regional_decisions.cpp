// The regional players' decisions and tests (and the count of chows from the 1, which nothing
// calls yet), the fast forms against the literal exhaustive searches, on seeded random deals and on the searches' worst
// hands. Each benchmark runs one decision per iteration over its set of hands; worst_us is the average time of the
// slowest hand. Before timing, a checksum of every result is printed for both forms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "RoundRobin.h"
#include "ai/AI.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "regional/HBAI.h"
#include "regional/HBPlayer.h"
#include "regional/RegionalDeals.h"
#include "regional/SCAI.h"
#include "regional/ZZAI.h"
#include "regional/ZZPlayer.h"
#include "regional/reference_regional.h"
#include "support/HandParse.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// A deal on real tiles: the same seat for the Changsha, Hebei and Zhuanzhuan players, with a
// tile offered for the claims and a void suit the hand does not hold, where there is one.
struct Seat {
    // The deal with its drawn tile. The literal forms read their tile codes from here, while the
    // fast forms read the same codes as tile objects on the players below.
    regref::Seat ref;
    regref::Seat standing;  // without the drawn tile, as the Hebei and Zhuanzhuan tests read it
    // A tile code: the suit is in the bits above the low four and the rank in the low four, so
    // 0x17 is rank 7 of suit 1.
    int offered = 0;
    // Stays 0 when the hand holds tiles of all three suits.
    int voidSuit = 0;
    std::vector<int> shorter;  // the hand less three tiles, for the same-waits test
    Player* changsha = nullptr;
    HBPlayer* hebei = nullptr;
    ZZPlayer* zhuanzhuan = nullptr;
    Sparrow* offeredTile = nullptr;
    std::vector<Sparrow*> shorterTiles;
};

// Builds the seats and owns what they point to. A Seat holds only raw pointers, so a copy of one
// is usable only while its set lives.
class SeatSet {
public:
    // Turns one deal into three players with separate tile objects but equal hand codes, so the
    // fast and the literal forms answer the same question.
    void add(const regref::Seat& ref, int offered) {
        Seat s;
        s.ref = ref;
        s.standing = ref;
        // Code 0 means no drawn tile: seat() then leaves drawnSparrow as the player was created.
        s.standing.drawn = 0;
        s.offered = offered;
        // Counts down so that the lowest missing suit wins: a hand without suits 1 and 2 sets
        // voidSuit to 2, then overwrites it with 1.
        for (int suit = 2; suit >= 0; --suit)
            if (std::none_of(ref.hand.begin(), ref.hand.end(), [suit](int c) { return (c >> 4) == suit; }))
                s.voidSuit = suit;
        // The size test keeps end() - 3 inside the hand. A smaller hand leaves shorter empty.
        if (ref.hand.size() >= 3) s.shorter.assign(ref.hand.begin(), ref.hand.end() - 3);
        s.changsha = seat(Player::create(), ref);
        s.hebei = seat(HBPlayer::create(hebeiBrain_), s.standing);
        s.zhuanzhuan = seat(ZZPlayer::create(zhuanzhuanBrain_), s.standing);
        s.offeredTile = tile(offered);
        s.offeredTile->direction = 1;
        for (int c : s.shorter) s.shorterTiles.push_back(tile(c));
        seats.push_back(s);
    }
    std::vector<Seat> seats;

    SeatSet() : hebeiBrain_(HBAI::create()), zhuanzhuanBrain_(ZZAI::create()) {
        brains_.pushBack(hebeiBrain_);
        brains_.pushBack(zhuanzhuanBrain_);
    }

private:
    // Makes a new object on every call, even for a code already made. placeOf depends on this, as
    // it tells equal tiles apart by address.
    Sparrow* tile(int code) {
        Sparrow* t = Sparrow::create(code);
        tiles_.pushBack(t);
        return t;
    }
    // Seats the deal on a player of any type and returns that same type, so the caller needs no
    // cast.
    template <class P>
    P* seat(P* p, const regref::Seat& s) {
        players_.pushBack(p);
        for (int c : s.hand) p->hand.pushBack(tile(c));
        // A chow is stored as its lowest code: 0x13 becomes the tiles 0x13, 0x14 and 0x15.
        for (int c : s.chows) {
            CHI* r = CHI::create();
            r->first = tile(c), r->second = tile(c + 1), r->third = tile(c + 2);
            p->chiArray.pushBack(r);
        }
        for (int c : s.pungs) {
            PENG* r = PENG::create();
            r->first = tile(c), r->second = tile(c), r->third = tile(c);
            p->pengArray.pushBack(r);
        }
        for (int c : s.kongs) {
            GANG* r = GANG::create();
            r->first = tile(c), r->second = tile(c), r->third = tile(c), r->fourth = tile(c);
            p->gangArray.pushBack(r);
        }
        if (s.drawn) p->drawnSparrow = tile(s.drawn);
        return p;
    }
    HBAI* hebeiBrain_;
    ZZAI* zhuanzhuanBrain_;
    // Members are destroyed in reverse order, so the players go first, then the tiles, and last
    // the brains the players were created with.
    eng::RefVector<AI> brains_;
    eng::RefVector<Sparrow> tiles_;
    eng::RefVector<Player> players_;
};

// The values run from 0 without gaps and index kNames. YaoChi must stay last, because main's loops
// end at it. A new decision needs a name there and a case in both fast and literal.
enum class Decision {
    ChangshaDiscard,
    ChangshaChow,
    ChangshaPung,
    ChangshaKong,
    ChangshaWin,
    ChangshaReady,
    SichuanDiscard,
    SichuanSameHu,
    HebeiDiscard,
    HebeiPung,
    HebeiWin,
    HebeiReady,
    ZhuanzhuanDiscard,
    ZhuanzhuanPung,
    ZhuanzhuanWin,
    YaoChi,
};
// In the order of Decision: value 6, SichuanDiscard, reads "sichuan_discard".
const char* const kNames[] = {
    "changsha_discard",   "changsha_chow",   "changsha_pung",  "changsha_kong", "changsha_win", "changsha_ready",
    "sichuan_discard",    "sichuan_same_hu", "hebei_discard",  "hebei_pung",    "hebei_win",    "hebei_ready",
    "zhuanzhuan_discard", "zhuanzhuan_pung", "zhuanzhuan_win", "yao_chi_count",
};

// One brain shared by all seats, created in main before the first checksum. Its voidSuit carries
// over from the previous hand, so each Sichuan case sets it before calling.
SCAI* g_sichuan = nullptr;

// The chosen tile as its place in the hand with the drawn tile appended.
uint64_t placeOf(const Player* p, const Sparrow* out) {
    // Compares addresses, not codes, so the second of two equal tiles gives its own place.
    for (size_t i = 0; i < p->hand.size(); ++i)
        if (p->hand[i] == out) return i;
    // In a hand of 13, the drawn tile gives 13. The null test comes first because drawnSparrow may
    // be null too, and a missing choice would then pass for the drawn tile. No match gives 0xff.
    return out && out == p->drawnSparrow ? p->hand.size() : 0xff;
}

// Packs each answer into one integer, encoded exactly as in literal, so that the two can be
// compared by checksum.
uint64_t fast(Decision d, const Seat& s) {
    Player* p = s.changsha;
    // The static searches of all the rule sets run on the Changsha player's tiles. The places they
    // yield must therefore be looked up in p, not in the Hebei or Zhuanzhuan player.
    const auto& h = p->hand.plain();
    Sparrow* t = s.offeredTile;
    switch (d) {
    case Decision::ChangshaDiscard:
        return placeOf(
            p, AI::getOutSparrow(h, p->pengArray.plain(), p->chiArray.plain(), p->gangArray.plain(), p->drawnSparrow));
    case Decision::ChangshaChow: {
        const std::vector<Sparrow*> two = AI::getChiSparrows(h, {}, {}, {}, t);
        // The two places take a byte each and the yes or no goes in the lowest bit. Places 3 and 4
        // with a yes give 0x304, shifted to 0x608, then 0x609. No chow gives 0xffff for the
        // places.
        const uint64_t at = two.empty() ? 0xffff : placeOf(p, two[0]) << 8 | placeOf(p, two[1]);
        return at << 1 | AI::needChi(h, {}, {}, {}, t);
    }
    case Decision::ChangshaPung: return AI::needPeng(h, {}, {}, {}, t);
    case Decision::ChangshaKong: return AI::needGang(h, p->pengArray.plain(), {}, {}, p->drawnSparrow, t);
    case Decision::ChangshaWin: return p->canHu(t);
    case Decision::ChangshaReady: return p->isTing(h);
    case Decision::SichuanDiscard:
        g_sichuan->voidSuit = s.voidSuit;
        return placeOf(p, g_sichuan->getOutSparrow(h, p->drawnSparrow));
    case Decision::SichuanSameHu: g_sichuan->voidSuit = s.voidSuit; return g_sichuan->isSameHu(h, s.shorterTiles);
    case Decision::HebeiDiscard:
        return placeOf(p, HBAI::getOutSparrow(h, p->pengArray.plain(), p->gangArray.plain(), p->drawnSparrow));
    case Decision::HebeiPung: return s.hebei->isPeng(t);
    case Decision::HebeiWin: return s.hebei->canHu(t);
    case Decision::HebeiReady: return s.hebei->canTing();
    case Decision::ZhuanzhuanDiscard: return placeOf(p, ZZAI::getOutSparrow(h, p->drawnSparrow));
    case Decision::ZhuanzhuanPung: return s.zhuanzhuan->isPeng(t);
    case Decision::ZhuanzhuanWin: return s.zhuanzhuan->canHu(t);
    case Decision::YaoChi: return HBAI::caculateYaoChiCount(h);
    }
    return 0;
}

uint64_t literal(Decision d, const Seat& s) {
    const regref::Seat& r = s.ref;
    // A negative index means no tile and becomes 0xff, the value placeOf gives for the same case.
    auto place = [](int at) { return at < 0 ? uint64_t{0xff} : uint64_t(at); };
    switch (d) {
    case Decision::ChangshaDiscard: return place(regref::changshaDiscard(r));
    case Decision::ChangshaChow: {
        const std::pair<int, int> at = regref::changshaChiTiles(r.hand, s.offered);
        const uint64_t two = at.first < 0 ? 0xffff : place(at.first) << 8 | place(at.second);
        return two << 1 | regref::changshaNeedChi(r.hand, s.offered);
    }
    case Decision::ChangshaPung: return regref::needPeng(r.hand, s.offered, false);
    case Decision::ChangshaKong: return regref::changshaNeedGang(r, s.offered);
    case Decision::ChangshaWin: return regref::changshaCanHu(r, s.offered);
    case Decision::ChangshaReady: return regref::changshaIsTing(r, r.hand);
    case Decision::SichuanDiscard: return place(regref::sichuanDiscard(r, s.voidSuit));
    case Decision::SichuanSameHu: return regref::sichuanSameHu(r.hand, s.shorter, s.voidSuit);
    case Decision::HebeiDiscard: return place(regref::hebeiDiscard(r));
    case Decision::HebeiPung:
    case Decision::ZhuanzhuanPung: return regref::needPeng(r.hand, s.offered, true);
    // Takes the standing hand because the Hebei player in fast was seated without the drawn tile.
    case Decision::HebeiWin: return regref::hebeiCanHu(s.standing, s.offered);
    case Decision::HebeiReady: return regref::hebeiCanTing(s.standing);
    case Decision::ZhuanzhuanDiscard: return place(regref::zhuanzhuanDiscard(r));
    case Decision::ZhuanzhuanWin: return regref::zhuanzhuanCanHu(s.standing, s.offered);
    case Decision::YaoChi: return regref::yaoChiCount(r.hand);
    }
    return 0;
}

// The set comes by pointer, so the registered benchmarks share one set, which must outlive the
// run.
void runDecisions(benchmark::State& state, Decision d, bool useLiteral, const SeatSet* set) {
    timeRoundRobin(state, set->seats.size(),
                   [&](size_t k) { return useLiteral ? literal(d, set->seats[k]) : fast(d, set->seats[k]); });
}

// Folds the results of the whole set into one number: a mismatch shows that the forms differ on
// the set, not on which hand.
uint64_t checksum(Decision d, const SeatSet& set, bool useLiteral) {
    return foldChecksum(set.seats.size(),
                        [&](size_t k) { return useLiteral ? literal(d, set.seats[k]) : fast(d, set.seats[k]); });
}

}  // namespace

int main(int argc, char** argv) {
    eng::Headless headless({2208, 1242}, TEST_ASSET_DIR);
    g_sichuan = SCAI::create();
    // Keeps the brain alive through all the benchmarks; the release at the end of main pairs with
    // it.
    g_sichuan->retain();

    SeatSet random, worst;
    std::mt19937 rng(2024);
    for (int i = 0; i < 200; ++i) {
        // The three arguments cycle with periods 5, 4 and 3, so all 60 combinations come up within
        // every 60 deals. Deal 7 gets 2, true and 2.
        const regref::Seat s = regdeals::randomSeat(rng, i % 5, i % 4 != 0, 1 + i % 3);
        int offered = s.hand[rng() % s.hand.size()];
        // Half the offers below 0x30 move to a neighbouring rank, so that not every offer copies a
        // tile in hand. Ranks up to 7 go up and higher ones down, which stays in the suit: 0x17
        // becomes 0x18, and 0x19 becomes 0x18. The second rng() call runs only for codes below
        // 0x30, so changing this test shifts all later deals.
        if (offered < 48 && rng() % 2) offered += (offered & 15) <= 7 ? 1 : -1;
        random.add(s, offered);
    }
    // One-suit runs of pairs and fours (the set count's and the one-suit shape's largest trees)
    // and two dense suits of seven (the Changsha discard rates by shape only below eight of a suit).
    std::vector<std::vector<int>> hands = regdeals::worstHands();
    for (const char* text :
         {"2233444p 5556677s", "3344556p 3344556s", "12223334445556p", "23334444555667p", "111122223333s 11p"})
        hands.push_back(handparse::parseTiles(text));
    for (const std::vector<int>& fourteen : hands) {
        const regref::Seat s = regdeals::worstSeat(fourteen);
        worst.add(s, s.hand[6]);
        // The same seat again, offered the next code up. Where that would pass rank 9 or code 41
        // (0x29), the seventh tile is offered once more: 0x19 + 1 has rank 10, so 0x19 stays.
        worst.add(s, s.hand[6] + 1 <= 41 && ((s.hand[6] + 1) & 15) <= 9 ? s.hand[6] + 1 : s.hand[6]);
    }

    bool same = true;
    for (int d = 0; d <= static_cast<int>(Decision::YaoChi); ++d)
        for (const auto& named : {std::make_pair("random", &random), std::make_pair("worst", &worst)}) {
            // Both forms run over the full set before they are compared, so every line is printed
            // even after a mismatch.
            const uint64_t f = checksum(Decision(d), *named.second, false),
                           l = checksum(Decision(d), *named.second, true);
            std::printf("checksum %-18s %-6s fast %016llx literal %016llx %s\n", kNames[d], named.first,
                        static_cast<unsigned long long>(f), static_cast<unsigned long long>(l),
                        f == l ? "same" : "DIFFERENT");
            // One mismatch is enough to make the exit status 1, but the benchmarks still run.
            same = same && f == l;
        }

    // Registers 16 decisions by two sets by two forms, 64 benchmarks, before the library starts to
    // run them.
    for (int d = 0; d <= static_cast<int>(Decision::YaoChi); ++d)
        for (const auto& named : {std::make_pair("random", &random), std::make_pair("worst", &worst)})
            for (bool useLiteral : {false, true}) {
                // Gives names such as "hebei_win/worst/literal", so a benchmark filter can pick a
                // decision, a set or a form.
                const std::string name =
                    std::string(kNames[d]) + "/" + named.first + "/" + (useLiteral ? "literal" : "fast");
                auto* b =
                    benchmark::RegisterBenchmark(name.c_str(), runDecisions, Decision(d), useLiteral, named.second)
                        ->Unit(benchmark::kMicrosecond);
                // Every hand of the set at least twice, however slow.
                if (useLiteral) b->Iterations(static_cast<benchmark::IterationCount>(2 * named.second->seats.size()));
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_sichuan->release();
    return same ? 0 : 1;
}
