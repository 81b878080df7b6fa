/*
 * Checks the meld records and the TypeContainer that groups them into one reading of a hand: which
 * chows are legal, and how containers are ordered, compared and copied. The helpers build records
 * from tile text or codes, and decomposition gathers them into a container in the order given, so
 * that a test can choose an unsorted start. Equality goes by tile codes, whereas a copy has to
 * name the very same tile objects through records of its own.
 */
#include <vector>

#include "support/TileFactory.h"
#include "tiles/TableFixture.h"
#include "tiles/TypeContainer.h"

namespace {

// Records only name tiles by code, so these tests make as many tiles of a code as they need.
class TilesRecords : public TableFixture, public TileFactory {
protected:
    CHI* chow(const std::string& text) {
        const std::vector<Sparrow*> t = tiles(text);
        CHI* c = CHI::create();
        // A text with fewer than three tiles leaves the remaining slots null, as "12p" does with
        // the third.
        c->first = t.size() > 0 ? t[0] : nullptr;
        c->second = t.size() > 1 ? t[1] : nullptr;
        c->third = t.size() > 2 ? t[2] : nullptr;
        return c;
    }
    PENG* pung(int code) {
        PENG* p = PENG::create();
        p->first = tile(code);
        p->second = tile(code);
        p->third = tile(code);
        return p;
    }
    GANG* kong(int code) {
        GANG* k = GANG::create();
        k->first = tile(code);
        k->second = tile(code);
        k->third = tile(code);
        k->fourth = tile(code);
        return k;
    }
    // A decomposition: sequences, triplets and a pair, each list in the order given.
    TypeContainer* decomposition(const std::vector<std::string>& shun, const std::vector<int>& ke, int pair) {
        TypeContainer* record = TypeContainer::create();
        for (const std::string& text : shun) record->shunList.pushBack(chow(text));
        for (int code : ke) record->keList.pushBack(pung(code));
        // A pair code of 0 leaves jiang empty, which stands for a record whose pair is not chosen
        // yet.
        if (pair) {
            record->jiang.pushBack(tile(pair));
            record->jiang.pushBack(tile(pair));
        }
        return record;
    }
};

TEST_F(TilesRecords, ChowLegality) {
    struct Case {
        const char* tiles;
        bool legal;
    } const cases[] = {
        {"312p", true}, {"123p", true}, {"231p", true}, {"789s", true},
        {"9s 12m", false},   // bamboo 9 and characters 1, 2: codes 0x19, 0x21, 0x22
        {"Wh Rd Gr", false}, // consecutive codes, but not suited
        {"124p", false},     {"111p", false},
        {"12p", false},      // a null slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        // Legality doesn't depend on slot order, so 312p passes. It needs three tiles in a row
        // within one suit: 0x19, 0x21, 0x22 breaks off between the first two.
        EXPECT_EQ(chow(c.tiles)->isLegal(), c.legal);
    }
    CHI* empty = CHI::create();
    EXPECT_FALSE(empty->isLegal());
    EXPECT_TRUE(empty->first == nullptr && empty->second == nullptr && empty->third == nullptr);
}

TEST_F(TilesRecords, ChowEqualityIgnoresSlotOrder) {
    EXPECT_TRUE(chow("567p")->isEqualToCHI(chow("756p")));
    // The same ranks in another suit differ by 0x10 in each code, 0x05 against 0x15. The next case
    // shares two of its three tiles, 6p and 7p, and must still differ.
    EXPECT_FALSE(chow("567p")->isEqualToCHI(chow("567s")));
    EXPECT_FALSE(chow("567p")->isEqualToCHI(chow("678p")));
}

TEST_F(TilesRecords, OrderSortsEveryListByFirstCodeAndLeavesThePair) {
    TypeContainer* record = decomposition({"789p", "123p", "456s"}, {0x35, 0x03, 0x21}, 0x11);
    record->chiList.pushBack(chow("678m"));
    record->chiList.pushBack(chow("234m"));
    record->pengList.pushBack(pung(0x19));
    record->pengList.pushBack(pung(0x12));
    record->gangList.pushBack(kong(0x31));
    record->gangList.pushBack(kong(0x07));
    // Both pair tiles have code 0x11, so only the pointer can show that order() left them in
    // place.
    Sparrow* pairFirst = record->jiang[0];
    record->order();
    auto firstCodes = [](const auto& list) {
        std::vector<int> codes;
        for (const auto* r : list) codes.push_back(r->first->code);
        return codes;
    };
    // Each list starts out of order, and its records move whole: 789p, 123p, 456s becomes 123p,
    // 456s, 789p, read here by the first tile of each.
    EXPECT_EQ(firstCodes(record->shunList), (std::vector<int>{0x01, 0x07, 0x14}));
    EXPECT_EQ(firstCodes(record->keList), (std::vector<int>{0x03, 0x21, 0x35}));
    EXPECT_EQ(firstCodes(record->chiList), (std::vector<int>{0x22, 0x26}));
    EXPECT_EQ(firstCodes(record->pengList), (std::vector<int>{0x12, 0x19}));
    EXPECT_EQ(firstCodes(record->gangList), (std::vector<int>{0x07, 0x31}));
    EXPECT_EQ(record->jiang[0], pairFirst);
}

TEST_F(TilesRecords, EqualityOfDecompositions) {
    TypeContainer* a = decomposition({"123p", "456s"}, {0x35}, 0x11);
    a->order();
    // Same sets, other list order.
    EXPECT_TRUE(a->isEqualTo(decomposition({"456s", "123p"}, {0x35}, 0x11)));
    // Only the pair differs.
    EXPECT_FALSE(a->isEqualTo(decomposition({"123p", "456s"}, {0x35}, 0x12)));
    // The same nine dots as three triplets or three sequences.
    TypeContainer* triplets = decomposition({}, {0x05, 0x06, 0x07}, 0x31);
    // Both readings hold 555666777p and the same pair, so counting tiles would call them equal;
    // the difference is three triplets and no sequence against the reverse.
    triplets->order();
    EXPECT_FALSE(triplets->isEqualTo(decomposition({"567p", "567p", "567p"}, {}, 0x31)));
    // The compared record is left as it was.
    TypeContainer* unordered = decomposition({"456s", "123p"}, {}, 0x11);
    a->isEqualTo(unordered);
    // Still 4s, the first chow given. Had the comparison sorted its argument in place, 1p would
    // stand here.
    EXPECT_EQ(unordered->shunList[0]->first->code, 0x14);
}

TEST_F(TilesRecords, CopyMakesNewRecordsNamingTheSameTiles) {
    TypeContainer* source = decomposition({"123p"}, {0x35}, 0x11);
    source->chiList.pushBack(chow("789m"));
    source->gangList.pushBack(kong(0x08));
    TypeContainer* copy = TypeContainer::create();
    copy->shunList.pushBack(chow("456s"));  // replaced by the copy
    copy->copy(source);

    ASSERT_EQ(copy->shunList.size(), 1u);
    // The record must be a new object while its slots point to the source's tiles, and the same
    // holds for each kind of meld.
    EXPECT_NE(copy->shunList[0], source->shunList[0]);
    EXPECT_EQ(copy->shunList[0]->third, source->shunList[0]->third);
    EXPECT_NE(copy->gangList[0], source->gangList[0]);
    EXPECT_EQ(copy->gangList[0]->fourth, source->gangList[0]->fourth);
    EXPECT_EQ(copy->keList[0]->second, source->keList[0]->second);
    EXPECT_EQ(copy->chiList[0]->first, source->chiList[0]->first);
    EXPECT_EQ(copy->jiang.plain(), source->jiang.plain());

    // Emptying a list and clearing a slot in the copy must not reach the source, which they would
    // if lists or records were shared.
    copy->keList.clear();
    copy->shunList[0]->first = nullptr;
    EXPECT_EQ(source->keList.size(), 1u);
    EXPECT_NE(source->shunList[0]->first, nullptr);
}

// A record searched before its pair is chosen has no pair or half of one; copying and
// comparing it reads only what is there.
TEST_F(TilesRecords, CopyAndCompareWithIncompletePair) {
    TypeContainer* noPair = decomposition({"123p"}, {0x35}, 0);
    TypeContainer* halfPair = decomposition({"123p"}, {0x35}, 0);
    halfPair->jiang.pushBack(tile(0x11));
    TypeContainer* fullPair = decomposition({"123p"}, {0x35}, 0x11);

    TypeContainer* copy = TypeContainer::create();
    copy->copy(halfPair);
    EXPECT_EQ(copy->jiang.size(), 1u);
    // The copy still holds half a pair from the call before, so an empty source list has to empty
    // the target too.
    copy->copy(noPair);
    EXPECT_TRUE(copy->jiang.empty());

    EXPECT_TRUE(noPair->isEqualTo(decomposition({"123p"}, {0x35}, 0)));
    // Pairs of size 0, 1 and 2 are set against each other, with the shorter one on either side,
    // because reading by the size of one record would run past the end of the other. Two records
    // that both lack a pair count as equal.
    EXPECT_FALSE(noPair->isEqualTo(fullPair));
    EXPECT_FALSE(fullPair->isEqualTo(noPair));
    EXPECT_FALSE(fullPair->isEqualTo(halfPair));
    EXPECT_FALSE(halfPair->isEqualTo(noPair));
}

}  // namespace
