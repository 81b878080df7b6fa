// A meld list keeps its melds' codes beside them, and they follow the tiles: a code written after
// a meld was listed is what the list gives next, and a code that names no tile is reported as it
// stands on the tile.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "support/HandParse.h"
#include "support/TileFactory.h"
#include "tiles/MeldList.h"

namespace {

// Counts the changes it is told of, and the list's size each time, as it stood before the change.
struct CountingWatcher : ListWatcher {
    std::vector<size_t> sizes;
    const MeldList<CHI>* list = nullptr;
    void listWillChange() override { sizes.push_back(list->size()); }
};

class Melds : public ::testing::Test, private eng::Headless, public TileFactory {
protected:
    CHI* chow(const char* text) {
        const std::vector<int> c = handparse::parseTiles(text);
        CHI* m = CHI::create();
        m->first = tile(c[0]), m->second = tile(c[1]), m->third = tile(c[2]);
        return m;
    }
    GANG* kong(int code) {
        GANG* m = GANG::create();
        m->first = tile(code), m->second = tile(code), m->third = tile(code), m->fourth = tile(code);
        return m;
    }
    static std::vector<std::array<int, 3>> codesOf(const MeldList<CHI>& list) {
        std::vector<std::array<int, 3>> out;
        for (size_t i = 0; i < list.size(); ++i) out.push_back(list.codes(i));
        return out;
    }
    // The codes as the tiles give them.
    static std::vector<std::array<int, 3>> tileCodes(const MeldList<CHI>& list) {
        std::vector<std::array<int, 3>> out;
        for (const CHI* m : list) out.push_back({m->first->code, m->second->code, m->third->code});
        return out;
    }
};

// Six melds, past the four kept beside: every change and every code written shows.
TEST_F(Melds, CodesFollowEveryChangeAndEveryCodeWritten) {
    MeldList<CHI> list;
    for (const char* text : {"123p", "456p", "789s", "234m", "345m", "678m"}) list.pushBack(chow(text));
    EXPECT_EQ(codesOf(list), tileCodes(list));
    list[1]->second->code = handparse::parseTile("9p");
    list[5]->first->code = handparse::parseTile("1m");
    EXPECT_EQ(codesOf(list), tileCodes(list));
    list.erase(0);
    EXPECT_EQ(codesOf(list), tileCodes(list));
    list[3]->third->code = handparse::parseTile("Rd");
    list.erase(2);
    EXPECT_EQ(codesOf(list), tileCodes(list));
    list.clear();
    EXPECT_TRUE(codesOf(list).empty());
}

// The first stray code meld by meld and slot by slot, as the brain's check finds it; an empty
// slot is no stray.
TEST_F(Melds, StrayCodesAsTheTilesHoldThem) {
    MeldList<CHI> chows;
    chows.pushBack(chow("123p"));
    chows.pushBack(chow("456p"));
    int code = 0;
    EXPECT_FALSE(chows.strayCode(code));
    chows[1]->third->code = INT_MIN;
    chows[1]->second->code = 1000;
    ASSERT_TRUE(chows.strayCode(code));
    EXPECT_EQ(code, 1000);
    EXPECT_EQ(chows.codes(1)[2], INT_MIN);

    MeldList<GANG> kongs;
    GANG* threeTiles = kong(handparse::parseTile("9m"));
    threeTiles->fourth = nullptr;
    kongs.pushBack(threeTiles);
    EXPECT_FALSE(kongs.strayCode(code));
    kongs[0]->first->code = 0;
    ASSERT_TRUE(kongs.strayCode(code));
    EXPECT_EQ(code, 0);
}

// The watcher hears of each change before it is made.
TEST_F(Melds, TheWatcherIsToldBeforeEachChange) {
    MeldList<CHI> list;
    CountingWatcher watcher;
    watcher.list = &list;
    list.watch(&watcher);
    list.pushBack(chow("123p"));
    list.pushBack(chow("456p"));
    list.erase(0);
    list.clear();
    EXPECT_EQ(watcher.sizes, (std::vector<size_t>{0, 1, 2, 1}));
    list.watch(nullptr);
    list.pushBack(chow("789p"));
    EXPECT_EQ(watcher.sizes.size(), 4u);
}

}  // namespace
