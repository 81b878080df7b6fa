// The screens no menu opens: the splash, the coin-gift and loading panels, the scrolling label,
// the message box and the advert bridge.
#include <gtest/gtest.h>

#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "shell/FlashScene.h"
#include "shell/GoldTipPanel.h"
#include "shell/LoadingPanel.h"
#include "shell/MOGOAd.h"
#include "shell/QuorScrollLabel.h"
#include "shell/SendInformation.h"
#include "shell/GameApp.h"
#include "shell/MainScene.h"
#include "support/LaunchedGame.h"
#include "support/PictureCheck.h"
#include "table/MyScrollView.h"
#include "table/ZandrelleDesk.h"

namespace {

// ---------------------------------------------------------------- splash

class Splash : public ::testing::Test {
protected:
    explicit Splash(eng::Size frame = {2208, 1242}) : headless(frame, TEST_ASSET_DIR) {}
    // Runs before the members go, and they go in reverse order: app first, already without its
    // scene pointer, then headless.
    ~Splash() override { app.mainScene = nullptr; }

    eng::Headless headless;  // first: the frame outlives the scenes
    GameApp app;
};

// The two advances bracket the one-second timer: nothing has happened at 0.95 s, and the main
// scene exists at 1.05 s.
TEST_F(Splash, HandsOverToTheMainSceneAfterOneSecond) {
    FlashScene* splash = FlashScene::create();
    ASSERT_NE(splash, nullptr);
    eng::Director::get().runWithScene(splash);
    EXPECT_EQ(app.mainScene, nullptr) << "the main scene waits for the timer";
    headless.advance(0.95f);
    EXPECT_EQ(app.mainScene, nullptr);
    EXPECT_EQ(eng::Director::get().getRunningScene(), splash);
    headless.advance(0.1f);
    ASSERT_NE(app.mainScene, nullptr);
    // One more frame before the running scene is compared, so the test does not ask for the switch
    // in the very frame that made the scene.
    headless.step();
    EXPECT_EQ(eng::Director::get().getRunningScene(), app.mainScene);
    EXPECT_NE(app.mainScene->desk, nullptr);
}

// The picture is kept for a person to look at; the splash picture is what the frame shows.
TEST_F(Splash, LooksRight) {
    FlashScene* splash = FlashScene::create();
    eng::Director::get().runWithScene(splash);
    headless.step();
    ASSERT_TRUE(headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/spare/splash.png"));
    // Must hold before the next line takes child 0. That line hides the picture and counts the
    // pixels that change; an empty list means it really was on screen.
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    EXPECT_EQ(picture::notShown(headless, {2208, 1242}, {splash->getChildren()[0]}), std::vector<std::string>{});
}

// The picture covers the frame as a 2048 x 1152 one: by width on a wider frame, by height on a
// 16:9 or narrower one.
struct CoverCase {
    eng::Size frame;
    // The larger of width / 2048 and height / 1152, so no edge is left bare. 2560x1080 gives 1.25
    // against 0.9375, and the width decides; 1024x768 gives 0.5 against 0.667, and the height
    // does. At 2208x1242 both are 1.078.
    float scale;
};

class SplashCover : public Splash, public ::testing::WithParamInterface<CoverCase> {
protected:
    // GetParam() can be used this early because gtest stores the parameter before it builds the
    // fixture. The frame has to be known here, since headless is made by the base constructor.
    SplashCover() : Splash(GetParam().frame) {}
};

// The splash is never run as a scene here: scale and position must already be right when create()
// returns.
TEST_P(SplashCover, ScalesThePictureToCoverTheFrame) {
    FlashScene* splash = FlashScene::create();
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    const eng::Node* picture = splash->getChildren().front();
    EXPECT_FLOAT_EQ(picture->getScale(), GetParam().scale);
    EXPECT_EQ(picture->getPosition(), eng::Vec2(GetParam().frame.width / 2, GetParam().frame.height / 2));
}

INSTANTIATE_TEST_SUITE_P(Frames, SplashCover,
                         ::testing::Values(CoverCase{{2208, 1242}, 1242 / 1152.0f}, CoverCase{{2560, 1080}, 2560 / 2048.0f},
                                           CoverCase{{1024, 768}, 768 / 1152.0f}),
                         [](const ::testing::TestParamInfo<CoverCase>& info) {
                             // The cast to int keeps the decimal point of a float out of the name,
                             // as gtest accepts only letters, digits and underscores: 2560x1080.
                             return std::to_string(int(info.param.frame.width)) + "x" +
                                    std::to_string(int(info.param.frame.height));
                         });

// ---------------------------------------------------------------- panels over the running game

class SparePanels : public LaunchedGame {
protected:
    // Adds the panel to the running scene at a high z-order, over the start menu and the table,
    // and hands it back so that creating and adding fit in one expression.
    template <class T>
    T* onTop(T* panel) {
        game.scene->addChild(panel, 1000);
        return panel;
    }
    // Turns an offset in the table's units into a frame point. 1104, 621 is the middle of the
    // fixture's default 2208x1242 frame, so another frame size would need other numbers. At a
    // uiScale of 1, (-200, -260) becomes (904, 361).
    eng::Vec2 fromCentre(float x, float y) const {
        const float s = game.desk->uiScale;
        return {1104 + x * s, 621 + y * s};
    }
};

// Which button a press lands on in each mode: the hidden menu refuses the touch.
TEST_F(SparePanels, CoinGiftShowsOneBuyButtonOrBothChoices) {
    GoldTipPanel* panel = onTop(GoldTipPanel::create());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->giftLabel->getString(), "系统赠送您5000游戏金币，\n今天第1次领取，一共可领取2次。");
    panel->show();
    game.headless.advance(0.2f);

    const auto item = [](eng::Menu* menu, size_t k) { return static_cast<eng::MenuItem*>(menu->getChildren().at(k)); };
    eng::MenuItem* single = item(panel->singleMenu, 0);
    eng::MenuItem* giveUp = item(panel->choiceMenu, 0);
    eng::MenuItem* buy = item(panel->choiceMenu, 1);
    struct Press {
        int mode;
        float x;
        eng::MenuItem* pressed;  // the button that shows its pressed picture, or none
    };
    // Each mode is pressed at all three button places. In mode 0 the places at -200 and 200 belong
    // to the hidden choice menu and must stay dead; in mode 1 the centre, where the single button
    // sits, must.
    const Press presses[] = {{0, 0, single}, {0, -200, nullptr}, {0, 200, nullptr},
                             {1, -200, giveUp}, {1, 200, buy},   {1, 0, nullptr}};
    for (const Press& p : presses) {
        SCOPED_TRACE("mode " + std::to_string(p.mode) + " at " + std::to_string(int(p.x)));
        panel->setMode(p.mode);
        EXPECT_EQ(panel->singleMenu->isVisible(), p.mode == 0);
        EXPECT_EQ(panel->choiceMenu->isVisible(), p.mode != 0);
        const eng::Vec2 at = fromCentre(p.x, -260);
        // The touch is held while the buttons are read, because the pressed picture shows only
        // between began and ended. With p.pressed null the loop expects no button to be selected.
        game.headless.touchBegan(1, at);
        for (eng::MenuItem* button : {single, giveUp, buy}) EXPECT_EQ(button->isSelected(), button == p.pressed);
        game.headless.touchEnded(1, at);
        // The buttons do nothing yet: the panel stays.
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->mode, p.mode);
    }
}

// A turn takes a second and the first starts at 1 s, so 1.5 s shows half a turn (180) and 2.5 s
// one and a half (360 + 180 = 540). The angle adds up and is not wrapped at 360. The tolerance of
// 12 degrees is a thirtieth of a second of turning, room for frame steps.
TEST_F(SparePanels, LoadingSpinnerTurnsOnceASecondUntilATapEnds) {
    LoadingPanel* panel = onTop(LoadingPanel::create());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->spinner->getParent(), panel) << "outside the content layer's pop-in";
    panel->show();
    game.headless.advance(0.95f);
    EXPECT_FLOAT_EQ(panel->spinner->getRotation(), 0) << "the first turn starts after a second";
    game.headless.advance(0.55f);
    EXPECT_NEAR(panel->spinner->getRotation(), 180, 12);
    game.headless.advance(1.0f);
    EXPECT_NEAR(panel->spinner->getRotation(), 540, 12) << "each turn follows the last";

    const eng::Vec2 anywhere{300, 900};
    // The cancelled touch and the tap use the same point, so only the way the touch finishes can
    // explain the different results.
    game.headless.touchBegan(1, anywhere);
    game.headless.touchCancelled(1, anywhere);
    EXPECT_TRUE(panel->isVisible()) << "a cancelled touch leaves it open";
    game.headless.tap(anywhere);
    EXPECT_FALSE(panel->isVisible());
    const float stoppedAt = panel->spinner->getRotation();
    // Two seconds is longer than the one-second interval, so a timer or a turn still alive would
    // move the spinner.
    game.headless.advance(2.0f);
    EXPECT_FLOAT_EQ(panel->spinner->getRotation(), stoppedAt);
    EXPECT_FALSE(panel->isScheduled("startAnimation"));

    // Hidden, it still takes the touches that reach it, and their end changes nothing.
    game.headless.tap(anywhere);
    EXPECT_FALSE(panel->isVisible());
}

// ---------------------------------------------------------------- scrolling label

struct LabelCase {
    // Becomes the end of the test's name, so letters and digits only.
    const char* name;
    int lines;
    // Whether the text is taller than the view; the test checks this against the measured height
    // before relying on it.
    bool scrolls;
};

class ScrollLabel : public LaunchedGame, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ScrollLabel, OpensAtTheTopOfItsText) {
    std::string text;
    // The line break goes before every line but the first, so the text has exactly the wanted
    // number of lines and no empty one at the end.
    for (int k = 0; k < GetParam().lines; ++k) text += (k ? "\n" : "") + std::string("第") + std::to_string(k + 1) + "行";
    const eng::Size view{600, 300};
    QuorScrollLabel* widget = QuorScrollLabel::create(text.c_str(), "HYXingKaiJ.ttf", 40, eng::TextHAlignment::Left, view);
    ASSERT_NE(widget, nullptr);
    MyScrollView* scroll = widget->scrollView;
    const float textHeight = widget->label->getContentSize().height;
    ASSERT_EQ(textHeight > view.height, GetParam().scrolls);
    const float content = scroll->getContentSize().height;
    EXPECT_FLOAT_EQ(content, GetParam().scrolls ? textHeight : view.height);
    // The text's top-left corner at the top-left corner of the content, shown at the view's top.
    EXPECT_EQ(widget->label->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(widget->label->getPosition(), eng::Vec2(0, content));
    // The offset places the content's bottom edge relative to the view's. Text 1500 high in the
    // 300 view would open at -1200; short text fills the content to 300 and opens at 0.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, view.height - content);
    // Scrolled as far as it goes, the last line meets the view's bottom.
    scroll->setContentOffset({0, 1e6f});
    // The huge offset is clamped to 0, the upper end of the range. For the short text both ends
    // are 0, so it cannot move.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0);
    EXPECT_EQ(scroll->getDirection(), eng::ScrollView::Direction::Vertical);
}

INSTANTIATE_TEST_SUITE_P(Texts, ScrollLabel,
                         ::testing::Values(LabelCase{"Short", 2, false}, LabelCase{"Tall", 30, true}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST_F(LaunchedGame, ScrollLabelInitialisesOnce) {
    QuorScrollLabel* widget = QuorScrollLabel::create("文字", "HYXingKaiJ.ttf", 40, eng::TextHAlignment::Center, {400, 200});
    eng::Label* label = widget->label;
    MyScrollView* scroll = widget->scrollView;
    // The second init brings a different text, so a label that was replaced or rewritten would
    // show up below. It must return false and add no second child.
    EXPECT_FALSE(widget->init("别的", "HYXingKaiJ.ttf", 40, eng::TextHAlignment::Center, {400, 200}));
    EXPECT_EQ(widget->label, label);
    EXPECT_EQ(widget->scrollView, scroll);
    EXPECT_EQ(label->getString(), "文字");
    EXPECT_EQ(widget->getChildrenCount(), 1u);
}

// ---------------------------------------------------------------- platform bridges

TEST_F(LaunchedGame, MessageBoxShowsTheTextUnderItsCaption) {
    // Emptied first, so that the match below can only come from this call.
    eng::clearLogJournal();
    SendInformation("金币不足");
    EXPECT_TRUE(eng::logJournalContains("messageBox [title] 金币不足"));
}

// The advert calls reach the activity's static methods when it has them, and are only logged
// when it has not.
TEST_F(LaunchedGame, AdvertBridgeCallsTheActivityOnlyWhenItHasTheMethod) {
    struct Call {
        void (MOGOAd::*call)();
        const char* method;
    };
    // The C++ name and the activity's method name are paired by hand because they can differ, as
    // in the first pair.
    const Call calls[] = {{&MOGOAd::showInterstitial, "showInterstitialStatic"}, {&MOGOAd::closeInterstitial, "closeInterstitial"}};
    const std::string activity = "com/quelmarsh/veskaroon/AppActivity";
    MOGOAd ad;
    for (const Call& c : calls) {
        SCOPED_TRACE(c.method);
        // Each round starts with no class registered, which the first call needs: it must find no
        // method, make no call and log only that the method does not exist.
        eng::bridge::clearFakeClasses();
        eng::bridge::clearCallJournal();
        eng::clearLogJournal();
        (ad.*c.call)();
        EXPECT_TRUE(eng::bridge::callJournal().empty());
        EXPECT_TRUE(eng::logJournalContains(std::string(c.method) + " 方法不存在"));

        int ran = 0;
        // The callback holds a reference to ran, a local of this round, so it must be unregistered
        // before anything could call it later. "()V" is the JNI signature for no arguments and no
        // result.
        eng::bridge::registerFakeMethod(activity, c.method, "()V", [&] { ++ran; });
        eng::clearLogJournal();
        (ad.*c.call)();
        EXPECT_EQ(ran, 1);
        // Comparing the whole journal also proves that the earlier call, made without the method,
        // left no entry.
        EXPECT_EQ(eng::bridge::callJournal(), std::vector<std::string>{activity + "." + c.method + " ()V"});
        EXPECT_TRUE(eng::logJournalContains(std::string(c.method) + " 方法存在"));
    }
    // Drops the last round's callback, whose counter is gone, and leaves no fake class for later
    // tests.
    eng::bridge::clearFakeClasses();
}

}  // namespace
