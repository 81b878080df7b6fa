/*
 * Keeps the order in which wall tiles are drawn and hands out their positions. The static
 * functions turn dice and dealer into a starting position, fill lists the stacks from there, and
 * the take methods blank one entry at a time. Until fill runs, every take returns kTaken.
 */
#include "table/Wall.h"

#include <algorithm>
#include <utility>

#include "eng/Log.h"

namespace {

// First wall position of the wall in front of each seat.
constexpr int kWallStart[4] = {108, 72, 36, 0};

}  // namespace

int Wall::breakSeat(int leftFace, int rightFace, int dealer) {
    // Faces 3 and 4 with dealer 0 give 6 % 4 = seat 2.
    return (leftFace + rightFace - 1 + dealer) % 4;
}

int Wall::breakPosition(int breakSeat, int leftFace, int rightFace) {
    // For seat 2 and faces 3 and 4 this is 36 + 6 = 42.
    return kWallStart[breakSeat & 3] + 2 * std::min(leftFace, rightFace);
}

int Wall::advance(int position, int n) {
    return (position + n) % kPositions;
}

int Wall::sichuanHead(int breakSeat, int leftFace, int rightFace, int drawPointer, int backDrawCount) {
    static const int kTailBase[4] = {102, 68, 34, 0};
    int t = 2 * std::min(leftFace, rightFace) + kTailBase[breakSeat & 3] - 1 - drawPointer;
    // One added turn is enough for pointers up to 145.
    if (t < 0) t += kPositions;
    if (backDrawCount == t && t % 2 == 1) return (drawPointer + kPositions + 1) % kPositions;
    return drawPointer % kPositions;
}

Wall::Wall() {
    clear();
}

void Wall::clear() {
    for (Stack& stack : stacks_) stack = {kTaken, kTaken};
}

void Wall::fill(int head) {
    // From head 120, stack 12 wraps to positions 0 and 1.
    for (int k = 0; k < kStacks; ++k) stacks_[std::size_t(k)] = {advance(head, 2 * k), advance(head, 2 * k + 1)};
}

int Wall::takeHead() {
    for (Stack& stack : stacks_) {
        for (int& entry : stack) {
            if (entry != kTaken) return std::exchange(entry, kTaken);
        }
    }
    return kTaken;
}

int Wall::takeTail() {
    for (int k = kStacks - 1; k >= 0; --k) {
        for (int& entry : stacks_[std::size_t(k)]) {
            if (entry != kTaken) return std::exchange(entry, kTaken);
        }
    }
    eng::log("未找到杠牌");
    return kTaken;
}

int Wall::takeJump() {
    int k = 0;
    while (k < kStacks && stacks_[std::size_t(k)][1] == kTaken) ++k;
    if (k == kStacks) {
        eng::log("未找到跳牌");
        return kTaken;
    }
    // With the first 26 stacks gone k is 26, and the tile comes from stack 28.
    if (k + 2 >= kStacks) {
        eng::log("找跳牌出现异常");
        return kTaken;
    }
    // At the dealer's single-tile step this entry is always present.
    return std::exchange(stacks_[std::size_t(k + 2)][0], kTaken);
}

int Wall::remainingStacks() const {
    return int(std::count_if(stacks_.begin(), stacks_.end(),
                             [](const Stack& stack) { return stack[0] != kTaken || stack[1] != kTaken; }));
}
