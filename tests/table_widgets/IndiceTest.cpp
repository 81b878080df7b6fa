// The discard pointer: hidden until the first discard, an arrow bobbing between 60 and 100 above
// the tile pointed at, restarted from its lowest point by every new discard, and never paused.
#include "table/Indice.h"
#include "table_widgets/WidgetFixture.h"
#include "tiles/Sparrow.h"

namespace {

class DiscardPointer : public WidgetTable {
protected:
    DiscardPointer() { pointer = onTable(Indice::create(), 300); }
    float arrowHeight() const { return pointer->arrowSprite->getPositionY() / s; }
    Indice* pointer = nullptr;
};

TEST_F(DiscardPointer, StartsHiddenWithTheArrowBobbingOnceASecond) {
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_TRUE(widgets::shows(pointer->arrowSprite, "indice.png"));
    EXPECT_FLOAT_EQ(pointer->arrowSprite->getScale(), s);
    EXPECT_NEAR(arrowHeight(), 60, 0.01f);
    headless.advance(0.25f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 80, 0.01f);
    headless.advance(0.25f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 100, 0.01f);
    headless.advance(0.5f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 60, 0.01f);
    headless.advance(5.25f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 80, 0.01f) << "it bobs for ever";
}

TEST_F(DiscardPointer, EveryDiscardMovesItAndRestartsTheBobFromTheBottom) {
    Sparrow* first = onTable(Sparrow::create(0x05));
    first->setPosition(400, 200);
    Sparrow* second = onTable(Sparrow::create(0x31));
    second->setPosition(520, 330);

    pointer->locateAt(first);
    EXPECT_TRUE(pointer->isVisible());
    EXPECT_EQ(pointer->getPosition(), eng::Vec2(400, 200));
    EXPECT_EQ(pointer->pointedAt, eng::Vec2(400, 200));
    headless.advance(0.3f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 84, 0.01f);

    pointer->locateAt(second);
    EXPECT_EQ(pointer->getPosition(), eng::Vec2(520, 330));
    EXPECT_NEAR(arrowHeight(), 60, 0.01f);
    EXPECT_EQ(pointer->arrowSprite->getNumberOfRunningActions(), 1u) << "one bob, not two on top of each other";
    headless.advance(0.5f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 100, 0.01f);
    headless.advance(0.5f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 60, 0.01f);
}

// A panel pauses the table; the pointer's own pause does nothing, so nothing of it stops.
TEST_F(DiscardPointer, PausingTheTableOrThePointerLeavesItMoving) {
    pointer->runAction(eng::act::moveBy(1, {100, 0}));
    desk->pause();
    pointer->pause();
    EXPECT_FALSE(pointer->areActionsPaused());
    headless.advance(0.5f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 100, 0.01f);
    EXPECT_NEAR(pointer->getPositionX(), 50, 0.01f);
    pointer->resume();
    desk->resume();
    headless.advance(0.5f, 0.05f);
    EXPECT_NEAR(arrowHeight(), 60, 0.01f);
}

}  // namespace
