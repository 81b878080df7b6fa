#include "table/ActionPanel.h"

ActionPanel* ActionPanel::create() {
    return eng::createAndInit<ActionPanel>();
}

bool ActionPanel::init() {
    if (!eng::Layer::init()) return false;
    isShown = false;
    return true;
}
