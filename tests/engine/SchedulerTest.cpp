/*
 * Pins down when node timers fire, by scheduling callbacks and then stepping frames of a chosen
 * length. Time moves only through those frames, so the expected counts and times follow from plain
 * arithmetic. The tests cover repeats, delays, several calls falling due in one long frame,
 * changes made from inside a callback, per-frame updates and timers whose node has died.
 */
#include "EngineFixture.h"

using namespace eng;

namespace {

class EngineSchedulerTest : public enginetest::EngineTest {};

// Call times are the end of the frame a call falls in; frames are 0.1 s.
struct CountCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int expectedCalls;
    float firstCallAt;
};

TEST_F(EngineSchedulerTest, RepeatCountGivesThatManyExtraCallsAndTheFirstComesAfterIntervalPlusDelay) {
    const CountCase cases[] = {
        {"dealing: 0.4 s, 18 repeats", 0.4f, 18, 0, 19, 0.4f},
        {"die: 0.1 s, 8 repeats", 0.1f, 8, 0, 9, 0.1f},
        {"no repeat", 0.5f, 0, 0, 1, 0.5f},
        {"delay adds to the first call only", 1.0f, 2, 1.0f, 3, 2.0f},
        {"forever", 1.0f, kRepeatForever, 0, 10, 1.0f},
        {"every frame", 0, kRepeatForever, 0, 100, 0.1f},
        {"every frame after a delay", 0, 4, 0.3f, 5, 0.3f},
    };
    // Each case runs 100 frames, 10 s in all. With 0.4 s and 18 repeats the 19th and last call
    // comes at 7.6 s; a 1 s timer that repeats forever gets 10 calls.
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        int calls = 0;
        float first = -1, now = 0;
        n->schedule("t", [&](float) {
            if (calls++ == 0) first = now;
        }, c.interval, c.repeat, c.delay);
        for (int i = 1; i <= 100; ++i) {
            // Set before the frame runs, so the callback reads the time at which its frame ends.
            now = i * 0.1f;
            frame(0.1f);
        }
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_NEAR(first, c.firstCallAt, 1e-4);
        // A timer with a finite count drops its key after the last call; only the endless ones
        // remain scheduled.
        EXPECT_EQ(n->isScheduled("t"), c.repeat == kRepeatForever);
        // The callback captures this iteration's locals by reference, so an endless timer must not
        // run on into the next case.
        n->removeFromParent();
    }
}

TEST_F(EngineSchedulerTest, ScheduleOnceCallsOnceAfterItsDelayWithTheElapsedTime) {
    Node* n = addNode();
    std::vector<float> elapsed;
    n->scheduleOnce("stand", [&](float e) { elapsed.push_back(e); }, 0.6f);
    // This reaches 0.5 s, short of the 0.6 s delay; the next five frames pass it and leave 0.4 s
    // in which a second call would show.
    frames(5, 0.1f);
    EXPECT_TRUE(elapsed.empty());
    frames(5, 0.1f);
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 0.6f, 1e-4);
    EXPECT_FALSE(n->isScheduled("stand"));
}

TEST_F(EngineSchedulerTest, ALongFrameFiresOncePerElapsedIntervalInTimeOrder) {
    Node* n = addNode();
    std::vector<std::string> calls;
    auto note = [&](const char* name) {
        // Records the name and the elapsed time in hundredths, so a call of b after 0.25 s becomes
        // b25. Rounding keeps float error out of the text.
        return [&calls, name](float e) { calls.push_back(name + std::to_string(int(std::lround(e * 100)))); };
    };
    n->schedule("a", note("a"), 0.3f);
    n->schedule("b", note("b"), 0.25f);
    Node* m = addNode();
    m->schedule("c", note("c"), 0.5f, 0);
    frame(1.0f);
    // Due at: b .25, a .3, b .5 and c .5 (b was scheduled first), a .6, b .75, a .9, b 1.0.
    EXPECT_EQ(calls, (std::vector<std::string>{"b25", "a30", "b25", "c50", "a30", "b25", "a30", "b25"}));
}

TEST_F(EngineSchedulerTest, UnschedulingFromInsideTheCallbackIsSafe) {
    Node* n = addNode();
    int calls = 0, again = 0;
    n->schedule("t", [&](float) {
        if (++calls == 3) {
            n->unschedule("t");
            // The key is free again at once; the new timer waits for the next frame.
            n->schedule("t", [&](float) { ++again; }, 0.1f, 0);
        }
    }, 0.1f);
    frame(0.35f);  // three calls due within one frame: the third unschedules
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(again, 0);
    // Only this frame counts towards the new timer; the 0.05 s left over from the long frame does
    // not.
    frame(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(again, 1);

    // Unscheduling everything, the node's own timer included, from its callback.
    int other = 0;
    // x and y fall due together and x was scheduled first, so its callback must also cancel the
    // call y has pending in this frame.
    n->schedule("x", [&](float) { n->unscheduleAllCallbacks(); }, 0.1f);
    n->schedule("y", [&](float) { ++other; }, 0.1f);
    frame(0.1f);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(n->isScheduled("y"));
}

TEST_F(EngineSchedulerTest, SchedulingAnExistingKeyOnlyChangesItsInterval) {
    Node* n = addNode();
    int first = 0, second = 0;
    n->schedule("t", [&](float) { ++first; }, 1.0f);
    // The pending call stays at 1.0 s and the new callback is dropped. Calls at 1.0, 1.5 and 2.0 s
    // make three.
    n->schedule("t", [&](float) { ++second; }, 0.5f);
    frames(20, 0.1f);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 3);  // at 1.0, then every 0.5 s
}

struct Updating : Node {
    float total = 0;
    int calls = 0;
    void update(float dt) override {
        total += dt;
        ++calls;
    }
};

TEST_F(EngineSchedulerTest, ScheduleUpdateCallsUpdateEveryFrameWithTheFrameTime) {
    auto* u = createAndInit<Updating>();
    scene->addChild(u);
    u->scheduleUpdate();
    frames(4, 0.25f);
    EXPECT_EQ(u->calls, 4);
    EXPECT_FLOAT_EQ(u->total, 1.0f);
    u->unscheduleUpdate();
    frame();
    EXPECT_EQ(u->calls, 4);
}

TEST_F(EngineSchedulerTest, ADestroyedNodesTimersAreGone) {
    int calls = 0;
    {
        Node* n = Node::create();  // never added: dies at the end of the frame
        // The pool holds the only reference. The frame runs this timer once before its closing
        // drain destroys the node, hence one call and no more.
        n->schedule("t", [&](float) { ++calls; }, 0);
    }
    frame();
    EXPECT_EQ(calls, 1);
    frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
