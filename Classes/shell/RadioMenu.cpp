/*
 * Keeps one item chosen while the highlight follows the finger. choice_ is the lasting choice,
 * touchedItem the item lit during a touch, and tracking_ is true from an accepted onTouchBegan
 * until endTouch. A normal end commits touchedItem and runs its callback; a cancel, or leaving the
 * screen, puts the highlight back on choice_.
 */
#include "shell/RadioMenu.h"

#include <cstdio>

RadioMenu* RadioMenu::create(std::initializer_list<eng::MenuItem*> items) {
    const std::vector<eng::MenuItem*> list(items);
    return eng::createAndInitWith<RadioMenu>([&](RadioMenu& menu) { return menu.initWithArray(list); });
}

RadioMenu::~RadioMenu() = default;

void RadioMenu::setSelectedItem_(eng::MenuItem* item) { choice_ = item; }

// The dispatcher only reports moves and ends of a touch this menu took; anything else is a
// caller's mistake, logged and then handled as usual.
void RadioMenu::checkTracking(const char* handler, int line) const {
    if (tracking_) return;
    char message[128];
    std::snprintf(message, sizeof message, "[RadioMenu %s] -- invalid state", handler);
    eng::log("Assert failed: %s", message);
    eng::androidLog(eng::AndroidLogPriority::Error, "assert", "%s function:%s line:%d", "Classes/shell/RadioMenu.cpp",
                    handler, line);
}

bool RadioMenu::onTouchBegan(eng::Touch* touch) {
    // One touch at a time: a second finger is refused until endTouch.
    if (tracking_ || !isEnabled() || !isVisibleInTree()) return false;
    eng::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    item->selected();
    touchedItem = item;
    if (choice_ && choice_ != item) choice_->unselected();
    tracking_ = true;
    return true;
}

void RadioMenu::onTouchMoved(eng::Touch* touch) {
    checkTracking("onTouchMoved", __LINE__);
    eng::MenuItem* item = itemForTouch(touch);
    // Away from the items the last highlight stays, and an end out there chooses it.
    if (!item || item == touchedItem) return;
    if (touchedItem) touchedItem->unselected();
    item->selected();
    touchedItem = item;
}

void RadioMenu::onTouchEnded(eng::Touch* touch) {
    checkTracking("onTouchEnded", __LINE__);
    eng::MenuItem* item = itemForTouch(touch);
    // The touch ended on an item no move had highlighted, so the old choice stands.
    if (item && item != touchedItem) {
        restoreChoice();
    } else if (touchedItem) {
        // Stored before activate, so the callback already sees the new choice.
        choice_ = touchedItem;
        retain();  // the callback may take the menu off the screen
        touchedItem->activate();
        release();
    }
    endTouch();
}

void RadioMenu::onTouchCancelled(eng::Touch* touch) {
    checkTracking("onTouchCancelled", __LINE__);
    restoreChoice();
    endTouch();
}

void RadioMenu::onExit() {
    if (tracking_) {
        restoreChoice();
        endTouch();
    }
    eng::Menu::onExit();
}

void RadioMenu::restoreChoice() {
    // Unlit before lit: both may be the same item, which must end up highlighted.
    if (touchedItem) touchedItem->unselected();
    if (choice_) choice_->selected();
}

void RadioMenu::endTouch() {
    touchedItem = nullptr;
    tracking_ = false;
}
