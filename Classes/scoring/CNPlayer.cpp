#include "scoring/CNPlayer.h"

#include <algorithm>

#include "ai/CNAI.h"
#include "eng/Log.h"
#include "scoring/SetSplitter.h"
#include "shell/GameApp.h"
#include "table/GameDesk.h"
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

using Test = bool (CNPlayer::*)();

// One step of the evaluation: the pattern it may set and its test. A step marked afterPrevious
// runs only when the step before it held.
struct Step {
    const char* name;
    Test test;
    bool afterPrevious;
};

const Step kSteps[] = {
    {"大四喜", &CNPlayer::isDaSiXi, false},
    {"大三元", &CNPlayer::isDaSanYuan, false},
    {"绿一色", &CNPlayer::isLuYiSe, false},
    {"九莲宝灯", &CNPlayer::isJiuLianBaoDeng, false},
    {"四杠", &CNPlayer::isSiGang, false},
    {"连七对", &CNPlayer::isLianQiDui, false},
    {"十三幺", &CNPlayer::isShiSanYao, false},
    {"清幺九", &CNPlayer::isQingYaoJiu, false},
    {"小四喜", &CNPlayer::isXiaoSiXi, false},
    {"小三元", &CNPlayer::isXiaoSanYuan, false},
    {"字一色", &CNPlayer::isZiYiSe, false},
    {"四暗刻", &CNPlayer::isSiAnKe, false},
    {"一色双龙会", &CNPlayer::isYiSeShuangLongHui, false},
    {"一色四同顺", &CNPlayer::isYiSeSiTongShun, false},
    {"一色四节高", &CNPlayer::isYiSeSiJieGao, false},
    {"一色四步高", &CNPlayer::isYiSeSiBuGao, false},
    {"三杠", &CNPlayer::isSanGang, false},
    {"混幺九", &CNPlayer::isHunYaoJiu, false},
    {"七对", &CNPlayer::isQiDui, false},
    {"七星不靠", &CNPlayer::isQiXingBuKao, false},
    {"全双刻", &CNPlayer::isQuanShuangKe, false},
    {"清一色", &CNPlayer::isQingYiSe, false},
    {"一色三同顺", &CNPlayer::isYiSeSanTongShun, false},
    {"一色三节高", &CNPlayer::isYiSeSanJieGao, false},
    {"全大", &CNPlayer::isQuanDa, false},
    {"全中", &CNPlayer::isQuanZhong, false},
    {"全小", &CNPlayer::isQuanXiao, false},
    {"清龙", &CNPlayer::isQingLong, false},
    {"三色双龙会", &CNPlayer::isSanSeShuangLongHui, false},
    {"一色三步高", &CNPlayer::isYiSeSanBuGao, false},
    {"全带五", &CNPlayer::isQuanDaiWu, false},
    {"三同刻", &CNPlayer::isSanTongKe, false},
    {"三暗刻", &CNPlayer::isSanAnKe, false},
    {"全不靠", &CNPlayer::isQuanBuKao, false},
    {"组合龙", &CNPlayer::isQuanBukaoLong, true},
    {"组合龙", &CNPlayer::isZuHeLong, false},
    {"大于五", &CNPlayer::isDaYuWu, false},
    {"小于五", &CNPlayer::isXiaoYuWu, false},
    {"三风刻", &CNPlayer::isSanFengKe, false},
    {"花龙", &CNPlayer::isHuaLong, false},
    {"推不倒", &CNPlayer::isTuiBuDao, false},
    {"三色三同顺", &CNPlayer::isSanSeSanTongShun, false},
    {"三色三节高", &CNPlayer::isSanSeSanJieGao, false},
    {"碰碰和", &CNPlayer::isPengPengHe, false},
    {"混一色", &CNPlayer::isHunYiSe, false},
    {"三色三步高", &CNPlayer::isSanSeSanBuGao, false},
    {"五门齐", &CNPlayer::isWuMenQi, false},
    {"全求人", &CNPlayer::isQuanQiuRen, false},
    {"双暗杠", &CNPlayer::isShuangAnGang, false},
    {"双箭刻", &CNPlayer::isShuangJianKe, false},
    {"全带幺", &CNPlayer::isQuanDaiYao, false},
    {"不求人", &CNPlayer::isBuQiuRen, false},
    {"双明杠", &CNPlayer::isShuangMingGang, false},
    {"和绝张", &CNPlayer::isHeJueZhang, false},
    {"箭刻", &CNPlayer::isJianKe, false},
    {"圈风刻", &CNPlayer::isQuanFengKe, false},
    {"门风刻", &CNPlayer::isMenFengKe, false},
    {"门前清", &CNPlayer::isMenQianQing, false},
    {"平和", &CNPlayer::isPingHe, false},
    {"四归一", &CNPlayer::isSiGuiYi, false},
    {"双同刻", &CNPlayer::isShuangTongKe, false},
    {"双暗刻", &CNPlayer::isShuangAnKe, false},
    {"暗杠", &CNPlayer::isAnGang, false},
    {"断幺", &CNPlayer::isDuanYao, false},
    {"一般高", &CNPlayer::isYiBanGao, false},
    {"喜相逢", &CNPlayer::isXiXiangFeng, false},
    {"连六", &CNPlayer::isLianLiu, false},
    {"老少副", &CNPlayer::isLaoShaoFu, false},
    {"幺九刻", &CNPlayer::isYaoJiuKe, false},
    {"明杠", &CNPlayer::isMingGang, false},
    {"缺一门", &CNPlayer::isQueYiMen, false},
    {"无字", &CNPlayer::isWuZi, false},
    {"边张", &CNPlayer::isBianZhang, false},
    {"坎张", &CNPlayer::isKanZhang, false},
    {"单钓将", &CNPlayer::isDanDiaoJiang, false},
    {"自摸", &CNPlayer::isZiMo, false},
    // Tested last but one group: it holds when nothing before it was scored.
    {"无番和", &CNPlayer::isWuFanHe, false},
    {"妙手回春", &CNPlayer::isMiaoShouHuiChun, false},
    {"海底捞月", &CNPlayer::isHaiDiLaoYue, false},
    {"杠上开花", &CNPlayer::isGangShangKaiHua, false},
    {"抢杠和", &CNPlayer::isQiangGangHe, false},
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

// The evaluation by pattern index, looked up through fanMap once the table has filled it.
struct Plan {
    int step[kStepCount];
    int rule[kExclusionCount];
    int cleared[kExclusionCount][7];
};

const Plan* evaluationPlan() {
    static Plan plan;
    static bool ready = false;
    if (ready) return &plan;
    if (fanMap.size() != kFanCount) {
        eng::log("番种表尚未填好");
        return nullptr;
    }
    for (int i = 0; i < kStepCount; ++i) plan.step[i] = fanIndex(kSteps[i].name);
    for (int r = 0; r < kExclusionCount; ++r) {
        plan.rule[r] = fanIndex(kExclusions[r].name);
        for (int k = 0; k < 7; ++k)
            plan.cleared[r][k] = kExclusions[r].cleared[k] ? fanIndex(kExclusions[r].cleared[k]) : -1;
    }
    ready = true;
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
    TileCounts counts = countTiles(hand.plain());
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
    for (int c = 0; c < kSlots; ++c) {
        if (counts[c] < 2) continue;
        counts.remove(c, 2);
        const bool complete = CNAI::caculateSentenceCount(counts) * 3 == counts.size();
        counts.add(c, 2);
        if (complete) return true;
    }
    if (standing != 14) return false;
    return ScoringHand::qiDui(counts) || ScoringHand::quanBuKao(counts) || ScoringHand::zuHeLong(counts) ||
           ScoringHand::shiSanYao(counts) || ScoringHand::qiXingBuKao(counts);
}

bool CNPlayer::isEnoughFan(Sparrow* s, int minimum) {
    if (minimum == 0) return true;
    // Without a tile the decomposition would keep the last hand's records and score those.
    if (!s) {
        eng::log("isEnoughFan 牌为NULL");
        return false;
    }
    if (!holdsOnlyTiles("isEnoughFan", s)) return false;
    winningSparrow = s;
    decompose();
    evaluate();
    winningSparrow = nullptr;
    return totalFan >= minimum;
}

void CNPlayer::hu(Sparrow* s) {
    Player::hu(s);
    if (!holdsOnlyTiles("hu", winningSparrow)) return;
    if (winningSparrow) decompose();
    evaluate();
}

bool CNPlayer::holdsOnlyTiles(const char* caller, const Sparrow* extra) const {
    return CNAI::holdsOnlyTiles(caller, hand.plain(), pengArray.plain(), chiArray.plain(), gangArray.plain(), {extra});
}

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
    if (winningSparrow && holdsOnlyTiles("getSparrowType", winningSparrow)) decompose();
}

void CNPlayer::decompose() {
    types.clear();

    TileCounts counts = countWithTile(winningSparrow);
    const bool melded = !chiArray.empty() || !pengArray.empty() || !gangArray.empty();
    if ((!melded && ScoringHand::quanBuKao(counts)) || ScoringHand::zuHeLong(counts) || ScoringHand::qiDui(counts) ||
        ScoringHand::shiSanYao(counts) || (!melded && ScoringHand::qiXingBuKao(counts)))
        return;

    std::vector<Sparrow*> w;
    w.reserve(hand.size() + 1);
    w.assign(hand.begin(), hand.end());
    w.push_back(winningSparrow);
    AI::orderSparrow(w);
    // Tiles of one code stand together in w; splits take them front first.
    int first[kSlots] = {};
    for (int i = static_cast<int>(w.size()) - 1; i >= 0; --i) first[SetSplitter::slot(w[i]->code)] = i;

    curType->reset();
    for (CHI* c : chiArray) {
        CHI* copy = CHI::create();
        copy->first = c->first, copy->second = c->second, copy->third = c->third;
        curType->chiList.pushBack(copy);
    }
    for (PENG* p : pengArray) {
        PENG* copy = PENG::create();
        copy->first = p->first, copy->second = p->second, copy->third = p->third;
        curType->pengList.pushBack(copy);
    }
    for (GANG* g : gangArray) {
        GANG* copy = GANG::create();
        copy->first = g->first, copy->second = g->second, copy->third = g->third, copy->fourth = g->fourth;
        curType->gangList.pushBack(copy);
    }

    // Pairs by ascending code; under each pair the splits in the order of a depth-first search
    // that tries triplets before chows, lower tiles first. Every split found is distinct.
    for (int p = 0; p < kSlots; ++p) {
        if (counts[p] < 2 || p == 0) continue;
        counts.remove(p, 2);
        curType->jiang.pushBack(w[first[p]]);
        curType->jiang.pushBack(w[first[p] + 1]);
        SetSplitter::forEachSplit(counts, [&](const SetSplitter::Split& split) {
            int taken[kSlots] = {};
            taken[p] = 2;
            auto take = [&](int code) { return w[first[code] + taken[code]++]; };
            TypeContainer* record = TypeContainer::create();
            record->copy(curType);
            for (int i = 0; i < split.tripletCount; ++i) {
                PENG* ke = PENG::create();
                const int c = split.triplets[i];
                ke->first = take(c), ke->second = take(c), ke->third = take(c);
                record->keList.pushBack(ke);
            }
            for (int i = 0; i < split.chowCount; ++i) {
                CHI* shun = CHI::create();
                const int c = split.chows[i];
                shun->first = take(c), shun->second = take(c + 1), shun->third = take(c + 2);
                record->shunList.pushBack(shun);
            }
            record->order();
            types.pushBack(record);
        });
        curType->jiang.clear();
        counts.add(p, 2);
    }
}

// ---------------------------------------------------------------- evaluation

const ScoringHand& CNPlayer::scoringHand() {
    if (!evaluating_) scoringHand_.load(*this);
    return scoringHand_;
}

void CNPlayer::getFan() {
    if (holdsOnlyTiles("getFan", winningSparrow)) evaluate();
}

void CNPlayer::evaluate() {
    std::fill(std::begin(fanFlags), std::end(fanFlags), 0);
    totalFan = 0;
    const Plan* plan = evaluationPlan();
    if (!plan) return;

    scoringHand_.load(*this);
    evaluating_ = true;
    bool previous = false;
    for (int i = 0; i < kStepCount; ++i) {
        const Step& step = kSteps[i];
        const int index = plan->step[i];
        if ((step.afterPrevious && !previous) || index < 0) {
            previous = false;
            continue;
        }
        const Test test = step.test;
        previous = (this->*test)();
        if (previous) fanFlags[index] = 1;
    }
    evaluating_ = false;

    for (int r = 0; r < kExclusionCount; ++r) {
        if (plan->rule[r] < 0 || !fanFlags[plan->rule[r]]) continue;
        for (int cleared : plan->cleared[r])
            if (cleared >= 0) fanFlags[cleared] = 0;
    }
    for (int i = 0; i < kFanCount; ++i)
        if (fanFlags[i]) totalFan += fan[i];
}

// ---------------------------------------------------------------- list forms

bool CNPlayer::isQiDui(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, ScoringHand::qiDui); }
bool CNPlayer::isShiSanYao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, ScoringHand::shiSanYao); }
bool CNPlayer::isQiXingBuKao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, ScoringHand::qiXingBuKao); }
bool CNPlayer::isQuanBuKao(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, ScoringHand::quanBuKao); }
bool CNPlayer::isZuHeLong(const std::vector<Sparrow*>& tiles) { return shapeOfList(tiles, ScoringHand::zuHeLong); }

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
    return std::all_of(std::begin(fanFlags), std::end(fanFlags), [](unsigned char f) { return f == 0; });
}

bool CNPlayer::isMiaoShouHuiChun() {
    const GameDesk* desk = GameApp::getDesk();
    return desk && desk->remainCount == 0 && drawnSparrow;
}

bool CNPlayer::isHaiDiLaoYue() {
    const GameDesk* desk = GameApp::getDesk();
    return desk && desk->remainCount == 0 && !drawnSparrow;
}

bool CNPlayer::isGangShangKaiHua() { return isAfterGang; }

bool CNPlayer::isQiangGangHe() {
    const GameDesk* desk = GameApp::getDesk();
    if (!desk) return false;
    for (size_t i = 0; i < desk->players.size(); ++i) {
        const CNPlayer* other = desk->players[i];
        if (static_cast<int>(i) != seat && other->isAfterGang && other->gangKind == 3) return true;
    }
    return false;
}

// The last tile of its kind: three of the winning code already lie open on the table, in the
// discard piles (the winning discard itself left out) or in melds, and the hand holds none.
bool CNPlayer::isHeJueZhang() {
    const GameDesk* desk = GameApp::getDesk();
    if (!desk || !winningSparrow) return false;
    const int w = winningSparrow->code;
    for (const Sparrow* t : hand)
        if (t->code == w) return false;
    int seen = 0;
    for (const eng::RefVector<Sparrow>& pile : desk->outSparrows)
        for (const Sparrow* t : pile) seen += t != winningSparrow && t->code == w;
    for (const CNPlayer* p : desk->players) {
        for (const CHI* c : p->chiArray) seen += (c->first->code == w) + (c->second->code == w) + (c->third->code == w);
        for (const PENG* g : p->pengArray) seen += g->first->code == w ? 3 : 0;
        for (const GANG* g : p->gangArray) seen += g->first->code == w ? 4 : 0;
    }
    return seen == 3;
}
