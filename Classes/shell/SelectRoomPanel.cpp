/*
 * Builds one of two panel layouts, picked once in init from the app's gameKind, and turns a
 * pressed room button into a running game. In the three-room layout a press goes through
 * chooseRoom, which gives the table its minimum, hides the panel and calls onRoomChoosed to start
 * the game and fade the start screen out. The other layout shows a close button and the coins of
 * seat 0. Members built by one layout stay null in the other, so refresh and changeLanguage depend
 * on which one was built.
 */
#include "shell/SelectRoomPanel.h"

#include "shell/GameApp.h"
#include "shell/LoadingPanel.h"
#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/LanguageCode.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"

namespace {

// Traditional Chinese has its own panel picture but shares the simplified room buttons.
const char* panelPicture(int language) {
    return byLanguage(language, "select_fan_panel.png", "select_fan_panel_t.png", "select_fan_panel_en.png");
}

struct RoomPictures {
    const char* zh;
    const char* zhPressed;
    const char* en;
    const char* enPressed;
};
// Indexed by room position 0 to 2, not by points: index 1 is the 4-point room, so chooseRoom's
// argument cannot be used here.
const RoomPictures kRooms[3] = {
    {"btn_0fan.png", "btn_0fan_on.png", "btn_0fan_en.png", "btn_0fan_on_en.png"},
    {"btn_4fan.png", "btn_4fan_on.png", "btn_4fan_en.png", "btn_4fan_on_en.png"},
    {"btn_8fan.png", "btn_8fan_on.png", "btn_8fan_en.png", "btn_8fan_on_en.png"},
};

const char* roomPicture(int room, int language) {
    return byLanguage(language, kRooms[room].zh, kRooms[room].zh, kRooms[room].en);
}
const char* roomPressedPicture(int room, int language) {
    return byLanguage(language, kRooms[room].zhPressed, kRooms[room].zhPressed, kRooms[room].enPressed);
}

constexpr float kCrossFadeSeconds = 0.5f;
constexpr int kCrossFadeOrder = 10000;

// A cross-fade to the scene that already runs: through black and back over it. The scene
// stays the one on the director's stack, where a second copy would be left behind.
void crossFade(eng::Scene* scene) {
    const eng::Size frame = eng::Director::get().getWinSize();
    eng::LayerColor* veil = eng::LayerColor::create({0, 0, 0, 255}, frame.width, frame.height);
    // Starts invisible; otherwise the opaque black would show at once instead of fading in.
    veil->setOpacity(0);
    scene->addChild(veil, kCrossFadeOrder);
    // Fades in for 0.25 s, out for 0.25 s, then removes itself, so repeated calls do not pile up
    // veils on the scene.
    veil->runAction(eng::act::sequence({eng::act::fadeIn(kCrossFadeSeconds / 2), eng::act::fadeOut(kCrossFadeSeconds / 2),
                                        eng::act::removeSelf()}));
}

}  // namespace

SelectRoomPanel* SelectRoomPanel::create() {
    return eng::createAndInit<SelectRoomPanel>();
}

SelectRoomPanel::~SelectRoomPanel() = default;

bool SelectRoomPanel::init() {
    if (!Panel::init()) return false;
    if (GameApp::getInstance()->gameKind == GAME_GUOBIAO) initRooms();
    else initRegionalRooms();
    return true;
}

void SelectRoomPanel::initRooms() {
    const eng::Size frame = eng::Director::get().getWinSize();
    const float s = uiScale;
    const int language = storedLanguage();

    background = eng::Sprite::create(panelPicture(language));
    background->setScale(s);
    background->setPosition(frame.width / 2, frame.height / 2);
    contentLayer->addChild(background);

    // y is an offset from the menu's position at the frame's centre, in design units: the rows at
    // 230, -30 and -290 stand 260 apart, or 130 at a scale of 0.5.
    const auto roomItem = [&](int room, void (SelectRoomPanel::*clicked)(eng::Ref*), float y) {
        auto* item = eng::MenuItemImage::create(roomPicture(room, language), roomPressedPicture(room, language),
                                                [this, clicked](eng::Ref* sender) { (this->*clicked)(sender); });
        item->setScale(s);
        item->setPosition(0, y * s);
        return item;
    };
    fan0Item = roomItem(0, &SelectRoomPanel::btn0FanClicked, 230);
    fan4Item = roomItem(1, &SelectRoomPanel::btn4FanClicked, -30);
    fan8Item = roomItem(2, &SelectRoomPanel::btn8FanClicked, -290);
    eng::Menu* menu = eng::Menu::create({fan0Item, fan4Item, fan8Item});
    menu->setPosition(frame.width / 2, frame.height / 2);
    contentLayer->addChild(menu);
    addPanelMenu(menu);
}

void SelectRoomPanel::initRegionalRooms() {
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height, s = uiScale;
    // Placed on a centred 2208 x 1242 design area.
    const float bottom = (H - 1242 * s) / 2;

    background = eng::Sprite::create("select_room_panel.png");
    // Fits the design area inside the frame by its tighter side: 2436 x 1125 is wider than 16:9,
    // so the height decides and fit is 1125 / 1242, about 0.91.
    const float fit = W / H > 16.0f / 9.0f ? H / 1242.0f : W / 2208.0f;
    background->setScale(fit * 2056.0f / 2048.0f);
    background->setPosition(W / 2, H / 2);
    contentLayer->addChild(background);

    auto* close = eng::MenuItemImage::create("btn_close2.png", "btn_close2_on.png",
                                             [this](eng::Ref* sender) { btnOkClicked(sender); });
    close->setScale(s);
    eng::Menu* closeMenu = eng::Menu::create({close});
    // Heights count up from the bottom of the centred design area: a frame 1536 high at s = 1
    // gives bottom = 147, so this menu stands at 337.
    closeMenu->setPosition(W / 2, bottom + 190 * s);
    contentLayer->addChild(closeMenu);
    addPanelMenu(closeMenu);

    eng::Menu* roomMenu = eng::Menu::create();
    // Null entries are skipped, so an empty menu is the normal result while roomItems stays
    // unfilled.
    for (eng::MenuItemImage* item : roomItems)
        if (item) roomMenu->addItem(item);
    roomMenu->setPosition(W / 2, H / 2);
    contentLayer->addChild(roomMenu);
    addPanelMenu(roomMenu);

    // The 0 is a placeholder that refresh replaces before init returns, so the label must exist
    // before that call.
    coinLabel = eng::Label::createWithTTF("您当前金币：0", "HYXingKaiJ.ttf", 80 * s);
    coinLabel->setPosition(W / 2, bottom + 1000 * s);
    coinLabel->setTextColor({84, 49, 8, 255});
    contentLayer->addChild(coinLabel);
    refresh();

    loadingPanel = LoadingPanel::create();
    addChild(loadingPanel, 5);
}

void SelectRoomPanel::btn0FanClicked(eng::Ref* sender) { chooseRoom(0); }
void SelectRoomPanel::btn4FanClicked(eng::Ref* sender) { chooseRoom(4); }
void SelectRoomPanel::btn8FanClicked(eng::Ref* sender) { chooseRoom(8); }

// A room button plays no click: the hand's own sounds follow.
void SelectRoomPanel::chooseRoom(int minimum) {
    // The minimum reaches the table before onRoomChoosed, which starts the game.
    GameApp::getInstance()->mainScene->desk->setStartFan(minimum);
    Panel::unshow();
    onRoomChoosed();
}

void SelectRoomPanel::onRoomChoosed() {
    GameApp* app = GameApp::getInstance();
    ZandrelleDesk* desk = app->mainScene->desk;
    if (app->gameKind == GAME_GUOBIAO) {
        desk->startNewGame(this);
        app->mainScene->startLayer->unshow();
    } else {
        // The table's pending steps stay and the game's hand count goes on.
        desk->requestInterstitialCallback(this);
        // The 0.8 s wait outlasts the 0.5 s cross-fade by 0.3 s, so gameBegin runs once the veil
        // is gone.
        desk->runAction(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([desk] { desk->gameBegin(); })}));
        crossFade(app->mainScene);
    }
    // SettingPanel and StartLayer read this state to choose the panel's buttons and to decide
    // whether the table is paused.
    app->sceneState = SCENE_IN_PLAY;
}

void SelectRoomPanel::btnOkClicked(eng::Ref* sender) {
    Panel::unshow();
    GameApp::playEffect("ogg/click.ogg");
}

// Needs the layout from initRegionalRooms, as coinLabel is null in the three-room one; StartLayer
// checks gameKind before calling it.
void SelectRoomPanel::refresh() {
    coinLabel->setString("您当前金币：" + std::to_string(seatCoins(0)));
}

// The other rule sets' layout has no language of its own.
void SelectRoomPanel::changeLanguage() {
    // Only initRooms sets fan0Item, so null marks the other layout; SettingPanel calls this method
    // for either one.
    if (!fan0Item) return;
    const int language = storedLanguage();
    background->setTexture(panelPicture(language));
    eng::MenuItemImage* items[3] = {fan0Item, fan4Item, fan8Item};
    for (int room = 0; room < 3; ++room) {
        items[room]->setNormalImage(eng::Sprite::create(roomPicture(room, language)));
        items[room]->setSelectedImage(eng::Sprite::create(roomPressedPicture(room, language)));
    }
}
