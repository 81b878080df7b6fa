/*
 * Copies, sorts and compares decompositions of a hand. A copy gets fresh meld records that point
 * at the source's tiles, so its lists can be reordered without disturbing the source. Comparison
 * builds on both other steps: it copies the other container, sorts that copy and walks the lists
 * in step, which works only if the receiver was sorted beforehand.
 */
#include "tiles/TypeContainer.h"

#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// The overloads let copyRecords pick the right record type at compile time.
CHI* duplicate(const CHI* chow) {
    CHI* copy = CHI::create();
    copy->first = chow->first;
    copy->second = chow->second;
    copy->third = chow->third;
    return copy;
}

PENG* duplicate(const PENG* pung) {
    PENG* copy = PENG::create();
    copy->first = pung->first;
    copy->second = pung->second;
    copy->third = pung->third;
    return copy;
}

GANG* duplicate(const GANG* kong) {
    GANG* copy = GANG::create();
    copy->first = kong->first;
    copy->second = kong->second;
    copy->third = kong->third;
    copy->fourth = kong->fourth;
    return copy;
}

template <class Record>
void copyRecords(const eng::RefVector<Record>& from, eng::RefVector<Record>& to) {
    for (const Record* record : from) to.pushBack(duplicate(record));
}

// Records with equal codes may still change places: 5a, 5b, 3 becomes 3, 5b, 5a. sameFirstCodes
// reads only the first code, so it does not notice.
template <class Record>
void orderByFirstCode(eng::RefVector<Record>& records) {
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            if (records[j]->first->code < records[i]->first->code) records.swap(i, j);
}

// Two records that differ only after their first tile count as equal.
template <class Record>
bool sameFirstCodes(const eng::RefVector<Record>& a, const eng::RefVector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i]->first->code != b[i]->first->code) return false;
    return true;
}

}  // namespace

TypeContainer* TypeContainer::create() {
    return eng::createAndInit<TypeContainer>();
}

TypeContainer::~TypeContainer() = default;

bool TypeContainer::init() {
    return true;
}

void TypeContainer::reset() {
    chiList.clear();
    pengList.clear();
    gangList.clear();
    shunList.clear();
    keList.clear();
    jiang.clear();
}

void TypeContainer::copy(TypeContainer* source) {
    // Without this, reset would empty the very lists about to be copied.
    if (source == this) return;
    reset();
    copyRecords(source->chiList, chiList);
    copyRecords(source->pengList, pengList);
    copyRecords(source->gangList, gangList);
    copyRecords(source->shunList, shunList);
    copyRecords(source->keList, keList);
    // A record searched before its pair is chosen holds fewer than two pair tiles.
    for (Sparrow* tile : source->jiang) jiang.pushBack(tile);
}

void TypeContainer::order() {
    orderByFirstCode(keList);
    orderByFirstCode(pengList);
    orderByFirstCode(gangList);
    orderByFirstCode(shunList);
    orderByFirstCode(chiList);
}

bool TypeContainer::isEqualTo(TypeContainer* other) {
    TypeContainer* ordered = TypeContainer::create();
    ordered->copy(other);
    ordered->order();
    // With the sizes known to be equal, a non-empty pair here means jiang[0] exists on both sides.
    if (jiang.size() != ordered->jiang.size()) return false;
    if (!jiang.empty() && jiang[0]->code != ordered->jiang[0]->code) return false;
    return sameFirstCodes(keList, ordered->keList) && sameFirstCodes(shunList, ordered->shunList) &&
           sameFirstCodes(chiList, ordered->chiList) && sameFirstCodes(pengList, ordered->pengList) &&
           sameFirstCodes(gangList, ordered->gangList);
}
