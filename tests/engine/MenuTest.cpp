#include "EngineFixture.h"

using namespace eng;

namespace {

// A plain listener under the menu, to see which touches the menu lets through.
struct Below : Node {
    int began = 0;
    bool onTouchBegan(Touch*) override {
        ++began;
        return false;
    }
};

class EngineMenuTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        below = createAndInit<Below>();
        below->setTouchEnabled(true);
        scene->addChild(below);
        item = createAndInit<MenuItem>();
        item->setContentSize({100, 40});
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(50, 0);  // in the menu: frame (480, 320) + (50, 0)
        item->setTag(4);
        item->setCallback([this](Ref* sender) { senders.push_back(static_cast<Node*>(sender)->getTag()); });
        menu = Menu::create({item});
        scene->addChild(menu, 1);
    }
    void tap(Vec2 from, Vec2 to) {
        Director::get().dispatchTouch(TouchPhase::Began, 0, from);
        Director::get().dispatchTouch(TouchPhase::Moved, 0, to);
        Director::get().dispatchTouch(TouchPhase::Ended, 0, to);
    }
    Below* below = nullptr;
    MenuItem* item = nullptr;
    Menu* menu = nullptr;
    std::vector<int> senders;
};

const Vec2 kOnItem{530, 320};
const Vec2 kOffItem{700, 320};

TEST_F(EngineMenuTest, StandsAtTheFrameCentreAndCallsBackWithTheSenderOnATapInside) {
    EXPECT_EQ(menu->getPosition(), Vec2(480, 320));
    tap(kOnItem, {575, 335});  // moved about but ended inside (edges count)
    EXPECT_EQ(senders, std::vector<int>{4});
    EXPECT_EQ(below->began, 0);  // the claimed touch was swallowed
    EXPECT_FALSE(item->isSelected());
}

TEST_F(EngineMenuTest, ATouchEndingOutsideTheItemDoesNothing) {
    tap(kOnItem, kOffItem);
    EXPECT_TRUE(senders.empty());
    tap(kOffItem, kOnItem);  // began off any item: not claimed, falls through
    EXPECT_TRUE(senders.empty());
    EXPECT_EQ(below->began, 1);
}

TEST_F(EngineMenuTest, TakesTouchesOnlyWhileItAndItsAncestorsAreVisibleAndEnabled) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    Node* holder = addNode(nullptr, 1);
    menu->retain();
    menu->removeFromParent();
    holder->addChild(menu);
    menu->release();
    const Case cases[] = {
        {"menu hidden", [&](bool off) { menu->setVisible(!off); }},
        {"ancestor hidden", [&](bool off) { holder->setVisible(!off); }},
        {"menu disabled", [&](bool off) { menu->setEnabled(!off); }},
        {"item disabled", [&](bool off) { item->setEnabled(!off); }},
        {"item hidden", [&](bool off) { item->setVisible(!off); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        senders.clear();
        below->began = 0;
        c.set(true);
        tap(kOnItem, kOnItem);
        EXPECT_TRUE(senders.empty());
        EXPECT_EQ(below->began, 1);
        c.set(false);
        tap(kOnItem, kOnItem);
        EXPECT_EQ(senders, std::vector<int>{4});
    }
}

TEST_F(EngineMenuTest, HitBoxFollowsTheItemsScale) {
    item->setScale(2);  // 200 x 80 around (530, 320)
    tap({625, 355}, {625, 355});
    EXPECT_EQ(senders, std::vector<int>{4});
}

TEST_F(EngineMenuTest, ACallbackMayRebuildTheMenu) {
    item->setCallback([this](Ref*) {
        menu->removeFromParent();  // the last reference to menu and item
        senders.push_back(-1);
    });
    tap(kOnItem, kOnItem);
    EXPECT_EQ(senders, std::vector<int>{-1});
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// The dispatcher sends nothing more to a claimer that leaves the scene, so the menu must drop
// the press itself: a popup closed (or covered by a pushed scene) under a finger comes back
// working, with its item released.
TEST_F(EngineMenuTest, LeavingTheSceneMidTouchDropsThePress) {
    Director::get().dispatchTouch(TouchPhase::Began, 0, kOnItem);
    ASSERT_TRUE(item->isSelected());
    menu->retain();
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    scene->addChild(menu, 1);
    menu->release();
    Director::get().dispatchTouch(TouchPhase::Ended, 0, kOnItem);  // claim gone with the removal
    EXPECT_TRUE(senders.empty());
    tap(kOnItem, kOnItem);
    EXPECT_EQ(senders, std::vector<int>{4});
}

TEST_F(EngineMenuTest, ImageItemShowsItsPressedPictureWhileSelected) {
    Sprite* normal = Sprite::create();
    Sprite* pressed = Sprite::create();
    MenuItemImage* image = MenuItemImage::createWithSprites(normal, pressed);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    image->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    image->unselected();
    Sprite* replacement = Sprite::create();
    image->setNormalImage(replacement);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(replacement->getParent(), image);
    EXPECT_TRUE(replacement->isVisible());
    // Fades on the item reach its pictures.
    image->setOpacity(100);
    EXPECT_EQ(replacement->getDisplayedOpacity(), 100);
}

TEST_F(EngineMenuTest, AlignsItemsHorizontallyAroundTheCentre) {
    MenuItem* second = createAndInit<MenuItem>();
    second->setContentSize({50, 40});
    menu->addItem(second);
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(item->getPosition(), Vec2(-30, 0));
    EXPECT_EQ(second->getPosition(), Vec2(55, 0));
}

}  // namespace
