// The scroll view's one-argument removal: a child leaves the scrolled container with its actions
// and timers stopped; the container itself leaves the view.
#include "table/MyScrollView.h"
#include "table_widgets/WidgetFixture.h"

namespace {

class ListView : public WidgetTable {
protected:
    ListView() {
        view = MyScrollView::create({300, 200}, nullptr);
        view->setDirection(eng::ScrollView::Direction::Vertical);
        onTable(view);
    }
    // A label with a running action and timer.
    eng::Label* busyRow(int* ticks) {
        eng::Label* row = eng::Label::createWithTTF("row", "MaiandraGD.ttf", 20);
        row->runAction(eng::act::moveBy(10, {0, 100}));
        row->schedule("tick", [ticks](float) { ++*ticks; }, 0.1f);
        view->addChild(row);
        return row;
    }
    MyScrollView* view = nullptr;
};

TEST_F(ListView, RemovingARowTakesItOutOfTheContainerAndStopsIt) {
    int ticks = 0;
    eng::Label* row = busyRow(&ticks);
    eng::Label* other = busyRow(&ticks);
    ASSERT_EQ(row->getParent(), view->getContainer());
    row->retain();  // to look at it after its removal
    headless.advance(0.25f);
    const int ticksBefore = ticks;

    view->removeChild(row);
    EXPECT_EQ(row->getParent(), nullptr);
    EXPECT_EQ(row->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(row->isScheduled("tick"));
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(other->getParent(), view->getContainer());
    headless.advance(0.2f);  // two more tenths of a second
    EXPECT_EQ(ticks, ticksBefore + 2) << "only the row still in the list ticks on";
    row->release();
}

TEST_F(ListView, RemovingTheContainerTakesItAndItsRowsOutOfTheView) {
    int ticks = 0;
    eng::Label* row = busyRow(&ticks);
    eng::Node* container = view->getContainer();
    container->retain();
    row->retain();

    view->removeChild(container);
    EXPECT_EQ(container->getParent(), nullptr);
    EXPECT_EQ(row->getParent(), container);
    EXPECT_EQ(row->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(row->isScheduled("tick"));
    for (eng::Node* child : view->getChildren()) EXPECT_NE(child, container);

    // The view goes on with an empty list: sizes, offsets and drags reach no freed container.
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_NE(view->getContainer(), container);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    view->setContentSize({300, 500});
    view->setContentOffset({0, -300});
    const eng::Vec2 inside = view->convertToWorldSpace({150, 100});
    headless.touchBegan(1, inside);
    headless.touchMoved(1, inside + eng::Vec2(0, 40));
    headless.touchEnded(1, inside + eng::Vec2(0, 40));
    headless.advance(0.5f);
    row->release();
    container->release();
}

TEST_F(ListView, RemovingANodeThatIsNotInTheListChangesNothing) {
    int ticks = 0;
    eng::Label* row = busyRow(&ticks);
    eng::Node* stranger = eng::Node::create();
    onTable(stranger);
    stranger->runAction(eng::act::delay(5));

    view->removeChild(stranger);
    EXPECT_EQ(stranger->getParent(), desk);
    EXPECT_EQ(stranger->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(row->getParent(), view->getContainer());
    EXPECT_EQ(row->getNumberOfRunningActions(), 1u);
}

}  // namespace
