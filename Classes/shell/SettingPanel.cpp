/*
 * Lets the player change voice, sound and language, and acts as the pause menu during a hand. init
 * reads the stored settings and builds the captions, three radio groups and two button menus, of
 * which setMode shows one. The voice and sound handlers store and apply their choice immediately,
 * while a language choice is held in pendingLanguage until btnCloseClicked or btnOkClicked finds
 * that it differs from the stored value. applyLanguage then stores it and has the screens re-skin
 * themselves. Leaving through continue also resumes the table that StartLayer paused.
 */
#include "shell/SettingPanel.h"

#include "shell/GameApp.h"
#include "shell/HelpPanel.h"
#include "shell/MainScene.h"
#include "shell/RadioMenu.h"
#include "shell/SelectRoomPanel.h"
#include "shell/StartLayer.h"
#include "table/ActionPanel.h"
#include "table/LanguageCode.h"
#include "table/ScorePanel.h"
#include "table/ZandrelleDesk.h"

namespace {

const char* const kKaiSimplified = "HYXingKaiJ.ttf";
const char* const kKaiTraditional = "HYXingKaiF.ttf";
const char* const kLatin = "Helvetica";

// Which face a label takes in the two Chinese modes; English draws every label in Helvetica.
enum class ChineseFace { ByMode, Simplified, Traditional, Latin };

struct LabelText {
    const char* chinese;  // simplified characters; mode 1 draws them with the traditional face
    const char* english;
    ChineseFace face;
};

struct LabelStyle {
    const char* text;
    const char* font;
    float size;
};

// Picks text, face and size together: with s = 0.5 a caption is 27.5 high in English and 36 in
// Chinese, except a Latin one, which keeps 27.5. init and changeLanguage both use it, so a
// re-skinned panel matches a freshly built one.
LabelStyle labelStyle(const LabelText& label, int language, float s) {
    // Tested before the face, so in English even the two Chinese language names use Helvetica,
    // with their characters taken from the english field.
    if (!isChinese(language)) return {label.english, kLatin, 55 * s};
    switch (label.face) {
    case ChineseFace::Latin:
        return {label.chinese, kLatin, 55 * s};
    // The two fixed faces keep each Chinese language name in its own script, whichever Chinese
    // mode is on.
    case ChineseFace::Simplified:
        return {label.chinese, kKaiSimplified, 72 * s};
    case ChineseFace::Traditional:
        return {label.chinese, kKaiTraditional, 72 * s};
    default:
        // Handles ByMode: between the two Chinese modes such a caption changes its face while its
        // text stays the same.
        return {label.chinese, language == LANGUAGE_ZH ? kKaiSimplified : kKaiTraditional, 72 * s};
    }
}

// In the order of SettingPanel::captions().
const LabelText kLabels[10] = {
    {"性别：", "Sex：", ChineseFace::ByMode},
    {"男", "Male", ChineseFace::ByMode},
    {"女", "Female", ChineseFace::ByMode},
    {"音效：", "Sound：", ChineseFace::ByMode},
    {"开", "On", ChineseFace::ByMode},
    {"关", "Off", ChineseFace::ByMode},
    {"语言：", "Language：", ChineseFace::ByMode},
    {"English", "English", ChineseFace::Latin},
    {"繁体中文", "繁體中文", ChineseFace::Traditional},
    {"简体中文", "简体中文", ChineseFace::Simplified},
};

struct ButtonPictures {
    const char* normal;
    const char* pressed;
};
ButtonPictures continuePictures(int language) {
    return {byLanguage(language, "btn_continue_off.png", "btn_continue_off_t.png", "btn_continue_off_en.png"),
            byLanguage(language, "btn_continue_on.png", "btn_continue_on_t.png", "btn_continue_on_en.png")};
}
// The back-to-menu button has no traditional picture.
ButtonPictures mainMenuPictures(int language) {
    return {byLanguage(language, "btn_mainscene_off.png", "btn_mainscene_off.png", "btn_mainscene_off_en.png"),
            byLanguage(language, "btn_mainscene_on.png", "btn_mainscene_on.png", "btn_mainscene_on_en.png")};
}
ButtonPictures closePictures(int language) {
    return {byLanguage(language, "btn_close2.png", "btn_close2_t.png", "btn_close2_en.png"),
            byLanguage(language, "btn_close2_on.png", "btn_close2_on_t.png", "btn_close2_on_en.png")};
}
const char* panelPicture(int language) {
    return byLanguage(language, "setting_panel.png", "setting_panel_t.png", "setting_panel_en.png");
}

// Swaps the pictures on the existing item, so its click handler and its place in the menu are
// kept.
void reskin(eng::MenuItemImage* item, const ButtonPictures& pictures) {
    item->setNormalImage(eng::Sprite::create(pictures.normal));
    item->setSelectedImage(eng::Sprite::create(pictures.pressed));
}

}  // namespace

SettingPanel* SettingPanel::create() {
    return eng::createAndInit<SettingPanel>();
}

SettingPanel::~SettingPanel() = default;

bool SettingPanel::init() {
    if (!Panel::init()) return false;
    eng::Settings& settings = eng::Settings::get();
    const bool isMan = settings.getBoolForKey("is_man", true);
    const bool soundOn = settings.getBoolForKey("is_sound_on", true);
    const int language = storedLanguage();
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = uiScale;

    // x is a design-unit offset, scaled here. Continue and back stand 210 to either side and close
    // stands at 0 in the same row, which works because setMode never shows both menus together.
    const auto button = [&](const ButtonPictures& pictures, void (SettingPanel::*clicked)(eng::Ref*), float x) {
        auto* item = eng::MenuItemImage::create(pictures.normal, pictures.pressed,
                                                [this, clicked](eng::Ref* sender) { (this->*clicked)(sender); });
        item->setScale(s);
        item->setPosition(x * s, -328 * s);
        return item;
    };
    background = eng::Sprite::create(panelPicture(language));
    background->setPosition(W / 2, H / 2);
    background->setScale(s);
    contentLayer->addChild(background);
    continueItem = button(continuePictures(language), &SettingPanel::btnOkClicked, 210);
    mainMenuItem = button(mainMenuPictures(language), &SettingPanel::btnMainSceneClicked, -210);
    playMenu = eng::Menu::create({mainMenuItem, continueItem});
    contentLayer->addChild(playMenu);
    addPanelMenu(playMenu);
    closeItem = button(closePictures(language), &SettingPanel::btnCloseClicked, 0);
    closeMenu = eng::Menu::create({closeItem});
    contentLayer->addChild(closeMenu);
    addPanelMenu(closeMenu);
    // Both menus must exist before this call; show sets the mode again at each opening.
    setMode(0);

    // captions gives the addresses of the label members, so the loop below fills the members
    // themselves. kLabels, places and captions must keep one order: index 8, for example, joins
    // the traditional name's text, the place at -125 and traditionalLabel.
    const std::array<eng::Label**, 10> labels = captions();
    const eng::Vec2 places[10] = {
        {W / 2 - 460 * s, H / 2 + 245 * s}, {W / 2 + 45 * s, H / 2 + 245 * s},  {W / 2 + 275 * s, H / 2 + 245 * s},
        {W / 2 - 460 * s, H / 2 + 105 * s}, {W / 2 + 45 * s, H / 2 + 105 * s},  {W / 2 + 275 * s, H / 2 + 105 * s},
        {W / 2 - 460 * s, H / 2 - 35 * s},  {W / 2 + 45 * s, H / 2 - 35 * s},   {W / 2 + 45 * s, H / 2 - 125 * s},
        {W / 2 + 45 * s, H / 2 - 215 * s},
    };
    for (int i = 0; i < 10; ++i) {
        const LabelStyle style = labelStyle(kLabels[i], language, s);
        eng::Label* label = eng::Label::createWithSystemFont(style.text, style.font, style.size);
        // Anchored at the left edge, so a caption keeps its starting point when another language
        // makes it longer or shorter.
        label->setAnchorPoint({0, 0.5f});
        label->setTextColor(eng::Color4B{84, 49, 8, 255});
        label->setPosition(places[i]);
        *labels[i] = label;
    }

    // The tag carries the choice to the clicked handler, which reads it back from the sender. The
    // y offsets repeat the caption rows, such as 245 for voice and 105 for sound, so both must be
    // moved together.
    const auto box = [&](int tag, float x, float y, void (SettingPanel::*clicked)(eng::Ref*)) {
        auto* item = eng::MenuItemImage::create("uncheck.png", "check.png",
                                                [this, clicked](eng::Ref* sender) { (this->*clicked)(sender); });
        item->setScale(s);
        item->setPosition(x * s, y * s);
        item->setTag(tag);
        return item;
    };
    // Marks the opening choice on both the radio menu and the box, since no click has happened
    // yet.
    const auto choose = [](RadioMenu* radio, eng::MenuItem* item) {
        radio->setSelectedItem_(item);
        item->selected();
    };
    for (eng::Label* label : {sexLabel, maleLabel, femaleLabel}) contentLayer->addChild(label);
    eng::MenuItem* male = box(0, 125, 245, &SettingPanel::btnSexClicked);
    eng::MenuItem* female = box(1, 345, 245, &SettingPanel::btnSexClicked);
    sexRadio = RadioMenu::create({male, female});
    contentLayer->addChild(sexRadio);
    choose(sexRadio, isMan ? male : female);

    for (eng::Label* label : {soundLabel, soundOnLabel, soundOffLabel}) contentLayer->addChild(label);
    eng::MenuItem* on = box(0, 125, 105, &SettingPanel::btnSoundClicked);
    eng::MenuItem* off = box(1, 345, 105, &SettingPanel::btnSoundClicked);
    soundRadio = RadioMenu::create({on, off});
    contentLayer->addChild(soundRadio);
    choose(soundRadio, soundOn ? on : off);

    for (eng::Label* label : {languageLabel, englishLabel, traditionalLabel, simplifiedLabel})
        contentLayer->addChild(label);
    // These tags are the language codes themselves, so btnLanguageClicked can keep the tag without
    // a lookup.
    eng::MenuItem* english = box(LANGUAGE_EN, 125, -35, &SettingPanel::btnLanguageClicked);
    eng::MenuItem* traditional = box(LANGUAGE_ZHT, 125, -125, &SettingPanel::btnLanguageClicked);
    eng::MenuItem* simplified = box(LANGUAGE_ZH, 125, -215, &SettingPanel::btnLanguageClicked);
    languageRadio = RadioMenu::create({english, traditional, simplified});
    contentLayer->addChild(languageRadio);
    // A stored value other than the two Chinese codes checks the English box.
    choose(languageRadio, language == LANGUAGE_ZH ? simplified : language == LANGUAGE_ZHT ? traditional : english);

    // Starts equal to the stored value, so closing the panel without a new choice applies nothing.
    pendingLanguage = language;
    return true;
}

// Pointers to the pointer members let init assign the labels and changeLanguage reach them in one
// loop. The class declares simplifiedLabel before traditionalLabel, while here traditional comes
// first, to match the texts.
std::array<eng::Label**, 10> SettingPanel::captions() {
    return {&sexLabel,      &maleLabel,     &femaleLabel,  &soundLabel,       &soundOnLabel,
            &soundOffLabel, &languageLabel, &englishLabel, &traditionalLabel, &simplifiedLabel};
}

void SettingPanel::setMode(int mode) {
    closeMenu->setVisible(mode == 0);
    playMenu->setVisible(mode != 0);
}

void SettingPanel::show() {
    // Decided afresh at each opening: any state but the start menu gets continue and back to menu.
    setMode(GameApp::getInstance()->sceneState != SCENE_START_MENU ? 1 : 0);
    Panel::show();
}

void SettingPanel::unshow() { Panel::unshow(); }

// The human's voice follows at once, whatever screen the panel was opened from: the table reads
// the setting only when it is built.
void SettingPanel::btnSexClicked(eng::Ref* sender) {
    // Tag 0 is the first box, so 0 means male; reading the tag as a bool would invert the choice.
    const bool isMan = static_cast<eng::Node*>(sender)->getTag() == 0;
    eng::Settings::get().setBoolForKey("is_man", isMan);
    GameApp::getInstance()->mainScene->desk->updatePlayerSex(isMan);
}

void SettingPanel::btnSoundClicked(eng::Ref* sender) {
    const bool on = static_cast<eng::Node*>(sender)->getTag() == 0;
    // The stored value decides which box is checked when the panel is next built; the calls after
    // it change the running sound.
    eng::Settings::get().setBoolForKey("is_sound_on", on);
    if (on)
        eng::Sound::get().resumeAllEffects();
    else
        eng::Sound::get().pauseAllEffects();
}

// Only remembers the tag; the screens keep their language until close or continue compares it with
// the stored value.
void SettingPanel::btnLanguageClicked(eng::Ref* sender) { pendingLanguage = static_cast<eng::Node*>(sender)->getTag(); }

void SettingPanel::closing() {
    unshow();
    GameApp::playEffect("ogg/click.ogg");
}

void SettingPanel::btnCloseClicked(eng::Ref* sender) {
    closing();
    // There is no resume here: show puts this button up only on the start menu, where
    // StartLayer::panelOpened does not pause the table.
    if (storedLanguage() != pendingLanguage) applyLanguage(false);
}

void SettingPanel::btnOkClicked(eng::Ref* sender) {
    closing();
    // Applied before the resume below, so the table is re-skinned while it still stands paused.
    if (storedLanguage() != pendingLanguage) applyLanguage(true);
    GameApp* app = GameApp::getInstance();
    // Undoes the pause made by StartLayer::panelOpened, under the same state test.
    if (app->sceneState == SCENE_IN_PLAY) app->mainScene->desk->resume();
}

// The hand ends; the table stays paused until the next room clears it, and a pending language
// waits for the next close or continue.
void SettingPanel::btnMainSceneClicked(eng::Ref* sender) {
    closing();
    GameApp* app = GameApp::getInstance();
    // Outside a hand there is nothing to finish, and closing the panel was all this button had to
    // do.
    if (app->sceneState != SCENE_IN_PLAY) return;
    app->mainScene->desk->gameFinish();
    app->sceneState = SCENE_START_MENU;
    app->mainScene->startLayer->show();
}

void SettingPanel::applyLanguage(bool duringHand) {
    // Stored before the re-skinning, because changeLanguage here, in StartLayer and in
    // SelectRoomPanel takes no argument and reads the language back through storedLanguage; in the
    // other order they would draw the old one.
    eng::Settings::get().setIntegerForKey("language", pendingLanguage);
    MainScene* scene = GameApp::getInstance()->mainScene;
    scene->startLayer->changeLanguage();
    scene->desk->changeLanguage();
    scene->startLayer->helpPanel->changeLanguage();
    scene->desk->scorePanel->changeLanguage();
    scene->startLayer->selectRoomPanel->changeLanguage();
    if (duringHand) scene->desk->actionPanel->changeLanguage();
    changeLanguage();
}

void SettingPanel::changeLanguage() {
    const int language = storedLanguage();
    background->setTexture(panelPicture(language));
    reskin(continueItem, continuePictures(language));
    reskin(mainMenuItem, mainMenuPictures(language));
    reskin(closeItem, closePictures(language));
    const std::array<eng::Label**, 10> labels = captions();
    for (int i = 0; i < 10; ++i) {
        // Font and size must change along with the text: going from Chinese to English at scale 1
        // turns a 72 caption into a 55 one.
        const LabelStyle style = labelStyle(kLabels[i], language, uiScale);
        (*labels[i])->setFont(style.font, style.size);
        (*labels[i])->setString(style.text);
    }
}
