/*
 * Builds the claim-button bar and slides it in and out. loadBtns turns a list of option words into
 * menu buttons and a picture of the tile, show and unshow move the whole layer between a place
 * beyond the right edge and one displayWidth() further left, and changeLanguage rebuilds the bar
 * from the stored options and tile code. A press finds the table at that moment and runs the
 * handler of the flow the table is in. The width comes from the buttons of the last loadBtns, so
 * loadBtns has to run before show.
 */
#include "table/ActionPanel.h"

#include <algorithm>

#include "table/FaceCell.h"
#include "table/LanguageCode.h"
#include "table/ZandrelleDesk.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

using DeskButton = void (ZandrelleDesk::*)(eng::Ref*);
using BaseButton = void (GameDesk::*)(eng::Ref*);

// Ties an option word to its pictures and to one handler for each flow. A null press makes the
// button do nothing outside the Changsha flow. The rows live as long as the program, so the button
// callbacks can keep pointers to them.
struct ButtonKind {
    const char* option;
    const char* picture;  // "btn_<picture>.png" and its pressed and English forms
    DeskButton press;
    BaseButton changshaPress;  // while the table runs the Changsha flow
};
const ButtonKind kChi{"chi", "chi", &ZandrelleDesk::btnChiClicked, &GameDesk::btnChiClicked};
const ButtonKind kPeng{"peng", "peng", &ZandrelleDesk::btnPengClicked, &GameDesk::btnPengClicked};
const ButtonKind kGang{"gang", "gang", &ZandrelleDesk::btnGangClicked, &GameDesk::btnGangClicked};
// The Changsha replacement kong; the Guobiao table never offers it.
const ButtonKind kBu{"bu", "bu", nullptr, &GameDesk::btnBuClicked};
const ButtonKind kHu{"hu", "hu", &ZandrelleDesk::btnHuClicked, &GameDesk::btnHuClicked};
const ButtonKind kGuo{"guo", "guo", &ZandrelleDesk::btnGuoClicked, &GameDesk::btnGuoClicked};

// Whatever the order of the list: chow, every pung or kong in list order, win, pass. A
// replacement kong gets a button only on a table running the Changsha flow.
std::vector<const ButtonKind*> buttonOrder(const std::vector<std::string>& options, bool changsha) {
    auto has = [&](const char* option) { return std::find(options.begin(), options.end(), option) != options.end(); };
    std::vector<const ButtonKind*> order;
    if (has("chi")) order.push_back(&kChi);
    // Walking the list keeps pung and kong in the caller's order and gives a word listed twice two
    // buttons. For example guo, gang, peng, chi becomes chow, kong, pung, pass.
    for (const std::string& option : options) {
        if (option == "peng") order.push_back(&kPeng);
        if (option == "gang") order.push_back(&kGang);
        if (option == "bu" && changsha) order.push_back(&kBu);
    }
    if (has("hu")) order.push_back(&kHu);
    if (has("guo")) order.push_back(&kGuo);
    return order;
}

}  // namespace

ActionPanel* ActionPanel::create() { return eng::createAndInit<ActionPanel>(); }

ActionPanel::~ActionPanel() = default;

bool ActionPanel::init() {
    if (!eng::Layer::init()) return false;
    frameSprite = eng::Sprite::create("action_frame.png");
    addChild(frameSprite);
    isShown = false;
    uiScale = designScale();
    frameSprite->setScale(uiScale);
    return true;
}

// The list comes by value because changeLanguage passes the member options itself. The tile must
// not be null; only its code is kept.
void ActionPanel::loadBtns(std::vector<std::string> list, Sparrow* tile) {
    const float s = uiScale;
    const eng::Size frame = eng::Director::get().getWinSize();
    options = std::move(list);
    tileCode = tile->code;

    // The last load's nodes leave the tree before new ones are made. On the first load the list is
    // empty and both pointers are null, so nothing is removed.
    for (eng::MenuItemImage* button : buttons) button->removeFromParent();
    if (tileSprite) tileSprite->removeFromParent();
    if (buttonMenu) buttonMenu->removeFromParent();
    tileSprite = nullptr;
    buttonMenu = nullptr;
    buttons.clear();

    chinesePictures_ = isChinese(storedLanguage());
    const std::string suffix = chinesePictures_ ? ".png" : "_en.png";
    const int halfWidth = static_cast<int>(frame.width) / 2;
    std::vector<eng::MenuItem*> items;
    const ZandrelleDesk* table = ZandrelleDesk::tableOf(this);
    for (const ButtonKind* kind : buttonOrder(options, table && table->changshaFlow)) {
        const std::string name = std::string("btn_") + kind->picture;
        eng::MenuItemImage* button = eng::MenuItemImage::create(name + suffix, name + "_on" + suffix, [this, kind](eng::Ref* sender) {
            ZandrelleDesk* desk = ZandrelleDesk::tableOf(this);
            if (!desk) return;
            if (desk->changshaFlow) (desk->*kind->changshaPress)(sender);
            else if (kind->press) (desk->*kind->press)(sender);
        });
        const int k = static_cast<int>(buttons.size());
        button->setScale(s);
        button->setTag(k);
        // The menu's own offset of half the frame width cancels halfWidth. Chinese buttons
        // therefore stand at -470, -230 and so on in the bar, times the scale, and the wider
        // English ones at -438, -134 and so on.
        const float x = chinesePictures_ ? -790 * s - float(halfWidth) + 320 * s + 240 * s * float(k)
                                         : -790 * s - float(halfWidth) + 352 * s + 304 * s * float(k);
        button->setPosition(x, -frame.height / 2);
        buttons.pushBack(button);
        items.push_back(button);
    }
    // At the bar's (W/2, H/2), so the buttons sit on the bar's horizontal axis.
    buttonMenu = eng::Menu::createWithArray(items);
    buttonMenu->setPosition(frame.width / 2, frame.height / 2);

    eng::Texture* faces = eng::TextureCache::get().addImage("down_big_sparrow.png");
    tileSprite = eng::Sprite::createWithTexture(faces, FaceCell::of(*faces, tileCode, true));
    tileSprite->setPosition(-650 * s, 0);
    tileSprite->setScale(s);

    addChild(buttonMenu);
    addChild(tileSprite);
}

// Two Chinese buttons give 240 * 2 + 240 = 720 units, two English ones 304 * 2 + 240 = 848, both
// times uiScale.
int ActionPanel::displayWidth() const {
    const float n = float(buttons.size());
    return static_cast<int>((chinesePictures_ ? 240 * n + 240 : 304 * n + 240) * uiScale);
}

eng::Vec2 ActionPanel::hiddenPosition() const {
    return {float(static_cast<int>(eng::Director::get().getWinSize().width)) + 790 * uiScale, 400 * uiScale};
}

void ActionPanel::show() {
    const eng::Vec2 out = hiddenPosition();
    // A slide still under way is dropped, since two moves at once would pull the bar to different
    // places.
    stopAllActions();
    setPosition(out);
    runAction(eng::act::moveTo(0.25f, {out.x - float(displayWidth()), out.y}));
    isShown = true;
}

void ActionPanel::unshow() {
    // A bar already out of view (or sliding out) stays where it is: a table reset calls this
    // whatever the bar's state.
    if (!isShown) return;
    const eng::Vec2 out = hiddenPosition();
    stopAllActions();
    // The bar is put at its full shown place first, so it leaves over the whole distance even if
    // its slide in was cut short.
    setPosition(out.x - float(displayWidth()), out.y);
    runAction(eng::act::moveTo(0.25f, out));
    isShown = false;
}

// A hidden bar needs no rebuild, because the next loadBtns reads the stored language anyway.
void ActionPanel::changeLanguage() {
    if (!isShown) return;
    // This tile only carries the code into loadBtns and is not added to the scene.
    Sparrow* tile = Sparrow::create(tileCode);
    loadBtns(options, tile);
    stopAllActions();
    // The picture language changes the width, so the shown place is worked out again and taken
    // without a slide.
    setPosition(eng::Director::get().getWinSize().width + 790 * uiScale - float(displayWidth()), 400 * uiScale);
}
