// What lies wholly outside the clip is not drawn: sprites send no quad, labels send none and are
// never rendered to a texture. A long scroll view costs what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "eng/Renderer.h"
#include "render/DrawRecorder.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

class ClipCulling : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testpics::writeSolid(assets.file("white.png"), 10, 10, 0xFFFFFFFF));
        ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", assets.file("fonts/DejaVuSans.ttf")));
        headless = std::make_unique<Headless>(Size(200, 200), assets.path());
        scene = Scene::create();
        Director::get().runWithScene(scene);
        view = ScrollView::create({100, 100});
        view->setPosition(50, 50);
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize({100, 1000});
        view->setContentOffset({0, 0});
        scene->addChild(view);
    }
    void TearDown() override { headless.reset(); }

    // A sprite and a label side by side at height y of the scrolled content.
    std::pair<Sprite*, Label*> row(float y) {
        Sprite* sprite = Sprite::create("white.png");
        sprite->setPosition(20, y);
        Label* label = Label::createWithTTF("row", "fonts/DejaVuSans.ttf", 20);
        label->setPosition(60, y);
        view->addChild(sprite);
        view->addChild(label);
        return {sprite, label};
    }
    std::vector<const Texture*> drawn() {
        testpics::DrawRecorder r;
        scene->visit(r, Affine());
        return r.textures;
    }

    testpics::TempDir assets;
    std::unique_ptr<Headless> headless;
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ClipCulling, OnlyWhatTheViewShowsIsDrawn) {
    const auto shown = row(50);
    const auto below = row(700);
    // Half in the view: drawn.
    const auto edge = row(98);
    const std::vector<const Texture*> first = drawn();
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(std::count(first.begin(), first.end(), shown.first->getTexture()), 2);

    // Scrolled down to the row that was out of sight: only it is drawn.
    view->setContentOffset({0, -650});
    const std::vector<const Texture*> second = drawn();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], below.first->getTexture());
    (void)edge;
}

// Laid out for its size at once; drawn (and so rendered) only once scrolled into sight. The
// real frame shows the visible row however much lies below.
TEST_F(ClipCulling, ALabelOutOfSightHasItsSizeButIsNotDrawn) {
    const auto hidden = row(700);
    EXPECT_GT(hidden.second->getContentSize().width, 0);
    for (int i = 0; i < 200; ++i) row(200 + 4.0f * float(i));
    row(50);
    EXPECT_EQ(drawn().size(), 2u);
    ASSERT_TRUE(headless->renderToPNG(std::string(TEST_OUTPUT_DIR) + "/render/clip_culling.png"));
    const Headless::Pixel p = headless->pixelAt(50 + 20, 50 + 50);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.b, 255);
}

}  // namespace
