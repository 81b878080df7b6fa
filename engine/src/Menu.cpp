/*
 * Implements items that can be tapped and the menu that passes touches to them, one at a time. A
 * touch that begins on an item selects it, moving off and back toggles the selection, and lifting
 * the finger over the same item runs its callback. The menu holds a reference to the item for the
 * length of the touch, so removing it meanwhile does not destroy it. Image items work out which
 * picture to show from their enabled and selected states.
 */
#include "eng/Menu.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"

namespace eng {
// ---- MenuItem ----

MenuItem::~MenuItem() = default;

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself or drop the item.
    MenuCallback cb = callback_;
    // Keeps the item alive until the callback returns, even if the callback removes it from its
    // menu.
    retain();
    cb(this);
    release();
}

Rect MenuItem::rect() const { return getBoundingBox(); }

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, MenuCallback cb) {
    return createAndInitWith<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithFiles(normalFile, selectedFile, std::move(cb)); });
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* selectedSprite, MenuCallback cb) {
    return createAndInitWith<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithSprites(normal, selectedSprite, std::move(cb)); });
}

bool MenuItemImage::init() { return initWithSprites(nullptr, nullptr, nullptr); }

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile, MenuCallback cb) {
    // An empty file name means no picture, so no sprite is created for it.
    return initWithSprites(normalFile.empty() ? nullptr : Sprite::create(normalFile),
                           selectedFile.empty() ? nullptr : Sprite::create(selectedFile), std::move(cb));
}

bool MenuItemImage::initWithSprites(Sprite* normal, Sprite* selectedSprite, MenuCallback cb) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // Fades and tints run on the item and must reach its pictures.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = std::move(cb);
    setNormalImage(normal);
    setSelectedImage(selectedSprite);
    return true;
}

// Slot is a reference to one of the three picture members, so one routine serves them all. Passing
// null removes the picture.
void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image) {
    // Setting the current picture again must stop here, as it already has this item as its parent
    // and would be refused below.
    if (slot == image) return;
    // A node can have only one parent, so a picture in use elsewhere, or in another slot of this
    // item, is refused and the old one stays.
    if (image && image->getParent()) {
        log("eng: menu item image already has a parent");
        return;
    }
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With its lower left corner on the item's origin, a picture of the item's size covers it
        // exactly.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // Only the normal picture sets the item's size, so the touch area does not change when another
    // one is shown. Removing it keeps the last size.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemImage::setNormalImage(Sprite* image) { replaceImage(normal_, image); }
void MenuItemImage::setSelectedImage(Sprite* image) { replaceImage(selected_, image); }
void MenuItemImage::setDisabledImage(Sprite* image) { replaceImage(disabled_, image); }
void MenuItemImage::setNormalImage(const std::string& file) { setNormalImage(Sprite::create(file)); }
void MenuItemImage::setSelectedImage(const std::string& file) { setSelectedImage(Sprite::create(file)); }

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImagesVisibility();
}

// In this class selected_ is the sprite, so the touch state has to be read through isSelected().
void MenuItemImage::updateImagesVisibility() {
    Sprite* shown = normal_;
    // The disabled picture comes before the selected one. If the picture for a state is missing,
    // the later choices apply, ending with the normal one.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isSelected() && selected_)
        shown = selected_;
    for (Sprite* s : {normal_, selected_, disabled_})
        if (s) s->setVisible(s == shown);
}

// ---- Menu ----

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAndInitWith<Menu>([&](Menu& menu) { return menu.initWithArray(items); });
}

Menu::~Menu() {
    // Needed when the menu is destroyed in the middle of a touch.
    if (selectedItem_) selectedItem_->release();
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::get().getWinSize();
    // The menu's origin sits at the centre of the design area, so an item at (0, 0) appears in the
    // middle: for 480 by 320 that is (240, 160).
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    setSwallowTouches(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the surplus one added after the last child. Widths 40
    // and 60 with padding 10 give 110, so the row starts at -55 and the centres fall at -35 and
    // 25.
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        // Placing the position at half the width assumes children anchored at their centre, as
        // image items are.
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    // Y points up, so the column starts at the top and works down: two heights of 20 with padding
    // 10 give centres at 15 and -15.
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 local = convertTouchToNodeSpace(touch);
    const auto& children = getChildren();
    // Going backwards lets the later child win where items overlap. Children that are not menu
    // items are skipped by the cast.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one touch is being followed, a second finger is turned away and cannot replace the
    // selected item.
    if (selectedItem_ || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // This reference is given back in onTouchEnded, in dropSelection or in the destructor.
    item->retain();
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!selectedItem_) return;
    // Only the item where the touch began can light up; sliding onto a neighbour clears the first
    // and selects nothing else.
    const bool over = itemForTouch(touch) == selectedItem_;
    if (over && !selectedItem_->isSelected()) selectedItem_->selected();
    if (!over && selectedItem_->isSelected()) selectedItem_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    MenuItem* item = selectedItem_;
    if (!item) return;
    // Cleared before the callback runs, so if the callback makes the menu exit, dropSelection
    // finds nothing and does not release the item twice.
    selectedItem_ = nullptr;
    // Everything is checked again because the menu may have been disabled or hidden, or the item
    // removed, since the touch began.
    const bool inside = enabled_ && isVisibleInTree() && item->getParent() == this && itemForTouch(touch) == item;
    // This comes before activate, so the callback finds the item back in its unselected state.
    item->unselected();
    if (inside) {
        retain();  // the callback may remove this menu
        item->activate();
        release();
    }
    item->release();
}

void Menu::onTouchCancelled(Touch*) { dropSelection(); }

void Menu::onExit() {
    // A menu that leaves the stage during a touch would otherwise keep its item highlighted and
    // block new touches.
    dropSelection();
    Layer::onExit();
}

// Ends a touch like onTouchEnded, but without running the callback. It does nothing when no item
// is selected, so repeated calls are fine.
void Menu::dropSelection() {
    MenuItem* item = selectedItem_;
    if (!item) return;
    selectedItem_ = nullptr;
    item->unselected();
    item->release();
}

}  // namespace eng
