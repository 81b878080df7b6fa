// The launch into the start menu: the application object's state, the stored language, the one
// scene and its layers, the start-screen background for the frame, background and foreground.
#include "shell/NativeEntry.h"
#include "shell/ShellFixture.h"

#include "shell/SaveWarning.h"

namespace {

TEST_F(ShellTest, LaunchSetsTheApplicationStateAndTheView) {
    EXPECT_EQ(app().gameKind, 4);
    EXPECT_EQ(app().sceneState, 2);
    EXPECT_EQ(app().adCounter, 0);
    EXPECT_FALSE(app().shopEnabled);
    eng::Director& director = eng::Director::get();
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director.getView()->getDesignResolutionSize(), eng::Size(2208, 1242));
    EXPECT_EQ(director.getView()->getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
    EXPECT_TRUE(eng::logJournalContains("w:2208.000000,h:1242.000000"));

    // The scene runs with the table first, the start menu above it, and the line that says the
    // coins cannot be saved above both (hidden while saves succeed).
    ASSERT_EQ(director.getRunningScene(), app().mainScene);
    const auto& children = app().mainScene->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], desk());
    EXPECT_EQ(children[1], start());
    EXPECT_EQ(children[2], app().mainScene->saveWarning);
    EXPECT_FALSE(children[2]->isVisible());
}

TEST(Launch, MakesAViewTitledZandrelleWhenThereIsNone) {
    eng::Headless headless({1280, 720}, TEST_ASSET_DIR);
    eng::Director::get().setView(nullptr);
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(eng::Director::get().getView()->getTitle(), "Zandrelle");
    EXPECT_EQ(eng::Director::get().getView()->getDesignResolutionSize(), eng::Size(1280, 720));
    app.mainScene = nullptr;
}

// The stored value wins over the system language, whatever it is, and is written back.
TEST(Launch, LanguageDefaultsFromTheSystemAndKeepsAStoredValue) {
    struct Case {
        const char* locale;  // "" for no locale variable at all
        int stored;          // kNone: nothing stored
        int expected;
    };
    constexpr int kNone = -1000;
    const Case cases[] = {
        {"zh_CN.UTF-8", kNone, 2}, {"zh_TW.UTF-8", kNone, 2}, {"en_US.UTF-8", kNone, 0}, {"de_DE.UTF-8", kNone, 0},
        {"", kNone, 0},            {"zh_CN.UTF-8", 1, 1},     {"en_US.UTF-8", 1, 1},     {"zh_CN.UTF-8", 0, 0},
        {"de_DE.UTF-8", 2, 2},     {"zh_CN.UTF-8", 7, 7},     {"en_US.UTF-8", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " stored " + std::to_string(c.stored));
        TempDir dir;
        const std::string path = dir.file("settings.txt");
        if (c.stored != kNone) storeSettings(path, [&](eng::Settings& s) { s.setIntegerForKey("language", c.stored); });
        SystemLocale locale(c.locale);
        HeadlessTable game({2208, 1242}, TEST_ASSET_DIR, HeadlessTable::Launch{path});
        ASSERT_TRUE(game.launched);
        EXPECT_EQ(eng::Settings::get().getIntegerForKey("language", kNone), c.expected);
        // Written through to the file: a fresh read sees it.
        eng::Settings::get().open(path);
        EXPECT_EQ(eng::Settings::get().getIntegerForKey("language", kNone), c.expected);
    }
}

TEST_F(ShellTest, BackgroundAndForegroundOnlyStopAndStartTheLoop) {
    tap(buttonItem(2));  // settings
    app().applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::get().isAnimating());
    app().applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::get().isAnimating());
    EXPECT_EQ(app().sceneState, 2);
    EXPECT_TRUE(settings()->isVisible());
}

// The start-screen picture by frame width, scaled to cover the frame.
TEST(StartBackground, ChosenByWidthAndScaledToCover) {
    struct Case {
        eng::Size frame;
        const char* file;
        float scale;
    };
    const Case cases[] = {
        {{960, 640}, "start_bg-iPhone4.png", 1.0f},         // the picture's own shape
        {{960, 720}, "start_bg-iPhone4.png", 720 / 640.0f},  // narrower: fits the height, sides cut
        {{1136, 640}, "start_bg-iPhone5.png", 1.0f},
        {{1137, 640}, "start_bg-big.png", 640 / 1152.0f},  // a hair narrower than 16:9: fits the height
        {{2208, 1242}, "start_bg-big.png", 2208 / 2048.0f},
        {{2400, 1080}, "start_bg-big.png", 2400 / 2048.0f},  // wider: fits the width, top and bottom cut
        {{1280, 1024}, "start_bg-big.png", 1024 / 1152.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height)));
        HeadlessTable game(c.frame, TEST_ASSET_DIR, HeadlessTable::Launch{});
        const eng::Sprite* background = game.startLayer->background;
        EXPECT_NE(background->getTexture()->getPath().find(c.file), std::string::npos)
            << background->getTexture()->getPath();
        EXPECT_NEAR(background->getScale(), c.scale, 1e-5f);
        EXPECT_EQ(background->getPosition(), eng::Vec2(c.frame.width / 2, c.frame.height / 2));
        // Covers: no edge of the frame is left bare.
        const eng::Size drawn = background->getContentSize();
        EXPECT_GE(drawn.width * background->getScale(), c.frame.width - 0.01f);
        EXPECT_GE(drawn.height * background->getScale(), c.frame.height - 0.01f);
    }
}

TEST_F(ShellTest, StartMenuHoldsItsButtonsCoinsAndPanels) {
    const float s = 1;
    // Start, rules, settings: the coin frame is only a picture outside shop mode.
    ASSERT_EQ(start()->buttonMenu->getChildrenCount(), 3u);
    EXPECT_EQ(buttonItem(0), start()->startItem);
    EXPECT_EQ(centreOf(buttonItem(0)), eng::Vec2(1104, 621 - 200 * s));
    EXPECT_EQ(centreOf(buttonItem(1)), eng::Vec2(2208 - 210 * s, 1242 - 70 * s));
    EXPECT_EQ(centreOf(buttonItem(2)), eng::Vec2(2208 - 70 * s, 1242 - 70 * s));
    EXPECT_EQ(start()->coinNumber->number, 10000);
    EXPECT_EQ(start()->coinNumber->getPosition(), eng::Vec2(100 * s, 1242 - 55 * s));
    // The panels lie above everything else of the start menu, hidden.
    for (const Panel* panel : {static_cast<const Panel*>(rooms()), static_cast<const Panel*>(settings()),
                               static_cast<const Panel*>(start()->helpPanel)}) {
        EXPECT_EQ(panel->getParent(), start()->container);
        EXPECT_EQ(panel->getLocalZOrder(), 500);
        EXPECT_FALSE(panel->isVisible());
    }
    EXPECT_EQ(start()->getChildren().size(), 1u);
}

// The Android side's first call: one debug line under "main", then the application object.
TEST(Launch, AndroidAppInitLogsAndMakesTheApplication) {
    ASSERT_EQ(eng::Application::getInstance(), nullptr);
    eng::clearLogJournal();
    androidAppInit(nullptr);
    EXPECT_TRUE(eng::logJournalContains("D/main: androidAppInit"));
    auto* made = dynamic_cast<GameApp*>(eng::Application::getInstance());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->mainScene, nullptr) << "nothing launched yet";
    delete made;
}

}  // namespace
