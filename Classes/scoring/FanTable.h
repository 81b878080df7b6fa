#pragma once
// The pattern vocabulary: one index 0..81 per pattern, shared by the name tables, the points and
// every player's flags. Code that means one pattern looks its index up in fanMap by the Chinese
// name. Index 80 is the flower line (flowers are paid apart, one point each); index 81 has
// points but is never awarded.
#include <array>
#include <map>
#include <string>

constexpr int kFanCount = 82;

// One pattern: its names as the sheets show them and its points.
struct FanPattern {
    const char* nameZh;
    const char* nameEn;
    int points;
};

// The vocabulary by index: the one table the scoring, the score sheet and the rules sheet read
// names and points from.
inline constexpr FanPattern kFanPatterns[kFanCount] = {
    {"大四喜", "Big four winds", 88},
    {"大三元", "Big three dragons", 88},
    {"绿一色", "All green", 88},
    {"九莲宝灯", "Nine gates", 88},
    {"四杠", "Four quads", 88},
    {"连七对", "Chained seven pairs", 88},
    {"十三幺", "Thirteen orphans", 88},
    {"清幺九", "All terminals", 64},
    {"小四喜", "Little four winds", 64},
    {"小三元", "Little three dragons", 64},
    {"字一色", "All honors", 64},
    {"四暗刻", "All closed triplets", 64},
    {"一色双龙会", "Twin edge sequences plus center pair", 64},
    {"一色四同顺", "Four same sequences", 48},
    {"一色四节高", "Four step triplets", 48},
    {"一色四步高", "Four step sequences", 32},
    {"三杠", "Three quads", 32},
    {"混幺九", "All terminals or honors", 32},
    {"七对", "Seven pairs", 24},
    {"七星不靠", "Seven honors and knitted", 24},
    {"全双刻", "All even", 24},
    {"清一色", "One suit only", 24},
    {"一色三同顺", "Three same sequences", 24},
    {"一色三节高", "Three step triplets", 24},
    {"全大", "Large three only", 24},
    {"全中", "Medium three only", 24},
    {"全小", "Small three only", 24},
    {"清龙", "One suit through", 16},
    {"三色双龙会", "Three suits edge sequences plus center pair", 16},
    {"一色三步高", "Three step sequences", 16},
    {"全带五", "Number 5 in each set", 16},
    {"三同刻", "Three suits triplets", 16},
    {"三暗刻", "Three closed triplets", 16},
    {"全不靠", "Honors and knitted", 12},
    {"组合龙", "Knitted through", 12},
    {"大于五", "More than five", 12},
    {"小于五", "Less than five", 12},
    {"三风刻", "Three winds", 12},
    {"花龙", "Three suits through", 8},
    {"推不倒", "Symmetric tiles only", 8},
    {"三色三同顺", "Three suits sequences", 8},
    {"三色三节高", "Three suits step triplets", 8},
    {"无番和", "Avoid points", 8},
    {"妙手回春", "Last drawn tile", 8},
    {"海底捞月", "Last discarded tile", 8},
    {"杠上开花", "Supplemental tile of melding quad", 8},
    {"抢杠和", "Appended tile to melded triplet", 8},
    {"碰碰和", "All triplets", 6},
    {"混一色", "One suit plus honors", 6},
    {"三色三步高", "Three suits step sequences", 6},
    {"五门齐", "Five types", 6},
    {"全求人", "Others' tiles in each set", 6},
    {"双暗杠", "Two closed quad", 6},
    {"双箭刻", "Two dragon triplets", 6},
    {"全带幺", "Terminals or honors in each set", 4},
    {"不求人", "Self tiles only", 4},
    {"双明杠", "Two open quads", 4},
    {"和绝张", "Last tile other than revealed", 4},
    {"箭刻", "Dragon triplet", 2},
    {"圈风刻", "Prevailing wind triplet", 2},
    {"门风刻", "Game wind triplet", 2},
    {"门前清", "No melding", 2},
    {"平和", "Simple sequence hand", 2},
    {"四归一", "Four tiles collection", 2},
    {"双同刻", "Two suits triplets", 2},
    {"双暗刻", "Two closed triplets", 2},
    {"暗杠", "Closed quad", 2},
    {"断幺", "All simples", 2},
    {"一般高", "Two same sequences", 1},
    {"喜相逢", "Two suits sequences", 1},
    {"连六", "Chain six", 1},
    {"老少副", "Edge sequences pair", 1},
    {"幺九刻", "Terminal or non-special wind triplet", 1},
    {"明杠", "Open quad", 1},
    {"缺一门", "Lack of one suit", 1},
    {"无字", "No honor", 1},
    {"边张", "One tile wait for a edge sequence", 1},
    {"坎张", "One tile wait for a holed sequence", 1},
    {"单钓将", "One tile wait for a pair", 1},
    {"自摸", "Completion by draw", 1},
    {"花牌", "Flower tile", 1},
    {"明暗杠", "Open Closed quad", 5},
};

namespace fan_detail {
constexpr std::array<const char*, kFanCount> names(const char* FanPattern::*name) {
    std::array<const char*, kFanCount> out{};
    for (int i = 0; i < kFanCount; ++i) out[i] = kFanPatterns[i].*name;
    return out;
}
constexpr bool sameText(const char* a, const char* b) {
    for (; *a && *a == *b; ++a, ++b) {}
    return *a == *b;
}
}  // namespace fan_detail

// The names by index, read off the vocabulary.
inline constexpr std::array<const char*, kFanCount> fanNamesZh = fan_detail::names(&FanPattern::nameZh);
inline constexpr std::array<const char*, kFanCount> fanNamesEn = fan_detail::names(&FanPattern::nameEn);

// The index of a Chinese name in the vocabulary, or -1; for tables written while the game is
// compiled (at run time code names a pattern through fanMap).
constexpr int fanPatternIndex(const char* nameZh) {
    for (int i = 0; i < kFanCount; ++i)
        if (fan_detail::sameText(kFanPatterns[i].nameZh, nameZh)) return i;
    return -1;
}

// Chinese name -> index. Empty until initFanTables().
extern std::map<std::string, int> fanMap;
// Points by index. All zero until initFanTables().
extern int fan[kFanCount];

// Fills fanMap from fanNamesZh, then stores every pattern's points by name through the map.
// The table runs it once during its initialisation, on the main thread.
void initFanTables();

// The index of a Chinese pattern name, or -1 (with a log line) when the map does not hold it.
// Never adds an entry.
int fanIndex(const char* nameZh);
