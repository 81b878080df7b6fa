#include "EngineFixture.h"
#include "eng/Renderer.h"

using namespace eng;

namespace {

struct CountingDelegate : ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override {}
};

// A 400 x 200 view at (100, 50) onto a vertical list 600 high.
class EngineScrollViewTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = ScrollView::create({400, 200});
        view->setPosition(100, 50);
        view->setDirection(ScrollView::Direction::Vertical);
        view->setDelegate(&delegate);
        view->setContentSize({400, 600});
        scene->addChild(view);
    }
    // Sends one finger's touches. With end false the finger stays down, so the caller can look at
    // the view in mid-drag.
    void drag(Vec2 from, Vec2 to, bool end = true) {
        Director::get().dispatchTouch(TouchPhase::Began, 0, from);
        Director::get().dispatchTouch(TouchPhase::Moved, 0, to);
        if (end) Director::get().dispatchTouch(TouchPhase::Ended, 0, to);
    }
    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

TEST_F(EngineScrollViewTest, OffsetsAreClampedSoTheContainerCoversTheView) {
    // View height less content height, 200 - 600. The widths are equal, which leaves no horizontal
    // travel.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    // Clears whatever the set-up reported, so only the offsets set below are counted.
    delegate.scrolls = 0;
    view->setContentOffset({0, 200 - 600});  // the top of the list
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    view->setContentOffset({-50, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset({0, -900});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    view->setContentOffset({0, -1000});
    EXPECT_EQ(delegate.scrolls, 3);  // the last set changed nothing
    // A list shorter than the view sits at its top.
    view->setContentSize({400, 50});
    // 200 - 50 = 150 lifts the short list so that its upper edge meets the view's.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));
}

TEST_F(EngineScrollViewTest, ChildrenGoIntoTheContainerAndScrollWithIt) {
    Node* row = Node::create();
    row->setPosition(10, 500);
    view->addChild(row);
    EXPECT_EQ(row->getParent(), view->getContainer());
    view->setContentOffset({0, -400});
    // The view's position, the container's offset and the row's position add up: 100 + 0 + 10
    // across and 50 - 400 + 500 up.
    EXPECT_EQ(row->convertToWorldSpace({0, 0}), Vec2(110, 150));
    row->removeFromParent();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
}

TEST_F(EngineScrollViewTest, DraggingScrollsAlongItsDirectionAndSpringsBack) {
    view->setContentOffset({0, -400});
    // The finger moves by (50, 100); the 50 is dropped and -400 + 100 gives -300.
    drag({300, 150}, {350, 250});  // only the vertical part counts
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_GE(delegate.scrolls, 2);

    drag({300, 150}, {300, 450}, false);  // past the end while the finger is down
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));  // (bounceable: overscroll allowed, here exactly 0)
    drag({300, 150}, {300, 250});  // a second finger is ignored while one drags
    Director::get().dispatchTouch(TouchPhase::Moved, 0, {300, 550});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 100));
    Director::get().dispatchTouch(TouchPhase::Ended, 0, {300, 550});
    // The spring back needs frames to run in; these give it one second.
    frames(20, 0.05f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(EngineScrollViewTest, TouchesOutsideTheViewOrWhileHiddenAreNotTaken) {
    // x = 50 lies left of the view, which starts at 100.
    drag({50, 150}, {50, 250});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setVisible(false);
    drag({300, 150}, {300, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setVisible(true);
    view->setBounceable(false);
    // The same drag that did nothing while the view was hidden now moves it by -50.
    drag({300, 150}, {300, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -50));
    // Unclamped this would reach -50 - 650 = -700.
    drag({300, 150}, {300, -500});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));  // not bounceable: clamped while dragging
}

TEST_F(EngineScrollViewTest, LeavingTheSceneMidDragEndsTheDrag) {
    drag({300, 150}, {300, 100}, false);
    ASSERT_TRUE(view->isDragging());
    // Removal gives up the scene's reference, so the test holds its own until the view has been
    // added again.
    view->retain();
    view->removeFromParent();
    EXPECT_FALSE(view->isDragging());
    scene->addChild(view);
    view->release();
    // The first drag left the offset at -50, and this one adds 50. A drag still tied to the old
    // finger would not get there.
    drag({300, 150}, {300, 200});  // a new finger scrolls again
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset({0, -400});
    drag({300, 150}, {300, 250});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
}

// The frame is 640 high: a wheel notch drags by 64.
TEST_F(EngineScrollViewTest, TheWheelScrollsAsADragWouldWithTheSameEndsAndSpringBack) {
    view->setContentOffset({0, -400});  // the top of the list
    const auto wheel = [](Vec2 at, Vec2 notches) { Director::get().dispatchWheel(at, notches); };
    wheel({300, 150}, {0, -1});  // towards the user: further down the list
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -336));
    wheel({300, 150}, {3, 0.5f});  // sideways is not this view's direction
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -368));
    wheel({300, 150}, {0, 0.5f});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    frames(20, 0.05f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));

    // Past an end it bounces, as a released drag does; unbounceable, it stops at the end.
    wheel({300, 150}, {0, 1});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -464));
    frames(20, 0.05f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    view->setBounceable(false);
    wheel({300, 150}, {0, 1});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    wheel({300, 150}, {0, -20});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    // During a drag the content springs back only once the finger is lifted.
    view->setBounceable(true);
    drag({300, 150}, {300, 160}, false);
    wheel({300, 150}, {0, -2});
    frames(20, 0.05f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 138));
    Director::get().dispatchTouch(TouchPhase::Ended, 0, {300, 160});
    frames(20, 0.05f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

// The wheel goes to the topmost shown view under the pointer, and to no other.
TEST_F(EngineScrollViewTest, TheWheelScrollsOnlyTheShownViewUnderThePointer) {
    ScrollView* above = ScrollView::create({100, 100});  // over the right end of the first
    above->setPosition(400, 100);
    above->setContentSize({100, 300});
    scene->addChild(above);
    view->setContentOffset({0, -400});
    const Vec2 aboveStart = above->getContentOffset();

    Director::get().dispatchWheel({450, 150}, {0, -1});
    EXPECT_EQ(above->getContentOffset(), aboveStart + Vec2(0, 64));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    Director::get().dispatchWheel({50, 150}, {0, -1});  // beside both
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    above->setVisible(false);
    Director::get().dispatchWheel({450, 150}, {0, -1});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -336));
    view->setVisible(false);
    Director::get().dispatchWheel({300, 150}, {0, -1});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -336));
}

// Records clip rectangles and what is drawn inside them.
struct ClipRecorder : Renderer {
    std::vector<Rect> clips;
    int depth = 0, pops = 0;
    void drawTriangles(const Texture*, const Vertex*, int) override {}
    void pushClip(const Rect& r) override {
        clips.push_back(r);
        ++depth;
    }
    void popClip() override {
        --depth;
        ++pops;
    }
};

TEST_F(EngineScrollViewTest, VisitClipsToTheViewRectangle) {
    ClipRecorder r;
    // The clip must be in the renderer's coordinates: the view's (100, 50, 400, 200) doubled by
    // the parent transform.
    scene->visit(r, Affine::scaling(2, 2));
    ASSERT_EQ(r.clips.size(), 1u);
    EXPECT_EQ(r.clips[0], Rect(200, 100, 800, 400));
    // Back at zero, so the visit popped the clip it pushed and later drawing is not cut off.
    EXPECT_EQ(r.depth, 0);
    view->setVisible(false);
    scene->visit(r, Affine());
    // Still the one rectangle from the first visit; the hidden view pushed none.
    EXPECT_EQ(r.clips.size(), 1u);
}

}  // namespace
