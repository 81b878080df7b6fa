#include <gtest/gtest.h>

#include "scoring/CNPlayer.h"
#include "support/TableDriver.h"
#include "table/ZandrelleDesk.h"

namespace {

class HandFlow : public ::testing::Test {
protected:
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
};

TEST_F(HandFlow, ComputerSeatsPlayAWholeHand) {
    eng::seedRandom(7);
    table.desk->autoPlay = true;
    driver.chooseRoom(0);
    const TableDriver::HandResult r = driver.playHand();
    EXPECT_TRUE(r.finished);
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
}

}  // namespace
TEST(HandFlowTmp, Many) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    table.desk->autoPlay = true;
    eng::seedRandom(11);
    driver.chooseRoom(0);
    for (int h = 0; h < 40; ++h) {
        auto r = driver.playHand();
        printf("hand %d: fin %d drawn %d winner %d self %d disc %d pts %d t %.1f earns %d %d %d %d\n", h, r.finished, r.drawn, r.winner,
               r.selfDrawn, r.discarder, r.points, r.seconds, r.earns[0], r.earns[1], r.earns[2], r.earns[3]);
        if (!r.finished) break;
        table.desk->btnAgainClicked(nullptr);
    }
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
}
