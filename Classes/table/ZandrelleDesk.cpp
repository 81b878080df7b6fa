#include "table/ZandrelleDesk.h"

ZandrelleDesk* ZandrelleDesk::create() {
    return eng::createAndInit<ZandrelleDesk>();
}

bool ZandrelleDesk::init() {
    return GameDesk::init();
}
