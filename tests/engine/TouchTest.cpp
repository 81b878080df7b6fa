/*
 * Puts probes into the fixture's scene, feeds raw touch phases in through the Director, and reads
 * the order of the callbacks from one journal. The fixture owns that journal and the probes write
 * to it through a pointer. A began visits listeners from the top down and asks each for a claim,
 * until a claimer that swallows ends the walk. Moved, ended and cancelled then go to the claimers,
 * so a test has to send a began before a later phase can reach a probe.
 */
#include "EngineFixture.h"

using namespace eng;

namespace {

// Writes "name:phase" to a shared journal and claims when told to.
struct Probe : Node {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    bool claims = true;
    // Runs after the began is journaled and before the claim is returned, so a test can change the
    // tree or the swallow flag in the middle of a dispatch.
    std::function<void()> onBegan;
    bool onTouchBegan(Touch*) override {
        journal->push_back(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { journal->push_back(name + ":moved"); }
    void onTouchEnded(Touch*) override { journal->push_back(name + ":ended"); }
    void onTouchCancelled(Touch*) override { journal->push_back(name + ":cancelled"); }
};

class EngineTouchTest : public enginetest::EngineTest {
protected:
    // With a null parent the probe stays outside the tree, and the caller has to retain it to keep
    // it alive.
    Probe* probe(const std::string& name, Node* parent, int z = 0, bool swallow = false) {
        auto* p = createAndInit<Probe>();
        p->journal = &journal;
        p->name = name;
        p->setTouchEnabled(true);
        p->setSwallowTouches(swallow);
        if (parent) parent->addChild(p, z);
        return p;
    }
    // The default id is the same on each call, so successive calls make up one touch and the later
    // phases find the claims of its began.
    void touch(TouchPhase phase, Vec2 at = {100, 100}, int id = 0) { Director::get().dispatchTouch(phase, id, at); }
    std::vector<std::string> journal;
};

TEST_F(EngineTouchTest, BeganGoesTopmostFirstWithChildrenBeforeParents) {
    Probe* a = probe("a", scene, 0);
    probe("a1", a, 0);
    probe("a-below", a, -1);  // drawn under its parent
    probe("b", scene, 2);
    probe("c", scene, 2);  // same z as b, added later: on top of b
    probe("d", scene, 1);
    touch(TouchPhase::Began);
    // Higher z comes first, then the later added: c and b at 2, d at 1, a at 0. Within a, the
    // child at z 0 is drawn over its parent and hears first, while the child at -1 hears after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:began", "b:began", "d:began", "a1:began", "a:began",
                                                 "a-below:began"}));
    journal.clear();
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(journal.size(), 12u);  // every claimer, in claim order
    EXPECT_EQ(journal.front(), "c:moved");
    EXPECT_EQ(journal.back(), "a-below:ended");
}

TEST_F(EngineTouchTest, ASwallowingClaimStopsTheBeganAndOnlyClaimersFollow) {
    probe("top", scene, 3);
    Probe* passer = probe("passer", scene, 2, true);
    passer->claims = false;  // swallowing without claiming lets the touch through
    probe("swallower", scene, 1, true);
    probe("below", scene, 0);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Cancelled);
    // "below" is missing because swallower both claimed and swallows; passer declined, so it hears
    // the began and nothing after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"top:began", "passer:began", "swallower:began", "top:moved",
                                                 "swallower:moved", "top:cancelled", "swallower:cancelled"}));
}

TEST_F(EngineTouchTest, SwallowingIsReadWhenBeganClaims) {
    Probe* upper = probe("upper", scene, 1);
    // The flag is still off when the began arrives. That lower hears nothing shows the flag is
    // read after the handler returns, not before the call.
    upper->onBegan = [upper] { upper->setSwallowTouches(true); };
    probe("lower", scene, 0);
    touch(TouchPhase::Began);
    EXPECT_EQ(journal, (std::vector<std::string>{"upper:began"}));
}

TEST_F(EngineTouchTest, HiddenNodesListenButNodesOutsideTheRunningSceneNever) {
    Probe* hidden = probe("hidden", scene);
    hidden->setVisible(false);
    Node* hiddenParent = addNode();
    hiddenParent->setVisible(false);
    probe("under-hidden-parent", hiddenParent);
    Probe* loose = probe("loose", nullptr);  // made but never added
    loose->retain();
    Node* offstage = Node::create();
    offstage->retain();
    probe("offstage-child", offstage);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    // Both branches have z 0, and the hidden parent came later, so its child is asked first. The
    // parent is a plain node and journals nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"under-hidden-parent:began", "hidden:began",
                                                 "under-hidden-parent:ended", "hidden:ended"}));
    loose->release();
    offstage->release();
}

TEST_F(EngineTouchTest, ACoveredSceneGetsNoTouches) {
    probe("first-scene", scene);
    Scene* second = Scene::create();
    Director::get().pushScene(second);
    frame();
    probe("second-scene", second);
    touch(TouchPhase::Began);
    EXPECT_EQ(journal, (std::vector<std::string>{"second-scene:began"}));
}

TEST_F(EngineTouchTest, ANodeRemovedMidTouchGetsNoMoreEvents) {
    Probe* kept = probe("kept", scene, 2);
    Probe* readded = probe("readded", scene, 1);
    Probe* destroyed = probe("destroyed", scene, 0);
    touch(TouchPhase::Began);
    journal.clear();

    // Removal drops the parent's reference, so this retain is what keeps the probe alive until the
    // release at the end.
    kept->retain();
    kept->removeFromParent();  // still alive, off the scene
    readded->retain();
    readded->removeFromParent();
    // Adding it back has to come before the release below, which would otherwise drop the last
    // reference.
    scene->addChild(readded);  // back on the scene, but its claim went with the removal
    readded->release();
    destroyed->removeFromParent();  // last reference: gone (ASan checks no one touches it)
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_TRUE(journal.empty());
    kept->release();
}

TEST_F(EngineTouchTest, AHandlerMayRemoveTheListenersAfterIt) {
    Probe* top = probe("top", scene, 1);
    Probe* next = probe("next", scene, 0);
    // next was due for this same began, so the dispatch has to skip a listener that an earlier
    // handler took away.
    top->onBegan = [next] { next->removeFromParent(); };
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(journal, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(EngineTouchTest, LocationsArriveInDesignCoordinatesWithTheTouchHistory) {
    // Copies each touch by value, so a later event cannot alter what an earlier one recorded.
    struct Recorder : Node {
        std::vector<Touch> seen;
        bool onTouchBegan(Touch* t) override {
            seen.push_back(*t);
            return true;
        }
        void onTouchMoved(Touch* t) override { seen.push_back(*t); }
    };
    // The expected values are half the raw ones on both axes: a began at (100, 200) arrives as
    // (50, 100), and the move of (200, 200) gives a delta of (100, 100).
    Director::get().getView()->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    auto* r = createAndInit<Recorder>();
    r->setTouchEnabled(true);
    scene->addChild(r);
    touch(TouchPhase::Began, {100, 200});
    touch(TouchPhase::Moved, {300, 400});
    ASSERT_EQ(r->seen.size(), 2u);
    EXPECT_EQ(r->seen[0].getLocation(), Vec2(50, 100));
    EXPECT_EQ(r->seen[1].getLocation(), Vec2(150, 200));
    EXPECT_EQ(r->seen[1].getPreviousLocation(), Vec2(50, 100));
    EXPECT_EQ(r->seen[1].getStartLocation(), Vec2(50, 100));
    EXPECT_EQ(r->seen[1].getDelta(), Vec2(100, 100));
    EXPECT_EQ(Director::get().getWinSize(), Size(480, 320));
}

}  // namespace
