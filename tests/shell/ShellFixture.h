#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <filesystem>
#include <functional>
#include <string>

#include "eng/Engine.h"
#include "shell/GameApp.h"
#include "shell/HelpPanel.h"
#include "shell/MainScene.h"
#include "shell/RadioMenu.h"
#include "shell/SelectRoomPanel.h"
#include "shell/SettingPanel.h"
#include "shell/StartLayer.h"
#include "support/HeadlessTable.h"
#include "support/TableDriver.h"
#include "support/TempDir.h"
#include "table/LanguageCode.h"
#include "table/Number.h"
#include "table/ZandrelleDesk.h"

// The system language the launch sees: the locale variables are set for the object's life.
class SystemLocale {
public:
    // An empty value leaves every variable unset.
    explicit SystemLocale(const std::string& lang) {
        for (int i = 0; i < 4; ++i) {
            const char* old = getenv(kNames[i]);
            had_[i] = old != nullptr;
            if (old) saved_[i] = old;
            unsetenv(kNames[i]);
        }
        if (!lang.empty()) setenv("LANG", lang.c_str(), 1);
    }
    ~SystemLocale() {
        for (int i = 0; i < 4; ++i) {
            if (had_[i]) setenv(kNames[i], saved_[i].c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved_[4];
    bool had_[4] = {};
};

// Writes settings into a file before a game opens it.
inline void storeSettings(const std::string& path, const std::function<void(eng::Settings&)>& write) {
    eng::Settings::get().open(path);
    write(eng::Settings::get());
}

// The centre of a node (a button), in frame coordinates.
inline eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The game launched headless into its start menu, at the design size, English system.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { launch(); }

    void launch(const std::string& settingsPath = "", eng::Size frame = {2208, 1242},
                const std::string& assets = TEST_ASSET_DIR) {
        quit();
        SystemLocale english("en_GB.UTF-8");
        eng::Sound::get().clearJournal();
        eng::clearLogJournal();
        game = std::make_unique<HeadlessTable>(frame, assets, HeadlessTable::Launch{settingsPath});
        ASSERT_TRUE(game->launched);
    }

    // The game ends, as when its window closes.
    void quit() {
        driver.reset();
        game.reset();
    }

    // Plays hands for the human; made at first use, when the balances it watches are settled.
    TableDriver& hands() {
        if (!driver) driver = std::make_unique<TableDriver>(*game);
        return *driver;
    }

    GameApp& app() const { return game->app; }
    StartLayer* start() const { return game->startLayer; }
    ZandrelleDesk* desk() const { return game->desk; }
    SettingPanel* settings() const { return start()->settingPanel; }
    SelectRoomPanel* rooms() const { return start()->selectRoomPanel; }
    // The start menu's menu items: start, rules, settings.
    eng::MenuItem* buttonItem(size_t i) const {
        return static_cast<eng::MenuItem*>(start()->buttonMenu->getChildren().at(i));
    }
    void tap(const eng::Node* node) { game->headless.tap(centreOf(node)); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game->headless.step();
    }
    void advance(float seconds) { game->headless.advance(seconds); }
    size_t soundsPlayed(const std::string& file) const {
        size_t n = 0;
        for (const std::string& played : eng::Sound::get().journal()) n += played == file;
        return n;
    }
    static int storedInt(const char* key, int fallback = 0) {
        return eng::Settings::get().getIntegerForKey(key, fallback);
    }

    std::unique_ptr<HeadlessTable> game;
    std::unique_ptr<TableDriver> driver;
};
