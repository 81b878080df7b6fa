// Whole Changsha hands on the real table: the base table's flow, four seats played as its
// computer seats play them (seat 0 through the driver's touches and claim buttons), every
// invariant of the driver holding after every frame.
#include <gtest/gtest.h>

#include "scoring/CNPlayer.h"
#include "support/ChangshaTable.h"
#include "support/DeskSetup.h"
#include "table/ZandrelleDesk.h"
#include "tiles/GANG.h"

namespace {

TEST(ChangshaHandFlow, TwoHundredSeededHandsKeepEveryInvariant) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    ChangshaTable changsha{driver};
    ZandrelleDesk* desk = table.desk;
    desksetup::fastTable(desk);
    eng::seedRandom(22);
    int won = 0, drawn = 0, kongs = 0;
    for (int hand = 0; hand < 200 && driver.failures().empty(); ++hand) {
        changsha.startHand();
        const TableDriver::HandResult r = driver.playHand(600);
        ASSERT_TRUE(r.finished) << "hand " << hand << " did not end";
        won += !r.drawn;
        drawn += r.drawn;
        for (const CNPlayer* p : desk->players) kongs += int(p->gangArray.size());
    }
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
    EXPECT_GT(won, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(kongs, 0);
    RecordProperty("won", won);
    RecordProperty("drawn", drawn);
    RecordProperty("kongs", kongs);
}

}  // namespace
