/*
 * Checks what a tile answers about its code, and how the human's tiles react to touches. The first
 * tests compare each code's kind, value and groups with a list built by rule, count the tiles on
 * the table and repeat the questions on a second thread. The touch tests deal a fixed hand and
 * send taps and drags through the headless input, then read the result from the tile's selection
 * and position, the desk's discardLock and lastOutSparrow, and the sound journal. A discard closes
 * the gate to further touches, so a test that continues after one must give the human the turn
 * again. At the end another SeatHost takes the desk's place behind the player and records what it
 * is asked.
 */
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "support/DeskSetup.h"
#include "tiles/SeatHost.h"
#include "tiles/TableFixture.h"

namespace {

// Plain values only, so answers gathered on one thread can be compared on another without going
// back to the tile.
struct Classification {
    SparrowKind kind;
    int value;
    bool xu, zi, buDao, green;
    bool operator==(const Classification& o) const {
        return kind == o.kind && value == o.value && xu == o.xu && zi == o.zi && buDao == o.buDao && green == o.green;
    }
};

Classification classify(const Sparrow& tile) {
    // The order must match the fields of Classification: the last four are all bool, so a swapped
    // pair would still compile.
    return {tile.getType(), tile.getValue(), tile.isXuPai(), tile.isZiPai(), tile.isBuDao(), tile.isGreen()};
}

// Every tile code with its expected answers.
std::vector<std::pair<int, Classification>> expectedClassifications() {
    // 49 here and 51 in the next set are decimal; they are the codes built below as 48 + dragon,
    // for dragons 1 and 3.
    const std::set<int> buDao = {0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x09, 0x12, 0x14, 0x15, 0x16, 0x18, 0x19, 49};
    const std::set<int> green = {0x12, 0x13, 0x14, 0x16, 0x18, 51};
    std::vector<std::pair<int, Classification>> rows;
    for (int row = 0; row < 3; ++row) {
        for (int rank = 1; rank <= 9; ++rank) {
            // Each row starts 16 after the last but uses only ranks 1 to 9, so row 2, rank 9 is 41
            // (0x29) and the codes between the rows stay unused. The cast below needs the first
            // three kinds to be numbered 0, 1 and 2.
            const int code = row * 16 + rank;
            rows.push_back({code, {SparrowKind(row), rank, true, false, buDao.count(code) > 0, green.count(code) > 0}});
        }
    }
    for (int dragon = 1; dragon <= 3; ++dragon) {
        const int code = 48 + dragon;
        rows.push_back({code, {JIAN, dragon, false, true, buDao.count(code) > 0, green.count(code) > 0}});
    }
    // Winds follow the dragons directly, from 52 to 55, but their value starts again at 1: code 52
    // answers 1 and not 4.
    for (int wind = 1; wind <= 4; ++wind) rows.push_back({51 + wind, {FENG, wind, false, true, false, false}});
    // Flowers are 65 to 72 (0x41 to 0x48) and belong to none of the four groups.
    for (int flower = 1; flower <= 8; ++flower) rows.push_back({64 + flower, {HUA, flower, false, false, false, false}});
    return rows;
}

using SparrowClassification = TableFixture;

TEST_F(SparrowClassification, EveryCodeAnswersItsKindValueAndGroups) {
    for (const auto& [code, expected] : expectedClassifications()) {
        SCOPED_TRACE("code " + std::to_string(code));
        Sparrow* tile = Sparrow::create(code);
        const Classification actual = classify(*tile);
        // Compared field by field and not with ==, so that a failure names the answer that is
        // wrong.
        EXPECT_EQ(actual.kind, expected.kind);
        EXPECT_EQ(actual.value, expected.value);
        EXPECT_EQ(actual.xu, expected.xu);
        EXPECT_EQ(actual.zi, expected.zi);
        EXPECT_EQ(actual.buDao, expected.buDao);
        EXPECT_EQ(actual.green, expected.green);
    }
}

TEST_F(SparrowClassification, TableHoldsFourOfEachTileAndOneOfEachFlower) {
    std::map<int, int> counts;
    for (const Sparrow* tile : desk->deskSparrows) ++counts[tile->code];
    // The list has 34 ordinary codes and 8 flowers: 34 * 4 + 8 = 144. With the total fixed and
    // each listed code counted exactly, a tile with an unlisted code has no room.
    ASSERT_EQ(desk->deskSparrows.size(), 144u);
    for (const auto& [code, expected] : expectedClassifications())
        EXPECT_EQ(counts[code], expected.kind == HUA ? 1 : 4) << "code " << code;
}

// The discard search asks these on its worker thread; they must touch nothing but the code
// (the engine aborts when a reference count changes off the main thread).
TEST_F(SparrowClassification, QueriesAnswerTheSameOnAWorkerThread) {
    std::vector<Classification> onMain, onWorker;
    for (const Sparrow* tile : desk->deskSparrows) onMain.push_back(classify(*tile));
    // Taken on the main thread before the worker starts, so the worker walks raw pointers and does
    // not go through deskSparrows itself.
    const std::vector<Sparrow*>& tiles = desk->deskSparrows.plain();
    std::thread worker([&] {
        for (const Sparrow* tile : tiles) onWorker.push_back(classify(*tile));
    });
    // onWorker may be read only after the join; before it the worker could still be appending.
    worker.join();
    EXPECT_EQ(onWorker, onMain);
}

// ---------------------------------------------------------------- touch

class SparrowTouch : public TableFixture {
protected:
    SparrowTouch() {
        human = dealtPlayer(0, "1235789p 12345s", "9m");
        // Cleared after the deal, so that selectSounds counts only what the test's own touches
        // cause.
        eng::Sound::get().clearJournal();
    }
    Sparrow* tileAt(size_t k) { return human->hand[k]; }
    // Takes both signs together: the desk names this tile as the last one out, and its lock shows
    // a discard under way.
    bool discarded(const Sparrow* tile) const { return desk->lastOutSparrow == tile && desk->discardLock; }
    // Counts from the last clearing of the journal, so expected numbers add up over a test.
    int selectSounds() const {
        int n = 0;
        for (const std::string& file : eng::Sound::get().journal()) n += file == "ogg/select.ogg";
        return n;
    }
    // Each phase of the touch gets its own step, so it is handled before the next is sent.
    // releaseOffset moves only the point where the finger lifts: no touchMoved goes there, so the
    // tile has been dragged by no more than by.
    void drag(Sparrow* tile, eng::Vec2 by, eng::Vec2 releaseOffset = {}) {
        const eng::Vec2 start = tile->getPosition();
        headless.touchBegan(1, start);
        headless.step();
        headless.touchMoved(1, start + by);
        headless.step();
        headless.touchEnded(1, start + by + releaseOffset);
        headless.step();
    }
    Player* human = nullptr;
};

TEST_F(SparrowTouch, FirstTapRaisesSecondTapDiscards) {
    Sparrow* a = tileAt(2);
    Sparrow* b = tileAt(5);
    headless.tap(a->getPosition());
    EXPECT_TRUE(a->isSelected);
    EXPECT_FLOAT_EQ(a->getPositionY(), 260 * s);
    EXPECT_EQ(selectSounds(), 1);

    headless.tap(b->getPosition());
    EXPECT_TRUE(b->isSelected);
    EXPECT_FALSE(a->isSelected);
    EXPECT_FLOAT_EQ(a->getPositionY(), 220 * s);
    EXPECT_FLOAT_EQ(b->getPositionY(), 260 * s);
    EXPECT_FALSE(desk->discardLock);

    headless.tap(b->getPosition());
    EXPECT_TRUE(discarded(b));
    EXPECT_FALSE(desk->humanCanOut);
    // One sound for each tap: two that raised a tile and the one that discarded.
    EXPECT_EQ(selectSounds(), 3);
}

TEST_F(SparrowTouch, DrawnTileIsRaisedAndDiscardedLikeAHandTile) {
    Sparrow* drawn = human->drawnSparrow;
    headless.tap(tileAt(0)->getPosition());
    headless.tap(drawn->getPosition());
    EXPECT_FLOAT_EQ(drawn->getPositionY(), 260 * s);
    // The drawn tile is kept apart from the hand, so raising it must also lower a tile selected in
    // the hand.
    EXPECT_FALSE(tileAt(0)->isSelected);
    EXPECT_FLOAT_EQ(tileAt(0)->getPositionY(), 220 * s);
    headless.tap(drawn->getPosition());
    EXPECT_TRUE(discarded(drawn));
}

TEST_F(SparrowTouch, DragDiscardsOnlyWhenReleasedMoreThan240Higher) {
    struct Case {
        const char* name;
        eng::Vec2 by, releaseOffset;
        bool discards;
    };
    // These distances are not multiplied by s. The second case lifts the finger 400 to the side
    // and still discards, so a drag, unlike a tap, need not end inside the box.
    const Case cases[] = {
        {"241 up", {0, 241}, {}, true},
        {"241 up, released outside the box", {0, 241}, {400, 0}, true},
        {"exactly 240 up", {0, 240}, {}, false},
        {"down", {0, -100}, {}, false},
        {"sideways", {300, 0}, {}, false},
    };
    size_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a tile of its own, since an earlier one may have been discarded.
        Sparrow* tile = tileAt(k++);
        const eng::Vec2 start = tile->getPosition();
        drag(tile, c.by, c.releaseOffset);
        EXPECT_EQ(discarded(tile), c.discards);
        EXPECT_FALSE(tile->isSelected);
        EXPECT_FALSE(tile->isDragging);
        if (!c.discards) {
            // Time for the slide back to end; until then the tile is still on its way to its old
            // place.
            headless.advance(0.2f);
            EXPECT_POINT_NEAR(tile->getPosition(), start);
            EXPECT_EQ(tile->getLocalZOrder(), 200);
        }
        // A case that discards leaves the desk locked, and the next drag would then be ignored.
        desksetup::humansTurn(desk);
    }
}

TEST_F(SparrowTouch, TapReleasedOutsideTheBoxDoesNothing) {
    Sparrow* tile = tileAt(3);
    headless.touchBegan(1, tile->getPosition());
    headless.step();
    // No touchMoved is sent, so this is not a drag; the point of release alone cancels the tap.
    headless.touchEnded(1, tile->getPosition() + eng::Vec2(0, 200 * s));
    headless.step();
    EXPECT_FALSE(tile->isSelected);
    EXPECT_FLOAT_EQ(tile->getPositionY(), 220 * s);
    EXPECT_EQ(selectSounds(), 0);
}

// A finger never stays perfectly still: under 10 design units of wander a touch is a tap.
TEST_F(SparrowTouch, ASmallWanderIsStillATap) {
    struct Case {
        float wander;
        bool tap;
    } const cases[] = {{0, true}, {6, true}, {9.9f, true}, {10.5f, false}, {30, false}};
    size_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wander);
        Sparrow* tile = tileAt(k++);
        // The factors 0.6 and 0.8 make the slanted path exactly wander * s long. At 10.5 the parts
        // are 6.3 and 8.4, both under 10, yet it must count as a drag: the limit is on the
        // straight distance and not on each axis.
        drag(tile, {c.wander * s * 0.6f, c.wander * s * 0.8f});
        headless.advance(0.2f);
        EXPECT_EQ(tile->isSelected, c.tap);
        EXPECT_FLOAT_EQ(tile->getPositionY(), c.tap ? 260 * s : 220 * s);
        human->sparrowUpdate(nullptr);  // every tile back on the hand line
    }
}

TEST_F(SparrowTouch, ATouchOnTheEdgeTwoTilesShareRaisesOneTile) {
    Sparrow* left = tileAt(3);
    Sparrow* right = tileAt(4);
    // Halfway between the centres, where both boxes could claim the touch.
    const float edge = (left->getPositionX() + right->getPositionX()) / 2;
    headless.tap({edge, 220 * s});
    EXPECT_NE(left->isSelected, right->isSelected);
    // A single sound also rules out that both tiles answered and the second merely took the
    // selection over.
    EXPECT_EQ(selectSounds(), 1);
}

TEST_F(SparrowTouch, ATouchStopsTheTilesSlideBack) {
    Sparrow* tile = tileAt(6);
    const eng::Vec2 rest = tile->getPosition();
    drag(tile, {0, 120 * s});  // too short: it starts sliding back
    // Without a running slide the tap below would prove nothing.
    ASSERT_GT(tile->getNumberOfRunningActions(), 0u);
    headless.tap(tile->getPosition());
    EXPECT_EQ(tile->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(tile->isSelected);
    // The raised height is the usual 260 * s, measured from the hand line and not from where the
    // slide was stopped.
    EXPECT_POINT_NEAR(tile->getPosition(), eng::Vec2(rest.x, 260 * s));
}

TEST_F(SparrowTouch, BoxReachesFortyBelowTheFaceOrSixtyWhenRaised) {
    Sparrow* tile = tileAt(4);
    const float x = tile->getPositionX();
    // 220 * s is the tile's centre and 120 * s reaches down to the face's lower edge, while the
    // margin of 40 is not scaled. A point 41 below misses and one exactly 40 below hits, so the
    // edge belongs to the box.
    headless.tap({x, 220 * s - 120 * s - 41});
    EXPECT_FALSE(tile->isSelected);
    headless.tap({x, 220 * s - 120 * s - 40});
    EXPECT_TRUE(tile->isSelected);
    // Raising moved the centre to 260 * s and widened the margin to 60, so the limit is tested
    // again from there, this time by whether the tile is discarded.
    headless.tap({x, 260 * s - 120 * s - 61});
    EXPECT_FALSE(discarded(tile));
    headless.tap({x, 260 * s - 120 * s - 60});
    EXPECT_TRUE(discarded(tile));
}

TEST_F(SparrowTouch, ClosedGateIgnoresEveryTouch) {
    struct Case {
        const char* name;
        std::function<void(Sparrow*)> close;
    } const cases[] = {
        {"claim bar shown", [this](Sparrow*) { desk->actionPanel->isShown = true; }},
        {"another seat's turn", [this](Sparrow*) { desksetup::turnOf(desk, 2); }},
        {"hand ended", [this](Sparrow*) { desksetup::handEnded(desk); }},
        {"discard under way", [this](Sparrow*) { desksetup::humanDiscardUnderWay(desk); }},
        {"lying tile", [](Sparrow* tile) { tile->state = LIE; }},
        {"gray tile", [](Sparrow* tile) { tile->isGray = true; }},
        {"other side's tile", [](Sparrow* tile) { tile->direction = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sparrow* tile = tileAt(6);
        c.close(tile);
        // With the gate open two taps would discard, and so would a drag of 300, being over 240;
        // closed, none of them may even make a sound.
        headless.tap(tile->getPosition());
        headless.tap(tile->getPosition());
        drag(tile, {0, 300});
        EXPECT_FALSE(tile->isSelected);
        EXPECT_FALSE(desk->discardLock);
        EXPECT_EQ(selectSounds(), 0);
        // Everything a case may have changed is put back, whichever it was, so that the next case
        // closes the gate by its own condition alone.
        desk->actionPanel->isShown = false;
        desksetup::humansTurn(desk);
        tile->state = STAND;
        tile->isGray = false;
        tile->direction = 0;
        human->adjustSparrows();
    }
}

TEST_F(SparrowTouch, ClickOnAnotherSeatsTurnDoesNothing) {
    desksetup::turnOf(desk, 1);
    // Calls the player directly, past the touch handling, so the turn has to be checked here as
    // well.
    human->sparrowClick(tileAt(0), false);
    EXPECT_FALSE(desk->discardLock);
    EXPECT_EQ(selectSounds(), 0);

    eng::clearLogJournal();
    // One level further down the desk refuses too: it logs the mismatch and records no tile as
    // discarded.
    desk->playerOutSparrow(human, tileAt(0));
    EXPECT_TRUE(eng::logJournalContains("出牌人与当前动作人不符！！！"));
    EXPECT_FALSE(desk->discardLock);
    EXPECT_EQ(desk->lastOutSparrow, nullptr);
}

// A tile discarded by a second tap must not come back selected in the next hand, where a
// single tap would then discard it.
TEST_F(SparrowTouch, DiscardedTileLosesItsSelectionWhenDealtAgain) {
    Sparrow* tile = tileAt(3);
    headless.tap(tile->getPosition());
    headless.tap(tile->getPosition());
    ASSERT_TRUE(discarded(tile));
    // The taps only ask the desk for the discard; this call takes the tile out of the hand.
    human->outSparrow(tile);

    // Copied before reset, as the same tile objects are dealt again; fresh ones would carry no old
    // selection and prove nothing.
    std::vector<Sparrow*> next(human->hand.begin(), human->hand.end());
    next.push_back(tile);
    human->reset();
    for (Sparrow* t : next) human->getSparrow(t);
    human->orderSparrow();
    desksetup::humansTurn(desk);
    headless.tap(tile->getPosition());
    EXPECT_TRUE(tile->isSelected);
    EXPECT_FALSE(desk->discardLock);
}

}  // namespace

// The human's tiles answer to the table their player sits at, through its seat host, and not to
// the running table, which waits for the human's discard all along here.
class StandInHost : public SeatHost {
public:
    bool placesTilesAtOnce() const override { return false; }
    bool showsAllHands() const override { return false; }
    bool isHumansTurn() const override { return true; }
    bool waitsForHumansDiscard() const override { return waits; }
    // Records the request and sets no lock, so the host goes on waiting for a discard until the
    // test clears waits.
    void playerOutSparrow(Player*, Sparrow* tile) override { asked.push_back(tile); }
    void playSeatSound(const char* file) override { sounds.push_back(file); }

    bool waits = true;
    std::vector<Sparrow*> asked;
    std::vector<std::string> sounds;
};

TEST_F(SparrowTouch, TilesAnswerToTheSeatHostOfTheirPlayer) {
    StandInHost host;
    human->setSeatHost(&host);
    human->addActionDelegate(&host);
    Sparrow* tile = tileAt(4);
    headless.tap(tile->getPosition());
    headless.tap(tile->getPosition());
    EXPECT_EQ(host.asked, std::vector<Sparrow*>{tile});
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"ogg/select.ogg", "ogg/select.ogg"}));
    EXPECT_FALSE(desk->discardLock) << "the running table was asked";
    EXPECT_EQ(selectSounds(), 0) << "the running table played the sound";

    // The running desk still waits for the human, so a raised tile here would mean that the wrong
    // table was asked.
    host.waits = false;
    headless.tap(tileAt(1)->getPosition());
    EXPECT_FALSE(tileAt(1)->isSelected);

    // Off any table a player's tiles take no touch.
    human->setSeatHost(nullptr);
    headless.tap(tileAt(2)->getPosition());
    EXPECT_FALSE(tileAt(2)->isSelected);
    EXPECT_EQ(host.asked.size(), 1u);
    // Both links return to the desk while host still exists, since it is a local of this test.
    human->setSeatHost(desk);
    human->addActionDelegate(desk);
}
