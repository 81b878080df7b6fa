#pragma once
#include <vector>

#include "eng/Engine.h"
#include "scoring/DecompositionList.h"
#include "scoring/FanTable.h"
#include "scoring/ScoringHand.h"
#include "tiles/Player.h"
#include "tiles/TileCounts.h"

class CNAI;
class TypeContainer;
class WinSituation;

// The Guobiao seat: a player with its brain, flowers, winds, and the scoring of its hand. The
// decomposition records, pattern flags and total describe the last evaluated hand and keep their
// values until the next evaluation.
class CNPlayer : public Player {
public:
    static CNPlayer* create();
    ~CNPlayer() override;
    bool init() override;

    // ---- claims and the win ----
    bool canChi(Sparrow* s);
    bool canPeng(Sparrow* s);
    bool canGang(Sparrow* s);
    // The hand plus s is complete. Changes nothing.
    bool canHu(Sparrow* s);
    // True at once for a minimum of 0; otherwise scores the hand plus s and compares.
    bool isEnoughFan(Sparrow* s, int minimum);
    void hu(Sparrow* s);
    void reset();
    int getGenCount() const;

    // ---- the brain ----
    void setAI(CNAI* brain);
    void setMenFeng(int wind);
    bool isPeng(Sparrow* s);
    bool isChi(Sparrow* s);
    std::vector<Sparrow*> getChiSparrow(Sparrow* s);
    bool isGang(Sparrow* s);
    Sparrow* getOutSparrow();

    // ---- decomposition and evaluation ----
    // Rebuilds types for the hand plus winningSparrow; nothing without a winning tile.
    void getSparrowType();
    void getFan();

    // ---- special shapes; the list forms judge any list by the same counting ----
    bool isQiDui();
    bool isQiDui(const std::vector<Sparrow*>& tiles);
    bool isLianQiDui();
    bool isShiSanYao();
    bool isShiSanYao(const std::vector<Sparrow*>& tiles);
    bool isJiuLianBaoDeng();
    bool isQiXingBuKao();
    bool isQiXingBuKao(const std::vector<Sparrow*>& tiles);
    bool isQuanBuKao();
    bool isQuanBuKao(const std::vector<Sparrow*>& tiles);
    bool isQuanBukaoLong();
    bool isZuHeLong();
    bool isZuHeLong(const std::vector<Sparrow*>& tiles);
    // ---- honours and terminals ----
    bool isDaSiXi();
    bool isDaSanYuan();
    bool isXiaoSiXi();
    bool isXiaoSanYuan();
    bool isSanFengKe();
    bool isShuangJianKe();
    bool isJianKe();
    bool isQuanFengKe();
    bool isMenFengKe();
    bool isYaoJiuKe();
    bool isQingYaoJiu();
    bool isHunYaoJiu();
    bool isQuanDaiYao();
    bool isZiYiSe();
    // ---- suits and number ranges ----
    bool isQuanDa();
    bool isQuanZhong();
    bool isQuanXiao();
    bool isDaYuWu();
    bool isXiaoYuWu();
    bool isTuiBuDao();
    bool isLuYiSe();
    bool isDuanYao();
    bool isWuZi();
    bool isQuanShuangKe();
    bool isQingYiSe();
    bool isHunYiSe();
    bool isWuMenQi();
    bool isQueYiMen();
    bool isQuanDaiWu();
    // ---- sequences ----
    bool isYiSeShuangLongHui();
    bool isYiSeSiTongShun();
    bool isYiSeSiBuGao();
    bool isYiSeSanTongShun();
    bool isQingLong();
    bool isSanSeShuangLongHui();
    bool isYiSeSanBuGao();
    bool isHuaLong();
    bool isSanSeSanTongShun();
    bool isSanSeSanBuGao();
    bool isPingHe();
    bool isYiBanGao();
    bool isXiXiangFeng();
    bool isLianLiu();
    bool isLaoShaoFu();
    // ---- triplets, kongs and concealment ----
    bool isSiGang();
    bool isSanGang();
    bool isShuangAnGang();
    bool isShuangMingGang();
    bool isMingGang();
    bool isAnGang();
    bool isMingAnGang();
    bool isSiAnKe();
    bool isSanAnKe();
    bool isShuangAnKe();
    bool isYiSeSiJieGao();
    bool isYiSeSanJieGao();
    bool isSanSeSanJieGao();
    bool isSanTongKe();
    bool isShuangTongKe();
    bool isSiGuiYi();
    bool isPengPengHe();
    bool isQuanQiuRen();
    bool isBuQiuRen();
    bool isMenQianQing();
    // ---- situation and waits ----
    bool isWuFanHe();
    bool isMiaoShouHuiChun();
    bool isHaiDiLaoYue();
    bool isGangShangKaiHua();
    bool isQiangGangHe();
    bool isHeJueZhang();
    bool isBianZhang();
    bool isKanZhang();
    bool isDanDiaoJiang();
    bool isZiMo();

    CNAI* cnAI = nullptr;  // the seat's brain; owned by the table
    int huaCount = 0;
    // What a scoring reads after the player's lists, together.
    const WinSituation* situation = nullptr;  // the table the seat sits at, for the situation patterns
    int menFeng = 0;
    int quanFeng = 0;
    int totalFan = 0;
    TypeContainer* curType = nullptr;  // retained
    unsigned char fanFlags[kFanCount] = {};
    DecompositionList types;

private:
    // Every tile of the hand, the melds and extra (counted in counts) names a tile; otherwise
    // one log line.
    bool holdsOnlyTiles(const char* caller, const Sparrow* extra, const TileCounts& counts) const;
    // getSparrowType and getFan once the hand is known to hold only tiles, given the hand and
    // the winning tile as counts. The evaluation right after a decomposition takes the records
    // it wrote (decomposed) instead of reading them from types.
    void decompose(TileCounts counts);
    void evaluate(const TileCounts& counts, bool decomposed);
    // The snapshot the pattern tests read: the one taken for the evaluation under way, or one
    // taken afresh for a test called on its own.
    const ScoringHand& scoringHand();
    // The hand plus one tile, by code.
    TileCounts countWithTile(Sparrow* s) const;
    // The types are made before the hand or a meld list changes.
    void listWillChange() override;

    ScoringHand scoringHand_;  // for the tests called on their own
};
