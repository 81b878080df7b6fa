/*
 * Plays scripted calls and draws at four seats, renders the table to PNG files and checks that no
 * tile the seats hold is cut off or hidden. seatEveryone has to run first, because it fills the
 * players list that the checks walk. The hands are checked and drawn once their motions have
 * ended, then drawn and checked again lying face up.
 */
#include <filesystem>
#include <string>

#include "support/PictureCheck.h"
#include "tiles/TableFixture.h"

namespace {

class TilesFourSeats : public TableFixture {
protected:
    // Every seat with melds of each kind and a drawn tile, as in the middle of a hand.
    void seatEveryone() {
        Player* human = dealtPlayer(0, "89p 5555s 123m E S W Rd");
        human->chi(discardBy("7p", 3), heldTile(human, "8p"), heldTile(human, "9p"));
        throwAway(human, "W");
        human->mo(takeTile(0x24));
        // Ten hand tiles and the drawn 0x24 make eleven; the kong takes four and leaves seven.
        // With the chow and the draw that follows, the seat holds 3 + 4 + 7 + 1 = 15 tiles.
        human->gang(heldTile(human, "5s"));
        human->mo(takeTile(0x26));

        Player* right = dealtPlayer(1, "44p 12369s 5m 7m Rd Gr N S");
        right->peng(discardBy("4p", 0));
        throwAway(right, "N");
        right->mo(takeTile(0x28));

        Player* top = dealtPlayer(2, "Wh Wh Wh 34s 678m 22p E W N");
        top->gang(discardBy("Wh", 1));
        top->mo(takeTile(0x18));
        throwAway(top, "W");
        top->chi(discardBy("2s", 1), heldTile(top, "3s"), heldTile(top, "4s"));
        throwAway(top, "E");
        top->mo(takeTile(0x25));

        Player* left = dealtPlayer(3, "1346p 2478s 1499m Gr");
        left->mo(takeTile(0x11));
        players = {human, right, top, left};
    }
    std::string output(const char* name) {
        std::filesystem::create_directories(TEST_OUTPUT_DIR);
        return std::string(TEST_OUTPUT_DIR) + "/" + name;
    }
    // Every tile the seats hold (hands, melds, drawn tiles) lies inside the frame and is drawn.
    void expectEveryTileShown() {
        std::vector<eng::Node*> shown;
        for (Player* p : players) {
            for (Sparrow* t : p->hand) shown.push_back(t);
            if (p->drawnSparrow) shown.push_back(p->drawnSparrow);
            for (const CHI* m : p->chiArray) shown.insert(shown.end(), {m->first, m->second, m->third});
            for (const PENG* m : p->pengArray) shown.insert(shown.end(), {m->first, m->second, m->third});
            for (const GANG* m : p->gangArray) shown.insert(shown.end(), {m->first, m->second, m->third, m->fourth});
        }
        // By seat the sum is 15 + 14 + 15 + 14 = 58. Counting first keeps a tile that dropped out
        // of every list from going unnoticed by the two checks below.
        ASSERT_EQ(shown.size(), 4u * 14 + 2) << "fourteen a seat, and the fourth tiles of two kongs";
        const eng::Size frame{W, H};
        for (const eng::Node* tile : shown) EXPECT_EQ(picture::beyondFrame(tile, frame), std::vector<std::string>{});
        // Compared with an empty list, so that a failure prints the entries found.
        EXPECT_EQ(picture::notShown(headless, frame, shown), std::vector<std::string>{});
    }
    std::vector<Player*> players;
};

TEST_F(TilesFourSeats, RendersHandsAndMeldsOfAllFourSeats) {
    seatEveryone();
    finishMotions();
    for (const Player* p : players) expectHandLaidOut(p);
    ASSERT_TRUE(headless.renderToPNG(output("tiles_four_seats.png")));
    expectEveryTileShown();

    // The end of a hand: every hand lies face up.
    for (Player* p : players) p->showSparrow();
    headless.step();
    ASSERT_TRUE(headless.renderToPNG(output("tiles_four_seats_shown.png")));
    expectEveryTileShown();
}

}  // namespace
