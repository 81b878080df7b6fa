/*
 * Keeps the pattern names and the points as separate tables and joins them through the Chinese
 * name. initFanTables first numbers each Chinese name by its place in fanNamesZh, then looks up
 * every row of the point list in that map and writes the points at the index found. fanIndex reads
 * the same map, so a lookup made before initFanTables finds nothing and yields -1.
 */
#include "scoring/FanTable.h"

#include "eng/Log.h"

// A name's place in this list is the pattern's index, so moving a name renumbers it and fanNamesEn
// must be moved alike: 花龙 and "Three suits through" both stand at 38. A list shorter than
// kFanCount would still compile and end in null pointers, from which initFanTables would then try
// to build map keys.
const char* const fanNamesZh[kFanCount] = {
    "大四喜", "大三元", "绿一色", "九莲宝灯", "四杠", "连七对", "十三幺", "清幺九",
    "小四喜", "小三元", "字一色", "四暗刻", "一色双龙会", "一色四同顺", "一色四节高", "一色四步高",
    "三杠", "混幺九", "七对", "七星不靠", "全双刻", "清一色", "一色三同顺", "一色三节高",
    "全大", "全中", "全小", "清龙", "三色双龙会", "一色三步高", "全带五", "三同刻",
    "三暗刻", "全不靠", "组合龙", "大于五", "小于五", "三风刻", "花龙", "推不倒",
    "三色三同顺", "三色三节高", "无番和", "妙手回春", "海底捞月", "杠上开花", "抢杠和", "碰碰和",
    "混一色", "三色三步高", "五门齐", "全求人", "双暗杠", "双箭刻", "全带幺", "不求人",
    "双明杠", "和绝张", "箭刻", "圈风刻", "门风刻", "门前清", "平和", "四归一",
    "双同刻", "双暗刻", "暗杠", "断幺", "一般高", "喜相逢", "连六", "老少副",
    "幺九刻", "明杠", "缺一门", "无字", "边张", "坎张", "单钓将", "自摸",
    "花牌", "明暗杠",
};

// The map is built from fanNamesZh alone, so an English text can be reworded without touching any
// lookup, as long as it keeps its place.
const char* const fanNamesEn[kFanCount] = {
    "Big four winds",
    "Big three dragons",
    "All green",
    "Nine gates",
    "Four quads",
    "Chained seven pairs",
    "Thirteen orphans",
    "All terminals",
    "Little four winds",
    "Little three dragons",
    "All honors",
    "All closed triplets",
    "Twin edge sequences plus center pair",
    "Four same sequences",
    "Four step triplets",
    "Four step sequences",
    "Three quads",
    "All terminals or honors",
    "Seven pairs",
    "Seven honors and knitted",
    "All even",
    "One suit only",
    "Three same sequences",
    "Three step triplets",
    "Large three only",
    "Medium three only",
    "Small three only",
    "One suit through",
    "Three suits edge sequences plus center pair",
    "Three step sequences",
    "Number 5 in each set",
    "Three suits triplets",
    "Three closed triplets",
    "Honors and knitted",
    "Knitted through",
    "More than five",
    "Less than five",
    "Three winds",
    "Three suits through",
    "Symmetric tiles only",
    "Three suits sequences",
    "Three suits step triplets",
    "Avoid points",
    "Last drawn tile",
    "Last discarded tile",
    "Supplemental tile of melding quad",
    "Appended tile to melded triplet",
    "All triplets",
    "One suit plus honors",
    "Three suits step sequences",
    "Five types",
    "Others' tiles in each set",
    "Two closed quad",
    "Two dragon triplets",
    "Terminals or honors in each set",
    "Self tiles only",
    "Two open quads",
    "Last tile other than revealed",
    "Dragon triplet",
    "Prevailing wind triplet",
    "Game wind triplet",
    "No melding",
    "Simple sequence hand",
    "Four tiles collection",
    "Two suits triplets",
    "Two closed triplets",
    "Closed quad",
    "All simples",
    "Two same sequences",
    "Two suits sequences",
    "Chain six",
    "Edge sequences pair",
    "Terminal or non-special wind triplet",
    "Open quad",
    "Lack of one suit",
    "No honor",
    "One tile wait for a edge sequence",
    "One tile wait for a holed sequence",
    "One tile wait for a pair",
    "Completion by draw",
    "Flower tile",
    "Open Closed quad",
};

std::map<std::string, int> fanMap;
int fan[kFanCount];

namespace {

struct NamedPoints {
    const char* name;
    int points;
};

// The points, kept by name: they are stored through fanMap, never by position.
const NamedPoints kPoints[kFanCount] = {
    {"大四喜", 88}, {"大三元", 88}, {"绿一色", 88}, {"九莲宝灯", 88}, {"四杠", 88},
    {"连七对", 88}, {"十三幺", 88},
    {"清幺九", 64}, {"小四喜", 64}, {"小三元", 64}, {"字一色", 64}, {"四暗刻", 64},
    {"一色双龙会", 64},
    {"一色四同顺", 48}, {"一色四节高", 48},
    {"一色四步高", 32}, {"三杠", 32}, {"混幺九", 32},
    {"七对", 24}, {"七星不靠", 24}, {"全双刻", 24}, {"清一色", 24}, {"一色三同顺", 24},
    {"一色三节高", 24}, {"全大", 24}, {"全中", 24}, {"全小", 24},
    {"清龙", 16}, {"三色双龙会", 16}, {"一色三步高", 16}, {"全带五", 16}, {"三同刻", 16},
    {"三暗刻", 16},
    {"全不靠", 12}, {"组合龙", 12}, {"大于五", 12}, {"小于五", 12}, {"三风刻", 12},
    {"花龙", 8}, {"推不倒", 8}, {"三色三同顺", 8}, {"三色三节高", 8}, {"无番和", 8},
    {"妙手回春", 8}, {"海底捞月", 8}, {"杠上开花", 8}, {"抢杠和", 8},
    {"碰碰和", 6}, {"混一色", 6}, {"三色三步高", 6}, {"五门齐", 6}, {"全求人", 6},
    {"双暗杠", 6}, {"双箭刻", 6},
    {"全带幺", 4}, {"不求人", 4}, {"双明杠", 4}, {"和绝张", 4},
    {"箭刻", 2}, {"圈风刻", 2}, {"门风刻", 2}, {"门前清", 2}, {"平和", 2}, {"四归一", 2},
    {"双同刻", 2}, {"双暗刻", 2}, {"暗杠", 2}, {"断幺", 2},
    {"一般高", 1}, {"喜相逢", 1}, {"连六", 1}, {"老少副", 1}, {"幺九刻", 1}, {"明杠", 1},
    {"缺一门", 1}, {"无字", 1}, {"边张", 1}, {"坎张", 1}, {"单钓将", 1}, {"自摸", 1},
    {"花牌", 1},
    {"明暗杠", 5},
};

}  // namespace

// The first loop must finish before the second, because fanIndex reads the map it fills. A name
// listed twice would map to its later index and leave the earlier one with zero points. Running
// this again writes the same values.
void initFanTables() {
    for (int i = 0; i < kFanCount; ++i) fanMap[fanNamesZh[i]] = i;
    // For 花龙 the map gives 38, so fan[38] becomes 8, wherever the row stands in kPoints.
    for (const NamedPoints& entry : kPoints) {
        int index = fanIndex(entry.name);
        // A row whose name is not in fanNamesZh has been logged by fanIndex and is skipped here;
        // writing at -1 would fall outside fan.
        if (index >= 0) fan[index] = entry.points;
    }
}

int fanIndex(const char* nameZh) {
    // Uses find because fanMap[nameZh] would insert an unknown name with the value 0, which is the
    // index of 大四喜, a pattern worth 88.
    auto it = fanMap.find(nameZh);
    if (it == fanMap.end()) {
        eng::log("番种表中没有 %s", nameZh);
        return -1;
    }
    return it->second;
}
