/*
 * Plays one seeded hand with the brain in the human's seat too, and fails if it doesn't finish or
 * the driver recorded failures.
 */
#include <gtest/gtest.h>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/TableDriver.h"
#include "table/ZandrelleDesk.h"
#include "table/ActionPanel.h"
#include "tiles/Sparrow.h"

namespace {

class HandFlow : public ::testing::Test {
protected:
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    // Built from the table, so it must stay declared after it.
    TableDriver driver{table};
};

TEST_F(HandFlow, ComputerSeatsPlayAWholeHand) {
    eng::seedRandom(7);
    desksetup::brainPlaysHuman(table.desk);
    driver.chooseRoom(0);
    const TableDriver::HandResult r = driver.playHand();
    EXPECT_TRUE(r.finished);
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
}

}  // namespace
