// What each shell screen shows in each language (the pictures and labels chosen, headless
// pictures of the start menu, the room panel and the settings panel at the design size), and the
// language switch of the settings panel: which screens it re-skins, in which order, and when.
#include "shell/ShellFixture.h"

#include <algorithm>
#include <vector>

#include "table/ActionPanel.h"
#include "table/ScorePanel.h"

namespace {

std::string pictureOf(const eng::Sprite* sprite) {
    const std::string& path = sprite->getTexture()->getPath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string normalPicture(const eng::MenuItemImage* item) { return pictureOf(item->getNormalImage()); }
std::string pressedPicture(const eng::MenuItemImage* item) { return pictureOf(item->getSelectedImage()); }

struct LanguageLook {
    int stored;
    const char* suffix;       // of the start menu's, the help sheet's and the settings' pictures
    const char* roomSuffix;   // of the room buttons
    const char* menuSuffix;   // of the back-to-menu button
    const char* captionFont;  // of the settings captions
};
const LanguageLook kLooks[] = {
    {2, "", "", "", "HYXingKaiJ.ttf"},
    {1, "_t", "", "", "HYXingKaiF.ttf"},
    {0, "_en", "_en", "_en", "Helvetica"},
    {7, "_en", "_en", "_en", "Helvetica"},  // outside 0 to 2: English on every screen
    {-1, "_en", "_en", "_en", "Helvetica"},
};

std::string withSuffix(const std::string& base, const char* suffix) { return base + suffix + ".png"; }

// Every screen of the shell as built for the stored language.
void expectLook(const StartLayer* start, const LanguageLook& look) {
    EXPECT_EQ(pictureOf(start->title), withSuffix("title", look.suffix));
    EXPECT_EQ(normalPicture(start->startItem), withSuffix("single_btn", look.suffix));
    EXPECT_EQ(pressedPicture(start->startItem), withSuffix("single_btn_on", look.suffix));

    const SelectRoomPanel* rooms = start->selectRoomPanel;
    EXPECT_EQ(pictureOf(rooms->background), withSuffix("select_fan_panel", look.suffix));
    EXPECT_EQ(normalPicture(rooms->fan0Item), withSuffix("btn_0fan", look.roomSuffix));
    EXPECT_EQ(pressedPicture(rooms->fan4Item), withSuffix("btn_4fan_on", look.roomSuffix));
    EXPECT_EQ(normalPicture(rooms->fan8Item), withSuffix("btn_8fan", look.roomSuffix));

    const SettingPanel* settings = start->settingPanel;
    EXPECT_EQ(pictureOf(settings->background), withSuffix("setting_panel", look.suffix));
    EXPECT_EQ(normalPicture(settings->continueItem), withSuffix("btn_continue_off", look.suffix));
    EXPECT_EQ(pressedPicture(settings->mainMenuItem), withSuffix("btn_mainscene_on", look.menuSuffix));
    EXPECT_EQ(normalPicture(settings->closeItem), withSuffix("btn_close2", look.suffix));
    for (const eng::Label* caption : {settings->sexLabel, settings->maleLabel, settings->soundOffLabel,
                                      settings->languageLabel, settings->traditionalLabel}) {
        if (caption == settings->traditionalLabel && std::string(look.captionFont) == "HYXingKaiJ.ttf") {
            EXPECT_EQ(caption->getFontFile(), "HYXingKaiF.ttf");
        } else {
            EXPECT_EQ(caption->getFontFile(), look.captionFont) << caption->getString();
        }
    }
    EXPECT_EQ(settings->englishLabel->getFontFile(), "Helvetica");
    const bool chinese = look.stored == 1 || look.stored == 2;
    EXPECT_EQ(settings->simplifiedLabel->getFontFile(), chinese ? "HYXingKaiJ.ttf" : "Helvetica");
    EXPECT_EQ(settings->sexLabel->getString(), chinese ? "性别：" : "Sex：");
    EXPECT_EQ(settings->traditionalLabel->getString(), chinese ? "繁体中文" : "繁體中文");
    EXPECT_FLOAT_EQ(settings->maleLabel->getFontSize(), chinese ? 72 : 55);

    const HelpPanel* help = start->helpPanel;
    EXPECT_EQ(pictureOf(help->background), withSuffix("help_panel", look.suffix));
    EXPECT_EQ(normalPicture(help->closeButton), withSuffix("btn_close2", look.suffix));
}

class ShellLook : public ShellTest {
protected:
    void launchIn(int language, const std::string& assets = TEST_ASSET_DIR) {
        storeSettings(dir.file("settings.txt"), [&](eng::Settings& s) { s.setIntegerForKey("language", language); });
        launch(dir.file("settings.txt"), {2208, 1242}, assets);
    }
    TempDir dir;
};

TEST_F(ShellLook, EachScreenIsBuiltForTheStoredLanguage) {
    for (const LanguageLook& look : kLooks) {
        SCOPED_TRACE(look.stored);
        launchIn(look.stored);
        expectLook(start(), look);
        const int chosen = settings()->languageRadio->getSelectedItem()->getTag();
        EXPECT_EQ(chosen, look.stored == 1 || look.stored == 2 ? look.stored : 0);
        EXPECT_EQ(settings()->pendingLanguage, look.stored);
    }
}

TEST_F(ShellLook, HeadlessPicturesOfTheShellScreens) {
    const std::string out = std::string(TEST_OUTPUT_DIR) + "/shell/";
    const char* const names[3] = {"en", "zht", "zh"};
    for (int language : {2, 1, 0}) {
        SCOPED_TRACE(language);
        launchIn(language);
        const std::string name = names[language];
        ASSERT_TRUE(game->headless.renderToPNG(out + "start_" + name + ".png"));
        const eng::Headless::Pixel bright = game->headless.pixelAt(5, 5);
        tap(start()->startItem);
        advance(0.2f);
        ASSERT_TRUE(game->headless.renderToPNG(out + "rooms_" + name + ".png"));
        rooms()->unshow();
        tap(buttonItem(2));
        advance(0.2f);
        ASSERT_TRUE(game->headless.renderToPNG(out + "settings_" + name + ".png"));
        // The backdrop dims the start screen at 125 of 255 around the panel.
        const eng::Headless::Pixel dim = game->headless.pixelAt(5, 5);
        EXPECT_NEAR(dim.r, bright.r * 130 / 255.0, 2);
        EXPECT_NEAR(dim.g, bright.g * 130 / 255.0, 2);
        // During a hand: continue and back to menu instead of close.
        tap(settings()->closeItem);
        tap(start()->startItem);
        advance(0.2f);
        tap(rooms()->fan0Item);
        advance(3);
        tap(buttonItem(2));
        advance(0.2f);
        ASSERT_TRUE(game->headless.renderToPNG(out + "settings_hand_" + name + ".png"));
    }
}

// The switch loads each screen's pictures for the new language as it re-skins that screen. With
// those pictures missing, every first load writes a log line, so the lines tell which screens
// were re-skinned and in which order.
class LanguageSwitch : public ShellLook {
protected:
    // Every asset but the pictures of one language (the ones whose names end in suffix + ".png").
    std::string assetsWithout(const std::string& suffix) {
        const std::string mirror = assetDir.path();
        for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR)) {
            const std::string name = entry.path().filename().string();
            const std::string tail = suffix + ".png";
            if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) continue;
            std::filesystem::create_symlink(entry.path(), mirror + "/" + name);
        }
        return mirror;
    }

    // The screens whose pictures failed to load since the journal was cleared, in order, one
    // entry per picture.
    static std::vector<std::string> reskinnedScreens() {
        struct Marker {
            const char* prefix;
            const char* screen;
        };
        const Marker markers[] = {
            {"title", "start"},          {"single_btn", "start"},     {"btn_again2", "table"},
            {"btn_result", "table"},     {"bg_", "table"},            {"help_panel", "help"},
            {"score_panel", "score"},    {"again_btn", "score"},      {"select_fan_panel", "rooms"},
            {"btn_0fan", "rooms"},       {"btn_4fan", "rooms"},       {"btn_8fan", "rooms"},
            {"btn_chi", "claims"},       {"btn_peng", "claims"},      {"btn_gang", "claims"},
            {"btn_hu", "claims"},        {"btn_guo", "claims"},       {"setting_panel", "settings"},
            {"btn_continue", "settings"}, {"btn_mainscene", "settings"},
        };
        std::vector<std::string> screens;
        const std::string lead = "texture: cannot load \"";
        for (const std::string& line : eng::logJournal()) {
            const size_t at = line.find(lead);
            if (at == std::string::npos) continue;
            std::string file = line.substr(at + lead.size());
            file = file.substr(0, file.find('"'));
            file = file.substr(file.rfind('/') + 1);
            for (const Marker& m : markers)
                if (file.rfind(m.prefix, 0) == 0) screens.push_back(m.screen);
        }
        return screens;
    }

    // The screens re-skinned are the expected ones (the score sheet's only where it has pictures
    // of its own), each once and in the expected order.
    static void expectOrder(const std::vector<std::string>& expected) {
        std::vector<std::string> seen = reskinnedScreens();
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        std::vector<std::string> wanted;
        for (const std::string& screen : expected)
            if (screen != "score" || std::find(seen.begin(), seen.end(), "score") != seen.end()) wanted.push_back(screen);
        EXPECT_EQ(seen, wanted);
    }

    void chooseLanguage(int language) {
        for (eng::Node* box : settings()->languageRadio->getChildren())
            if (box->getTag() == language) tap(box);
    }

    TempDir assetDir;
};

TEST_F(LanguageSwitch, CloseFromTheStartMenuReskinsEveryScreenButTheClaimBar) {
    launchIn(LANGUAGE_ZH, assetsWithout("_en"));
    // A claim bar with buttons would show in the journal if it were re-skinned.
    desk()->actionPanel->loadBtns({"peng", "guo"}, desk()->deskSparrows[0]);
    tap(buttonItem(2));
    eng::clearLogJournal();
    chooseLanguage(LANGUAGE_EN);
    EXPECT_EQ(storedInt("language"), LANGUAGE_ZH) << "a choice waits for the close";
    EXPECT_TRUE(reskinnedScreens().empty());
    tap(settings()->closeItem);
    EXPECT_EQ(storedInt("language"), LANGUAGE_EN);
    expectOrder({"start", "table", "help", "score", "rooms", "settings"});
    EXPECT_EQ(desk()->baseLabel->getString().rfind("Base:", 0), 0u);
}

TEST_F(LanguageSwitch, ContinueDuringAHandReskinsTheClaimBarTooAndResumes) {
    launchIn(LANGUAGE_ZH, assetsWithout("_en"));
    TableDriver::Stack stack;
    stack.hands[0] = "1p 1p 1p 1p 5p 9p 2s 6s 3m 7m E S W";  // a kong to declare on the first turn
    stack.dealerDrawn = "N";
    tap(start()->startItem);
    advance(0.2f);
    tap(rooms()->fan0Item);
    hands().stackHand(stack);
    for (int frame = 0; frame < 60 * 20 && !desk()->actionPanel->isShown; ++frame) step();
    ASSERT_TRUE(desk()->actionPanel->isShown) << "the kong is offered";
    tap(buttonItem(2));
    ASSERT_TRUE(desk()->areActionsPaused());
    eng::clearLogJournal();
    chooseLanguage(LANGUAGE_EN);
    tap(settings()->continueItem);
    EXPECT_FALSE(desk()->areActionsPaused());
    std::vector<std::string> expected = {"start", "table", "help", "score", "rooms", "claims", "settings"};
    if (desk()->actionPanel->buttons.empty()) expected.erase(expected.begin() + 5);
    expectOrder(expected);
}

TEST_F(LanguageSwitch, ChoosingTheStoredLanguageAgainChangesNothing) {
    launchIn(LANGUAGE_ZHT, assetsWithout("_en"));
    const eng::Sprite* startPicture = start()->startItem->getNormalImage();
    tap(buttonItem(2));
    eng::clearLogJournal();
    chooseLanguage(LANGUAGE_EN);
    chooseLanguage(LANGUAGE_ZHT);
    tap(settings()->closeItem);
    EXPECT_TRUE(reskinnedScreens().empty());
    EXPECT_EQ(start()->startItem->getNormalImage(), startPicture) << "no changeLanguage ran";
    EXPECT_EQ(storedInt("language"), LANGUAGE_ZHT);
}

// Back to menu applies nothing; the choice stays pending, and shown, until the next close.
TEST_F(LanguageSwitch, BackToMenuKeepsTheChoicePending) {
    launchIn(LANGUAGE_ZH);
    tap(start()->startItem);
    advance(0.2f);
    tap(rooms()->fan0Item);
    advance(2);
    tap(buttonItem(2));
    chooseLanguage(LANGUAGE_ZHT);
    tap(settings()->mainMenuItem);
    EXPECT_EQ(storedInt("language"), LANGUAGE_ZH);
    EXPECT_EQ(pictureOf(start()->title), "title.png");
    tap(buttonItem(2));
    EXPECT_EQ(settings()->languageRadio->getSelectedItem()->getTag(), LANGUAGE_ZHT);
    EXPECT_TRUE(settings()->closeMenu->isVisible());
    tap(settings()->closeItem);
    EXPECT_EQ(storedInt("language"), LANGUAGE_ZHT);
    expectLook(start(), kLooks[1]);
}

// Every screen takes a value outside 0 to 2 as English, when it is built and when it switches.
TEST_F(LanguageSwitch, AStoredValueOutsideTheRangeIsEnglishOnEveryScreen) {
    launchIn(LANGUAGE_ZH);
    eng::Settings::get().setIntegerForKey("language", 7);
    start()->changeLanguage();
    desk()->changeLanguage();
    start()->helpPanel->changeLanguage();
    desk()->scorePanel->changeLanguage();
    rooms()->changeLanguage();
    settings()->changeLanguage();
    expectLook(start(), kLooks[3]);
    EXPECT_EQ(desk()->baseLabel->getString().rfind("Base:", 0), 0u);
}

}  // namespace
