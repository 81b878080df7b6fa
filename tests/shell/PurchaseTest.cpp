// Coins bought on the Android side: credited to seat 0 on the main thread, shown on the start
// menu's counter, never below one coin and never past the largest balance.
#include "shell/ShellFixture.h"

#include <climits>
#include <thread>

#include "shell/NativeEntry.h"

namespace {

TEST_F(ShellTest, PurchasesCreditSeatZero) {
    constexpr int kNone = INT_MIN;
    struct Case {
        const char* name;
        int stored;  // kNone: no balance stored yet
        int coins;
        bool soundOn;
        int balance;
        bool credited;
    };
    const Case cases[] = {
        {"first purchase starts from 10000", kNone, 500, true, 10500, true},
        {"added to the stored balance", 10000, 500, true, 10500, true},
        {"sound off: silent", 10000, 500, false, 10500, true},
        {"lifts a negative balance", -200, 300, true, 100, true},
        {"zero coins credit nothing", 700, 0, true, 700, false},
        {"negative coins credit nothing", 700, -50, true, 700, false},
        {"the balance saturates", INT_MAX - 10, 500, true, INT_MAX, true},
        {"and stays there", INT_MAX, INT_MAX, true, INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        storeSettings(dir.file("settings.txt"), [&](eng::Settings& s) {
            if (c.stored != kNone) s.setIntegerForKey("score_0", c.stored);
            s.setBoolForKey("is_sound_on", c.soundOn);
        });
        launch(dir.file("settings.txt"));
        creditPurchasedCoins(c.coins);
        EXPECT_EQ(storedInt("score_0", 10000), c.balance);
        EXPECT_EQ(start()->coinNumber->number, c.balance);
        EXPECT_EQ(soundsPlayed("ogg/dropCoin.ogg"), c.credited && c.soundOn ? 1u : 0u);
        EXPECT_EQ(eng::logJournalContains("未入账"), !c.credited);
        EXPECT_EQ(eng::logJournalContains("金币已达上限"), c.credited && c.balance == INT_MAX);
        quit();
    }
}

// Work handed over before the launch runs at the first frame, when the start menu exists; a
// credit made while there is no start menu is shown once it is built.
TEST(Purchase, BeforeTheStartMenuExistsIsCreditedAndShown) {
    SystemLocale english("en_GB.UTF-8");
    eng::Headless headless({2208, 1242}, TEST_ASSET_DIR);
    GameApp app;
    creditPurchasedCoins(100);
    EXPECT_EQ(eng::Settings::get().getIntegerForKey("score_0", 0), 10100);
    Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(nullptr, nullptr, 400);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(app.mainScene->startLayer->coinNumber->number, 10100);
    headless.step();
    EXPECT_EQ(eng::Settings::get().getIntegerForKey("score_0", 0), 10500);
    EXPECT_EQ(app.mainScene->startLayer->coinNumber->number, 10500);
    app.mainScene = nullptr;
}

TEST_F(ShellTest, PurchaseFromAnotherThreadIsCreditedOnTheNextFrame) {
    std::thread android([] { Java_com_quelmarsh_tarnhollow_AppActivity_onPaySuccess(nullptr, nullptr, 750); });
    android.join();
    EXPECT_EQ(storedInt("score_0", 10000), 10000);
    EXPECT_EQ(start()->coinNumber->number, 10000);
    step();
    EXPECT_EQ(storedInt("score_0"), 10750);
    EXPECT_EQ(start()->coinNumber->number, 10750);
    EXPECT_EQ(soundsPlayed("ogg/dropCoin.ogg"), 1u);
}

TEST_F(ShellTest, CoinsSurviveARestartOnTheSameSettingsFile) {
    TempDir dir;
    launch(dir.file("settings.txt"));
    creditPurchasedCoins(1234);
    launch(dir.file("settings.txt"));
    EXPECT_EQ(start()->coinNumber->number, 11234);
}

}  // namespace
