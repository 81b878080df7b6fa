/*
 * Builds the start screen, starts games from it and holds the room, setting and help panels inside
 * its container. The start button either opens the room panel or starts a hand directly, depending
 * on shopEnabled and gameKind. Starting a hand fades out the background, title and start button,
 * while the small buttons and the coin count stay, so help and settings can still be opened over
 * the table. Opening either during a hand pauses the table. GameApp's sceneState, changed here and
 * in the panels, tells these situations apart.
 */
#include "shell/StartLayer.h"

#include "shell/GameApp.h"
#include "shell/HelpPanel.h"
#include "shell/MainScene.h"
#include "shell/SelectRoomPanel.h"
#include "shell/SettingPanel.h"
#include "table/LanguageCode.h"
#include "table/Number.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"
#include "tiles/SeatLayout.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

// The background drawn for the frame's width, scaled to cover the frame; the excess is cut at
// the sides or at top and bottom.
const char* backgroundPicture(float frameWidth) {
    // The limits are inclusive: a width of 960 takes the first picture, 961 the second and 1137
    // the third.
    return frameWidth <= 960 ? "start_bg-iPhone4.png" : frameWidth <= 1136 ? "start_bg-iPhone5.png" : "start_bg-big.png";
}

// An iPad has a picture of its own, drawn at its own size.
eng::Sprite* createBackground(eng::Size frame) {
    if (eng::getTargetPlatform() == eng::Platform::IPad) return eng::Sprite::create("start_bg-iPad.png");
    eng::Sprite* sprite = eng::Sprite::create(backgroundPicture(frame.width));
    const eng::Size picture = sprite->getContentSize();
    // Picks the larger of the two ratios, which is what covers the frame: a 1136 x 640 picture on
    // a 1000 x 640 frame is scaled by height to 1, and 68 units are cut at each side.
    const bool widerFrame = frame.width / frame.height > picture.width / picture.height;
    sprite->setScale(widerFrame ? frame.width / picture.width : frame.height / picture.height);
    return sprite;
}

const char* titlePicture(int language) { return byLanguage(language, "title.png", "title_t.png", "title_en.png"); }
const char* startPicture(int language) {
    return byLanguage(language, "single_btn.png", "single_btn_t.png", "single_btn_en.png");
}
const char* startPressedPicture(int language) {
    return byLanguage(language, "single_btn_on.png", "single_btn_on_t.png", "single_btn_on_en.png");
}

}  // namespace

std::vector<std::string> StartLayer::startScreenPictures() {
    // The three sample widths reach the three branches of backgroundPicture, so they must follow
    // its limits. With three pictures for each of three languages, the list has 12 names.
    std::vector<std::string> pictures{backgroundPicture(2208), backgroundPicture(1136), backgroundPicture(960)};
    for (const int language : {LANGUAGE_ZH, LANGUAGE_ZHT, LANGUAGE_EN})
        for (const char* picture : {titlePicture(language), startPicture(language), startPressedPicture(language)})
            pictures.push_back(picture);
    return pictures;
}

StartLayer* StartLayer::create() {
    return eng::createAndInit<StartLayer>();
}

StartLayer::~StartLayer() = default;

bool StartLayer::init() {
    if (!eng::Layer::init()) return false;
    const GameApp* app = GameApp::getInstance();
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = designScale(frame);
    container = eng::Layer::create();
    setCascadeOpacityEnabled(true);
    const int language = storedLanguage();

    background = createBackground(frame);
    background->setPosition(W / 2, H / 2);
    background->setCascadeOpacityEnabled(true);

    title = eng::Sprite::create(titlePicture(language));
    title->setScale(s);
    title->setPosition(W / 2, H - 333 * s);
    startItem = eng::MenuItemImage::create(startPicture(language), startPressedPicture(language),
                                           [this](eng::Ref* sender) { menuStartBtnCallback(sender); });
    startItem->setScale(s);
    startItem->setPosition(0, -200 * s);

    auto* rulesItem = eng::MenuItemImage::create("question_off.png", "question_on.png",
                                                 [this](eng::Ref* sender) { menuRulesBtnCallback(sender); });
    rulesItem->setScale(s);
    // Item positions are offsets from the frame's centre, so this one lies 210 scaled units in
    // from the right edge and 70 below the top.
    rulesItem->setPosition(W / 2 - 210 * s, H / 2 - 70 * s);
    auto* settingItem = eng::MenuItemImage::create("setting_off.png", "setting_on.png",
                                                   [this](eng::Ref* sender) { menuSettingBtnCallback(sender); });
    settingItem->setScale(s);
    settingItem->setPosition(W / 2 - 70 * s, H / 2 - 70 * s);
    auto* shopItem = eng::MenuItemImage::create("money_frame.png", "money_frame_on.png",
                                                [this](eng::Ref* sender) { menuShopBtnCallback(sender); });
    shopItem->setScale(s);
    shopItem->setPosition(-W / 2 + 302 * s, H / 2 - 55 * s);
    const bool shop = app && app->shopEnabled;
    buttonMenu = shop ? eng::Menu::create({startItem, rulesItem, settingItem, shopItem})
                      : eng::Menu::create({startItem, rulesItem, settingItem});

    coinNumber = Number::create("number_money.png", 11);
    coinNumber->setTextAlign(0);
    coinNumber->setNumber(seatCoins(0));
    coinNumber->setPosition(100 * s, H - 55 * s);

    container->addChild(background);
    container->addChild(title);
    // Without the shop button a plain picture frames the coins at the same height. It is added
    // before coinNumber, so the number is drawn over it.
    if (!shop) {
        eng::Sprite* coinFrame = eng::Sprite::create("money_adrd.png");
        coinFrame->setScale(s);
        coinFrame->setPosition(282 * s, H - 55 * s);
        container->addChild(coinFrame);
    }
    container->addChild(buttonMenu);
    container->addChild(coinNumber);

    selectRoomPanel = SelectRoomPanel::create();
    // Order 500 puts the panels above the screen's own nodes, which are added without an order.
    // Each panel is built once here and stays hidden until a button shows it.
    container->addChild(selectRoomPanel, 500);
    selectRoomPanel->unshow();
    settingPanel = SettingPanel::create();
    container->addChild(settingPanel, 500);
    settingPanel->unshow();
    settingPanel->setMode(0);
    helpPanel = HelpPanel::create();
    container->addChild(helpPanel, 500);
    helpPanel->unshow();

    addChild(container);
    return true;
}

void StartLayer::menuStartBtnCallback(eng::Ref* sender) {
    // fadeStartScreen disables the item as soon as a hand starts, so a second press during the
    // fade cannot start another.
    if (!startItem->isEnabled()) return;
    GameApp* app = GameApp::getInstance();
    if (app->shopEnabled || app->gameKind == GAME_GUOBIAO) {
        // The other rule sets' panel shows the coins (shop mode only).
        if (app->gameKind != GAME_GUOBIAO) selectRoomPanel->refresh();
        // The start screen stays up behind the panel; in the three-room layout,
        // SelectRoomPanel::onRoomChoosed hides it and sets sceneState once a room is chosen.
        selectRoomPanel->show();
    } else {
        // The other rule sets have no rooms: the hand starts at the lowest stake.
        eng::Settings::get().setIntegerForKey("sel_room", 0);
        // No panel takes part in this branch, so it has to hide the start screen and set
        // sceneState itself.
        app->mainScene->desk->startNewGame(this, ZandrelleDesk::GameStart::Regional);
        unshow();
        app->sceneState = SCENE_IN_PLAY;
    }
    GameApp::playEffect("ogg/click.ogg");
}

// Four computer seats play hand after hand without animation. The room panel stays closed: a
// room chosen there would restart the test hands with its own minimum.
void StartLayer::menuStart2BtnCallback(eng::Ref* sender) {
    if (!startItem->isEnabled()) return;
    GameApp* app = GameApp::getInstance();
    ZandrelleDesk* desk = app->mainScene->desk;
    const bool guobiao = app->shopEnabled || app->gameKind == GAME_GUOBIAO;
    // Written straight to the table, as no room button supplies the minimum on this path.
    if (guobiao) desk->startFan = 8;
    else eng::Settings::get().setIntegerForKey("sel_room", 0);
    desk->startNewGame(this, guobiao ? ZandrelleDesk::GameStart::QuickTest : ZandrelleDesk::GameStart::Regional);
    unshow();
    app->sceneState = SCENE_IN_PLAY;
    GameApp::playEffect("ogg/click.ogg");
}

void StartLayer::menuRulesBtnCallback(eng::Ref* sender) {
    helpPanel->show();
    panelOpened();
}

void StartLayer::menuSettingBtnCallback(eng::Ref* sender) {
    // show reads sceneState to choose between the close button and the continue and back pair, so
    // one panel serves both the start screen and a running hand.
    settingPanel->show();
    panelOpened();
}

// Shared ending of the help and setting buttons; SettingPanel::btnOkClicked resumes the table
// paused here.
void StartLayer::panelOpened() {
    GameApp::playEffect("ogg/click.ogg");
    // Only the table node waits: motions of its tiles and widgets end on their own, and the
    // steps they lead to are run on the table.
    if (GameApp::getInstance()->sceneState == SCENE_IN_PLAY) GameApp::getInstance()->mainScene->desk->pause();
}

void StartLayer::menuShopBtnCallback(eng::Ref* sender) {
    GameApp::playEffect("ogg/click.ogg");
}

// Re-skins the title and start button alone; SettingPanel::applyLanguage calls changeLanguage on
// the panels separately.
void StartLayer::changeLanguage() {
    const int language = storedLanguage();
    title->setTexture(titlePicture(language));
    startItem->setSelectedImage(eng::Sprite::create(startPressedPicture(language)));
    startItem->setNormalImage(eng::Sprite::create(startPicture(language)));
}

void StartLayer::show() { fadeStartScreen(true); }

void StartLayer::unshow() { fadeStartScreen(false); }

// Fades three nodes rather than the whole container, which also holds the help and setting buttons
// needed during a hand.
void StartLayer::fadeStartScreen(bool in) {
    for (eng::Node* node : std::initializer_list<eng::Node*>{background, startItem, title}) {
        node->runAction(in ? eng::act::fadeIn(kFadeSeconds) : eng::act::fadeOut(kFadeSeconds));
    }
    // Takes effect at once, not after the 0.5 s fade: presses are refused from the start of a
    // fade-out and accepted from the start of a fade-in.
    startItem->setEnabled(in);
}
