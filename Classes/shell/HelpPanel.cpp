#include "shell/HelpPanel.h"

#include "shell/GameApp.h"
#include "shell/LanguageCode.h"
#include "shell/MainScene.h"
#include "table/ZandrelleDesk.h"

namespace {

const char* panelPicture(int language) {
    return byLanguage(language, "help_panel.png", "help_panel_t.png", "help_panel_en.png");
}
const char* closePicture(int language) {
    return byLanguage(language, "btn_close2.png", "btn_close2_t.png", "btn_close2_en.png");
}
const char* closePressedPicture(int language) {
    return byLanguage(language, "btn_close2_on.png", "btn_close2_on_t.png", "btn_close2_on_en.png");
}

}  // namespace

HelpPanel* HelpPanel::create() {
    return eng::createAndInit<HelpPanel>();
}

HelpPanel::~HelpPanel() = default;

bool HelpPanel::init() {
    if (!Panel::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    const float s = uiScale;
    const int language = storedLanguage();
    background = eng::Sprite::create(panelPicture(language));
    background->setScale(s * 2056 / 2048);
    background->setPosition(frame.width / 2, frame.height / 2);
    closeButton = eng::MenuItemImage::create(closePicture(language), closePressedPicture(language),
                                             [this](eng::Ref* sender) { btnCloseClicked(sender); });
    closeButton->setPosition(0, -490 * s);
    closeButton->setScale(s);
    eng::Menu* menu = eng::Menu::create({closeButton});
    contentLayer->addChild(background);
    contentLayer->addChild(menu);
    addPanelMenu(menu);
    return true;
}

void HelpPanel::btnCloseClicked(eng::Ref* sender) {
    unshow();
    GameApp::playEffect("ogg/click.ogg");
    GameApp* app = GameApp::getInstance();
    if (app->sceneState == 1) app->mainScene->desk->resume();
}

void HelpPanel::changeLanguage() {
    const int language = storedLanguage();
    background->setTexture(panelPicture(language));
    closeButton->setNormalImage(eng::Sprite::create(closePicture(language)));
    closeButton->setSelectedImage(eng::Sprite::create(closePressedPicture(language)));
}
