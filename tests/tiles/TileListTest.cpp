// A hand's list keeps its codes and counts beside its tiles through every change, so that what
// the scoring reads there is what the tiles say.
#include <gtest/gtest.h>

#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "support/HandParse.h"
#include "support/TileFactory.h"
#include "tiles/Sparrow.h"
#include "tiles/TileList.h"

namespace {

// The frame comes before the tiles and goes after them.
class HandList : public ::testing::Test, private eng::Headless, public TileFactory {
protected:
    // The codes and counts as the tiles themselves give them.
    void expectKeptBeside(const TileList& list) {
        std::vector<int> codes;
        TileCounts counts;
        for (const Sparrow* t : list) {
            codes.push_back(t->code);
            counts.add(TileCounts::slot(t->code));
        }
        EXPECT_EQ(list.codes(), codes);
        EXPECT_EQ(list.counts().size(), counts.size());
        EXPECT_EQ(list.counts().strays(), counts.strays());
        for (int c = 0; c < TileCounts::kCodes; ++c) EXPECT_EQ(list.counts()[c], counts[c]) << "code " << c;
        EXPECT_EQ(list.counts().key0(), counts.key0());
        EXPECT_EQ(list.counts().key1(), counts.key1());
    }
};

TEST_F(HandList, EveryChangeKeepsCodesAndCounts) {
    TileList list;
    for (int code : handparse::parseTiles("1123p 5s E")) list.pushBack(tile(code));
    expectKeptBeside(list);
    list.insert(2, tile(handparse::parseTile("9m")));
    expectKeptBeside(list);
    list.swap(0, 5);
    expectKeptBeside(list);
    list.replace(1, tile(handparse::parseTile("Rd")));
    expectKeptBeside(list);
    list.erase(3);
    expectKeptBeside(list);
    EXPECT_TRUE(list.eraseObject(list[2]));
    EXPECT_FALSE(list.eraseObject(tile(1)));
    expectKeptBeside(list);
    list.popBack();
    expectKeptBeside(list);
    list.clear();
    expectKeptBeside(list);
    EXPECT_EQ(list.counts().size(), 0);
}

// A code that names no tile is counted under 0, as the scoring counts it.
TEST_F(HandList, CodesOfNoTileCountUnderZero) {
    TileList list;
    list.pushBack(tile(1));
    list.pushBack(tile(1000));
    list.pushBack(tile(-3));
    expectKeptBeside(list);
    EXPECT_EQ(list.counts()[0], 2);
    list.erase(1);
    EXPECT_EQ(list.counts()[0], 1);
    expectKeptBeside(list);
}

// Each change tells the watcher first, while the list still stands as it was.
TEST_F(HandList, TheWatcherIsToldBeforeEachChange) {
    struct SizeWatcher : ListWatcher {
        const TileList* list = nullptr;
        std::vector<size_t> sizes;
        void listWillChange() override { sizes.push_back(list->size()); }
    } watcher;
    TileList list;
    watcher.list = &list;
    list.watch(&watcher);
    for (int code : handparse::parseTiles("123p")) list.pushBack(tile(code));
    list.insert(0, tile(1));
    list.swap(0, 1);
    list.replace(0, tile(2));
    list.erase(0);
    EXPECT_FALSE(list.eraseObject(tile(9)));
    list.popBack();
    list.clear();
    EXPECT_EQ(watcher.sizes, (std::vector<size_t>{0, 1, 2, 3, 4, 4, 4, 3, 2}));
}

}  // namespace
