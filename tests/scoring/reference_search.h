#pragma once
// The win test, the set count and the decomposition exactly as the rules describe them: exhaustive
// searches over tile lists, without memory, trying every position combination. They are the
// yardstick the fast forms in the game are held to, and are slow on purpose. Tiles are plain
// (identity, code) pairs, so the records they build can be compared object by object, and the
// searches run on any thread.
#include <string>
#include <unordered_map>
#include <vector>

namespace reference {

struct Tile {
    int id;    // which tile object
    int code;
};

// A list of tiles with room for a whole hand; copied by value like the rules' working lists.
struct TileList {
    Tile tiles[18];
    int size = 0;
    void push(Tile t) { tiles[size++] = t; }
    // A copy without the tiles at the given positions (ascending).
    TileList without(int a, int b) const;
    TileList without(int a, int b, int c) const;
};

// A chow, pung or kong record: its tiles in slot order.
struct Set {
    Tile tiles[4];
    int size = 0;
};

struct SetList {
    Set sets[6];
    int size = 0;
    void push(const Set& s) { sets[size++] = s; }
    void pop() { --size; }
};

// One decomposition: the player's melds copied in, the found sequences and triplets, the pair.
struct Record {
    SetList chiList, pengList, gangList, shunList, keList;
    Tile jiang[2];
    int jiangSize = 0;
};

struct Melds {
    SetList chis, pengs, kongs;
    int count() const { return chis.size + pengs.size + kongs.size; }
};

// Tile kinds and values as the tile node reports them.
int kindOf(int code);
int valueOf(int code);
bool isXuPai(int code);

// The brain's set count: the largest number of disjoint sets, by trying every chow and every
// triplet at every level. Counts its recursive calls into *calls when given.
int caculateSentenceCount(const TileList& tiles, long* calls = nullptr);

// The list forms of the special shapes.
bool isQiDui(const TileList& tiles);
bool isShiSanYao(const TileList& tiles);
bool isQiXingBuKao(const TileList& tiles);
bool isQuanBuKao(const TileList& tiles);
bool isZuHeLong(const TileList& tiles);

// Results of the set count by the codes counted, for a walk over many hands: the count is a
// function of the codes alone, so each distinct rest is searched once, still in full.
using CountCache = std::unordered_map<std::string, int>;

// The win test of a hand with meldCount melds plus the tile t.
bool canHu(const TileList& hand, int meldCount, Tile t, CountCache* cache = nullptr);

// Exchange sort by ascending code, as the brain sorts.
void orderSparrow(TileList& tiles);

// Every distinct decomposition of hand plus winning, in discovery order; empty for a special
// shape. Counts the recursive steps into *calls when given.
std::vector<Record> getSparrowType(const TileList& hand, Tile winning, const Melds& melds, long* calls = nullptr);

// The single-wait test: the pair of some record is the winning code, and no other hand tile's
// removal leaves a rest that the set count splits completely.
bool isDanDiaoJiang(const TileList& hand, Tile winning, const std::vector<Record>& types);

}  // namespace reference
