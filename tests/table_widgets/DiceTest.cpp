// The die: its strip picture by value, and the nine-frame roll that ends on the face.
#include "support/DeskSetup.h"
#include "table/GameDice.h"
#include "table_widgets/WidgetFixture.h"

namespace {

using widgets::shows;

class Dice : public WidgetTable {
protected:
    // Frames lie side by side in a strip, each 106 wide and 99 high, so frame 8, the last of a
    // roll, starts at x = 848.
    static eng::Rect frame(int k) { return eng::Rect(106 * float(k), 0, 106, 99); }
};

// Values 0 to 5 take the l strips and 6 to 11 the r strips, each counted from 1: value 8 gives 8 -
// 6 + 1 = 3, hence dice_r3.png.
TEST_F(Dice, ValueChoosesTheStripOfItsFace) {
    const struct {
        int value;
        const char* picture;
    } cases[] = {{0, "dice_l1.png"}, {5, "dice_l6.png"}, {6, "dice_r1.png"}, {11, "dice_r6.png"}, {8, "dice_r3.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameDice* die = onTable(GameDice::create(c.value));
        ASSERT_NE(die, nullptr);
        EXPECT_TRUE(shows(die->diceSprite, c.picture));
        EXPECT_EQ(die->diceSprite->getTextureRect(), frame(0));
        EXPECT_FLOAT_EQ(die->diceSprite->getScale(), W / 1136);
        // The table writes the value before a throw; the roll takes the new strip.
        die->value = 11 - c.value;
        // Taking the value from 11 swaps an l strip for an r strip and back (8 becomes 3), so the
        // old picture can't be right for the new value.
        die->rock();
        EXPECT_FALSE(shows(die->diceSprite, c.picture));
    }
}

TEST_F(Dice, RollShowsNineFramesATenthOfASecondApartAndStopsOnTheFace) {
    GameDice* die = onTable(GameDice::create(2));
    die->rock();
    EXPECT_EQ(die->diceSprite->getTextureRect(), frame(0));
    // Calls at 0.1 s ... 0.9 s; the first shows frame 0 again.
    const struct {
        // Moments up to 0.95 s fall halfway between two calls, so rounding in the summed steps
        // can't shift the frame. By 0.55 s five calls have run: frame 4 shows and rollFrame is 5.
        float at;
        int frame;
    } timeline[] = {{0.15f, 0}, {0.25f, 1}, {0.55f, 4}, {0.85f, 7}, {0.95f, 8}, {2.0f, 8}};
    float now = 0;
    for (const auto& step : timeline) {
        headless.advance(step.at - now, 0.01f);
        now = step.at;
        SCOPED_TRACE(now);
        EXPECT_EQ(die->diceSprite->getTextureRect(), frame(step.frame));
        EXPECT_EQ(die->rollFrame, step.frame + 1);
        EXPECT_EQ(die->diceSprite->getPosition(), eng::Vec2(0, 0));
    }
}

TEST_F(Dice, SecondThrowStartsTheRollOver) {
    GameDice* die = onTable(GameDice::create(7));
    die->rock();
    headless.advance(0.55f, 0.01f);
    die->value = 9;
    die->rock();
    EXPECT_TRUE(shows(die->diceSprite, "dice_r4.png"));
    EXPECT_EQ(die->diceSprite->getTextureRect(), frame(0));
    headless.advance(0.85f, 0.01f);
    // A roll that went on from the first throw's count would already have reached frame 8 after
    // 0.4 s.
    EXPECT_EQ(die->diceSprite->getTextureRect(), frame(7)) << "the second throw rolls all nine frames";
    headless.advance(0.1f, 0.01f);
    EXPECT_EQ(die->diceSprite->getTextureRect(), frame(8));
}

TEST_F(Dice, FastModeShowsTheFirstFrameAndDoesNotRoll) {
    desksetup::fastTable(desk);
    GameDice* die = onTable(GameDice::create(4));
    die->rock();
    // 1.5 s outlasts a whole roll of 0.9 s, so a rollFrame still at 0 means that no frame call
    // ran.
    headless.advance(1.5f);
    EXPECT_TRUE(shows(die->diceSprite, "dice_l5.png"));
    EXPECT_EQ(die->diceSprite->getTextureRect(), frame(0));
    EXPECT_EQ(die->rollFrame, 0);
}

}  // namespace
