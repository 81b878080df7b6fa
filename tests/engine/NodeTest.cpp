#include <algorithm>
#include <map>

#include "EngineFixture.h"

using namespace eng;

namespace {

class EngineNodeTest : public enginetest::EngineTest {};

// Lists the children in the parent's own order; as tags are given out by insertion index, the
// result shows how sorting moved them.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

TEST_F(EngineNodeTest, EqualZKeepsInsertionOrderAndAReorderCountsAsNewInsertion) {
    Node* parent = addNode();
    const int zs[] = {0, 5, 0, -1, 5, 0};
    for (int i = 0; i < 6; ++i) {
        Node* c = Node::create();
        parent->addChild(c, zs[i], i);
    }
    // By z: tag 3 at -1, then 0, 2 and 5 at 0, then 1 and 4 at 5, each group in insertion order.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 0, 2, 5, 1, 4}));
    parent->reorderChild(parent->getChildByTag(0), 0);  // same z: moves behind its equals
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 2, 5, 0, 1, 4}));
    // Changing z on the child itself must re-sort the parent's list just as reorderChild does.
    parent->getChildByTag(4)->setLocalZOrder(-2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 3, 2, 5, 0, 1}));
}

// Reorders are sorted in only when the order is next read; what is read must always be the order of
// a plain list where a reorder is a removal and a new insertion behind the child's equals.
TEST_F(EngineNodeTest, AnyMixOfAddsReordersAndRemovalsReadsInTheOrderOfInsertions) {
    Node* parent = addNode();
    std::vector<std::pair<int, int>> model;  // (z, tag) in drawing order
    std::map<int, Node*> byTag;              // not getChildByTag, which reads the order
    const auto insert = [&](int z, int tag) {
        auto at = model.begin();
        while (at != model.end() && at->first <= z) ++at;
        model.insert(at, {z, tag});
    };
    const auto erase = [&](int tag) {
        model.erase(std::find_if(model.begin(), model.end(), [tag](const auto& e) { return e.second == tag; }));
    };
    unsigned seed = 12345;
    const auto next = [&](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536u % n; };
    int tags = 0;
    for (int step = 0; step < 3000; ++step) {
        const unsigned what = next(10);
        const int z = int(next(5)) - 2;
        if (model.size() < 3 || what == 0) {
            Node* child = Node::create();
            parent->addChild(child, z, tags);
            byTag[tags] = child;
            insert(z, tags++);
        } else if (what == 1) {
            const int tag = model[next(unsigned(model.size()))].second;
            parent->removeChild(byTag[tag], true);
            byTag.erase(tag);
            erase(tag);
        } else {
            const int tag = model[next(unsigned(model.size()))].second;
            Node* child = byTag[tag];
            if (what < 6) parent->reorderChild(child, z);
            else child->setLocalZOrder(z);
            erase(tag);
            insert(z, tag);
        }
        if (next(4) == 0) {
            std::vector<int> want;
            for (const auto& e : model) want.push_back(e.second);
            ASSERT_EQ(tagsOf(parent), want) << "after step " << step;
        }
    }
}

TEST_F(EngineNodeTest, RunningFollowsAttachmentToTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // No frame has run yet, so the autorelease pool still holds child and it can be read after its
    // parent drops it.
    child->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(EngineNodeTest, RemovalWithCleanupStopsTheSubtreesActionsAndTimers) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    Node* keep = addNode(parent);
    for (Node* n : {parent, child, keep}) {
        // The frames below drain the autorelease pool, so without these references the removed
        // nodes would be gone before the last checks.
        n->retain();
        n->runAction(act::moveBy(1, {10, 0}));
        n->schedule("t", [](float) {}, 0.1f);
    }
    // Taken out first, so that keep is no longer part of the subtree that the next line cleans up.
    parent->removeChild(keep, false);
    parent->removeFromParent();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("t"));
    EXPECT_EQ(keep->getNumberOfRunningActions(), 1u);  // removed without cleanup: still moving
    frames(10, 0.1f);
    // Actions advance even on a node outside any scene, as long as they were not cleaned up.
    EXPECT_FLOAT_EQ(keep->getPositionX(), 10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 0);
    for (Node* n : {parent, child, keep}) n->release();
}

TEST_F(EngineNodeTest, TransformsPlaceTheAnchorAtThePosition) {
    Node* n = addNode();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    // The lower left corner is the position less the anchor's share of the size: 200 - 0.5 * 100 =
    // 150 and 100 - 0.5 * 50 = 75.
    EXPECT_EQ(n->getBoundingBox(), Rect(150, 75, 100, 50));
    EXPECT_EQ(n->convertToNodeSpaceAR({210, 105}), Vec2(10, 5));
    n->setScale(2);
    // Scaling keeps the anchor at (200, 100), so the doubled box starts at 200 - 100 = 100 and 100
    // - 50 = 50.
    EXPECT_EQ(n->getBoundingBox(), Rect(100, 50, 200, 100));
    EXPECT_EQ(n->convertToWorldSpace({0, 0}), Vec2(100, 50));

    // A quarter turn clockwise about the anchor: local +x points down the frame.
    n->setScale(1);
    n->setRotation(90);
    // The y axis points up, so the point 10 to the right of the anchor ends up 10 below it, at
    // (200, 90).
    const Vec2 p = n->convertToWorldSpaceAR({10, 0});
    EXPECT_NEAR(p.x, 200, 1e-4);
    EXPECT_NEAR(p.y, 90, 1e-4);
}

TEST_F(EngineNodeTest, IgnoringTheAnchorPutsTheContentOriginAtThePosition) {
    Node* layer = addNode();
    layer->setContentSize({960, 640});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(true);
    layer->setPosition(30, 40);
    Node* child = addNode(layer);
    child->setPosition(5, 5);
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(35, 45));
    // Node space from the anchor is the world point less position less half the content.
    EXPECT_EQ(layer->convertToNodeSpaceAR({530, 380}), Vec2(20, 20));
    // Scale still centres on the anchor.
    layer->setScale(0.5f);
    // (480, 320) is the anchor point in content coordinates, so at any scale it stays at that
    // point plus the position: (510, 360).
    EXPECT_EQ(layer->convertToWorldSpace({480, 320}), Vec2(510, 360));
}

TEST_F(EngineNodeTest, CascadedOpacityAndColourReachChildrenAddedLater) {
    Node* parent = addNode();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    Node* later = addNode(parent);
    Node* grandchild = addNode(later);
    EXPECT_EQ(later->getDisplayedOpacity(), 128);
    EXPECT_EQ(later->getDisplayedColor(), (Color3B{255, 0, 128}));
    // later does not cascade, so its own child sees only later's values.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    later->setCascadeOpacityEnabled(true);
    // The displayed value is the product of the node's own and its parent's displayed opacity: 128
    // * 128 / 255 is about 64, and grandchild's own 255 leaves that unchanged.
    later->setOpacity(128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(255);  // changes reach existing children at once
    // Only later's own 128 remains; the displayed value is worked out afresh from it and not from
    // the earlier 64, so nothing is lost.
    EXPECT_EQ(later->getDisplayedOpacity(), 128);
    EXPECT_EQ(parent->getDisplayedOpacity(), 255);
}

TEST_F(EngineNodeTest, VisibleInTreeNeedsEveryAncestorVisible) {
    Node* a = addNode();
    Node* b = addNode(a);
    EXPECT_TRUE(b->isVisibleInTree());
    a->setVisible(false);
    // isVisible reports the node's own flag alone, which hiding an ancestor does not change.
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->isVisibleInTree());
}

}  // namespace
