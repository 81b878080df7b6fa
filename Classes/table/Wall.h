#pragma once
#include <array>
#include <cstddef>

// The wall's index table. The 144 tiles stand in four walls of 18 stacks, one wall before each
// seat (positions 108..143 before seat 0, 72..107 seat 1, 36..71 seat 2, 0..35 seat 3), each stack
// an even upper and an odd lower position. The dice break one wall; from there the table lists the
// 72 stacks in draw order as (upper, lower) positions, an entry kTaken once its tile is gone.
// Draws take from the head, kong and flower replacements from the tail, upper tile first.
class Wall {
public:
    static constexpr int kStacks = 72;
    static constexpr int kPositions = 144;
    static constexpr int kTaken = -1;
    using Stack = std::array<int, 2>;  // upper, lower

    // The seat whose wall the dice break: the faces' sum counted round the seats in play order,
    // the dealer counting as one. Faces are 1 to 6.
    static int breakSeat(int leftFace, int rightFace, int dealer);
    // The wall position where the head starts: the broken wall's first position, then two
    // positions (one stack) for each point of the smaller face.
    static int breakPosition(int breakSeat, int leftFace, int rightFace);
    // A wall position n further on, past 143 round to 0.
    static int advance(int position, int n);
    // The head draw under the Sichuan rules, computed without taking an entry (the flow moves the
    // pointer on by one after each draw). With t = 2 * the smaller face + 102, 68, 34 or 0 for the
    // broken wall before seat 0 to 3, - 1 - the pointer, brought into 0..143: the position after
    // the pointer when t is odd and the replacement draws so far number t, else the pointer's own.
    static int sichuanHead(int breakSeat, int leftFace, int rightFace, int drawPointer, int backDrawCount);

    // Every entry taken: the state before the break.
    Wall();
    void clear();
    // The 72 stacks in draw order from the head position, round the four walls.
    void fill(int head);

    // Each take returns a wall position and marks it taken, or kTaken when none is left.
    int takeHead();
    int takeTail();  // logs "未找到杠牌" when the wall is empty
    // The dealer's jump tile: the upper tile of the second stack after the first one that still
    // holds its lower tile. Logs "未找到跳牌" when no such stack is left and "找跳牌出现异常"
    // when it is one of the last two.
    int takeJump();

    // Stacks that still hold a tile.
    int remainingStacks() const;

    Stack& operator[](int k) { return stacks_[std::size_t(k)]; }
    const Stack& operator[](int k) const { return stacks_[std::size_t(k)]; }
    auto begin() { return stacks_.begin(); }
    auto end() { return stacks_.end(); }
    auto begin() const { return stacks_.begin(); }
    auto end() const { return stacks_.end(); }

private:
    std::array<Stack, kStacks> stacks_;
};
