#pragma once
// A plain snapshot of a Guobiao player's winning hand, taken once per evaluation, and the pattern
// tests that need nothing but the hand: tiles, melds, decompositions and winds. The player's own
// tests read the snapshot instead of walking tile objects and engine lists again for each of
// the eighty patterns.
#include <vector>

#include "scoring/FirstTiles.h"
#include "scoring/SetSplitter.h"
#include "tiles/TileCode.h"
#include "tiles/TileCounts.h"

class CNPlayer;
class TypeContainer;

class ScoringHand {
public:
    // The codes of one meld or found set, in record slot order.
    struct Meld {
        int codes[4];
        int size;
        bool concealed;  // kongs only: the first tile lies face down
    };
    // One decomposition record. Sets and runs are listed as the record lists them.
    struct Record {
        static constexpr int kMax = 4;
        Record() {}  // left unset: every field is written as the record is filled
        int pair;  // code of the pair's first tile; -1 without a pair
        int keCount, pengCount, gangCount, shunCount, chiCount;
        int ke[kMax];    // first codes of the found triplets
        int peng[kMax];  // first codes of the exposed pungs
        Meld gang[kMax];
        Meld shun[kMax];
        Meld chi[kMax];
        // Worked out once when loaded: the runs (exposed chows, then found sequences) and the
        // triplets (found triplets, pungs, kongs) by first tile.
        FirstTiles runs, triplets;
    };

    // Re-reads everything the tests look at from the player; the second form takes the hand
    // and the winning tile already counted by slot (SetSplitter::slot).
    void load(const CNPlayer& player);
    void load(const CNPlayer& player, const TileCounts& handWithTile);
    // The same with the records written here as the decomposition made the player's types
    // instead of read from them: startRecords (which reads the melds from the codes the player's
    // lists keep), then addRecord for each in the types' order, then loadWithRecords.
    void startRecords(const CNPlayer& player);
    void addRecord(int pair, const SetSplitter::Split& split);
    void loadWithRecords(const CNPlayer& player, const TileCounts& handWithTile);

    // The most runs and triplets in one record, and whether some record holds an honour pair or
    // triplet: what the record tests cannot hold without.
    int mostRuns() const { return mostRuns_; }
    int mostTriplets() const { return mostTriplets_; }
    bool honourGroups() const { return honourGroups_; }
    // Winds or dragons among the full list.
    bool honourTiles() const { return kindCounts_[TileCode::kWinds] + kindCounts_[TileCode::kDragons] > 0; }

    // ---- special shapes ----
    bool isQiDui() const;
    bool isLianQiDui() const;
    bool isShiSanYao() const;
    bool isJiuLianBaoDeng() const;
    bool isQiXingBuKao() const;
    bool isQuanBuKao() const;
    bool isQuanBukaoLong() const;
    bool isZuHeLong() const;
    // ---- honours and terminals ----
    bool isDaSiXi() const;
    bool isDaSanYuan() const;
    bool isXiaoSiXi() const;
    bool isXiaoSanYuan() const;
    bool isSanFengKe() const;
    bool isShuangJianKe() const;
    bool isJianKe() const;
    bool isQuanFengKe() const;
    bool isMenFengKe() const;
    bool isYaoJiuKe() const;
    bool isQingYaoJiu() const;
    bool isHunYaoJiu() const;
    bool isQuanDaiYao() const;
    bool isZiYiSe() const;
    // ---- suits and number ranges ----
    bool isQuanDa() const;
    bool isQuanZhong() const;
    bool isQuanXiao() const;
    bool isDaYuWu() const;
    bool isXiaoYuWu() const;
    bool isTuiBuDao() const;
    bool isLuYiSe() const;
    bool isDuanYao() const;
    bool isWuZi() const;
    bool isQuanShuangKe() const;
    bool isQingYiSe() const;
    bool isHunYiSe() const;
    bool isWuMenQi() const;
    bool isQueYiMen() const;
    bool isQuanDaiWu() const;
    // ---- sequences ----
    bool isYiSeShuangLongHui() const;
    bool isYiSeSiTongShun() const;
    bool isYiSeSiBuGao() const;
    bool isYiSeSanTongShun() const;
    bool isQingLong() const;
    bool isSanSeShuangLongHui() const;
    bool isYiSeSanBuGao() const;
    bool isHuaLong() const;
    bool isSanSeSanTongShun() const;
    bool isSanSeSanBuGao() const;
    bool isPingHe() const;
    bool isYiBanGao() const;
    bool isXiXiangFeng() const;
    bool isLianLiu() const;
    bool isLaoShaoFu() const;
    // ---- triplets, kongs and concealment ----
    bool isSiGang() const;
    bool isSanGang() const;
    bool isShuangAnGang() const;
    bool isShuangMingGang() const;
    bool isMingGang() const;
    bool isAnGang() const;
    bool isMingAnGang() const;
    bool isSiAnKe() const;
    bool isSanAnKe() const;
    bool isShuangAnKe() const;
    bool isYiSeSiJieGao() const;
    bool isYiSeSanJieGao() const;
    bool isSanSeSanJieGao() const;
    bool isSanTongKe() const;
    bool isShuangTongKe() const;
    bool isSiGuiYi() const;
    bool isPengPengHe() const;
    bool isQuanQiuRen() const;
    bool isBuQiuRen() const;
    bool isMenQianQing() const;
    // ---- waits ----
    bool isBianZhang() const;
    bool isKanZhang() const;
    bool isDanDiaoJiang() const;
    bool isZiMo() const;

private:
    // A record holding the melds' copies of a decomposition record, the rest left empty.
    Record& newRecord(const TypeContainer& melds);
    bool hasMeld() const { return !chis_.empty() || !pengs_.empty() || !gangs_.empty(); }
    bool pengPengHe() const;
    int concealedKongs() const;
    template <class Rule>
    bool anyRecord(Rule rule) const;
    bool everySelectedTile(unsigned properties, bool withChows) const;
    bool everyRangeTile(unsigned properties) const;
    bool everyPungTile(unsigned properties) const;
    int countSetsOfKind(const Record& r, int kind) const;
    int concealedTriplets(const Record& r) const;
    template <class Rule>
    bool anySet(Rule rule) const;
    template <class RunRule, class SetRule>
    bool anyRecordOfEverySet(RunRule runOk, SetRule setOk) const;

    bool hasWinning_ = false;
    int winning_ = 0;
    bool drawn_ = false;
    bool winningIsDrawn_ = false;
    int menFeng_ = 0;
    int quanFeng_ = 0;
    TileCounts handCounts_;     // the hand alone
    TileCounts counts_;         // the hand plus the winning tile
    std::vector<int> present_;  // the codes counted there, ascending
    int concealedSize_ = 0;
    std::vector<Meld> chis_, pengs_, gangs_;  // in claim order
    std::vector<Meld> orderedChis_, orderedPengs_, orderedGangs_;  // as a record's copies
    int kindCounts_[6] = {};  // the full list by tile kind: every meld tile, a kong as three
    std::vector<Record> records_;
    unsigned rangeProperties_ = 0, pungProperties_ = 0;  // held by every tile of each selection
    int mostRuns_ = 0, mostTriplets_ = 0;  // in one record
    bool honourGroups_ = false;            // an honour pair or triplet in some record
    bool qiDui_ = false;       // the counts are seven pairs
    bool pengPengHe_ = false;  // isPengPengHe
};
