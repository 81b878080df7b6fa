// What each shell screen shows in each language: the pictures and labels chosen, and headless
// pictures of the start menu, the room panel and the settings panel at the design size.
#include "shell/ShellFixture.h"

#include <vector>

namespace {

// Checks are table-driven: each row of kLooks pairs a stored language with the file name suffixes
// and caption font it must lead to, and expectLook compares them with the textures and labels the
// screens hold. Textures are compared by bare file name, so the asset directory does not matter.
// Both tests go through launchIn, which stores the language before launching. The second test also
// drives the panels by taps and writes a PNG of each state, so its steps depend on their order.
std::string pictureOf(const eng::Sprite* sprite) {
    const std::string& path = sprite->getTexture()->getPath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string normalPicture(const eng::MenuItemImage* item) { return pictureOf(item->getNormalImage()); }
std::string pressedPicture(const eng::MenuItemImage* item) { return pictureOf(item->getSelectedImage()); }

struct LanguageLook {
    // Also the value pendingLanguage must hold after launch, kept raw even when it lies outside 0
    // to 2.
    int stored;
    const char* suffix;       // of the start menu's, the help sheet's and the settings' pictures
    const char* roomSuffix;   // of the room buttons
    const char* menuSuffix;   // of the back-to-menu button
    const char* captionFont;  // of the settings captions
};
// Language 1 has pictures of its own for the panels but shares the room and back-to-menu buttons
// with language 2, which is why the suffixes are separate columns.
const LanguageLook kLooks[] = {
    {2, "", "", "", "HYXingKaiJ.ttf"},
    {1, "_t", "", "", "HYXingKaiF.ttf"},
    {0, "_en", "_en", "_en", "Helvetica"},
    {7, "_en", "_en", "_en", "Helvetica"},  // outside 0 to 2: English on every screen
    {-1, "_en", "_en", "_en", "Helvetica"},
};

// The language suffix follows any pressed-state ending, so "single_btn_on" with "_en" gives
// "single_btn_on_en.png".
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
        // The traditional caption keeps its own font when the rest use HYXingKaiJ.ttf, so for
        // language 2 it is the one exception to captionFont.
        if (caption == settings->traditionalLabel && std::string(look.captionFont) == "HYXingKaiJ.ttf") {
            EXPECT_EQ(caption->getFontFile(), "HYXingKaiF.ttf");
        } else {
            EXPECT_EQ(caption->getFontFile(), look.captionFont) << caption->getString();
        }
    }
    EXPECT_EQ(settings->englishLabel->getFontFile(), "Helvetica");
    // Tests for 1 or 2 rather than for not 0, so that 7 and -1 fall on the English side.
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
    void launchIn(int language) {
        TempDir dir;
        // The value has to be in the file before the launch, because the screens choose their
        // pictures while being built.
        storeSettings(dir.file("settings.txt"), [&](eng::Settings& s) { s.setIntegerForKey("language", language); });
        launch(dir.file("settings.txt"));
    }
};

TEST_F(ShellLook, EachScreenIsBuiltForTheStoredLanguage) {
    for (const LanguageLook& look : kLooks) {
        SCOPED_TRACE(look.stored);
        launchIn(look.stored);
        expectLook(start(), look);
        const int chosen = settings()->languageRadio->getSelectedItem()->getTag();
        // The radio can only show a real choice, so a stored 7 selects tag 0 while pendingLanguage
        // stays 7.
        EXPECT_EQ(chosen, look.stored == 1 || look.stored == 2 ? look.stored : 0);
        EXPECT_EQ(settings()->pendingLanguage, look.stored);
    }
}

TEST_F(ShellLook, HeadlessPicturesOfTheShellScreens) {
    const std::string out = std::string(TEST_OUTPUT_DIR) + "/shell/";
    // Indexed by the stored language, so 2 gives "zh"; a new order here would mislabel the
    // pictures.
    const char* const names[3] = {"en", "zht", "zh"};
    for (int language : {2, 1, 0}) {
        SCOPED_TRACE(language);
        launchIn(language);
        const std::string name = names[language];
        ASSERT_TRUE(game->headless.renderToPNG(out + "start_" + name + ".png"));
        // Sampled before any panel opens, as the undimmed reference for the comparison at the end
        // of the pass.
        const eng::Headless::Pixel bright = game->headless.pixelAt(5, 5);
        tap(start()->startItem);
        // Gives the pop-in time to finish, so the picture shows the panel at full size and
        // opacity.
        advance(0.2f);
        ASSERT_TRUE(game->headless.renderToPNG(out + "rooms_" + name + ".png"));
        // A shown panel swallows every touch, so the settings button could not be tapped while the
        // rooms are up.
        rooms()->unshow();
        tap(buttonItem(2));
        advance(0.2f);
        ASSERT_TRUE(game->headless.renderToPNG(out + "settings_" + name + ".png"));
        // The backdrop dims the start screen at 125 of 255 around the panel.
        const eng::Headless::Pixel dim = game->headless.pixelAt(5, 5);
        // A backdrop at 125 lets 255 - 125 = 130 parts through: a channel of 200 should come out
        // near 102, with 2 allowed for rounding.
        EXPECT_NEAR(dim.r, bright.r * 130 / 255.0, 2);
        EXPECT_NEAR(dim.g, bright.g * 130 / 255.0, 2);
    }
}

}  // namespace
