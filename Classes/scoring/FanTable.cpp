#include "scoring/FanTable.h"

#include "eng/Log.h"

std::map<std::string, int> fanMap;
int fan[kFanCount];

void initFanTables() {
    for (int i = 0; i < kFanCount; ++i) fanMap[fanNamesZh[i]] = i;
    // The points are stored by name, through the map, never by position.
    for (const FanPattern& pattern : kFanPatterns) {
        const int index = fanIndex(pattern.nameZh);
        if (index >= 0) fan[index] = pattern.points;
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
