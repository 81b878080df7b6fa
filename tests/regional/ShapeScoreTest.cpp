// The regional shape scores side by side: Changsha favours 2-5-8 tiles and compares two tiles by
// row, Sichuan and Zhuanzhuan compare by kind, Hebei as Sichuan with winds as loners.
#include "RegionalFixture.h"
#include "ai/AI.h"
#include "regional/HBAI.h"
#include "regional/SCAI.h"
#include "regional/ZZAI.h"

namespace {

using ShapeScore = RegionalTest;

TEST_F(ShapeScore, ByRuleSet) {
    struct Case {
        const char* tiles;
        int changsha, sichuan, hebei;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"5p", 3, 1, 1},
        {"1p", 1, 1, 1},
        {"Rd", 3, 1, 1},
        {"S", 3, 1, 0},
        {"E", 1, 1, 0},
        {"Wh", 1, 1, 1},
        {"22p", 12, 8, 8},
        {"33p", 8, 8, 8},
        {"EE", 8, 8, 8},
        {"12p", 7, 7, 7},
        {"13p", 5, 5, 5},
        {"14p", 3, 3, 3},
        {"1p 1s", 2, 2, 2},
        {"2p 5s", 4, 2, 2},
        {"2p 1s", 3, 2, 2},
        // Changsha puts all honours in one row; the others tell winds from dragons.
        {"Rd E", 7, 2, 2},
        {"ES", 7, 7, 2},
        {"Wh Rd", 7, 7, 7},
        {"Wh Gr", 5, 5, 5},
        {"Rd S", 3, 2, 2},
        {"123p", 16, 16, 16},
        {"555p", 23, 20, 20},
        {"444p", 20, 20, 20},
        {"EEE", 20, 20, 20},
        {"129p", 8, 8, 8},
        {"124p", 8, 8, 8},
        {"E S W", 8, 8, 3},
        {"1249p", 4, 4, 4},  // four tiles without a group score their number
        {"1123p", 17, 17, 17},
        {"11123p", 27, 27, 27},  // a triplet and 2-3 beat a pair and a chow
        {"1234p 9s", 18, 18, 18},
        {"123p E", 17, 17, 16},
    };
    for (const Case& c : cases) {
        const std::vector<Sparrow*> list = tiles(c.tiles);
        EXPECT_EQ(AI::getSparrowsMaxScore(list), c.changsha) << c.tiles;
        EXPECT_EQ(SCAI::getSparrowsMaxScore(list), c.sichuan) << c.tiles;
        EXPECT_EQ(ZZAI::getSparrowsMaxScore(list), c.sichuan) << c.tiles;
        EXPECT_EQ(HBAI::getSparrowsMaxScore(list), c.hebei) << c.tiles;
    }
}

}  // namespace
