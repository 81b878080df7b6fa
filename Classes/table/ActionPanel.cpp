#include "table/ActionPanel.h"

ActionPanel* ActionPanel::create() { return eng::createAndInit<ActionPanel>(); }
ActionPanel::~ActionPanel() = default;
bool ActionPanel::init() {
    if (!eng::Layer::init()) return false;
    isShown = false;
    return true;
}
void ActionPanel::loadBtns(std::vector<std::string> list, Sparrow*) { options = std::move(list); }
void ActionPanel::show() { isShown = true; }
void ActionPanel::unshow() { isShown = false; }
int ActionPanel::displayWidth() const { return 0; }
void ActionPanel::changeLanguage() {}
