/*
 * Drives actions by stepping the director by hand with chosen frame lengths, then checks node
 * properties and callback counters. Since no real clock is involved, each expected value follows
 * from the total time passed to frame() and frames(). The tests go from single actions to
 * sequences, spawns and repeats, where the main concern is what happens inside one frame: several
 * steps finishing together, leftover time, and callbacks that stop or destroy their own node.
 * Callbacks write to locals captured by reference, so each test steps its frames while those
 * locals are in scope.
 */
#include <cmath>
#include <functional>

#include "EngineFixture.h"

using namespace eng;

namespace {

class EngineActionTest : public enginetest::EngineTest {};

// Each kind of timed action: its state half-way and at the end, from a node at (0,0), scale 1,
// rotation 350, opacity 200.
struct Case {
    const char* name;
    // A factory rather than an action, so that the action is created only when its case runs.
    std::function<Action*()> make;
    // Returns float for every property, so opacity, a whole number, can share the same tolerance
    // checks.
    std::function<float(Node*)> read;
    float half, end;
};

// Each action lasts 1 s and is read after five and after ten frames of 0.1 s. For rotateBy, 350 -
// 90 gives 260 at the end and 305 half-way. For rotateTo the short way from 350 to 10 is +20, so
// the node ends at 370; the angle is not wrapped back to 10.
TEST_F(EngineActionTest, EachKindInterpolatesAndEndsExactly) {
    const Case cases[] = {
        {"moveTo", [] { return act::moveTo(1, {100, -40}); }, [](Node* n) { return n->getPositionX(); }, 50, 100},
        {"moveBy", [] { return act::moveBy(1, {0, -40}); }, [](Node* n) { return n->getPositionY(); }, -20, -40},
        {"scaleTo", [] { return act::scaleTo(1, 3); }, [](Node* n) { return n->getScaleY(); }, 2, 3},
        {"scaleToXY", [] { return act::scaleTo(1, 3, 0); }, [](Node* n) { return n->getScaleY(); }, 0.5f, 0},
        {"scaleBy", [] { return act::scaleBy(1, 5); }, [](Node* n) { return n->getScaleX(); }, 3, 5},
        {"fadeIn", [] { return act::fadeIn(1); }, [](Node* n) { return float(n->getOpacity()); }, 228, 255},
        {"fadeOut", [] { return act::fadeOut(1); }, [](Node* n) { return float(n->getOpacity()); }, 100, 0},
        {"fadeTo", [] { return act::fadeTo(1, 100); }, [](Node* n) { return float(n->getOpacity()); }, 150, 100},
        {"rotateBy", [] { return act::rotateBy(1, -90); }, [](Node* n) { return n->getRotation(); }, 305, 260},
        // The short way round: 350 -> 10 passes 360.
        {"rotateTo", [] { return act::rotateTo(1, 10); }, [](Node* n) { return n->getRotation(); }, 360, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setRotation(350);
        n->setOpacity(200);
        n->runAction(c.make());
        frames(5, 0.1f);
        // The tolerance of just over a half lets whole-number opacity round either way: fadeIn
        // from 200 is at 227.5 half-way, and the table says 228.
        EXPECT_NEAR(c.read(n), c.half, 0.51f);
        frames(5, 0.1f);
        EXPECT_NEAR(c.read(n), c.end, 1e-4f);
        // A finished action must also leave the node, not just stop changing it.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(EngineActionTest, InstantStepsAtTheHeadOfASequenceAllTakeEffectInTheFirstStep) {
    Node* n = addNode();
    n->setVisible(false);
    int calls = 0;
    Node* seen = nullptr;
    // Order matters here: the spawn has to take its starting values after the instant steps have
    // run. Its scaleTo then goes from 8 to 1, and its fadeIn starts from opacity 0 instead of the
    // node's earlier value.
    n->runAction(act::sequence({act::scaleTo(0, 8), act::fadeTo(0, 0), act::moveTo(0, {5, 6}), act::delay(0),
                                act::show(), act::call([&] { ++calls; }), act::callN([&](Node* t) { seen = t; }),
                                act::spawn({act::fadeIn(0.5f), act::scaleTo(0.5f, 1)})}));
    frame(0.001f);
    EXPECT_FLOAT_EQ(n->getScale(), 8 - 7 * 0.002f);  // the spawn already took its share of the step
    // 0.001 s of the 0.5 s fade is a share of 0.002, and 255 * 0.002 = 0.51, which rounds up to 1.
    EXPECT_EQ(n->getOpacity(), 1);
    EXPECT_EQ(n->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, n);

    // A lone zero-length action ends in its first step, even a step of no time.
    Node* m = addNode();
    m->runAction(act::fadeTo(0, 7));
    frame(0);
    EXPECT_EQ(m->getOpacity(), 7);
    EXPECT_EQ(m->getNumberOfRunningActions(), 0u);
}

TEST_F(EngineActionTest, ASequenceSurvivesItsCallbackStoppingTheNodesActions) {
    Node* n = addNode();
    int before = 0, after = 0;
    // The first callback stops the very sequence that is calling it. The sequence must notice this
    // on return and not go on to its second callback, while the move started inside the callback
    // must survive.
    n->runAction(act::sequence({act::call([&] {
                                    ++before;
                                    n->stopAllActions();
                                    n->runAction(act::moveBy(0.1f, {10, 0}));  // a fresh start is fine
                                }),
                                act::call([&] { ++after; })}));
    frame(0.1f);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    frame(0.1f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(after, 0);

    // The same from a nested spawn, and with the node destroyed by its own callback.
    Node* doomed = addNode();
    // The delay ends in the middle of the 0.1 s frame, so the removal happens while both the
    // sequence and the spawn are still being stepped. Neither may touch the node afterwards, and
    // the spawn's move and the final callback are dropped.
    doomed->runAction(act::sequence(
        {act::delay(0.05f), act::spawn({act::callN([](Node* t) { t->removeFromParent(); }), act::moveBy(1, {1, 1})}),
         act::call([&] { ++after; })}));
    frame(0.1f);
    // Only n is left in the scene.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(after, 0);
}

// One 0.5 s frame covers all three delays. Ordering by due time would give a-short, b-mid, b-long,
// and going node by node would give b-long, b-mid, a-short; the expected order is that of the
// runAction calls.
TEST_F(EngineActionTest, CompletionsWithinAFrameRunInStartOrderAcrossNodes) {
    std::vector<std::string> order;
    Node* a = addNode();
    Node* b = addNode();
    auto note = [&](const char* s) { return act::call([&order, s] { order.push_back(s); }); };
    b->runAction(act::sequence({act::delay(0.3f), note("b-long")}));
    a->runAction(act::sequence({act::delay(0.1f), note("a-short")}));
    b->runAction(act::sequence({act::delay(0.2f), note("b-mid")}));
    frame(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"b-long", "a-short", "b-mid"}));
}

TEST_F(EngineActionTest, LeftoverTimeCarriesIntoTheNextStep) {
    Node* n = addNode();
    n->runAction(act::sequence({act::delay(0.25f), act::moveBy(1, {100, 0})}));
    frames(3, 0.1f);
    // 0.3 s less the 0.25 s delay leaves 0.05 s of the move, which is 5 of its 100 units.
    EXPECT_NEAR(n->getPositionX(), 5, 1e-3);

    // A repeated 0.25 s cycle fires on time over many 0.1 s frames: 12 calls in 3 s, not 10.
    int calls = 0;
    Node* m = addNode();
    m->runAction(act::repeatForever(act::sequence({act::delay(0.25f), act::call([&] { ++calls; })})));
    // Were the leftover dropped, each cycle would need three whole frames, and 30 frames would
    // give only 10 calls.
    frames(30, 0.1f);
    EXPECT_EQ(calls, 12);
}

TEST_F(EngineActionTest, RepeatCountsAndZeroLengthBodies) {
    int calls = 0;
    Node* n = addNode();
    // A counted repeat of an instant body uses up all its rounds in a single frame, unlike the
    // endless repeat below.
    n->runAction(act::repeat(act::call([&] { ++calls; }), 3));
    frame();
    EXPECT_EQ(calls, 3);

    calls = 0;
    n->runAction(act::repeat(act::sequence({act::delay(0.1f), act::call([&] { ++calls; })}), 3));
    frames(10, 0.1f);
    EXPECT_EQ(calls, 3);

    calls = 0;
    n->runAction(act::repeatForever(act::call([&] { ++calls; })));  // once per frame, never a hang
    frames(4, 0.1f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(EngineActionTest, CloneIsFreshAndDeep) {
    int calls = 0;
    Node* a = addNode();
    Node* b = addNode();
    // The pointer is used again for clone() while the sequence is still running on a; the test
    // takes no reference of its own.
    Action* original = act::sequence({act::moveBy(1, {10, 0}), act::call([&] { ++calls; })});
    a->runAction(original);
    frames(5, 0.1f);
    // The copy starts from its own beginning while the original keeps running.
    b->runAction(original->clone());
    frames(5, 0.1f);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(b->getPositionX(), 5, 1e-4);
    EXPECT_EQ(calls, 1);
    frames(5, 0.1f);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-4);
    // The clone copies the callback too, and both copies count into the same variable.
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineActionTest, RemoveSelfHideAndTags) {
    Node* n = addNode();
    // runAction returns the action it was given, so the tag can be set on it after it has started.
    n->runAction(act::sequence({act::hide(), act::delay(0.1f), act::removeSelf()}))->setTag(7);
    EXPECT_NE(n->getActionByTag(7), nullptr);
    n->runAction(act::moveBy(1, {1, 0}))->setTag(8);
    n->stopActionByTag(8);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frame(0.05f);
    EXPECT_FALSE(n->isVisible());
    frame(0.05f);
    // Asks the scene, not n: removeSelf took away the parent's hold on the node.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
