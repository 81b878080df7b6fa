#pragma once
// The pattern vocabulary: one index 0..81 per pattern, shared by the name tables, the points and
// every player's flags. Code that means one pattern looks its index up in fanMap by the Chinese
// name. Index 80 is the flower line (flowers are paid apart, one point each); index 81 has
// points but is never awarded.
#include <map>
#include <string>

constexpr int kFanCount = 82;

extern const char* const fanNamesZh[kFanCount];
extern const char* const fanNamesEn[kFanCount];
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
