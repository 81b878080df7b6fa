#include "scoring/CNPlayer.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "ai/CNAI.h"
#include "ai/SetCount.h"
#include "eng/Log.h"
#include "scoring/SetSplitter.h"
#include "scoring/SpecialShapes.h"
#include "scoring/WinSituation.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

namespace {

constexpr int kSlots = TileCounts::kCodes;

TileCounts countTiles(const std::vector<Sparrow*>& tiles) {
    TileCounts counts;
    for (const Sparrow* t : tiles) counts.add(SetSplitter::slot(t->code));
    return counts;
}

// A special shape judged on any tile list.
bool shapeOfList(const std::vector<Sparrow*>& tiles, bool (*shape)(const TileCounts&)) {
    return shape(countTiles(tiles));
}

// One step of the evaluation: the pattern it may set and its test, the player's own test run on
// the snapshot taken for the evaluation (which is what the player's test reads then) or a test
// of the table. A step marked afterPrevious runs only when the step before it held.
// What a test cannot hold without: so many runs or triplets in one record, an honour pair or
// triplet in some record, a declared kong, honour tiles. A step whose needs the hand does not
// meet answers no untried. As bits: a record with at least k runs is bit k - 1, with at least k
// triplets bit 4 + k - 1, then the others.
using Needs = unsigned;
constexpr Needs runs(int n) { return n > 0 ? 1u << (n - 1) : 0; }
constexpr Needs triplets(int n) { return n > 0 ? 1u << (4 + n - 1) : 0; }
constexpr Needs kHonourGroup = 1u << 8, kKong = 1u << 9, kHonourTile = 1u << 10;
constexpr Needs honourTriplets(int n) { return triplets(n) | kHonourGroup; }

using Test = bool (*)(CNPlayer&, const ScoringHand&);

struct Step {
    const char* name;
    Test test;
    bool afterPrevious;
    Needs needs;
};

template <bool (ScoringHand::*HandTest)() const>
bool onHand(CNPlayer&, const ScoringHand& h) {
    return (h.*HandTest)();
}
template <bool (CNPlayer::*TableTest)()>
bool onTable(CNPlayer& p, const ScoringHand&) {
    return (p.*TableTest)();
}
template <bool (ScoringHand::*HandTest)() const>
constexpr Step hand(const char* name, Needs needs = 0) {
    return {name, &onHand<HandTest>, false, needs};
}
template <bool (ScoringHand::*HandTest)() const>
constexpr Step handAfterPrevious(const char* name) {
    return {name, &onHand<HandTest>, true, 0};
}
template <bool (CNPlayer::*TableTest)()>
constexpr Step table(const char* name) {
    return {name, &onTable<TableTest>, false, 0};
}

const Step kSteps[] = {
    hand<&ScoringHand::isDaSiXi>("大四喜", honourTriplets(4)),
    hand<&ScoringHand::isDaSanYuan>("大三元", honourTriplets(3)),
    hand<&ScoringHand::isLuYiSe>("绿一色"),
    hand<&ScoringHand::isJiuLianBaoDeng>("九莲宝灯"),
    hand<&ScoringHand::isSiGang>("四杠", kKong),
    hand<&ScoringHand::isLianQiDui>("连七对"),
    hand<&ScoringHand::isShiSanYao>("十三幺"),
    hand<&ScoringHand::isQingYaoJiu>("清幺九"),
    hand<&ScoringHand::isXiaoSiXi>("小四喜", honourTriplets(3)),
    hand<&ScoringHand::isXiaoSanYuan>("小三元", honourTriplets(2)),
    hand<&ScoringHand::isZiYiSe>("字一色", kHonourTile),
    hand<&ScoringHand::isSiAnKe>("四暗刻", triplets(4)),
    hand<&ScoringHand::isYiSeShuangLongHui>("一色双龙会", runs(4)),
    hand<&ScoringHand::isYiSeSiTongShun>("一色四同顺", runs(4)),
    hand<&ScoringHand::isYiSeSiJieGao>("一色四节高", triplets(4)),
    hand<&ScoringHand::isYiSeSiBuGao>("一色四步高"),
    hand<&ScoringHand::isSanGang>("三杠", kKong),
    hand<&ScoringHand::isHunYaoJiu>("混幺九", honourTriplets(0)),
    hand<&ScoringHand::isQiDui>("七对"),
    hand<&ScoringHand::isQiXingBuKao>("七星不靠"),
    hand<&ScoringHand::isQuanShuangKe>("全双刻"),
    hand<&ScoringHand::isQingYiSe>("清一色"),
    hand<&ScoringHand::isYiSeSanTongShun>("一色三同顺", runs(3)),
    hand<&ScoringHand::isYiSeSanJieGao>("一色三节高", triplets(3)),
    hand<&ScoringHand::isQuanDa>("全大"),
    hand<&ScoringHand::isQuanZhong>("全中"),
    hand<&ScoringHand::isQuanXiao>("全小"),
    hand<&ScoringHand::isQingLong>("清龙", runs(3)),
    hand<&ScoringHand::isSanSeShuangLongHui>("三色双龙会", runs(4)),
    hand<&ScoringHand::isYiSeSanBuGao>("一色三步高", runs(3)),
    hand<&ScoringHand::isQuanDaiWu>("全带五"),
    hand<&ScoringHand::isSanTongKe>("三同刻", triplets(3)),
    hand<&ScoringHand::isSanAnKe>("三暗刻", triplets(3)),
    hand<&ScoringHand::isQuanBuKao>("全不靠"),
    handAfterPrevious<&ScoringHand::isQuanBukaoLong>("组合龙"),
    hand<&ScoringHand::isZuHeLong>("组合龙"),
    hand<&ScoringHand::isDaYuWu>("大于五"),
    hand<&ScoringHand::isXiaoYuWu>("小于五"),
    hand<&ScoringHand::isSanFengKe>("三风刻", honourTriplets(3)),
    hand<&ScoringHand::isHuaLong>("花龙", runs(3)),
    hand<&ScoringHand::isTuiBuDao>("推不倒"),
    hand<&ScoringHand::isSanSeSanTongShun>("三色三同顺", runs(3)),
    hand<&ScoringHand::isSanSeSanJieGao>("三色三节高", triplets(3)),
    hand<&ScoringHand::isPengPengHe>("碰碰和"),
    hand<&ScoringHand::isHunYiSe>("混一色", kHonourTile),
    hand<&ScoringHand::isSanSeSanBuGao>("三色三步高", runs(3)),
    hand<&ScoringHand::isWuMenQi>("五门齐", kHonourTile),
    hand<&ScoringHand::isQuanQiuRen>("全求人"),
    hand<&ScoringHand::isShuangAnGang>("双暗杠", kKong),
    hand<&ScoringHand::isShuangJianKe>("双箭刻", honourTriplets(2)),
    hand<&ScoringHand::isQuanDaiYao>("全带幺"),
    hand<&ScoringHand::isBuQiuRen>("不求人"),
    hand<&ScoringHand::isShuangMingGang>("双明杠", kKong),
    table<&CNPlayer::isHeJueZhang>("和绝张"),
    hand<&ScoringHand::isJianKe>("箭刻", honourTriplets(1)),
    hand<&ScoringHand::isQuanFengKe>("圈风刻", honourTriplets(1)),
    hand<&ScoringHand::isMenFengKe>("门风刻", honourTriplets(1)),
    hand<&ScoringHand::isMenQianQing>("门前清"),
    hand<&ScoringHand::isPingHe>("平和", runs(4)),
    hand<&ScoringHand::isSiGuiYi>("四归一", runs(1) | triplets(1)),
    hand<&ScoringHand::isShuangTongKe>("双同刻", triplets(2)),
    hand<&ScoringHand::isShuangAnKe>("双暗刻", triplets(2)),
    hand<&ScoringHand::isAnGang>("暗杠", triplets(1)),
    hand<&ScoringHand::isDuanYao>("断幺"),
    hand<&ScoringHand::isYiBanGao>("一般高", runs(2)),
    hand<&ScoringHand::isXiXiangFeng>("喜相逢", runs(2)),
    hand<&ScoringHand::isLianLiu>("连六", runs(2)),
    hand<&ScoringHand::isLaoShaoFu>("老少副", runs(2)),
    hand<&ScoringHand::isYaoJiuKe>("幺九刻", triplets(1)),
    hand<&ScoringHand::isMingGang>("明杠", kKong),
    hand<&ScoringHand::isQueYiMen>("缺一门"),
    hand<&ScoringHand::isWuZi>("无字"),
    hand<&ScoringHand::isBianZhang>("边张", runs(1)),
    hand<&ScoringHand::isKanZhang>("坎张", runs(1)),
    hand<&ScoringHand::isDanDiaoJiang>("单钓将"),
    hand<&ScoringHand::isZiMo>("自摸"),
    // Tested last but one group: it holds when nothing before it was scored.
    table<&CNPlayer::isWuFanHe>("无番和"),
    table<&CNPlayer::isMiaoShouHuiChun>("妙手回春"),
    table<&CNPlayer::isHaiDiLaoYue>("海底捞月"),
    table<&CNPlayer::isGangShangKaiHua>("杠上开花"),
    table<&CNPlayer::isQiangGangHe>("抢杠和"),
};
constexpr int kStepCount = sizeof(kSteps) / sizeof(kSteps[0]);

// A pattern that, while still scored when its rule is reached, clears the patterns it implies.
struct Exclusion {
    const char* name;
    const char* cleared[7];
};

const Exclusion kExclusions[] = {
    {"断幺", {"无字"}},
    {"平和", {"无字"}},
    {"双明杠", {"明杠"}},
    {"不求人", {"门前清", "自摸"}},
    {"双箭刻", {"箭刻"}},
    {"双暗杠", {"双暗刻"}},
    {"全求人", {"单钓将"}},
    {"混一色", {"缺一门"}},
    {"抢杠和", {"和绝张"}},
    {"杠上开花", {"自摸"}},
    {"妙手回春", {"自摸"}},
    {"三色三同顺", {"喜相逢"}},
    {"推不倒", {"缺一门"}},
    {"三风刻", {"缺一门"}},
    {"小于五", {"无字"}},
    {"大于五", {"无字"}},
    {"全不靠", {"门前清", "单钓将", "五门齐", "不求人"}},
    {"三暗刻", {"双暗刻"}},
    {"三同刻", {"双同刻"}},
    {"全带五", {"无字", "断幺"}},
    {"三色双龙会", {"无字", "平和", "老少副", "喜相逢"}},
    {"清龙", {"老少副", "连六"}},
    {"全小", {"无字", "小于五"}},
    {"全中", {"无字", "断幺"}},
    {"全大", {"无字", "大于五"}},
    {"一色三节高", {"一色三同顺", "一般高"}},
    {"一色三同顺", {"一色三节高", "一般高"}},
    {"清一色", {"无字", "缺一门"}},
    {"全双刻", {"碰碰和", "无字", "断幺"}},
    {"七星不靠", {"门前清", "单钓将", "五门齐", "不求人", "全不靠"}},
    {"七对", {"门前清", "单钓将", "不求人"}},
    {"混幺九", {"碰碰和", "幺九刻", "全带幺"}},
    {"三杠", {"双暗杠", "双明杠", "明杠", "暗杠", "明暗杠"}},
    {"一色四步高", {"缺一门", "一色三步高"}},
    {"一色四节高", {"一色三节高", "一色三同顺", "缺一门", "碰碰和", "一般高"}},
    {"一色四同顺", {"一般高", "一色三节高", "四归一", "一色三同顺", "缺一门"}},
    {"一色双龙会", {"清一色", "七对", "无字", "平和", "一般高", "老少副", "缺一门"}},
    {"四暗刻", {"碰碰和", "门前清", "不求人", "三暗刻", "双暗刻"}},
    {"字一色", {"碰碰和", "幺九刻", "全带幺", "缺一门"}},
    {"小三元", {"双箭刻", "箭刻", "缺一门"}},
    {"小四喜", {"三风刻", "幺九刻", "缺一门"}},
    {"清幺九", {"碰碰和", "幺九刻", "全带幺", "无字", "双同刻", "混幺九"}},
    {"十三幺", {"门前清", "单钓将", "五门齐", "全带幺", "不求人", "缺一门"}},
    {"绿一色", {"混一色"}},
    {"连七对", {"清一色", "门前清", "七对", "单钓将", "无字", "缺一门", "不求人"}},
    {"四杠", {"碰碰和", "单钓将", "三杠", "双暗杠", "双明杠", "明杠", "暗杠"}},
    {"九莲宝灯", {"幺九刻", "清一色", "门前清", "不求人", "缺一门"}},
    {"大三元", {"双箭刻", "箭刻"}},
    {"大四喜", {"圈风刻", "门风刻", "三风刻", "碰碰和", "幺九刻"}},
};
constexpr int kExclusionCount = sizeof(kExclusions) / sizeof(kExclusions[0]);

// Pattern flags as a set, bit i for index i.
struct FanSet {
    uint64_t word[2] = {0, 0};
    void set(int i) { word[i >> 6] |= uint64_t{1} << (i & 63); }
    bool has(int i) const { return word[i >> 6] >> (i & 63) & 1; }
    void clear(const FanSet& other) { word[0] &= ~other.word[0], word[1] &= ~other.word[1]; }
    template <class Visit>
    void forEach(Visit visit) const {
        for (int w = 0; w < 2; ++w)
            for (uint64_t bits = word[w]; bits; bits &= bits - 1) visit(w * 64 + __builtin_ctzll(bits));
    }
};

// One step as the evaluation runs it: the test, the pattern it sets, the step's place in
// kSteps and whether it runs only after the step before it held.
struct Scheduled {
    Test test;
    int16_t pattern;
    int16_t place;
    bool afterPrevious;
};

// The evaluation by pattern index, looked up through fanMap once the table has filled it; each
// exclusion rule's patterns as one set, cleared at once as the rule would clear them one by one.
struct Plan {
    int step[kStepCount];
    int rule[kExclusionCount];
    FanSet cleared[kExclusionCount];
    uint64_t ruleOf[kFanCount] = {};  // bit r for the rule of this pattern
    // By what the records hold: the steps with a pattern whose needs that meets, in order. Made
    // for every holds the evaluation forms: up to four runs and up to four triplets, each as
    // its low bits, with any of the other bits.
    static constexpr int kHolds = 1 << 11;
    std::vector<Scheduled> runnable[kHolds];
    const std::vector<Scheduled>& steps(Needs holds) const { return runnable[holds]; }
};
static_assert(kExclusionCount <= 64, "a rule's place fits in Plan::ruleOf");

Plan makePlan() {
    Plan plan;
    for (int i = 0; i < kStepCount; ++i) plan.step[i] = fanIndex(kSteps[i].name);
    for (int r = 0; r < kExclusionCount; ++r) {
        plan.rule[r] = fanIndex(kExclusions[r].name);
        if (plan.rule[r] >= 0) plan.ruleOf[plan.rule[r]] |= uint64_t{1} << r;
        for (const char* name : kExclusions[r].cleared)
            if (name && fanIndex(name) >= 0) plan.cleared[r].set(fanIndex(name));
    }
    for (int runsHeld = 0; runsHeld <= 4; ++runsHeld)
        for (int tripletsHeld = 0; tripletsHeld <= 4; ++tripletsHeld)
            for (Needs others = 0; others < 8; ++others) {
                const Needs holds = ((1u << runsHeld) - 1) | ((1u << tripletsHeld) - 1) << 4 | others << 8;
                for (int i = 0; i < kStepCount; ++i)
                    if (plan.step[i] >= 0 && (kSteps[i].needs & ~holds) == 0)
                        plan.runnable[holds].push_back({kSteps[i].test, static_cast<int16_t>(plan.step[i]),
                                                        static_cast<int16_t>(i), kSteps[i].afterPrevious});
            }
    return plan;
}

Plan* evaluationPlan() {
    if (fanMap.size() != kFanCount) {
        eng::log("番种表尚未填好");
        return nullptr;
    }
    static Plan plan = makePlan();  // made once, by the first evaluation after the table is full
    return &plan;
}

}  // namespace

CNPlayer* CNPlayer::create() {
    return eng::createAndInit<CNPlayer>();
}

CNPlayer::~CNPlayer() {
    eng::safeRelease(curType);
    types.clear();
}

bool CNPlayer::init() {
    if (!Player::init()) return false;
    curType = TypeContainer::create();
    if (!curType) return false;
    curType->retain();
    totalFan = 0;
    return true;
}

// ---------------------------------------------------------------- claims and the win

bool CNPlayer::canChi(Sparrow* s) { return Player::canChi(s); }
bool CNPlayer::canPeng(Sparrow* s) { return Player::canPeng(s); }
bool CNPlayer::canGang(Sparrow* s) { return Player::canGang(s); }

TileCounts CNPlayer::countWithTile(Sparrow* s) const {
    TileCounts counts = hand.counts();
    if (s) counts.add(SetSplitter::slot(s->code));
    return counts;
}

bool CNPlayer::canHu(Sparrow* s) {
    if (!s) return false;
    const int standing = static_cast<int>(hand.size()) + 1;
    const int melds = static_cast<int>(chiArray.size() + pengArray.size() + gangArray.size());
    if (standing + 3 * melds != 14) return false;
    TileCounts counts = countWithTile(s);
    if (counts[0]) return false;  // a code that names no tile: no hand holds it
    // A pair of any code whose rest the brain's set count uses up completely.
    const SplitsWithout splitsWithout(counts);
    bool pairAndSets = false;
    counts.forEachHeld([&](int c) { pairAndSets = pairAndSets || (counts[c] >= 2 && splitsWithout(c, 2)); });
    if (pairAndSets) return true;
    if (standing != 14) return false;
    return SpecialShapes::qiDui(counts) || SpecialShapes::quanBuKao(counts) || SpecialShapes::zuHeLong(counts) ||
           SpecialShapes::shiSanYao(counts) || SpecialShapes::qiXingBuKao(counts);
}

bool CNPlayer::isEnoughFan(Sparrow* s, int minimum) {
    if (minimum == 0) return true;
    // Without a tile the decomposition would keep the last hand's records and score those.
    if (!s) {
        eng::log("isEnoughFan 牌为NULL");
        return false;
    }
    const TileCounts counts = countWithTile(s);
    if (!holdsOnlyTiles("isEnoughFan", s, counts)) return false;
    winningSparrow = s;
    decompose(counts);
    evaluate(counts, true);
    winningSparrow = nullptr;
    return totalFan >= minimum;
}

void CNPlayer::hu(Sparrow* s) {
    Player::hu(s);
    const TileCounts counts = countWithTile(winningSparrow);
    if (!holdsOnlyTiles("hu", winningSparrow, counts)) return;
    if (winningSparrow) decompose(counts);
    evaluate(counts, winningSparrow != nullptr);
}

// The hand and the extra tile were counted with every code that names no tile in slot 0, so
// while that is empty only the melds remain to be looked at, in the codes their lists keep; the
// brain's check names the first such code in the same order.
bool CNPlayer::holdsOnlyTiles(const char* caller, const Sparrow* extra, const TileCounts& counts) const {
    if (counts[0] && !CNAI::holdsOnlyTiles(caller, hand.plain(), {}, {}, {}, {})) return false;
    int stray = 0;
    if (pengArray.strayCode(stray) || chiArray.strayCode(stray) || gangArray.strayCode(stray))
        return CNAI::refuseCode(caller, stray);
    return !counts[0] || CNAI::holdsOnlyTiles(caller, {}, {}, {}, {}, {extra});
}

void CNPlayer::listWillChange() { types.settle(); }

void CNPlayer::reset() {
    huaCount = 0;
    Player::reset();
    std::fill(std::begin(fanFlags), std::end(fanFlags), 0);
}

int CNPlayer::getGenCount() const { return static_cast<int>(gangArray.size()); }

// ---------------------------------------------------------------- the brain

void CNPlayer::setAI(CNAI* brain) { cnAI = brain; }

void CNPlayer::setMenFeng(int wind) {
    menFeng = wind;
    if (cnAI) cnAI->menFeng = wind;
    else eng::log("座位%d没有设置AI", seat);
}

// The brain gets plain lists: it reads them and takes no reference on the tiles.
bool CNPlayer::isPeng(Sparrow* s) {
    return cnAI && cnAI->needPeng(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), s);
}

bool CNPlayer::isChi(Sparrow* s) {
    return cnAI && cnAI->needChi(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), s);
}

std::vector<Sparrow*> CNPlayer::getChiSparrow(Sparrow* s) {
    if (!cnAI) return {};
    return cnAI->getChiSparrows(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), s);
}

bool CNPlayer::isGang(Sparrow* s) {
    return cnAI &&
           cnAI->needGang(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), drawnSparrow, s);
}

Sparrow* CNPlayer::getOutSparrow() {
    if (!cnAI) return nullptr;
    return cnAI->getOutSparrow(hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), drawnSparrow);
}

// ---------------------------------------------------------------- decomposition

void CNPlayer::getSparrowType() {
    if (!winningSparrow) return;
    const TileCounts counts = countWithTile(winningSparrow);
    if (holdsOnlyTiles("getSparrowType", winningSparrow, counts)) decompose(counts);
}

namespace {

// The evaluation's snapshot, shared by all players of the thread so that it stays warm from
// hand to hand: no test the evaluation runs starts another evaluation. The decomposition
// writes its records there for the evaluation that follows it.
ScoringHand& sharedHand() {
    static thread_local ScoringHand hand;
    return hand;
}

// The player whose evaluation runs on the thread, whose tests read that snapshot.
thread_local const CNPlayer* evaluating = nullptr;

}  // namespace

void CNPlayer::decompose(TileCounts counts) {
    ScoringHand& h = sharedHand();
    h.startRecords(*this);
    types.start(*this, *curType, winningSparrow, winningSparrow->code);
    const bool melded = !chiArray.empty() || !pengArray.empty() || !gangArray.empty();
    if ((!melded && SpecialShapes::quanBuKao(counts)) || SpecialShapes::zuHeLong(counts) || SpecialShapes::qiDui(counts) ||
        SpecialShapes::shiSanYao(counts) || (!melded && SpecialShapes::qiXingBuKao(counts)))
        return;

    // Pairs by ascending code; under each pair the splits in the order of a depth-first search
    // that tries triplets before chows, lower tiles first. Every split found is distinct, and
    // its triplets and chows come ascending, as order() leaves them. The evaluation takes them
    // as plain records; the types make their records from them when read.
    const SplitsWithout splitsWithout(counts);
    int held[kSlots], heldCount = 0;  // tile codes only (see holdsOnlyTiles), ascending
    counts.forEachHeld([&](int c) { held[heldCount++] = c; });
    for (int i = 0; i < heldCount; ++i) {
        const int p = held[i];
        // Most pairs leave a rest with no split at all.
        if (counts[p] < 2 || !splitsWithout(p, 2)) continue;
        counts.remove(p, 2);
        SetSplitter::forEachSplit(counts, [&](const SetSplitter::Split& split) {
            types.owe(p, split);
            h.addRecord(p, split);
        });
        counts.add(p, 2);
    }
}

// ---------------------------------------------------------------- evaluation

const ScoringHand& CNPlayer::scoringHand() {
    if (evaluating == this) return sharedHand();
    scoringHand_.load(*this);
    return scoringHand_;
}

void CNPlayer::getFan() {
    const TileCounts counts = countWithTile(winningSparrow);
    if (holdsOnlyTiles("getFan", winningSparrow, counts)) evaluate(counts, false);
}

void CNPlayer::evaluate(const TileCounts& counts, bool decomposed) {
    std::fill(std::begin(fanFlags), std::end(fanFlags), 0);
    totalFan = 0;
    Plan* plan = evaluationPlan();
    if (!plan) return;

    ScoringHand& h = sharedHand();
    if (decomposed) h.loadWithRecords(*this, counts);
    else h.load(*this, counts);
    evaluating = this;
    const int mostRuns = std::min(h.mostRuns(), 4), mostTriplets = std::min(h.mostTriplets(), 4);
    const Needs holds = ((1u << mostRuns) - 1) | ((1u << mostTriplets) - 1) << 4 |
                        (h.honourGroups() ? kHonourGroup : 0) | (gangArray.empty() ? 0 : kKong) |
                        (h.honourTiles() ? kHonourTile : 0);
    FanSet scored;
    // A step left off the schedule answers no; a step after the previous one runs only when that
    // one ran and held.
    bool previous = false;
    int last = -1;
    for (const Scheduled& step : plan->steps(holds)) {
        previous = (!step.afterPrevious || (last == step.place - 1 && previous)) && step.test(*this, h);
        last = step.place;
        if (previous) fanFlags[step.pattern] = 1, scored.set(step.pattern);
    }
    evaluating = nullptr;

    // The rules of the scored patterns, in the rules' order; one cleared by an earlier rule no
    // longer applies.
    uint64_t rules = 0;
    scored.forEach([&](int i) { rules |= plan->ruleOf[i]; });
    for (; rules; rules &= rules - 1) {
        const int r = __builtin_ctzll(rules);
        if (scored.has(plan->rule[r])) scored.clear(plan->cleared[r]);
    }
    std::fill(std::begin(fanFlags), std::end(fanFlags), 0);
    scored.forEach([&](int i) {
        fanFlags[i] = 1;
        totalFan += fan[i];
    });
}

// ---------------------------------------------------------------- list forms

bool CNPlayer::isQiDui(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, SpecialShapes::qiDui); }
bool CNPlayer::isShiSanYao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, SpecialShapes::shiSanYao); }
bool CNPlayer::isQiXingBuKao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, SpecialShapes::qiXingBuKao); }
bool CNPlayer::isQuanBuKao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, SpecialShapes::quanBuKao); }
bool CNPlayer::isZuHeLong(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, SpecialShapes::zuHeLong); }

// ---------------------------------------------------------------- tests of the hand alone

bool CNPlayer::isQiDui() { return scoringHand().isQiDui(); }
bool CNPlayer::isLianQiDui() { return scoringHand().isLianQiDui(); }
bool CNPlayer::isShiSanYao() { return scoringHand().isShiSanYao(); }
bool CNPlayer::isJiuLianBaoDeng() { return scoringHand().isJiuLianBaoDeng(); }
bool CNPlayer::isQiXingBuKao() { return scoringHand().isQiXingBuKao(); }
bool CNPlayer::isQuanBuKao() { return scoringHand().isQuanBuKao(); }
bool CNPlayer::isQuanBukaoLong() { return scoringHand().isQuanBukaoLong(); }
bool CNPlayer::isZuHeLong() { return scoringHand().isZuHeLong(); }
bool CNPlayer::isDaSiXi() { return scoringHand().isDaSiXi(); }
bool CNPlayer::isDaSanYuan() { return scoringHand().isDaSanYuan(); }
bool CNPlayer::isXiaoSiXi() { return scoringHand().isXiaoSiXi(); }
bool CNPlayer::isXiaoSanYuan() { return scoringHand().isXiaoSanYuan(); }
bool CNPlayer::isSanFengKe() { return scoringHand().isSanFengKe(); }
bool CNPlayer::isShuangJianKe() { return scoringHand().isShuangJianKe(); }
bool CNPlayer::isJianKe() { return scoringHand().isJianKe(); }
bool CNPlayer::isQuanFengKe() { return scoringHand().isQuanFengKe(); }
bool CNPlayer::isMenFengKe() { return scoringHand().isMenFengKe(); }
bool CNPlayer::isYaoJiuKe() { return scoringHand().isYaoJiuKe(); }
bool CNPlayer::isQingYaoJiu() { return scoringHand().isQingYaoJiu(); }
bool CNPlayer::isHunYaoJiu() { return scoringHand().isHunYaoJiu(); }
bool CNPlayer::isQuanDaiYao() { return scoringHand().isQuanDaiYao(); }
bool CNPlayer::isZiYiSe() { return scoringHand().isZiYiSe(); }
bool CNPlayer::isQuanDa() { return scoringHand().isQuanDa(); }
bool CNPlayer::isQuanZhong() { return scoringHand().isQuanZhong(); }
bool CNPlayer::isQuanXiao() { return scoringHand().isQuanXiao(); }
bool CNPlayer::isDaYuWu() { return scoringHand().isDaYuWu(); }
bool CNPlayer::isXiaoYuWu() { return scoringHand().isXiaoYuWu(); }
bool CNPlayer::isTuiBuDao() { return scoringHand().isTuiBuDao(); }
bool CNPlayer::isLuYiSe() { return scoringHand().isLuYiSe(); }
bool CNPlayer::isDuanYao() { return scoringHand().isDuanYao(); }
bool CNPlayer::isWuZi() { return scoringHand().isWuZi(); }
bool CNPlayer::isQuanShuangKe() { return scoringHand().isQuanShuangKe(); }
bool CNPlayer::isQingYiSe() { return scoringHand().isQingYiSe(); }
bool CNPlayer::isHunYiSe() { return scoringHand().isHunYiSe(); }
bool CNPlayer::isWuMenQi() { return scoringHand().isWuMenQi(); }
bool CNPlayer::isQueYiMen() { return scoringHand().isQueYiMen(); }
bool CNPlayer::isQuanDaiWu() { return scoringHand().isQuanDaiWu(); }
bool CNPlayer::isYiSeShuangLongHui() { return scoringHand().isYiSeShuangLongHui(); }
bool CNPlayer::isYiSeSiTongShun() { return scoringHand().isYiSeSiTongShun(); }
bool CNPlayer::isYiSeSiBuGao() { return scoringHand().isYiSeSiBuGao(); }
bool CNPlayer::isYiSeSanTongShun() { return scoringHand().isYiSeSanTongShun(); }
bool CNPlayer::isQingLong() { return scoringHand().isQingLong(); }
bool CNPlayer::isSanSeShuangLongHui() { return scoringHand().isSanSeShuangLongHui(); }
bool CNPlayer::isYiSeSanBuGao() { return scoringHand().isYiSeSanBuGao(); }
bool CNPlayer::isHuaLong() { return scoringHand().isHuaLong(); }
bool CNPlayer::isSanSeSanTongShun() { return scoringHand().isSanSeSanTongShun(); }
bool CNPlayer::isSanSeSanBuGao() { return scoringHand().isSanSeSanBuGao(); }
bool CNPlayer::isPingHe() { return scoringHand().isPingHe(); }
bool CNPlayer::isYiBanGao() { return scoringHand().isYiBanGao(); }
bool CNPlayer::isXiXiangFeng() { return scoringHand().isXiXiangFeng(); }
bool CNPlayer::isLianLiu() { return scoringHand().isLianLiu(); }
bool CNPlayer::isLaoShaoFu() { return scoringHand().isLaoShaoFu(); }
bool CNPlayer::isSiGang() { return scoringHand().isSiGang(); }
bool CNPlayer::isSanGang() { return scoringHand().isSanGang(); }
bool CNPlayer::isShuangAnGang() { return scoringHand().isShuangAnGang(); }
bool CNPlayer::isShuangMingGang() { return scoringHand().isShuangMingGang(); }
bool CNPlayer::isMingGang() { return scoringHand().isMingGang(); }
bool CNPlayer::isAnGang() { return scoringHand().isAnGang(); }
bool CNPlayer::isMingAnGang() { return scoringHand().isMingAnGang(); }
bool CNPlayer::isSiAnKe() { return scoringHand().isSiAnKe(); }
bool CNPlayer::isSanAnKe() { return scoringHand().isSanAnKe(); }
bool CNPlayer::isShuangAnKe() { return scoringHand().isShuangAnKe(); }
bool CNPlayer::isYiSeSiJieGao() { return scoringHand().isYiSeSiJieGao(); }
bool CNPlayer::isYiSeSanJieGao() { return scoringHand().isYiSeSanJieGao(); }
bool CNPlayer::isSanSeSanJieGao() { return scoringHand().isSanSeSanJieGao(); }
bool CNPlayer::isSanTongKe() { return scoringHand().isSanTongKe(); }
bool CNPlayer::isShuangTongKe() { return scoringHand().isShuangTongKe(); }
bool CNPlayer::isSiGuiYi() { return scoringHand().isSiGuiYi(); }
bool CNPlayer::isPengPengHe() { return scoringHand().isPengPengHe(); }
bool CNPlayer::isQuanQiuRen() { return scoringHand().isQuanQiuRen(); }
bool CNPlayer::isBuQiuRen() { return scoringHand().isBuQiuRen(); }
bool CNPlayer::isMenQianQing() { return scoringHand().isMenQianQing(); }
bool CNPlayer::isBianZhang() { return scoringHand().isBianZhang(); }
bool CNPlayer::isKanZhang() { return scoringHand().isKanZhang(); }
bool CNPlayer::isDanDiaoJiang() { return scoringHand().isDanDiaoJiang(); }
bool CNPlayer::isZiMo() { return scoringHand().isZiMo(); }

// ---------------------------------------------------------------- situation: flags, the table

bool CNPlayer::isWuFanHe() {
    static const unsigned char kNone[kFanCount] = {};
    return std::memcmp(fanFlags, kNone, kFanCount) == 0;
}

bool CNPlayer::isMiaoShouHuiChun() { return situation && situation->wallCount() == 0 && drawnSparrow; }

bool CNPlayer::isHaiDiLaoYue() { return situation && situation->wallCount() == 0 && !drawnSparrow; }

bool CNPlayer::isGangShangKaiHua() { return isAfterGang; }

bool CNPlayer::isQiangGangHe() {
    if (!situation) return false;
    const eng::RefVector<CNPlayer>& players = situation->seatedPlayers();
    for (size_t i = 0; i < players.size(); ++i) {
        const CNPlayer* other = players[i];
        if (static_cast<int>(i) != seat && other->isAfterGang && other->gangKind == KONG_ADDED) return true;
    }
    return false;
}

// The last tile of its kind: three of the winning code already lie open on the table, in the
// discard piles (the winning discard itself left out) or in melds, and the hand holds none.
bool CNPlayer::isHeJueZhang() {
    if (!situation || !winningSparrow) return false;
    const int w = winningSparrow->code;
    for (const Sparrow* t : hand)
        if (t->code == w) return false;
    int seen = 0;
    for (int pile = 0; pile < 4; ++pile)
        for (const Sparrow* t : situation->discardPile(pile)) seen += t != winningSparrow && t->code == w;
    for (const CNPlayer* p : situation->seatedPlayers()) {
        for (const CHI* c : p->chiArray) seen += (c->first->code == w) + (c->second->code == w) + (c->third->code == w);
        for (const PENG* g : p->pengArray) seen += g->first->code == w ? 3 : 0;
        for (const GANG* g : p->gangArray) seen += g->first->code == w ? 4 : 0;
    }
    return seen == 3;
}
