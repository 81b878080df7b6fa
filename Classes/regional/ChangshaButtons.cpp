// The human's answers to the Changsha claim bar and the chow chooser. Members of GameDesk
// (table/GameDesk.h); the claim bar binds them while the table runs the Changsha flow.
#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/GameDesk.h"
#include "table/SelectChiPanel.h"
#include "tiles/CHI.h"
#include "tiles/Player.h"
#include "tiles/Sparrow.h"

namespace {

// The chow's two tiles other than the discard, in the chow's order.
std::vector<Sparrow*> handTiles(const CHI* chow, const Sparrow* discard) {
    std::vector<Sparrow*> tiles;
    for (Sparrow* t : {chow->first, chow->second, chow->third})
        if (t->code != discard->code) tiles.push_back(t);
    return tiles;
}

// The first of the drawn tile, the discard and the hand tiles that the test accepts.
template <class Test>
Sparrow* firstAccepted(Player* human, Sparrow* discard, Test accepts) {
    if (human->drawnSparrow && accepts(human->drawnSparrow)) return human->drawnSparrow;
    if (discard && accepts(discard)) return discard;
    for (Sparrow* t : human->hand)
        if (accepts(t)) return t;
    return nullptr;
}

}  // namespace

void GameDesk::btnPengClicked(eng::Ref* sender) {
    if (!changshaStep("btnPengClicked")) return;
    pengSparrow(players[0], lastOutSparrow);
    actionPanel->unshow();
}

void GameDesk::btnGangClicked(eng::Ref* sender) {
    if (!changshaStep("btnGangClicked")) return;
    Player* human = players[0];
    if (Sparrow* tile = firstAccepted(human, lastOutSparrow, [human](Sparrow* t) { return human->canGang(t); }))
        gangSparrow(human, tile);
    actionPanel->unshow();
}

void GameDesk::btnBuClicked(eng::Ref* sender) {
    if (!changshaStep("btnBuClicked")) return;
    Player* human = players[0];
    if (Sparrow* tile = firstAccepted(human, lastOutSparrow, [human](Sparrow* t) { return human->canBuZhang(t); }))
        buSparrow(human, tile);
    actionPanel->unshow();
}

void GameDesk::btnHuClicked(eng::Ref* sender) {
    if (!changshaStep("btnHuClicked")) return;
    Player* human = players[0];
    huSparrow(human, human->drawnSparrow ? human->drawnSparrow : lastOutSparrow);
    actionPanel->unshow();
}

void GameDesk::btnChiClicked(eng::Ref* sender) {
    if (!changshaStep("btnChiClicked")) return;
    Sparrow* discard = lastOutSparrow;
    Player* human = players[0];
    chiOptions.clear();
    chiOptions = human->getCanChiArray(discard);
    if (chiOptions.empty()) return;
    actionPanel->unshow();
    if (chiOptions.size() == 1) {
        const std::vector<Sparrow*> tiles = handTiles(chiOptions[0], discard);
        if (tiles.size() == 2) chiSparrow(human, discard, tiles[0], tiles[1]);
        return;
    }
    selectChiPanel->loadBtns(chiOptions, discard->code);
    selectChiPanel->show();
}

void GameDesk::btnSelectChi(eng::Ref* sender) {
    if (!changshaStep("btnSelectChi")) return;
    const size_t index = size_t(static_cast<eng::Node*>(sender)->getTag());
    if (index >= chiOptions.size() || !lastOutSparrow) {
        eng::log("选择的吃牌已不存在");
        return;
    }
    const std::vector<Sparrow*> tiles = handTiles(chiOptions[index], lastOutSparrow);
    if (tiles.size() == 2) chiSparrow(players[0], lastOutSparrow, tiles[0], tiles[1]);
}

void GameDesk::btnGuoClicked(eng::Ref* sender) {
    if (!changshaStep("btnGuoClicked")) return;
    actionPanel->unshow();
    // A pass on the own turn's options: the human discards by touch.
    if (currentSeat == 0) return;
    if (remainCount <= 0) {
        changshaDrawnEnd();
        return;
    }
    if (!changshaClaims(true)) changshaNextDraw();
}

void GameDesk::btnSoundClicked(eng::Ref* sender) {
    changshaStep("btnSoundClicked");
}
