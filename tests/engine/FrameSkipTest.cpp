// The director draws a frame only when what it shows may have changed. The headless back end
// counts the frames it was asked to draw, which a window would have presented.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"

using namespace eng;

namespace {

// A scene with one node of each drawing kind, all on screen, and a hidden branch beside them.
class FrameSkipTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        parent = Node::create();
        scene->addChild(parent);
        node = Node::create();
        other = Node::create();
        kept.pushBack(other);  // removed in one case, and removed again
        parent->addChild(node, 0);
        parent->addChild(other, 1);
        sprite = Sprite::create("missing.png");  // a placeholder picture
        parent->addChild(sprite);
        label = Label::create();
        parent->addChild(label);
        drawing = DrawNode::create();
        parent->addChild(drawing);
        hidden = Node::create();
        hidden->setVisible(false);
        scene->addChild(hidden);
        hiddenChild = Sprite::create();
        hidden->addChild(hiddenChild);
        Director::get().runWithScene(scene);
        settle();
    }

    // Steps until a frame is skipped, so that each case starts from a drawn, unchanged frame.
    void settle() {
        for (int i = 0; i < 3; ++i) headless.step();
        ASSERT_FALSE(stepDrew());
    }

public:
    bool stepDrew() {
        const unsigned long before = headless.framesDrawn();
        headless.step();
        return headless.framesDrawn() != before;
    }

    Headless headless{{320, 240}};
    Scene* scene = nullptr;
    Node* parent = nullptr;
    Node* node = nullptr;
    Node* other = nullptr;
    RefVector<Node> kept;
    Sprite* sprite = nullptr;
    Label* label = nullptr;
    DrawNode* drawing = nullptr;
    Node* hidden = nullptr;
    Sprite* hiddenChild = nullptr;
};

struct LookChange {
    const char* what;
    std::function<void(FrameSkipTest&)> apply;
    bool again = false;  // doing it a second time is a change again (a new child, line, event)
};

}  // namespace

// Every property of the look, on every kind of node, draws the next frame once; setting the value
// it already has draws nothing.
TEST_F(FrameSkipTest, EachLookChangeDrawsOneFrameAndTheSameValueNone) {
    using T = FrameSkipTest;
    const std::vector<LookChange> changes = {
        {"position", [](T& t) { t.node->setPosition(5, 6); }},
        {"position x", [](T& t) { t.node->setPositionX(7); }},
        {"position y", [](T& t) { t.node->setPositionY(8); }},
        {"scale", [](T& t) { t.node->setScale(2); }},
        {"scale x", [](T& t) { t.node->setScaleX(3); }},
        {"scale y", [](T& t) { t.node->setScaleY(4); }},
        {"rotation", [](T& t) { t.node->setRotation(30); }},
        {"anchor", [](T& t) { t.node->setAnchorPoint({0.5f, 0.5f}); }},
        {"anchor ignored", [](T& t) { t.node->setIgnoreAnchorPointForPosition(true); }},
        {"content size", [](T& t) { t.node->setContentSize({10, 20}); }},
        {"opacity", [](T& t) { t.node->setOpacity(100); }},
        {"colour", [](T& t) { t.node->setColor({1, 2, 3}); }},
        {"cascading opacity", [](T& t) { t.parent->setCascadeOpacityEnabled(true); }},
        {"cascading colour", [](T& t) { t.parent->setCascadeColorEnabled(true); }},
        {"hidden", [](T& t) { t.node->setVisible(false); }},
        {"shown", [](T& t) { t.hidden->setVisible(true); }},
        {"opaque rectangle", [](T& t) { t.node->setOpaqueRect(Rect(0, 0, 4, 4)); }},
        {"drawing order", [](T& t) { t.parent->reorderChild(t.node, 2); }},
        {"z order", [](T& t) { t.other->setLocalZOrder(-1); }},
        {"child added", [](T& t) { t.parent->addChild(Node::create()); }, true},
        {"child removed", [](T& t) { t.parent->removeChild(t.other); }},
        {"texture", [](T& t) { t.sprite->setTexture("other.png"); }},
        {"texture rectangle", [](T& t) { t.sprite->setTextureRect(Rect(0, 0, 3, 3)); }},
        {"flipped x", [](T& t) { t.sprite->setFlippedX(true); }},
        {"flipped y", [](T& t) { t.sprite->setFlippedY(true); }},
        {"text", [](T& t) { t.label->setString("a"); }},
        {"font", [](T& t) { t.label->setFont("Arial.ttf", 30); }},
        {"text colour", [](T& t) { t.label->setTextColor({1, 2, 3, 4}); }},
        {"outline", [](T& t) { t.label->enableOutline({1, 2, 3, 4}, 2); }},
        {"alignment", [](T& t) { t.label->setAlignment(TextHAlignment::Right); }},
        {"dimensions", [](T& t) { t.label->setDimensions(50, 10); }},
        {"line width", [](T& t) { t.label->setMaxLineWidth(40); }},
        {"line spacing", [](T& t) { t.label->setLineSpacing(3); }},
        {"line drawn", [](T& t) { t.drawing->drawLine({0, 0}, {5, 5}, {1, 1, 1, 1}); }, true},
        {"segment drawn", [](T& t) { t.drawing->drawSegment({0, 0}, {5, 5}, 2, {1, 1, 1, 1}); }, true},
        {"box drawn", [](T& t) { t.drawing->drawSolidRect({0, 0}, {5, 5}, {1, 1, 1, 1}); }, true},
        {"touch", [](T& t) { t.headless.touchBegan(0, {1, 1}); }, true},
        {"action on screen", [](T& t) { t.node->runAction(act::delay(0.001f)); }, true},
        {"scene replaced", [](T&) { Director::get().replaceScene(Scene::create()); }, true},
    };
    for (const LookChange& change : changes) {
        SCOPED_TRACE(change.what);
        SetUp();
        change.apply(*this);
        EXPECT_TRUE(stepDrew());
        EXPECT_FALSE(stepDrew());
        change.apply(*this);
        EXPECT_EQ(stepDrew(), change.again);
    }
}

// Time passing, timers and actions that change nothing on screen draw nothing; so do changes out of
// sight, until they come into sight.
TEST_F(FrameSkipTest, ChangesOutOfSightAndTimersDrawNothing) {
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; }, 0.0f);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(stepDrew());
    EXPECT_EQ(ticks, 5);

    hiddenChild->runAction(act::repeatForever(act::moveBy(0.1f, {1, 0})));
    hiddenChild->setTexture("missing.png");
    hidden->addChild(Node::create());
    Node* detached = Node::create();
    detached->retain();
    detached->setPosition(9, 9);
    detached->addChild(Node::create());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(stepDrew());

    hidden->setVisible(true);
    EXPECT_TRUE(stepDrew());
    EXPECT_TRUE(stepDrew());  // the moving child is on screen now
    hidden->setVisible(false);
    EXPECT_TRUE(stepDrew());
    EXPECT_FALSE(stepDrew());

    parent->addChild(detached);
    detached->release();
    EXPECT_TRUE(stepDrew());
    EXPECT_FALSE(stepDrew());
}
