#include <filesystem>
#include <string>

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
    std::vector<Player*> players;
};

TEST_F(TilesFourSeats, RendersHandsAndMeldsOfAllFourSeats) {
    seatEveryone();
    finishMotions();
    for (const Player* p : players) expectHandLaidOut(p);
    ASSERT_TRUE(headless.renderToPNG(output("tiles_four_seats.png")));

    // The end of a hand: every hand lies face up.
    for (Player* p : players) p->showSparrow();
    headless.step();
    ASSERT_TRUE(headless.renderToPNG(output("tiles_four_seats_shown.png")));
}

}  // namespace
