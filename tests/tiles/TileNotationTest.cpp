// The players' tile notation that the help sheet, the test scene and the tests all read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tiles/TileNotation.h"

namespace {

struct Read {
    std::vector<int> codes;
    std::string error;  // the first one met
    int end = 0;        // where reading stopped
};

// Reads text token by token as the game's readers do, stopping at the first error.
Read readAll(const char* text, int room = 14) {
    Read r;
    int out[14] = {};
    int n = 0;
    int i = 0;
    while (text[i]) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (const char* why = TileNotation::readToken(text, i, out, n, room)) {
            r.error = why;
            break;
        }
    }
    r.codes.assign(out, out + n);
    r.end = i;
    return r;
}

TEST(TileNotation, ReadsSuitsHonoursAndFlowers) {
    const struct {
        const char* text;
        std::vector<int> codes;
    } cases[] = {
        {"19p 19s 19m", {1, 9, 17, 25, 33, 41}},
        {"EESWN", {52, 52, 53, 54, 55}},
        {"Wh Rd Gr W", {49, 50, 51, 54}},  // Wh is the white dragon, W alone the west wind
        {"18f", {65, 72}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const Read r = readAll(c.text);
        EXPECT_EQ(r.error, "") << c.text;
        EXPECT_EQ(r.codes, c.codes) << c.text;
    }
}

TEST(TileNotation, SaysWhatIsWrongAndAlwaysMovesOn) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"12 m", "digits without a suit letter m, p, s or f"},
        {"9f", "flowers are numbered 1 to 8"},
        {"0p", "not a tile"},
        {"X", "not a tile"},
        {"123456789m 123456p", "too many tiles"},
    };
    for (const auto& c : cases) {
        const Read r = readAll(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_GT(r.end, 0) << c.text;
        EXPECT_LE(r.codes.size(), 14u) << c.text;
    }
}

// The help sheet reads its examples while compiling.
static_assert([] {
    int out[3] = {};
    int n = 0, i = 0;
    return TileNotation::readToken("Rd", i, out, n, 3) == nullptr && n == 1 && out[0] == 50 && i == 2;
}());

}  // namespace
