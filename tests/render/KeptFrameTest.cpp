// A window drawn by SDL's software renderer keeps its last frame and draws again only where the
// scene changed: after every frame, what it holds must be that frame drawn whole, pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr int kW = 640, kH = 360;
// Drawn at about the game's scale on a small window, so sprites are scaled.
constexpr float kDesignW = 1104, kDesignH = 621;

// A card with a transparent edge, a translucent band and opaque noise inside.
testpics::PixelFn card(int w, int h, int salt) {
    return [=](int x, int y) {
        const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
        const uint32_t alpha = edge < 2 ? 0 : edge < 5 ? 0x50 + 0x30 * uint32_t(edge - 2) : 0xFF;
        return alpha << 24 | testpics::noise(x, y, salt);
    };
}

class KeptFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testpics::writePNG(assets.file("floor.png"), 400, 225,
                                       [](int x, int y) { return 0xFF000000u | testpics::noise(x, y, 1); }));
        ASSERT_TRUE(testpics::writePNG(assets.file("tile.png"), 60, 84, card(60, 84, 2)));
        ASSERT_TRUE(testpics::writePNG(assets.file("glow.png"), 200, 90, card(200, 90, 3)));
        ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", assets.file("fonts/face.ttf")));
        setAssetDirectory(assets.path());
        Director::get().getView()->setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
        scene = Scene::create();
        Director::get().runWithScene(scene);
        Sprite* floor = Sprite::create("floor.png");
        floor->setAnchorPoint({0, 0});
        floor->setScale(kDesignW / 400, kDesignH / 225);
        floor->setOpaqueRect(Rect(0, 0, 400, 225));
        scene->addChild(floor, -10);
    }

    Sprite* tile(Vec2 at, int z = 0) {
        Sprite* s = Sprite::create("tile.png");
        s->setPosition(at);
        scene->addChild(s, z);
        return s;
    }

    // Steps frames, each drawn over the last where it changed and then drawn whole; the two must
    // be the same. The pixels drawn over the frames.
    long expectEachFrameAsDrawnWhole(int frames) {
        long drawn = 0;
        for (int i = 0; i < frames; ++i) {
            headless.step();
            drawn += headless.renderChanges();
            const Image kept = headless.picture();
            headless.render();
            const Image whole = headless.picture();
            int wrong = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    if (kept.pixel(x, y) != whole.pixel(x, y) && wrong++ == 0) firstX = x, firstY = y;
            EXPECT_EQ(wrong, 0) << "frame " << i << ", first at (" << firstX << ", " << firstY << ") from the top";
            if (wrong) break;
        }
        return drawn;
    }

    TempDir assets;
    Headless headless{{kW, kH}};
    Scene* scene = nullptr;
};

TEST_F(KeptFrame, EveryKindOfChangeEndsAsTheWholeFrame) {
    // Moving, fading, turning, growing and mirrored tiles; a pair swapping places in the drawing
    // order; a label rewritten; lines and a fill shown and hidden; a scrolled view; a panel that
    // hides what is under it, coming and going.
    tile({100, 150})->runAction(act::repeatForever(act::sequence({act::moveBy(0.4f, {300, 37}), act::moveBy(0.4f, {-300, -37})})));
    tile({300, 450})->runAction(act::repeatForever(act::sequence({act::fadeOut(0.3f), act::fadeIn(0.3f)})));
    tile({520, 300})->runAction(act::repeatForever(act::rotateBy(1.0f, 360)));
    tile({700, 200})->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.7f), act::scaleTo(0.5f, 0.6f)})));
    tile({850, 480})->setFlippedX(true);
    Sprite* under = tile({620, 460}, 1);
    Sprite* over = tile({650, 470}, 2);
    scene->runAction(act::repeatForever(act::sequence({act::delay(0.25f), act::call([=] {
        const int z = under->getLocalZOrder();
        under->setLocalZOrder(over->getLocalZOrder());
        over->setLocalZOrder(z);
    })})));
    Label* label = Label::createWithTTF("0", "fonts/face.ttf", 40);
    label->setPosition(900, 560);
    scene->addChild(label, 5);
    int count = 0;
    label->runAction(act::repeatForever(act::sequence(
        {act::delay(0.1f), act::call([label, &count] { label->setString("score " + std::to_string(++count * 37)); })})));
    DrawNode* lines = DrawNode::create();
    lines->drawSolidRect({40, 40}, {260, 120}, Color4F{0.2f, 0.6f, 1.0f, 0.5f});
    lines->drawSegment({40, 200}, {400, 260}, 3, Color4F{1, 1, 0, 0.8f});
    scene->addChild(lines, 3);
    lines->runAction(act::repeatForever(act::sequence({act::delay(0.2f), act::hide(), act::delay(0.2f), act::show()})));
    ScrollView* view = ScrollView::create(Size(300, 200));
    view->setPosition(760, 40);
    Node* content = view->getContainer();
    for (int i = 0; i < 6; ++i) {
        Sprite* s = Sprite::create("tile.png");
        s->setPosition(40 + 70.0f * i, 100);
        content->addChild(s);
    }
    view->setContentSize(Size(460, 200));
    scene->addChild(view, 4);
    view->runAction(act::repeatForever(act::sequence(
        {act::delay(0.05f), act::call([view] { view->setContentOffset(view->getContentOffset() - Vec2(7, 0)); })})));
    Sprite* panel = Sprite::create("glow.png");
    panel->setPosition(300, 320);
    panel->setScale(1.6f);
    panel->setOpaqueRect(Rect(5, 5, 190, 80));
    scene->addChild(panel, 6);
    panel->runAction(act::repeatForever(act::sequence({act::delay(0.3f), act::hide(), act::delay(0.3f), act::show()})));

    expectEachFrameAsDrawnWhole(90);
}

// A table at rest but for one glowing marker draws the marker's few pixels a frame, and none at all
// once nothing moves.
TEST_F(KeptFrame, DrawsOnlyWhatChanged) {
    for (int i = 0; i < 8; ++i) tile({100 + 110.0f * i, 120});
    Sprite* glow = Sprite::create("glow.png");
    glow->setPosition(550, 300);
    scene->addChild(glow);
    glow->runAction(act::repeat(act::sequence({act::fadeIn(0.5f), act::fadeOut(0.5f)}), 1));
    expectEachFrameAsDrawnWhole(2);
    const long glowing = expectEachFrameAsDrawnWhole(30);
    EXPECT_GT(glowing, 0);
    EXPECT_LT(glowing, 30L * kW * kH / 10) << "the glow covers under a tenth of the frame";
    expectEachFrameAsDrawnWhole(60);  // past its end
    EXPECT_EQ(expectEachFrameAsDrawnWhole(10), 0);
}

}  // namespace
