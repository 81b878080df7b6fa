#include "shell/SelectRoomPanel.h"

#include "shell/GameApp.h"
#include "shell/MainScene.h"
#include "shell/StartLayer.h"
#include "table/LanguageCode.h"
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

}  // namespace

SelectRoomPanel* SelectRoomPanel::create() {
    return eng::createAndInit<SelectRoomPanel>();
}

SelectRoomPanel::~SelectRoomPanel() = default;

bool SelectRoomPanel::init() {
    if (!Panel::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float s = uiScale;
    const int language = storedLanguage();

    background = eng::Sprite::create(panelPicture(language));
    background->setScale(s);
    background->setPosition(frame.width / 2, frame.height / 2);
    contentLayer->addChild(background);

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
    return true;
}

void SelectRoomPanel::btn0FanClicked(eng::Ref* sender) { chooseRoom(0); }
void SelectRoomPanel::btn4FanClicked(eng::Ref* sender) { chooseRoom(4); }
void SelectRoomPanel::btn8FanClicked(eng::Ref* sender) { chooseRoom(8); }

// A room button plays no click: the hand's own sounds follow.
void SelectRoomPanel::chooseRoom(int minimum) {
    GameApp::getInstance()->mainScene->desk->setStartFan(minimum);
    Panel::unshow();
    onRoomChoosed();
}

void SelectRoomPanel::onRoomChoosed() {
    GameApp* app = GameApp::getInstance();
    app->mainScene->desk->startNewGame(this);
    app->mainScene->startLayer->unshow();
    app->sceneState = SCENE_IN_PLAY;
}

void SelectRoomPanel::changeLanguage() {
    const int language = storedLanguage();
    background->setTexture(panelPicture(language));
    eng::MenuItemImage* items[3] = {fan0Item, fan4Item, fan8Item};
    for (int room = 0; room < 3; ++room) {
        items[room]->setNormalImage(eng::Sprite::create(roomPicture(room, language)));
        items[room]->setSelectedImage(eng::Sprite::create(roomPressedPicture(room, language)));
    }
}
