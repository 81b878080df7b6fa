/*
 * Builds test hands out of the desk's own tiles instead of making new ones. Each tile handed out
 * is remembered in taken_, so asking twice for one code gives two different tiles until its copies
 * run out. Dealing seats a player and feeds it such tiles, and freeTable returns the whole set for
 * the next deal. The layout check compares resting positions with coordinates worked out here,
 * independently of the player's own code.
 */
#include "support/DeskSetup.h"
#include "tiles/TableFixture.h"

#include "support/HandParse.h"

// The journals are emptied before the step, so they hold what that step and the test cause,
// without entries from building the table.
TableFixture::TableFixture(eng::Size frame, const std::string& assetDir) : HeadlessTable(frame, assetDir) {
    eng::clearLogJournal();
    eng::Sound::get().clearJournal();
    headless.step();

    s = desk->uiScale;
    W = frame.width;
    H = frame.height;
    desksetup::humansTurn(desk);
}

Sparrow* TableFixture::takeTile(int code) {
    for (Sparrow* tile : desk->deskSparrows) {
        // The code is compared first, so only matching tiles enter taken_. When insert reports a
        // tile as already taken, the search goes on to the next copy.
        if (tile->code == code && taken_.insert(tile).second) return tile;
    }
    ADD_FAILURE() << "no table tile of code " << code << " left";
    return nullptr;
}

std::vector<Sparrow*> TableFixture::takeTiles(const std::string& text) {
    std::vector<Sparrow*> tiles;
    for (int code : handparse::parseTiles(text)) tiles.push_back(takeTile(code));
    return tiles;
}

Player* TableFixture::seatPlayer(int seat) {
    Player* player = Player::create();
    player->seat = seat;
    desk->addChild(player);
    player->setSeatHost(desk);
    if (seat == 0) player->addActionDelegate(desk);
    return player;
}

Player* TableFixture::dealtPlayer(int seat, const std::string& handText, const std::string& drawnText) {
    Player* player = seatPlayer(seat);
    for (Sparrow* tile : takeTiles(handText)) player->getSparrow(tile);
    // Sorting comes before mo, so this call does not sort the drawn tile in with the dealt ones.
    player->orderSparrow();
    if (!drawnText.empty()) player->mo(takeTile(handparse::parseTile(drawnText)));
    return player;
}

Sparrow* TableFixture::discardBy(const char* text, int bySeat) {
    Sparrow* tile = takeTile(handparse::parseTile(text));
    tile->direction = bySeat;
    return tile;
}

Sparrow* TableFixture::heldTile(Player* p, const char* text) {
    const int code = handparse::parseTile(text);
    for (Sparrow* tile : p->hand)
        if (tile->code == code) return tile;
    ADD_FAILURE() << text << " not in hand";
    return nullptr;
}

void TableFixture::throwAway(Player* p, const char* text) {
    Sparrow* tile = heldTile(p, text);
    p->outSparrow(tile);
    tile->setVisible(false);
}

// Resets every desk tile, not just this player's, so with several players seated the first call
// already makes the others' tiles available again.
void TableFixture::freeTable(Player* player) {
    player->reset();
    player->removeFromParent();
    for (Sparrow* tile : desk->deskSparrows) {
        tile->stopAllActions();
        tile->direction = 4;
        tile->state = STAND;
        tile->isBig = tile->isMid = tile->isGray = tile->isSelected = tile->isDragging = false;
        tile->removePlayerDelegate();
    }
    taken_.clear();
}

std::vector<int> TableFixture::codes(const Player* player) {
    std::vector<int> result;
    for (const Sparrow* tile : player->hand) result.push_back(tile->code);
    return result;
}

// Each meld shifts the row along by a fixed width. With s = 1, seat 0, one meld and k = 2, x is
// 220 + 405 + 270 = 895. Seats 2 and 3 count k the opposite way to seats 0 and 1.
eng::Vec2 TableFixture::expectedSlot(const Player* player, int k, int n) const {
    const float m = float(player->chiArray.size() + player->pengArray.size() + player->gangArray.size());
    switch (player->seat) {
    case 0: return {220 * s + 405 * m * s + 135 * k * s, 220 * s};
    case 1: return {W - 130 * s, H / 2 - ((n - 1) * 56 * s + 18 * s) / 2 + 90 * m * s + 56 * k * s};
    case 2: return {W / 2 + 76 * n * s / 2 - 105 * m * s - 38 * s - 76 * k * s, H - 168 * s};
    default: return {130 * s, H / 2 + ((n - 1) * 56 * s + 36 * s) / 2 - 90 * m * s - 56 * k * s};
    }
}

void TableFixture::expectHandLaidOut(const Player* player) const {
    const int n = int(player->hand.size());
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE("seat " + std::to_string(player->seat) + " hand index " + std::to_string(k));
        EXPECT_POINT_NEAR(player->hand[size_t(k)]->getPosition(), expectedSlot(player, k, n));
        if (k > 0) {
            EXPECT_LE(player->hand[size_t(k - 1)]->code, player->hand[size_t(k)]->code);
        }
    }
}
