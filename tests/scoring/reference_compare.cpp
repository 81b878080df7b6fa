/*
 * Translates hands, melds and decomposition records between the game's objects and the plain tiles
 * of the literal search, in both directions. referenceHand and referenceMelds come first and
 * number the tiles they meet in the objects vector. The search's results carry those numbers, and
 * compareRecords and installRecords turn them back into tile pointers through the same vector. It
 * may grow between these steps, but its entries must not be reordered or removed, or a number
 * would point to another tile.
 */
#include "scoring/reference_compare.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

#include "scoring/CNPlayer.h"
#include "support/HandParse.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TypeContainer.h"

// Looks the tile up by pointer, so two tiles of one code get different ids while the same object
// gets the same id on every call.
reference::Tile referenceTile(Sparrow* tile, std::vector<Sparrow*>& objects) {
    auto it = std::find(objects.begin(), objects.end(), tile);
    if (it == objects.end()) {
        objects.push_back(tile);
        // push_back may move the vector's storage and invalidate the iterator, so it is taken
        // again from the end.
        it = objects.end() - 1;
    }
    return {static_cast<int>(it - objects.begin()), tile->code};
}

// Covers the concealed tiles in hand order. A winning tile kept outside the hand needs its own
// referenceTile call.
reference::TileList referenceHand(const CNPlayer& player, std::vector<Sparrow*>& objects) {
    reference::TileList list;
    for (Sparrow* t : player.hand) list.push(referenceTile(t, objects));
    return list;
}

namespace {

template <class Record>
reference::Set setOf(const Record* r, std::vector<Sparrow*>& objects) {
    reference::Set s;
    s.tiles[s.size++] = referenceTile(r->first, objects);
    s.tiles[s.size++] = referenceTile(r->second, objects);
    s.tiles[s.size++] = referenceTile(r->third, objects);
    return s;
}

// Adds the fourth tile to what the template gathers. The explicit setOf<GANG> selects the
// template; a plain setOf(g, objects) would choose this overload again and recurse without end.
reference::Set setOf(const GANG* g, std::vector<Sparrow*>& objects) {
    reference::Set s = setOf<GANG>(g, objects);
    s.tiles[s.size++] = referenceTile(g->fourth, objects);
    return s;
}

template <class Record>
std::string compareList(const char* name, const eng::RefVector<Record>& got, const reference::SetList& want,
                        const std::vector<Sparrow*>& objects) {
    std::ostringstream out;
    // Sizes are compared first, because the loop below indexes got by the positions of want.
    if (static_cast<int>(got.size()) != want.size) {
        out << name << " holds " << got.size() << " sets, literal " << want.size;
        return out.str();
    }
    for (int i = 0; i < want.size; ++i) {
        const Record* r = got[static_cast<size_t>(i)];
        Sparrow* slots[4] = {r->first, r->second, r->third, nullptr};
        // Compiled for GANG alone, so the other record types need no fourth member. Their last
        // slot stays null and is not reached as long as their wanted sets have three tiles.
        if constexpr (std::is_same_v<Record, GANG>) slots[3] = r->fourth;
        for (int k = 0; k < want.sets[i].size; ++k)
            if (slots[k] != objects[static_cast<size_t>(want.sets[i].tiles[k].id)]) {
                out << name << " set " << i << " slot " << k << " is another tile object (code " << slots[k]->code
                    << ", literal " << want.sets[i].tiles[k].code << ")";
                return out.str();
            }
    }
    return "";
}

// Names a set by its first tile, which is enough to recognise a reading in a failure message: a
// run 7-8-9 of characters appears as 7m. Melds are left out.
std::string describe(const reference::Record& r) {
    std::ostringstream out;
    out << "pair " << handparse::formatTile(r.jiang[0].code) << " triplets";
    for (int i = 0; i < r.keList.size; ++i) out << ' ' << handparse::formatTile(r.keList.sets[i].tiles[0].code);
    out << " runs";
    for (int i = 0; i < r.shunList.size; ++i) out << ' ' << handparse::formatTile(r.shunList.sets[i].tiles[0].code);
    return out.str();
}

}  // namespace

reference::Melds referenceMelds(const CNPlayer& player, std::vector<Sparrow*>& objects) {
    reference::Melds melds;
    for (const CHI* c : player.chiArray) melds.chis.push(setOf(c, objects));
    for (const PENG* p : player.pengArray) melds.pengs.push(setOf(p, objects));
    for (const GANG* g : player.gangArray) melds.kongs.push(setOf(g, objects));
    return melds;
}

// Records are matched by position, so the same readings in another order count as a difference.
// The diff.empty() tests stop at the first list that differs, and the message gives the record's
// index and its expected reading.
std::string compareRecords(const eng::RefVector<TypeContainer>& types, const std::vector<reference::Record>& expected,
                           const std::vector<Sparrow*>& objects) {
    std::ostringstream out;
    if (types.size() != expected.size()) {
        out << types.size() << " records, literal " << expected.size() << ":";
        for (const reference::Record& r : expected) out << " [" << describe(r) << "]";
        return out.str();
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        const TypeContainer* t = types[i];
        const reference::Record& r = expected[i];
        std::string diff;
        // The size test comes first so that the two index reads are not made on a shorter pair
        // list.
        if (t->jiang.size() != 2 || t->jiang[0] != objects[static_cast<size_t>(r.jiang[0].id)] ||
            t->jiang[1] != objects[static_cast<size_t>(r.jiang[1].id)])
            diff = "the pair differs";
        if (diff.empty()) diff = compareList("keList", t->keList, r.keList, objects);
        if (diff.empty()) diff = compareList("shunList", t->shunList, r.shunList, objects);
        if (diff.empty()) diff = compareList("chiList", t->chiList, r.chiList, objects);
        if (diff.empty()) diff = compareList("pengList", t->pengList, r.pengList, objects);
        if (diff.empty()) diff = compareList("gangList", t->gangList, r.gangList, objects);
        if (!diff.empty()) {
            out << "record " << i << " [" << describe(r) << "]: " << diff;
            return out.str();
        }
    }
    return "";
}

namespace {

// Creates new record objects that point to the existing tiles, so identity checks on tiles still
// hold. Three tiles are read from every set and a fourth for kongs, so the sets must be that long.
template <class Record>
void fill(eng::RefVector<Record>& list, const reference::SetList& sets, const std::vector<Sparrow*>& objects) {
    for (int i = 0; i < sets.size; ++i) {
        Record* r = Record::create();
        const reference::Set& s = sets.sets[i];
        r->first = objects[static_cast<size_t>(s.tiles[0].id)];
        r->second = objects[static_cast<size_t>(s.tiles[1].id)];
        r->third = objects[static_cast<size_t>(s.tiles[2].id)];
        if constexpr (std::is_same_v<Record, GANG>) r->fourth = objects[static_cast<size_t>(s.tiles[3].id)];
        list.pushBack(r);
    }
}

}  // namespace

void installRecords(CNPlayer& player, const std::vector<reference::Record>& records,
                    const std::vector<Sparrow*>& objects) {
    // The old records go first, so the new ones replace them; an empty input leaves the player
    // with none, as after a special shape.
    player.types.clear();
    for (const reference::Record& r : records) {
        TypeContainer* t = TypeContainer::create();
        // The melds are filled in along with the found sets, since the game's own records carry
        // copies of them too.
        fill(t->chiList, r.chiList, objects);
        fill(t->pengList, r.pengList, objects);
        fill(t->gangList, r.gangList, objects);
        fill(t->shunList, r.shunList, objects);
        fill(t->keList, r.keList, objects);
        for (int k = 0; k < r.jiangSize; ++k) t->jiang.pushBack(objects[static_cast<size_t>(r.jiang[k].id)]);
        player.types.pushBack(t);
    }
}
