/*
 * Turns a player's tiles, melds and decompositions into plain codes and counts, then answers one
 * yes-or-no question per scoring pattern from them. Loading runs in a fixed order: startRecords
 * takes the melds, newRecord or addRecord appends a record for each way of splitting the hand, and
 * loadWithRecords derives the counts, property masks and first-tile sets. The tests change none of
 * that state; some read the whole hand's counts, others look for a single record that fits.
 * Patterns that overlap can both answer yes: a hand of 7s, 8s and 9s passes isQuanDa and isDaYuWu.
 */
#include "scoring/ScoringHand.h"

#include <algorithm>

#include "ai/SetCount.h"
#include "tiles/TileCode.h"
#include "eng/Log.h"
#include "scoring/CNPlayer.h"
#include "scoring/SetSplitter.h"
#include "scoring/SpecialShapes.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

namespace {

using Meld = ScoringHand::Meld;
using Record = ScoringHand::Record;
constexpr int kSlots = TileCounts::kCodes;

constexpr int kDots = TileCode::kDots, kBamboo = TileCode::kBamboo, kCharacters = TileCode::kCharacters;
constexpr int kWinds = TileCode::kWinds, kDragons = TileCode::kDragons;
// Value v of a suit is its base plus v - 1: the 5 of bamboo is 17 + 5 - 1 = 21.
constexpr int kSuitBase[3] = {1, 17, 33};  // by kind: dots, bamboo, characters

constexpr int kindOf(int code) { return TileCode::kind(code); }
constexpr int valueOf(int code) { return TileCode::value(code); }
constexpr bool suited(int code) { return TileCode::isSuited(code); }
constexpr bool honour(int code) { return TileCode::isHonour(code); }
// The suit test comes first so that an honour is not taken for a terminal, whatever its value.
constexpr bool terminal(int code) { return suited(code) && (valueOf(code) == 1 || valueOf(code) == 9); }
// A null tile reads as code 0, so callers need no null test of their own.
int code(const Sparrow* tile) { return tile ? static_cast<int>(tile->code) : 0; }

// For chows and pungs: the fourth code is padded with 0 and the concealed flag stays false, since
// that flag is kept for kongs.
template <class Record3>
Meld meldOf(const Record3* r) {
    return {{code(r->first), code(r->second), code(r->third), 0}, 3, false};
}

Meld meldOf(const GANG* g) {
    return {{code(g->first), code(g->second), code(g->third), code(g->fourth)}, 4, MeldList<GANG>::faceDown(g)};
}

// A meld of the player's lists, from the codes the list keeps.
template <class List>
Meld listedMeld(const List& list, size_t i) {
    const auto c = list.codes(i);
    // Chosen at compile time by the list's tile count: a four-tile list is asked whether the first
    // tile lies face down, and the answer becomes the meld's concealed flag.
    if constexpr (List::kTiles == 4) return {{c[0], c[1], c[2], c[3]}, 4, list.firstFaceDown(i)};
    else return {{c[0], c[1], c[2], 0}, 3, false};
}

// The melds of one list in claim order, and in the order TypeContainer::order leaves a record's
// copies of them: the same exchange sort on the first codes.
template <class List>
void listMelds(const List& list, std::vector<Meld>& claimed, std::vector<Meld>& ordered) {
    claimed.clear();
    ordered.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        claimed.push_back(listedMeld(list, i));
        ordered.push_back(claimed.back());
    }
    // Swapping over a distance is not stable, so melds with equal first codes can change places;
    // another sort could leave them in a different order from the record's copies.
    for (size_t i = 0; i < ordered.size(); ++i)
        for (size_t j = i + 1; j < ordered.size(); ++j)
            if (ordered[j].codes[0] < ordered[i].codes[0]) std::swap(ordered[i], ordered[j]);
}

// The number of a record's sets of one kind it has room for; one log line when there are more.
int capped(size_t n, const char* what) {
    // Callers copy into arrays of kMax entries, and FirstTiles has room for twelve codes, so the
    // cap protects both. Sets past it are dropped from the record, not from the player's meld
    // lists.
    if (n <= static_cast<size_t>(Record::kMax)) return static_cast<int>(n);
    eng::log("分解记录的%s超过四组", what);
    return Record::kMax;
}

// out needs room for kMax entries. The result is the number copied, so a longer list yields its
// first kMax entries.
template <class List, class Out>
int copyCapped(const List& list, Out* out, const char* what) {
    const int n = capped(list.size(), what);
    std::copy(list.begin(), list.begin() + n, out);
    return n;
}

// What the range and pung selections ask of every tile, as bits of one set.
enum TileProperty : unsigned {
    kSevenToNine = 1u << 0,  // a suit tile numbered 7 to 9
    kFourToSix = 1u << 1,
    kOneToThree = 1u << 2,
    kSixToNine = 1u << 3,
    kOneToFour = 1u << 4,
    kReversible = 1u << 5,
    kGreen = 1u << 6,
    kSimple = 1u << 7,     // neither an honour nor a terminal
    kNoHonour = 1u << 8,
    kEvenSuit = 1u << 9,   // a suit tile of an even number
};

// The ranges overlap, so one tile can carry several bits: the 4 of bamboo gets kFourToSix,
// kOneToFour, kSimple, kNoHonour and kEvenSuit, besides what TileCode says of reversible and
// green. An honour can have no bits but those last two.
constexpr unsigned propertiesOf(int c) {
    auto rank = [c](int low, int high) { return suited(c) && valueOf(c) >= low && valueOf(c) <= high; };
    unsigned p = 0;
    if (rank(7, 9)) p |= kSevenToNine;
    if (rank(4, 6)) p |= kFourToSix;
    if (rank(1, 3)) p |= kOneToThree;
    if (rank(6, 9)) p |= kSixToNine;
    if (rank(1, 4)) p |= kOneToFour;
    if (TileCode::isReversible(c)) p |= kReversible;
    if (TileCode::isGreen(c)) p |= kGreen;
    if (!honour(c) && !terminal(c)) p |= kSimple;
    if (!honour(c)) p |= kNoHonour;
    if (suited(c) && valueOf(c) % 2 == 0) p |= kEvenSuit;
    return p;
}

struct PropertyTable {
    unsigned at[kSlots];
};
constexpr PropertyTable propertyTable() {
    PropertyTable t{};
    for (int c = 0; c < kSlots; ++c) t.at[c] = propertiesOf(c);
    return t;
}
// Computed at compile time, so there is no initialisation order to respect before the first load.
constexpr PropertyTable kProperties = propertyTable();

// A code outside the table is worked out on the spot, which keeps a stray or negative meld code
// from reading past the array.
unsigned properties(int c) { return c >= 0 && c < kSlots ? kProperties.at[c] : propertiesOf(c); }

}  // namespace

// Expects player.hand not to include the winning tile, which is added here; a hand that already
// held it would count it twice. It goes in by slot, the same mapping loadWithRecords uses to take
// it out again.
void ScoringHand::load(const CNPlayer& player) {
    TileCounts counts = player.hand.counts();
    if (player.winningSparrow) counts.add(SetSplitter::slot(player.winningSparrow->code));
    load(player, counts);
}

// handWithTile must already include the winning tile if there is one. With no types on the player
// there are no records, so the record tests answer no while those on counts and melds still work.
void ScoringHand::load(const CNPlayer& player, const TileCounts& handWithTile) {
    startRecords(player);
    for (const TypeContainer* t : player.types) {
        const PENG* pungs[Record::kMax];
        const CHI* chows[Record::kMax];
        Record& r = newRecord(*t);
        // -1 marks a record without a pair, distinct from the 0 that code gives for a null tile.
        r.pair = t->jiang.empty() ? -1 : code(t->jiang[0]);
        r.keCount = copyCapped(t->keList, pungs, "刻子");
        // A triplet is kept as one code because its tiles are alike; a chow keeps all three codes,
        // since the wait tests ask which position a tile fills.
        for (int i = 0; i < r.keCount; ++i) r.ke[i] = code(pungs[i]->first);
        r.shunCount = copyCapped(t->shunList, chows, "顺子");
        for (int i = 0; i < r.shunCount; ++i) r.shun[i] = meldOf(chows[i]);
    }
    loadWithRecords(player, handWithTile);
}

// Has to run before the first record is added. It drops the records of the previous load and
// refills the melds: addRecord reads the ordered copies, loadWithRecords the ones in claim order.
void ScoringHand::startRecords(const CNPlayer& player) {
    records_.clear();
    listMelds(player.chiArray, chis_, orderedChis_);
    listMelds(player.pengArray, pengs_, orderedPengs_);
    listMelds(player.gangArray, gangs_, orderedGangs_);
}

// Fills the melds alone, from the container's copies. load adds the pair and the concealed sets
// through the returned reference before it asks for the next record.
ScoringHand::Record& ScoringHand::newRecord(const TypeContainer& melds) {
    records_.emplace_back();
    Record& r = records_.back();
    const PENG* pungs[Record::kMax];
    const CHI* chows[Record::kMax];
    const GANG* kongs[Record::kMax];
    r.pengCount = copyCapped(melds.pengList, pungs, "碰");
    for (int i = 0; i < r.pengCount; ++i) r.peng[i] = code(pungs[i]->first);
    r.gangCount = copyCapped(melds.gangList, kongs, "杠");
    for (int i = 0; i < r.gangCount; ++i) r.gang[i] = meldOf(kongs[i]);
    r.chiCount = copyCapped(melds.chiList, chows, "吃");
    for (int i = 0; i < r.chiCount; ++i) r.chi[i] = meldOf(chows[i]);
    return r;
}

// Builds the kind of record load builds, but from codes, with no engine objects involved: the
// melds come from the ordered lists, the pair and the other sets from the split. Without
// startRecords first, the melds of an earlier load would be copied in.
void ScoringHand::addRecord(int pair, const SetSplitter::Split& split) {
    records_.emplace_back();
    Record& r = records_.back();
    r.pengCount = capped(orderedPengs_.size(), "碰");
    for (int i = 0; i < r.pengCount; ++i) r.peng[i] = orderedPengs_[i].codes[0];
    r.gangCount = capped(orderedGangs_.size(), "杠");
    std::copy(orderedGangs_.begin(), orderedGangs_.begin() + r.gangCount, r.gang);
    r.chiCount = capped(orderedChis_.size(), "吃");
    std::copy(orderedChis_.begin(), orderedChis_.begin() + r.chiCount, r.chi);
    r.pair = pair;
    r.keCount = split.tripletCount;
    std::copy(split.triplets, split.triplets + split.tripletCount, r.ke);
    r.shunCount = split.chowCount;
    for (int i = 0; i < split.chowCount; ++i) {
        // A split names a chow by its lowest code: 17 becomes 17, 18, 19, the bamboo 1-2-3.
        const int c = split.chows[i];
        r.shun[i] = {{c, c + 1, c + 2, 0}, 3, false};
    }
}

// Derives the values the tests read. It must follow the last record added, because a record
// appended later would have empty runs and triplets.
void ScoringHand::loadWithRecords(const CNPlayer& player, const TileCounts& handWithTile) {
    hasWinning_ = player.winningSparrow != nullptr;
    winning_ = code(player.winningSparrow);
    drawn_ = player.drawnSparrow != nullptr;
    // Compared by pointer, not by code: a drawn tile and another tile of the same code are
    // different objects, so holding a drawn 5 does not make a claimed 5 self-drawn.
    winningIsDrawn_ = drawn_ && player.drawnSparrow == player.winningSparrow;
    menFeng_ = player.menFeng;
    quanFeng_ = player.quanFeng;

    counts_ = handWithTile;
    // Two views of the concealed tiles: counts_ includes the winning tile, handCounts_ is the hand
    // before it. isJiuLianBaoDeng and isDanDiaoJiang need the second.
    handCounts_ = counts_;
    if (hasWinning_) handCounts_.remove(SetSplitter::slot(winning_));
    concealedSize_ = counts_.size();
    // Counted by slot, the hand holds tile codes and, for codes that name none, slot 0.
    present_.clear();
    counts_.forEachHeld([this](int c) { present_.push_back(c); });

    // The full list: the concealed tiles, every chow and pung tile, and three tiles of a kong.
    std::fill(std::begin(kindCounts_), std::end(kindCounts_), 0);
    for (int c : present_) kindCounts_[kindOf(c) % 6] += counts_[c];
    // Taking three tiles from a kong makes a complete hand total 14 however many kongs it has: one
    // kong gives 3 beside 11 concealed tiles. isQingYiSe compares with exactly that number.
    for (const std::vector<Meld>* list : {&chis_, &pengs_, &gangs_})
        for (const Meld& m : *list)
            for (int i = 0; i < 3; ++i) ++kindCounts_[kindOf(m.codes[i]) % 6];

    // Starts with all bits set; each tile can only clear some, which leaves the properties the
    // whole selection shares. One code stands for a pung or kong, as its tiles are alike.
    rangeProperties_ = ~0u;
    for (int c : present_) rangeProperties_ &= properties(c);
    for (const std::vector<Meld>* list : {&pengs_, &gangs_})
        for (const Meld& m : *list) rangeProperties_ &= properties(m.codes[0]);
    // Copied before the chows are gathered, which is what separates the two masks. With concealed
    // 7s to 9s and an exposed 6-7-8, the pung mask keeps kSevenToNine, while the 6 clears it from
    // the range mask and leaves kSixToNine.
    pungProperties_ = rangeProperties_;
    for (const Meld& m : chis_)
        for (int i = 0; i < 3; ++i) rangeProperties_ &= properties(m.codes[i]);

    // Taken over all records together, so they tell what some record reaches, not what one
    // particular split does.
    mostRuns_ = mostTriplets_ = 0;
    honourGroups_ = false;
    for (Record& r : records_) {
        // Started afresh because add only appends; a second call would otherwise pile the same
        // codes on top of the first.
        r.runs = FirstTiles();
        for (int i = 0; i < r.chiCount; ++i) r.runs.add(r.chi[i].codes[0]);
        for (int i = 0; i < r.shunCount; ++i) r.runs.add(r.shun[i].codes[0]);
        r.triplets = FirstTiles();
        for (int i = 0; i < r.keCount; ++i) r.triplets.add(r.ke[i]);
        for (int i = 0; i < r.pengCount; ++i) r.triplets.add(r.peng[i]);
        for (int i = 0; i < r.gangCount; ++i) r.triplets.add(r.gang[i].codes[0]);
        mostRuns_ = std::max(mostRuns_, r.runs.n);
        mostTriplets_ = std::max(mostTriplets_, r.triplets.n);
        honourGroups_ = honourGroups_ || honour(r.pair);
        for (int i = 0; i < r.triplets.n; ++i) honourGroups_ = honourGroups_ || honour(r.triplets.code[i]);
    }
    // Asked by several tests.
    qiDui_ = SpecialShapes::qiDui(counts_);
    // Must come after the counts, the held codes and hasWinning_ are set, as pengPengHe works from
    // them and from the melds.
    pengPengHe_ = pengPengHe();
}

// ---------------------------------------------------------------- helpers

template <class Rule>
bool ScoringHand::anyRecord(Rule rule) const {
    // The whole rule has to hold inside one record: conditions met by different splits of the hand
    // do not add up. With no records the answer is no.
    for (const Record& r : records_)
        if (rule(r)) return true;
    return false;
}

// The concealed tiles, all three tiles of each chow when withChows is set, and the first tile of
// each pung and kong, all with the properties asked: the properties held by every tile of either
// selection are gathered once when loaded.
bool ScoringHand::everySelectedTile(unsigned properties, bool withChows) const {
    // Compared for equality with the bits asked, so a request for several properties needs them
    // all. The masks keep all bits set when there are no tiles; the winning-tile test stops such a
    // hand from passing.
    return hasWinning_ && ((withChows ? rangeProperties_ : pungProperties_) & properties) == properties;
}

// The range selection takes the chows' tiles; the pung selection leaves them out.
bool ScoringHand::everyRangeTile(unsigned properties) const { return everySelectedTile(properties, true); }

bool ScoringHand::everyPungTile(unsigned properties) const { return everySelectedTile(properties, false); }

// Some set of some record (found triplet, exposed pung, kong) passes the rule.
template <class Rule>
bool ScoringHand::anySet(Rule rule) const {
    // Chows and the pair are not offered to the rule.
    return anyRecord([&](const Record& r) {
        for (int i = 0; i < r.keCount; ++i)
            if (rule(r.ke[i])) return true;
        for (int i = 0; i < r.pengCount; ++i)
            if (rule(r.peng[i])) return true;
        for (int i = 0; i < r.gangCount; ++i)
            if (rule(r.gang[i].codes[0])) return true;
        return false;
    });
}

// Some record whose every chow passes runOk, and whose every triplet, pung, kong and pair
// passes setOk (by code).
template <class RunRule, class SetRule>
bool ScoringHand::anyRecordOfEverySet(RunRule runOk, SetRule setOk) const {
    // A false rejects this record and moves on to the next. The pair also goes to setOk, as -1
    // when the record has none, so the rule must be able to take that code.
    return anyRecord([&](const Record& r) {
        for (int i = 0; i < r.chiCount; ++i)
            if (!runOk(r.chi[i])) return false;
        for (int i = 0; i < r.shunCount; ++i)
            if (!runOk(r.shun[i])) return false;
        for (int i = 0; i < r.keCount; ++i)
            if (!setOk(r.ke[i])) return false;
        for (int i = 0; i < r.pengCount; ++i)
            if (!setOk(r.peng[i])) return false;
        for (int i = 0; i < r.gangCount; ++i)
            if (!setOk(r.gang[i].codes[0])) return false;
        return setOk(r.pair);
    });
}

// Each comparison adds 0 or 1. The pair is left out, which lets callers such as isXiaoSiXi ask
// about it separately.
int ScoringHand::countSetsOfKind(const Record& r, int kind) const {
    int n = 0;
    for (int i = 0; i < r.keCount; ++i) n += kindOf(r.ke[i]) == kind;
    for (int i = 0; i < r.pengCount; ++i) n += kindOf(r.peng[i]) == kind;
    for (int i = 0; i < r.gangCount; ++i) n += kindOf(r.gang[i].codes[0]) == kind;
    return n;
}

// Found triplets and face-down kongs count, exposed pungs do not: two found triplets, one pung and
// one face-down kong give 3.
int ScoringHand::concealedTriplets(const Record& r) const {
    int n = r.keCount;
    for (int i = 0; i < r.gangCount; ++i) n += r.gang[i].concealed;
    return n;
}

// Counts in the player's own meld list, so the answer does not depend on there being a record.
int ScoringHand::concealedKongs() const {
    int n = 0;
    for (const Meld& m : gangs_) n += m.concealed;
    return n;
}

// qiDui_ is judged on the counts alone; the need for a winning tile is added here.
bool ScoringHand::isQiDui() const { return hasWinning_ && qiDui_; }

// Seven pairs in one suit with no gap between them. Pairs of 2 to 8 pass; pairs of 1 to 6 and 8
// fail at the 8, because the previous code was the 6.
bool ScoringHand::isLianQiDui() const {
    if (!hasWinning_ || !isQiDui() || !isQingYiSe()) return false;
    // One tile per code after thinning (a code held four times keeps two), in ascending order.
    int previous = -1;
    for (int c : present_) {
        // A count of 2 keeps (2 + 1) / 2 = 1 and a count of 4 keeps (4 + 1) / 2 = 2. Two tiles of
        // one code cannot be consecutive, so the latter refuses the hand.
        const int kept = (counts_[c] + 1) / 2;
        if (kept > 1 || (previous >= 0 && c != previous + 1)) return false;
        previous = c;
    }
    return true;
}

bool ScoringHand::isShiSanYao() const { return hasWinning_ && SpecialShapes::shiSanYao(counts_); }

// Asks for 1112345678999 in one suit before the win, after which any tile of that suit may finish
// it. counts_ would not do, because the winning tile raises one of the gate counts.
bool ScoringHand::isJiuLianBaoDeng() const {
    if (!hasWinning_ || hasMeld()) return false;
    int suit = -1;
    for (int kind : {kDots, kBamboo, kCharacters}) {
        int n = 0;
        for (int r = 1; r <= 9; ++r) n += handCounts_[TileCode::make(kind, r)];
        // A suit is chosen when it accounts for the whole hand. An empty hand also picks the first
        // suit, 0 being equal to 0, and is then turned away by the gate counts.
        if (suit < 0 && n == handCounts_.size()) suit = kind;
    }
    if (suit < 0 || kindOf(winning_) != suit) return false;
    static const int kGates[10] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 3};
    for (int r = 1; r <= 9; ++r)
        if (handCounts_[kSuitBase[suit] + r - 1] != kGates[r]) return false;
    return true;
}

bool ScoringHand::isQiXingBuKao() const { return hasWinning_ && !hasMeld() && SpecialShapes::qiXingBuKao(counts_); }

bool ScoringHand::isQuanBuKao() const { return hasWinning_ && !hasMeld() && SpecialShapes::quanBuKao(counts_); }

// A result of zero or more counts as found. Unlike the two tests before it, this one and
// isZuHeLong do not refuse a hand with melds.
bool ScoringHand::isQuanBukaoLong() const { return hasWinning_ && SpecialShapes::knittedStraight(counts_) >= 0; }

bool ScoringHand::isZuHeLong() const { return hasWinning_ && SpecialShapes::zuHeLong(counts_); }

// ---------------------------------------------------------------- honours and terminals

bool ScoringHand::isDaSiXi() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kWinds) == 4; });
}

bool ScoringHand::isDaSanYuan() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kDragons) == 3; });
}

// The pair supplies the fourth wind; a fourth wind set instead makes the count 4 and sends the
// record to isDaSiXi.
bool ScoringHand::isXiaoSiXi() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kWinds) == 3 && kindOf(r.pair) == kWinds; });
}

bool ScoringHand::isXiaoSanYuan() const {
    return anyRecord(
        [&](const Record& r) { return countSetsOfKind(r, kDragons) == 2 && kindOf(r.pair) == kDragons; });
}

// Exactly three: four wind sets fail, while three with a wind pair pass both here and in
// isXiaoSiXi.
bool ScoringHand::isSanFengKe() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kWinds) == 3; });
}

bool ScoringHand::isShuangJianKe() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kDragons) == 2; });
}

// Exactly one, so a record with two dragon sets answers to isShuangJianKe and not to this.
bool ScoringHand::isJianKe() const {
    return anyRecord([&](const Record& r) { return countSetsOfKind(r, kDragons) == 1; });
}

// quanFeng_ is compared as a tile code. The test on the kind keeps a value that names no wind from
// matching a suit triplet.
bool ScoringHand::isQuanFengKe() const {
    return anySet([&](int c) { return kindOf(c) == kWinds && c == quanFeng_; });
}

bool ScoringHand::isMenFengKe() const {
    return anySet([&](int c) { return kindOf(c) == kWinds && c == menFeng_; });
}

// A wind qualifies when it is neither the player's nor the prevailing one, so it does not pass
// together with isMenFengKe or isQuanFengKe for the same set. Dragons never pass.
bool ScoringHand::isYaoJiuKe() const {
    return anySet([&](int c) { return terminal(c) || (kindOf(c) == kWinds && c != menFeng_ && c != quanFeng_); });
}

// A chow disqualifies the record even if it is 1-2-3, as it holds tiles that are no terminals. The
// pair must be a terminal too.
bool ScoringHand::isQingYaoJiu() const {
    return anyRecord([&](const Record& r) {
        if (r.chiCount + r.shunCount > 0) return false;
        for (int i = 0; i < r.keCount; ++i)
            if (!terminal(r.ke[i])) return false;
        for (int i = 0; i < r.pengCount; ++i)
            if (!terminal(r.peng[i])) return false;
        for (int i = 0; i < r.gangCount; ++i)
            if (!terminal(r.gang[i].codes[0])) return false;
        return terminal(r.pair);
    });
}

// Both sorts must appear, so terminals alone or honours alone fail on the two flags. The pair is
// judged as well: four terminal triplets with a wind pair pass.
bool ScoringHand::isHunYaoJiu() const {
    if (!isPengPengHe()) return false;
    return anyRecord([&](const Record& r) {
        if (r.chiCount + r.shunCount > 0) return false;
        bool honourSeen = false, terminalSeen = false;
        auto judge = [&](int c) {
            if (honour(c)) honourSeen = true;
            else if (terminal(c)) terminalSeen = true;
            else return false;
            return true;
        };
        for (int i = 0; i < r.keCount; ++i)
            if (!judge(r.ke[i])) return false;
        for (int i = 0; i < r.pengCount; ++i)
            if (!judge(r.peng[i])) return false;
        for (int i = 0; i < r.gangCount; ++i)
            if (!judge(r.gang[i].codes[0])) return false;
        return judge(r.pair) && honourSeen && terminalSeen;
    });
}

bool ScoringHand::isQuanDaiYao() const {
    // One end tile is enough for a chow, so 1-2-3 and 7-8-9 pass while a single 2-3-4 rejects the
    // record.
    auto edge = [](int c) { return valueOf(c) == 1 || valueOf(c) == 9; };
    return anyRecordOfEverySet([&](const Meld& m) { return edge(m.codes[0]) || edge(m.codes[1]) || edge(m.codes[2]); },
                               [&](int c) { return honour(c) || edge(c); });
}

// Judged on tiles and not on records, so seven pairs of honours pass as well. Any exposed chow
// refuses the hand at once.
bool ScoringHand::isZiYiSe() const {
    if (!hasWinning_ || !chis_.empty()) return false;
    for (int c : present_)
        if (!honour(c)) return false;
    for (const Meld& m : pengs_)
        if (!honour(m.codes[0])) return false;
    for (const Meld& m : gangs_)
        if (!honour(m.codes[0])) return false;
    return true;
}

// ---------------------------------------------------------------- suits and number ranges

bool ScoringHand::isQuanDa() const { return everyRangeTile(kSevenToNine); }
bool ScoringHand::isQuanZhong() const { return everyRangeTile(kFourToSix); }
bool ScoringHand::isQuanXiao() const { return everyRangeTile(kOneToThree); }
bool ScoringHand::isDaYuWu() const { return everyRangeTile(kSixToNine); }
bool ScoringHand::isXiaoYuWu() const { return everyRangeTile(kOneToFour); }
bool ScoringHand::isTuiBuDao() const { return everyRangeTile(kReversible); }
bool ScoringHand::isLuYiSe() const { return everyRangeTile(kGreen); }
bool ScoringHand::isDuanYao() const { return everyRangeTile(kSimple); }
// The pung selection suffices here: a chow is made of suit tiles, so leaving chows out cannot hide
// an honour.
bool ScoringHand::isWuZi() const { return everyPungTile(kNoHonour); }
// The chows missing from the pung selection do not matter either, since isPengPengHe already
// demands four triplets or kongs.
bool ScoringHand::isQuanShuangKe() const { return isPengPengHe() && everyPungTile(kEvenSuit); }

bool ScoringHand::isQingYiSe() const {
    return hasWinning_ && (kindCounts_[kBamboo] == 14 || kindCounts_[kDots] == 14 || kindCounts_[kCharacters] == 14);
}

bool ScoringHand::isHunYiSe() const {
    if (!hasWinning_ || kindCounts_[kWinds] + kindCounts_[kDragons] < 1) return false;
    const int bamboo = kindCounts_[kBamboo], dots = kindCounts_[kDots], characters = kindCounts_[kCharacters];
    // Exactly one suit may stand beside the honours. Each branch takes the first suit found and
    // requires the remaining ones to be absent; the last return refuses a hand of honours alone.
    if (bamboo >= 1) return dots + characters == 0;
    if (dots >= 1) return characters == 0;
    return characters >= 1;
}

bool ScoringHand::isWuMenQi() const {
    if (!hasWinning_) return false;
    for (int kind : {kBamboo, kDots, kCharacters, kWinds, kDragons})
        if (kindCounts_[kind] < 1) return false;
    return true;
}

// Exactly one suit absent: a hand in a single suit lacks two and fails.
bool ScoringHand::isQueYiMen() const {
    if (!hasWinning_) return false;
    int missing = 0;
    for (int kind : {kBamboo, kDots, kCharacters}) missing += kindCounts_[kind] == 0;
    return missing == 1;
}

bool ScoringHand::isQuanDaiWu() const {
    // A triplet or pair must itself be 5s, while a chow needs one 5 in any place: 3-4-5, 4-5-6 or
    // 5-6-7.
    auto five = [](int c) { return suited(c) && valueOf(c) == 5; };
    return anyRecordOfEverySet(
        [](const Meld& m) {
            return suited(m.codes[0]) && (valueOf(m.codes[0]) == 5 || valueOf(m.codes[1]) == 5 || valueOf(m.codes[2]) == 5);
        },
        five);
}

// ---------------------------------------------------------------- sequences

bool ScoringHand::isYiSeShuangLongHui() const {
    // With a single suit established first, the chows and the pair can be compared by value alone.
    if (!isQingYiSe()) return false;
    return anyRecord([&](const Record& r) {
        const FirstTiles& s = r.runs;
        int ones = 0, sevens = 0;
        for (int i = 0; i < s.n; ++i) {
            ones += valueOf(s.code[i]) == 1;
            sevens += valueOf(s.code[i]) == 7;
        }
        // Two 1-2-3, two 7-8-9 and a pair of 5s: 6 + 6 + 2 makes the fourteen tiles.
        return ones == 2 && sevens == 2 && r.pair >= 0 && valueOf(r.pair) == 5;
    });
}

// someCodeTimes is exact, so a record with four equal chows passes here and not in
// isYiSeSanTongShun.
bool ScoringHand::isYiSeSiTongShun() const {
    return anyRecord([](const Record& r) { return r.runs.someCodeTimes(4); });
}

bool ScoringHand::isYiSeSanTongShun() const {
    return anyRecord([](const Record& r) { return r.runs.someCodeTimes(3); });
}

bool ScoringHand::isQingLong() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        if (s.suitTilesOnly) {  // see isLianLiu
            // Bit v survives when v, v + 3 and v + 6 are all present. Chows from 1, 4 and 7 give
            // 146; shifted by 3 it is 18, by 6 it is 2, and the three share the bit for 1.
            for (const unsigned m : s.values)
                if ((m & m >> 3 & m >> 6) != 0) return true;
            return false;
        }
        for (int i = 0; i < s.n; ++i)
            if (s.has(s.code[i] + 3) && s.has(s.code[i] + 6)) return true;
        return false;
    });
}

bool ScoringHand::isSanSeShuangLongHui() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        // Each of the two suits must hold its 1-2-3 and its 7-8-9 exactly once; the third suit
        // then supplies the pair of 5s.
        auto edges = [&](int kind) { return s.suitCount(kind, 1) == 1 && s.suitCount(kind, 7) == 1; };
        auto pairFive = [&](int kind) {
            return r.pair >= 0 && suited(r.pair) && kindOf(r.pair) == kind && valueOf(r.pair) == 5;
        };
        if (edges(kCharacters) && edges(kBamboo) && pairFive(kDots)) return true;
        if (edges(kCharacters)) return edges(kDots) && pairFive(kBamboo);
        return edges(kDots) && edges(kBamboo) && pairFive(kCharacters);
    });
}

bool ScoringHand::isYiSeSanBuGao() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        if (s.tilesOnly) {  // see stepRun
            // The first half finds starts one apart, the second starts two apart. For 2, 4 and 6,
            // m is 84, m >> 2 is 21 and m >> 4 is 5; together they leave 4, the bit for 2.
            for (const unsigned m : s.values)
                if (((m & m >> 1 & m >> 2) | (m & m >> 2 & m >> 4)) != 0) return true;
            return false;
        }
        for (int i = 0; i < s.n; ++i) {
            const int c = s.code[i];
            if (!suited(c)) continue;
            if ((s.has(c + 1) && s.has(c + 2)) || (s.has(c + 2) && s.has(c + 4))) return true;
        }
        return false;
    });
}

// With a step of 3, v may run from 1 to 3, but a chow starts at 7 at the latest, so 1, 4 and 7 in
// three suits are what can match.
bool ScoringHand::isHuaLong() const {
    return anyRecord([](const Record& r) { return r.runs.threeSuits(3); });
}

bool ScoringHand::isSanSeSanTongShun() const {
    return anyRecord([](const Record& r) { return r.runs.threeSuits(0); });
}

bool ScoringHand::isSanSeSanBuGao() const {
    return anyRecord([](const Record& r) { return r.runs.threeSuits(1); });
}

// Four chows, exposed or concealed, leave no place for a triplet, so only the pair remains to be
// checked.
bool ScoringHand::isPingHe() const {
    return anyRecord([](const Record& r) { return r.chiCount + r.shunCount == 4 && r.pair >= 0 && suited(r.pair); });
}

bool ScoringHand::isYiBanGao() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        // A repeated start shows up as no extra bit in values, which is why add keeps this flag.
        if (s.tilesOnly) return s.suitTileTwice;
        for (int i = 0; i < s.n; ++i)
            if (suited(s.code[i]) && s.occurrences(s.code[i]) >= 2) return true;
        return false;
    });
}

bool ScoringHand::isXiXiangFeng() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        const unsigned* v = s.values;
        // A bit shared by two suits means chows from the same number in both.
        if (s.tilesOnly) return ((v[0] & v[1]) | (v[0] & v[2]) | (v[1] & v[2])) != 0;
        for (int i = 0; i < s.n; ++i)
            for (int j = i + 1; j < s.n; ++j)
                if (suited(s.code[i]) && suited(s.code[j]) && valueOf(s.code[i]) == valueOf(s.code[j]) &&
                    kindOf(s.code[i]) != kindOf(s.code[j]))
                    return true;
        return false;
    });
}

bool ScoringHand::isLianLiu() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        // Among suit tiles alone c + 3 is three numbers up in the same suit (see stepRun).
        if (s.suitTilesOnly) return ((s.values[0] & s.values[0] >> 3) | (s.values[1] & s.values[1] >> 3) |
                                     (s.values[2] & s.values[2] >> 3)) != 0;
        for (int i = 0; i < s.n; ++i)
            if (s.has(s.code[i] + 3)) return true;
        return false;
    });
}

bool ScoringHand::isLaoShaoFu() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& s = r.runs;
        for (int kind : {kDots, kBamboo, kCharacters})
            if (s.suitHas(kind, 1) && s.suitHas(kind, 7)) return true;
        return false;
    });
}

// Works on tiles, not on records: each possible pair is set aside in turn and the twelve tiles
// left are compared with the tallies four evenly stepped chows would produce.
bool ScoringHand::isYiSeSiBuGao() const {
    if (!hasWinning_ || !pengs_.empty() || !gangs_.empty()) return false;
    // Every shape below takes twelve tiles of one suit, which the full list by kind counts.
    if (std::max({kindCounts_[kDots], kindCounts_[kBamboo], kindCounts_[kCharacters]}) < 12) return false;
    TileCounts all = counts_;
    int codes[kSlots];
    int codeCount = 0;
    for (int c : present_) codes[codeCount++] = c;
    for (const Meld& m : chis_)
        for (int i = 0; i < 3; ++i) {
            const int c = SetSplitter::slot(m.codes[i]);
            // A code is listed only while its count is still zero, so each appears once and codes
            // stays within its kSlots entries.
            if (all[c] == 0) codes[codeCount++] = c;
            all.add(c);
        }
    // Tiles per value for chows one step apart: 1-2-3, 2-3-4, 3-4-5 and 4-5-6 hold one 1, two 2s,
    // three 3s, three 4s, two 5s and one 6.
    static const int kStep[6] = {1, 2, 3, 3, 2, 1};
    // The same for steps of two: 1-2-3, 3-4-5, 5-6-7 and 7-8-9 share their 3, 5 and 7. This shape
    // fills the suit from 1 to 9, so it has one position.
    static const int kStepTwo[9] = {1, 1, 2, 1, 2, 1, 2, 1, 1};
    for (int k = 0; k < codeCount; ++k) {
        const int p = codes[k];
        if (all[p] < 2) continue;
        // Taken out for this trial only; the matching add below runs before either way out of the
        // pass, so the next trial sees the full hand.
        all.remove(p, 2);
        int kind = -1;
        bool oneSuit = true;
        for (int i = 0; i < codeCount && oneSuit; ++i) {
            const int c = codes[i];
            // A code emptied by the pair must not count against the single suit: a pair of dragons
            // beside twelve bamboo tiles still leaves one suit.
            if (!all[c]) continue;
            if (!suited(c) || (kind >= 0 && kindOf(c) != kind)) oneSuit = false;
            kind = kindOf(c);
        }
        bool holds = false;
        if (oneSuit && kind >= 0) {
            auto v = [&](int r) { return all[kSuitBase[kind] + r - 1]; };  // by value 1..9
            // The shape spans six values, so it can start no higher than 4, reaching 9.
            for (int start = 1; start <= 4 && !holds; ++start) {
                bool match = true;
                for (int r = 1; r <= 9 && match; ++r) {
                    const int want = r >= start && r < start + 6 ? kStep[r - start] : 0;
                    match = v(r) == want;
                }
                holds = match;
            }
            bool stepTwo = true;
            for (int r = 1; r <= 9 && stepTwo; ++r) stepTwo = v(r) == kStepTwo[r - 1];
            holds = holds || stepTwo;
        }
        all.add(p, 2);
        if (holds) return true;
    }
    return false;
}

// ---------------------------------------------------------------- triplets, kongs, concealment

bool ScoringHand::isSiGang() const { return gangs_.size() == 4; }
bool ScoringHand::isSanGang() const { return gangs_.size() == 3; }
bool ScoringHand::isShuangAnGang() const { return concealedKongs() == 2; }
// Open kongs are those left after the face-down ones are subtracted: three kongs with one face
// down give 2.
bool ScoringHand::isShuangMingGang() const { return static_cast<int>(gangs_.size()) - concealedKongs() == 2; }
bool ScoringHand::isMingGang() const { return static_cast<int>(gangs_.size()) - concealedKongs() == 1; }

bool ScoringHand::isMingAnGang() const {
    return concealedKongs() == 1 && static_cast<int>(gangs_.size()) - concealedKongs() == 1;
}

// Asked of the records, unlike concealedKongs, so a hand without a record answers no.
bool ScoringHand::isAnGang() const {
    return anyRecord([](const Record& r) {
        int n = 0;
        for (int i = 0; i < r.gangCount; ++i) n += r.gang[i].concealed;
        return n == 1;
    });
}

// This and the next two ask for an exact number, so one record satisfies at most one of them.
// Different records may still differ: 111 222 333 can split into three triplets or three chows.
bool ScoringHand::isSiAnKe() const {
    return anyRecord([&](const Record& r) { return concealedTriplets(r) == 4; });
}

bool ScoringHand::isSanAnKe() const {
    return anyRecord([&](const Record& r) { return concealedTriplets(r) == 3; });
}

bool ScoringHand::isShuangAnKe() const {
    return anyRecord([&](const Record& r) { return concealedTriplets(r) == 2; });
}

// Four triplets or kongs numbered in a row in one suit, such as 3, 4, 5 and 6; such a record
// passes isYiSeSanJieGao as well.
bool ScoringHand::isYiSeSiJieGao() const {
    return anyRecord([](const Record& r) { return r.triplets.stepRun(4); });
}

bool ScoringHand::isYiSeSanJieGao() const {
    return anyRecord([](const Record& r) { return r.triplets.stepRun(3); });
}

// Read off the first tiles' numbers by suit: three codes of one number in three suits, two codes
// of one number (in two suits, or one code twice), numbers v, v + 1, v + 2 in three suits.
bool ScoringHand::isSanTongKe() const {
    return anyRecord([](const Record& r) {
        const unsigned* v = r.triplets.values;
        return (v[0] & v[1] & v[2]) != 0;
    });
}

bool ScoringHand::isShuangTongKe() const {
    return anyRecord([](const Record& r) {
        const FirstTiles& t = r.triplets;
        const unsigned* v = t.values;
        if (((v[0] & v[1]) | (v[0] & v[2]) | (v[1] & v[2])) != 0) return true;
        if (t.tilesOnly) return t.suitTileTwice;
        for (int i = 0; i < t.n; ++i)
            if (suited(t.code[i]) && t.occurrences(t.code[i]) > 1) return true;
        return false;
    });
}

bool ScoringHand::isSanSeSanJieGao() const {
    return anyRecord([](const Record& r) {
        const unsigned* v = r.triplets.values;
        // Each entry says which suit takes the low, middle and high number. For 3, 4 and 5 the
        // shifts bring the bits of 4 and 5 down to that of 3, so a common bit is a match.
        for (const auto& a : SpecialShapes::kAssignments)
            if ((v[a[0]] & v[a[1]] >> 1 & v[a[2]] >> 2) != 0) return true;
        return false;
    });
}

// A triplet of 5s and a 4-5-6 of the same suit within one record use four 5s. A hand of seven
// pairs is refused before the records are looked at.
bool ScoringHand::isSiGuiYi() const {
    if (isQiDui()) return false;
    return anyRecord([](const Record& r) {
        const FirstTiles& t = r.triplets;
        auto inRun = [](const Meld& m, int c) { return m.codes[0] == c || m.codes[1] == c || m.codes[2] == c; };
        for (int i = 0; i < t.n; ++i) {
            for (int k = 0; k < r.chiCount; ++k)
                if (inRun(r.chi[k], t.code[i])) return true;
            for (int k = 0; k < r.shunCount; ++k)
                if (inRun(r.shun[k], t.code[i])) return true;
        }
        return false;
    });
}

bool ScoringHand::isPengPengHe() const { return pengPengHe_; }

// Counts codes held exactly three times, then tries each possible pair. Concealed 222 333 555 77
// with one pung: taking 77 leaves 3 triplets, and 3 + 1 = 4 passes; taking two of the 2s breaks a
// triplet, and 2 + 1 = 3 does not.
bool ScoringHand::pengPengHe() const {
    if (!hasWinning_) return false;
    const int melded = static_cast<int>(pengs_.size() + gangs_.size());
    int triples = 0;
    for (int c : present_) triples += counts_[c] == 3;
    for (int p : present_) {
        if (counts_[p] < 2) continue;
        // Taking the pair out of p changes only p's own tally.
        const int rest = triples - (counts_[p] == 3) + (counts_[p] - 2 == 3);
        if (rest + melded == 4) return true;
    }
    return false;
}

// concealedSize_ includes the winning tile, so 2 means one tile was left beside the four melds,
// completed here without a drawn tile.
bool ScoringHand::isQuanQiuRen() const {
    return hasWinning_ && chis_.size() + pengs_.size() + gangs_.size() == 4 && !drawn_ && concealedSize_ == 2;
}

// Face-down kongs do not open the hand. isMenQianQing asks the same with no drawn tile, so the two
// exclude each other.
bool ScoringHand::isBuQiuRen() const {
    return chis_.empty() && pengs_.empty() && concealedKongs() == static_cast<int>(gangs_.size()) && drawn_;
}

bool ScoringHand::isMenQianQing() const {
    return chis_.empty() && pengs_.empty() && concealedKongs() == static_cast<int>(gangs_.size()) && !drawn_;
}

// ---------------------------------------------------------------- waits

bool ScoringHand::isKanZhang() const {
    // Only suit tiles form chows, so an honour cannot fill a middle.
    if (!hasWinning_ || !suited(winning_)) return false;
    const int w = winning_;
    return anyRecord([w](const Record& r) {
        int middles = 0;
        for (int i = 0; i < r.shunCount; ++i) {
            const Meld& s = r.shun[i];
            // In this split the tile would also fit an end, so the record is dropped and the next
            // one tried. Winning on 5 with 4-5-6 alone passes; with a 5-6-7 beside it, it does
            // not.
            if (s.codes[0] == w || s.codes[2] == w) return false;
            middles += s.codes[1] == w;
        }
        for (int i = 0; i < r.keCount; ++i)
            if (r.ke[i] == w) return false;
        // The winning tile is one tile and closes one chow, so two middles are refused.
        return middles == 1;
    });
}

bool ScoringHand::isBianZhang() const {
    if (!hasWinning_ || !suited(winning_) || (valueOf(winning_) != 3 && valueOf(winning_) != 7)) return false;
    const int w = winning_;
    // A 3 closes 1-2-3 from its last slot; a 7 opens 7-8-9 from its first.
    const int edge = valueOf(w) == 3 ? 2 : 0;
    return anyRecord([w, edge](const Record& r) {
        int edges = 0;
        for (int i = 0; i < r.shunCount; ++i) {
            const Meld& s = r.shun[i];
            for (int k = 0; k < 3; ++k) {
                if (s.codes[k] != w) continue;
                // The tile also sits elsewhere in a chow, which spoils this record: a winning 3 in
                // 1-2-3 passes, but a further 3-4-5 has it in the first place.
                if (k != edge) return false;
                ++edges;
            }
        }
        for (int i = 0; i < r.keCount; ++i)
            if (r.ke[i] == w) return false;
        return edges == 1;
    });
}

bool ScoringHand::isDanDiaoJiang() const {
    if (!hasWinning_) return false;
    const int w = winning_;
    // Some split must use the winning tile as its pair before the costlier search for other waits
    // is worth making.
    if (!anyRecord([w](const Record& r) { return r.pair == w; })) return false;
    // Could the hand have waited on another tile's pair as well? Then the rest without that
    // tile splits completely into sets.
    const SplitsWithout splitsWithout(handCounts_);
    // Tries each other tile still in the hand before the win. Holding 2-3-4-5 beside complete sets
    // and winning on 5, removing the 2 leaves 3-4-5, so the hand waited on 2 as well and fails.
    // The winning code itself is skipped, and so is one absent from that hand.
    for (int c : present_)
        if (handCounts_[c] && c != SetSplitter::slot(w) && splitsWithout(c, 1)) return false;
    return true;
}

bool ScoringHand::isZiMo() const { return winningIsDrawn_; }
