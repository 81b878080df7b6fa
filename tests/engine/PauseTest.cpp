#include "EngineFixture.h"

using namespace eng;

namespace {

class EnginePauseTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        table = addNode();
        tile = addNode(table);
    }
    // A sequence that counts when it finishes, and a timer that counts its calls.
    void arm(Node* n, int& done, int& ticks) {
        n->runAction(act::sequence({act::delay(0.5f), act::call([&done] { ++done; })}));
        n->schedule("tick", [&ticks](float) { ++ticks; }, 0.1f);
    }
    Node* table = nullptr;
    Node* tile = nullptr;
};

TEST_F(EnginePauseTest, HoldsOnlyThisNodesActionsAndTimersNotItsChildrens) {
    int tableDone = 0, tableTicks = 0, tileDone = 0, tileTicks = 0;
    arm(table, tableDone, tableTicks);
    arm(tile, tileDone, tileTicks);
    table->pause();
    frames(10, 0.1f);
    EXPECT_EQ(tableDone, 0);
    EXPECT_EQ(tableTicks, 0);
    EXPECT_EQ(tileDone, 1);
    EXPECT_EQ(tileTicks, 10);
    EXPECT_TRUE(table->areActionsPaused());
    EXPECT_FALSE(tile->areActionsPaused());

    // Paused time does not count: the half-second and the ticks carry on from where they stood.
    table->resume();
    frames(4, 0.1f);
    EXPECT_EQ(tableDone, 0);
    EXPECT_EQ(tableTicks, 4);
    frame(0.1f);
    EXPECT_EQ(tableDone, 1);
}

TEST_F(EnginePauseTest, ActionsAndTimersAddedWhilePausedStartPaused) {
    table->pauseActionsAndTimers();
    int done = 0, ticks = 0;
    arm(table, done, ticks);
    frames(10, 0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ticks, 0);
    table->resumeActionsAndTimers();
    frames(5, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ticks, 5);
}

TEST_F(EnginePauseTest, RemovingAllEndsEachHalfOfThePause) {
    table->pause();
    table->stopAllActions();
    EXPECT_FALSE(table->areActionsPaused());
    EXPECT_TRUE(table->areTimersPaused());
    table->unscheduleAllCallbacks();
    EXPECT_FALSE(table->areTimersPaused());
}

// Back to the menu leaves the table paused; choosing a room removes everything and starts the
// hand 0.8 s later, which must happen.
TEST_F(EnginePauseTest, RoomChoiceOnAPausedTableStartsTheHand) {
    int stale = 0, begun = 0;
    table->runAction(act::sequence({act::delay(0.1f), act::call([&] { ++stale; })}));
    table->schedule("outIndicator", [&](float) { ++stale; }, 1.0f);
    table->pause();
    frames(30, 0.1f);

    table->stopAllActions();
    table->unscheduleAllCallbacks();
    table->runAction(act::sequence({act::delay(0.8f), act::call([&] { ++begun; })}));
    frames(7, 0.1f);
    EXPECT_EQ(begun, 0);
    frames(2, 0.1f);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(stale, 0);
}

// A node may opt out of pause() (the discard pointer keeps bobbing); the explicit calls still work.
struct Unpausable : Node {
    void pause() override {}
    void resume() override {}
};

TEST_F(EnginePauseTest, PauseIsVirtualSoANodeMayIgnoreIt) {
    auto* n = createAndInit<Unpausable>();
    scene->addChild(n);
    n->runAction(act::moveBy(1, {10, 0}));
    n->pause();
    frames(5, 0.1f);
    EXPECT_NEAR(n->getPositionX(), 5, 1e-4);
    n->pauseActionsAndTimers();
    frames(5, 0.1f);
    EXPECT_NEAR(n->getPositionX(), 5, 1e-4);
}

}  // namespace
