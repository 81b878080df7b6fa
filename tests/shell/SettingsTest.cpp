// The settings panel's voice and sound choices: stored at once, the voice reaching the human's
// player whatever screen the panel was opened from.
#include "shell/ShellFixture.h"

#include "scoring/CNPlayer.h"

namespace {

// Drives the settings panel by taps, then checks the stored keys, the voice of the player at seat
// 0 and the sounds played. Each test starts from a freshly launched start menu and builds its case
// from openSettings, tapBox and startHand. A box is picked by its tag: 0 is the man's voice or
// sound on, 1 the other choice.
class SettingsChoice : public ShellTest {
protected:
    void openSettings() {
        tap(buttonItem(2));
        // Drops the click of opening the panel, so later sound checks count only what follows.
        eng::Sound::get().clearJournal();
    }
    void tapBox(RadioMenu* radio, int tag) {
        for (eng::Node* box : radio->getChildren())
            if (box->getTag() == tag) tap(box);
    }
    // Returns before play begins: the hand starts 0.8 s after the room is tapped, so callers
    // advance a second when they need it running.
    void startHand() {
        tap(start()->startItem);
        advance(0.2f);
        tap(rooms()->fan0Item);
    }
    bool humanIsMan() const { return desk()->players[0]->isMan; }
};

TEST_F(SettingsChoice, AVoiceChosenOnTheStartScreenReachesTheNextHand) {
    openSettings();
    tapBox(settings()->sexRadio, 1);
    // The fallback is the opposite of the expected value, so a key that was never stored fails the
    // check.
    EXPECT_FALSE(eng::Settings::get().getBoolForKey("is_man", true));
    EXPECT_TRUE(eng::Sound::get().journal().empty()) << "the boxes play no click";
    tap(settings()->closeItem);
    startHand();
    advance(1);
    ASSERT_FALSE(desk()->gameStopped);
    EXPECT_FALSE(humanIsMan());

    // And a choice during the hand switches the voice at once.
    openSettings();
    tapBox(settings()->sexRadio, 0);
    EXPECT_TRUE(humanIsMan());
    EXPECT_TRUE(eng::Settings::get().getBoolForKey("is_man", false));
}

TEST_F(SettingsChoice, AVoiceChosenAfterBackToMenuReachesTheNextHand) {
    startHand();
    advance(1);
    openSettings();
    tap(settings()->mainMenuItem);
    openSettings();
    tapBox(settings()->sexRadio, 1);
    tap(settings()->closeItem);
    startHand();
    advance(1);
    EXPECT_FALSE(humanIsMan());
}

TEST_F(SettingsChoice, TheStoredVoiceIsPreselectedAndKept) {
    TempDir dir;
    storeSettings(dir.file("settings.txt"), [](eng::Settings& s) {
        s.setBoolForKey("is_man", false);
        s.setBoolForKey("is_sound_on", false);
    });
    launch(dir.file("settings.txt"));
    EXPECT_EQ(settings()->sexRadio->getSelectedItem()->getTag(), 1);
    EXPECT_TRUE(settings()->sexRadio->getSelectedItem()->isSelected());
    EXPECT_EQ(settings()->soundRadio->getSelectedItem()->getTag(), 1);
    EXPECT_FALSE(humanIsMan());
}

TEST_F(SettingsChoice, SoundOffSilencesTheClicksAndOnBringsThemBack) {
    openSettings();
    tapBox(settings()->soundRadio, 1);
    EXPECT_FALSE(eng::Settings::get().getBoolForKey("is_sound_on", true));
    tap(settings()->closeItem);
    tap(buttonItem(1));
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 0u);
    tap(start()->helpPanel->closeButton);
    openSettings();
    tapBox(settings()->soundRadio, 0);
    EXPECT_TRUE(eng::Settings::get().getBoolForKey("is_sound_on", false));
    tap(settings()->closeItem);
    // The last openSettings emptied the journal and the boxes are silent, so the one click counted
    // is the close button's.
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
}

}  // namespace
