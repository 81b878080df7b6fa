// Opaque rectangles (Node::setOpaqueRect): what lies wholly under one that is drawn later is not
// drawn at all, what lies partly under it is drawn only where it shows, and the finished frame is
// the same pixel for pixel as without the rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/DrawRecorder.h"
#include "render/OccludedFrame.h"
#include "render/TestPictures.h"

using namespace eng;
using namespace occludedframe;

namespace {

// Each colour is packed as 0x00RRGGBB and appended in loop order, so index y * w + x is pixel (x,
// y). Alpha is left out, so two frames that differ only there compare equal.
std::vector<uint32_t> framePixels(const Headless& headless, int w, int h) {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Headless::Pixel p = headless.pixelAt(x, y);
            pixels.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    }
    return pixels;
}

// ---- what is drawn ----

// Public: the cases below arrange the scene through it.
class OccludedDraws : public ::testing::Test {
public:
    // The pictures and the font are written before the Headless is given their folder, and the
    // sprite that loads one comes after both.
    void SetUp() override {
        ASSERT_TRUE(testpics::writePNG(assets.file("card.png"), 100, 80, card(100, 80, 1, 0xFFFFFF)));
        ASSERT_TRUE(testpics::writeSolid(assets.file("white.png"), 10, 10, 0xFFFFFFFF));
        ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", assets.file("fonts/DejaVuSans.ttf")));
        headless = std::make_unique<Headless>(Size(400, 300), assets.path());
        scene = Scene::create();
        Director::get().runWithScene(scene);
        holder = Node::create();
        scene->addChild(holder);
        // At twice its size its opaque part covers (112..288) x (82..218) of the frame.
        cover = Sprite::create("card.png");
        cover->retain();  // kept across the cases, which rebuild the scene
        cover->setPosition(200, 150);
        cover->setScale(2);
        // The card spans 100 to 300 across at twice its size, so the opaque part starts at 100 + 6
        // * 2 = 112 and ends at 112 + 88 * 2 = 288. Upwards it runs from 70 + 12 = 82 to 82 + 136
        // = 218.
        cover->setOpaqueRect(Rect(6, 6, 88, 68));
    }
    // Gives back the reference taken in SetUp while the Headless the cover was made under still
    // exists.
    void TearDown() override {
        safeRelease(cover);
        headless.reset();
    }

    // A probe is 10 units wide and reaches 5 to each side of its position, which is in the space
    // of the parent the case picks.
    Sprite* probe(Vec2 at) {
        Sprite* s = Sprite::create("white.png");
        s->setPosition(at);
        return s;
    }
    // How many quads other than the cover's were drawn.
    long othersDrawn() {
        testpics::DrawRecorder r;
        // The occluders are gathered in a pass of their own, because a probe drawn early must be
        // tested against a cover that is visited later.
        r.findOccluders(*scene, Affine());
        scene->visit(r, Affine());
        // Taking the cover's own quads off by texture gives the same answer whether or not the
        // cover was drawn. Fills, recorded as null, count as others.
        return long(r.textures.size()) - std::count(r.textures.begin(), r.textures.end(), cover->getTexture());
    }

    testpics::TempDir assets;
    std::unique_ptr<Headless> headless;
    Scene* scene = nullptr;
    Node* holder = nullptr;  // the cover's parent
    Sprite* cover = nullptr;
};

TEST_F(OccludedDraws, OnlyWhatLiesWhollyUnderAnOpaqueRectangleDrawnLaterIsSkipped) {
    struct Case {
        const char* what;
        std::function<void(OccludedDraws&)> arrange;
        bool drawn;
    };
    const Case cases[] = {
        {"under it, drawn before it",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
         },
         false},
        {"a label under it, drawn before it",
         [](OccludedDraws& t) {
             Label* label = Label::createWithTTF("hidden", "fonts/DejaVuSans.ttf", 20);
             label->setPosition(200, 150);
             t.scene->addChild(label, -1);
             t.holder->addChild(t.cover);
         },
         false},
        {"its own child below it",
         [](OccludedDraws& t) {
             // (50, 40) is the middle of the card, which lands at (200, 150) in the frame. The
             // cover's scale makes this probe 20 wide, still well inside the opaque part.
             t.cover->addChild(t.probe({50, 40}), -1);
             t.holder->addChild(t.cover);
         },
         false},
        {"drawn after it",
         [](OccludedDraws& t) {
             t.holder->addChild(t.cover);
             t.scene->addChild(t.probe({200, 150}), 1);
         },
         true},
        {"its own child above it",
         [](OccludedDraws& t) {
             t.cover->addChild(t.probe({50, 40}), 1);
             t.holder->addChild(t.cover);
         },
         true},
        {"reaching a pixel past the opaque part",
         [](OccludedDraws& t) {
             // The probe spans 112 to 122, so its left side falls on the opaque part's own edge at
             // 112. Meeting that edge is not enough to be skipped.
             t.scene->addChild(t.probe({117, 150}), -1);
             t.holder->addChild(t.cover);
         },
         true},
        {"under its translucent edge",
         [](OccludedDraws& t) {
             // Spans 101 to 111, all of it short of the opaque part at 112 though inside the
             // picture, which begins at 100.
             t.scene->addChild(t.probe({106, 150}), -1);
             t.holder->addChild(t.cover);
         },
         true},
        {"under it while it is hidden",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
             t.holder->setVisible(false);
         },
         true},
        {"under it while it fades in",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
             t.holder->setCascadeOpacityEnabled(true);
             // One step below full opacity is enough to stop the cover hiding anything. The
             // cascade carries the holder's opacity down to it.
             t.holder->setOpacity(254);
         },
         true},
        {"under it while it is turned",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
             // The probe still lies within the turned rectangle, yet it must be drawn: a cover at
             // an angle hides nothing.
             t.cover->setRotation(10);
         },
         true},
        {"where its parent has moved it from",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
             // The opaque part now spans 262 to 438, clear of the probe at 195 to 205, so the
             // rectangle has to follow its parent's transform.
             t.holder->setPosition(150, 0);
         },
         true},
        {"under it inside a scroll view, which may show it only in part",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             // The view shows the lower half of the frame: the cover's upper part is clipped
             // away, and so is the cover over the probe's upper half.
             ScrollView* view = ScrollView::create({400, 150});
             view->setContentSize({400, 300});
             t.holder->addChild(view);
             // The view ends at y 150 and the probe spans 145 to 155, so the clipped cover hides
             // only its lower half.
             view->addChild(t.cover);
         },
         true},
        {"under it, its rectangle given up",
         [](OccludedDraws& t) {
             t.scene->addChild(t.probe({200, 150}), -1);
             t.holder->addChild(t.cover);
             t.cover->setOpaqueRect(Rect());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        EXPECT_EQ(othersDrawn(), c.drawn ? 1 : 0);
        // The cover outlives each case, so whatever a case changes on it must be undone here, or
        // it leaks into the next. It is detached first, as its parent may be a scroll view about
        // to be removed.
        cover->removeFromParent();
        scene->removeAllChildren();
        cover->removeAllChildren();
        cover->setRotation(0);
        cover->setOpaqueRect(Rect(6, 6, 88, 68));
        // A fresh holder also drops the hiding, opacity and offset that a case may have set on the
        // old one.
        holder = Node::create();
        scene->addChild(holder);
    }
}

// ---- the finished frame ----

TEST(OccludedFrame, IsTheSameWithAndWithoutTheOpaqueRectangle) {
    testpics::TempDir assets;
    writeFramePictures(assets);
    Headless headless(Size(kW, kH), assets.path());
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    // The tile at x 80 spans 54 to 106 and the panel's opaque part starts near 54.6, so that tile
    // is covered only in part, while the one in the middle is covered wholly.
    Sprite* panel = buildFrame(scene);
    // Steady frames: the scaled copies are made by the third.
    for (int i = 0; i < 3; ++i) headless.render();
    ASSERT_TRUE(headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/render/occluded_frame.png"));
    const std::vector<uint32_t> with = framePixels(headless, kW, kH);
    panel->setOpaqueRect(Rect());
    // Without this render the pixels read next would still be those of the frame drawn with the
    // rectangle.
    headless.render();
    EXPECT_TRUE(framePixels(headless, kW, kH) == with);
}

}  // namespace
