/*
 * Lets the player pick one of two or three possible chows and passes the choice to the table.
 * loadBtns replaces the old options with new buttons and tile faces, show slides the panel in, and
 * a press reaches btnSelectChi, which makes the chow and slides it out. A button carries only its
 * index, so the chows given to loadBtns must stand in the same order as the table's chiOptions.
 * clearOptions empties the panel without a choice.
 */
#include "table/SelectChiPanel.h"

#include "scoring/CNPlayer.h"
#include "table/FaceCell.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

// Option button centres inside the menu, by number of chows.
const eng::Vec2 kTwoOptions[] = {{0, 100}, {0, -100}};
const eng::Vec2 kThreeOptions[] = {{0, 150}, {0, 0}, {0, -150}};

// The chow's two tiles other than the discard, in record order.
std::vector<Sparrow*> handTiles(const CHI* chow, int discardCode) {
    // Tiles are matched by code, so for codes 3, 4, 5 and discard 4 the result is the tiles 3 and
    // 5. Callers read entries 0 and 1 unchecked, so the discard's code must occur exactly once in
    // the chow.
    std::vector<Sparrow*> tiles;
    for (Sparrow* tile : {chow->first, chow->second, chow->third})
        if (tile->code != discardCode) tiles.push_back(tile);
    return tiles;
}

eng::Sprite* faceOf(const char* sheetName, int code) {
    eng::Texture* sheet = eng::TextureCache::get().addImage(sheetName);
    return eng::Sprite::createWithTexture(sheet, FaceCell::of(*sheet, code, false));
}

}  // namespace

SelectChiPanel* SelectChiPanel::create() { return eng::createAndInit<SelectChiPanel>(); }

SelectChiPanel::~SelectChiPanel() = default;

bool SelectChiPanel::init() {
    if (!eng::Layer::init()) return false;
    frameSprite = eng::Sprite::create("select_chi_frame.png");
    frameSprite->setPosition(0, 0);
    addChild(frameSprite);
    uiScale = designScale();
    frameSprite->setScale(uiScale);
    discardSprite = faceOf("down_big_sparrow.png", 0x01);  // the first cell until a discard comes
    discardSprite->setScale(uiScale);
    discardSprite->setPosition(-470 * uiScale, 0);
    addChild(discardSprite);
    return true;
}

void SelectChiPanel::loadBtns(eng::RefVector<CHI> chows, int code) {
    const float s = uiScale;
    discardSprite->setTextureRect(FaceCell::of(*discardSprite->getTexture(), code, false));
    dropOptions();
    discardCode = code;

    // With any other number of chows the panel keeps the new discard face but has no menu, and
    // btnSelectChi then ignores calls.
    const eng::Vec2* places = chows.size() == 2 ? kTwoOptions : chows.size() == 3 ? kThreeOptions : nullptr;
    if (!places) return;
    std::vector<eng::MenuItem*> items;
    for (size_t i = 0; i < chows.size(); ++i) {
        eng::MenuItemImage* button = eng::MenuItemImage::create(
            "chi_back.png", "chi_back_on.png", [this](eng::Ref* sender) { btnSelectChi(sender); });
        // The tag is the index that btnSelectChi later looks up in the table's chiOptions.
        button->setTag(static_cast<int>(i));
        button->setScale(s);
        button->setPosition(places[i].x * s, places[i].y * s);
        items.push_back(button);
    }
    optionMenu = eng::Menu::createWithArray(items);
    optionMenu->setPosition(-300 * s, 0);
    addChild(optionMenu);
    // The faces are children of the panel, not of the menu, so the menu's x offset is added here;
    // its y offset is 0.
    for (size_t i = 0; i < chows.size(); ++i)
        addSparrow(chows[i], float(static_cast<int>(-300 * s)), float(static_cast<int>(places[i].y * s)));
}

void SelectChiPanel::dropOptions() {
    if (optionMenu) {
        optionMenu->removeAllChildren();
        optionMenu->removeFromParent();
        // The null pointer makes btnSelectChi return early until loadBtns builds a new menu.
        optionMenu = nullptr;
    }
    for (eng::Sprite* face : faceSprites) face->removeFromParent();
    faceSprites.clear();
}

int SelectChiPanel::displayWidth() const { return static_cast<int>(424 * uiScale); }

// With a window 2048 wide and uiScale 1 this is x 2648. Sliding in by 424 leaves the panel at
// 2224, so the discard at -470 appears at 1754 and the buttons at -300 appear at 1924.
eng::Vec2 SelectChiPanel::hiddenPosition() const {
    return {float(static_cast<int>(eng::Director::get().getWinSize().width)) + 600 * uiScale, 400 * uiScale};
}

void SelectChiPanel::show() {
    const eng::Vec2 out = hiddenPosition();
    stopAllActions();
    setPosition(out);
    runAction(eng::act::moveTo(0.25f, {out.x - float(displayWidth()), out.y}));
    inView_ = true;
}

void SelectChiPanel::unshow() {
    const eng::Vec2 out = hiddenPosition();
    // The slide starts from the shown place whatever the current position, so on a hidden panel it
    // would flash into view. clearOptions therefore checks inView_ first.
    stopAllActions();
    setPosition(out.x - float(displayWidth()), out.y);
    runAction(eng::act::moveTo(0.25f, out));
    inView_ = false;
}

void SelectChiPanel::btnSelectChi(eng::Ref* sender) {
    // One press per set of options: a second press while the panel slides out would make the
    // chow again with tiles that have already left the hand.
    if (!optionMenu || !optionMenu->isEnabled()) return;
    optionMenu->setEnabled(false);

    ZandrelleDesk* desk = ZandrelleDesk::tableOf(this);
    if (desk->changshaFlow) {
        // The qualified name calls GameDesk's own handler even if the table overrides it.
        desk->GameDesk::btnSelectChi(sender);
        unshow();
        return;
    }
    // A negative tag becomes a huge size_t and is caught by the same bounds check.
    const size_t index = static_cast<size_t>(static_cast<eng::Node*>(sender)->getTag());
    // The table's options may have been dropped since this panel was filled.
    if (index >= desk->chiOptions.size()) {
        eng::log("选择的吃牌已不存在");
        unshow();
        return;
    }
    Sparrow* discard = desk->lastOutSparrow;
    const std::vector<Sparrow*> tiles = handTiles(desk->chiOptions[index], discard->code);
    desk->chiSparrow(desk->players[0], discard, tiles[0], tiles[1]);
    unshow();
}

void SelectChiPanel::clearOptions() {
    dropOptions();
    if (inView_) unshow();
}

void SelectChiPanel::addSparrow(CHI* chow, float x, float y) {
    const float s = uiScale;
    const std::vector<Sparrow*> tiles = handTiles(chow, discardCode);
    // The two faces sit 38 * s left and right of the button's centre and 20 * s above it.
    const eng::Vec2 places[] = {{x - 76 * s / 2, y + 20 * s}, {x + 76 * s / 2, y + 20 * s}};
    for (size_t i = 0; i < 2; ++i) {
        eng::Sprite* face = faceOf("down_sparrow.png", tiles[i]->code);
        face->setScale(s);
        face->setPosition(places[i]);
        // dropOptions finds the faces through this list, so each one added to the panel must be in
        // it.
        faceSprites.pushBack(face);
        addChild(face);
    }
}
