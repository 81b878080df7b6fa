#include "table/SelectChiPanel.h"

#include "tiles/CHI.h"

SelectChiPanel* SelectChiPanel::create() { return eng::createAndInit<SelectChiPanel>(); }
SelectChiPanel::~SelectChiPanel() = default;
bool SelectChiPanel::init() { return eng::Layer::init(); }
void SelectChiPanel::loadBtns(eng::RefVector<CHI>, int code) { discardCode = code; }
void SelectChiPanel::show() {}
void SelectChiPanel::unshow() {}
int SelectChiPanel::displayWidth() const { return 0; }
void SelectChiPanel::btnSelectChi(eng::Ref*) {}
void SelectChiPanel::clearOptions() {}
void SelectChiPanel::addSparrow(CHI*, float, float) {}
