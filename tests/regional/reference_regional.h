#pragma once
// The regional players' searches and decisions written the slow, literal way, over lists of
// tile codes in list order: every index triple tried again, no memory of sub-lists, candidate
// tiles as new list entries. Test-only: the game's forms over tile counts must agree with it.
#include <utility>
#include <vector>

namespace regref {

int kindOf(int code);
int valueOf(int code);
bool isJiang(int code);
// Three codes as a chow record in this slot order takes them.
bool isLegal(int a, int b, int c);

// The set count, every kind counting (Changsha, Hebei, Zhuanzhuan) or none of voidKind (Sichuan).
int setCount(const std::vector<int>& list, int voidKind = -1);
int keZiCount(const std::vector<int>& list);
// Chows 1-2-3 with the 1 before its partners, none of voidKind.
int yaoChiCount(const std::vector<int>& list, int voidKind = -1);

enum class Rules { Changsha, Sichuan, Hebei };
int shapeScore(Rules rules, const std::vector<int>& list);

// A seat: the hand in order, the meld records by their first tile's code, the drawn tile or 0.
struct Seat {
    std::vector<int> hand;
    std::vector<int> pungs, chows, kongs;
    int drawn = 0;
};

// Discards as positions in the hand with the drawn tile appended; -1 for none.
int changshaDiscard(const Seat& seat);
int sichuanDiscard(const Seat& seat, int voidSuit);
int hebeiDiscard(const Seat& seat);
int zhuanzhuanDiscard(const Seat& seat);

bool changshaNeedChi(const std::vector<int>& hand, int tile);
// Positions of the two hand tiles, or {-1, -1}.
std::pair<int, int> changshaChiTiles(const std::vector<int>& hand, int tile);
// Changsha keeps a 2-5-8 pair, Hebei and Zhuanzhuan any pair.
bool needPeng(const std::vector<int>& hand, int tile, bool anyPair);
bool changshaNeedGang(const Seat& seat, int kongTile);

bool sichuanComplete(const std::vector<int>& hand, int tile, int voidSuit);
bool sichuanSameHu(const std::vector<int>& a, const std::vector<int>& b, int voidSuit);

// The player tests; tile 0 for none.
bool changshaCanHu(const Seat& seat, int tile);
bool changshaIsTing(const Seat& seat, const std::vector<int>& list);
bool changshaSmallHu(const Seat& seat);
bool hebeiCanHu(const Seat& seat, int tile);
bool hebeiCanTing(const Seat& seat);
bool hebeiZhuaWu(const Seat& seat, int tile);
bool zhuanzhuanCanHu(const Seat& seat, int tile);

}  // namespace regref
