#pragma once
// What discarding a tile t gives up toward one scoring pattern: the discard choice subtracts
// these from the hand-shape score. `list` is the whole candidate list in ascending code order,
// t included; t is the candidate's code. Every value is 0 or more.
#include <vector>

#include "ai/MeldCodes.h"

class KeepValues {
public:
    // Special hand shapes: seven pairs, thirteen orphans, knitted, seven honours knitted,
    // knitted straight (never kept).
    static float getQiDuiScore(const std::vector<int>& list, int t);
    static float getShiSanYaoScore(const std::vector<int>& list, int t);
    static float getQuanBuKaoScore(const std::vector<int>& list, int t);
    static float getQiXingBuKaoScore(const std::vector<int>& list, int t);
    static float getZuHeLongScore(const std::vector<int>& list, int t);

    // Straights and three-suit chows, for suit tiles.
    static float getQingLongScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getHuaLongScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getSanSeSanTongShunScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getSanSeSanBuGaoScore(const std::vector<int>& list, const MeldCodes& melds, int t);

    // Whole-hand patterns.
    static float getDaYuWuScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getXiaoYuWuScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getQuanShuangKeScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getHunYaoJiuScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getLuYiSeScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    static float getZiYiSeScore(const std::vector<int>& list, const MeldCodes& melds, int t);
    // Five types: 5 when t is the only tile of its kind and the four other kinds are held or
    // declared. The discard choice leaves it out.
    static float getWuMenQiScore(const std::vector<int>& list, const MeldCodes& melds, int t);
};
