#pragma once
#include <initializer_list>

#include "eng/Engine.h"

// A menu of image items of which one is the current choice, shown highlighted for as long as it
// stays chosen. During a touch the highlight follows the finger; the touch chooses the item last
// highlighted when it ends there or away from every item.
class RadioMenu : public eng::Menu {
public:
    static RadioMenu* create(std::initializer_list<eng::MenuItem*> items);
    ~RadioMenu() override;

    // Makes the item the choice without touching any picture; the caller highlights it.
    void setSelectedItem_(eng::MenuItem* item);
    eng::MenuItem* getSelectedItem() const { return choice_; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    // A touch that loses its menu is cancelled.
    void onExit() override;

    eng::MenuItem* touchedItem = nullptr;  // highlighted by the finger; null outside a touch

private:
    void restoreChoice();
    void endTouch();
    void checkTracking(const char* handler, int line) const;

    bool tracking_ = false;
    eng::MenuItem* choice_ = nullptr;  // one of the menu's own items (its children)
};
