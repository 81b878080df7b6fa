// The Changsha turn engine of the base table: the discard, the draw, the step after a draw, the
// claim scan after a discard, the steps after a claim and the end of a hand. Members of GameDesk
// (table/GameDesk.h); the Guobiao game never calls them.
#include <cstdio>

#include "regional/ChangshaClaimScan.h"
#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/GameDesk.h"
#include "table/Indice.h"
#include "tiles/Player.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

// Where a drawn tile flies: beside the hand of n tiles after m melds.
eng::Vec2 drawTarget(int seat, float n, float m, float s) {
    // Each seat's target lies past the end of its hand, so it shifts with the hand size and the
    // meld count. For seat 0 with W = 1280, s = 0.5, n = 13 and m = 0: x = 640 + 438.75 + 40 =
    // 1118.75 and y = 80.
    const eng::Size frame = eng::Director::get().getWinSize();
    const float W = frame.width, H = frame.height;
    const float column = ((n - 1) * 56 * s + 36 * s) / 2;
    switch (seat) {
    case 0: return {float(int(W / 2)) + 135 * n * s / 2 + 40 * m * s + 80 * s, 160 * s};
    case 1: return {W - 120 * s, float(int(H / 2 + column + 52 * m * s)) + 80 * s};
    case 2: return {float(int(W / 2)) - 76 * n * s / 2 - 80 * s - 40 * m * s, H - 160 * s};
    default: return {120 * s, float(int(H / 2 + column - 52 * m * s)) - 56 * n * s - 80 * s};
    }
}

// The seats' tests and brains on one discard, as the Changsha scan asks them.
class SeatAnswers final : public ChangshaAnswers {
public:
    SeatAnswers(GameDesk& desk, Sparrow* discard) : desk_(desk), discard_(discard) {}

    // Asks whether the rules permit the claim, whereas wants asks whether the computer player
    // chooses it. A kong also needs a tile left in the wall, since a replacement draw follows it.
    bool allows(int seat, Claim claim) override {
        Player* p = player(seat);
        switch (claim) {
        case Claim::Win: return p->canHu(discard_);
        case Claim::Kong: return p->canGang(discard_) && desk_.remainCount > 0;
        case Claim::Pung: return p->canPeng(discard_);
        case Claim::Chow: return p->canChi(discard_);
        case Claim::Pass: break;
        }
        return false;
    }
    bool wants(int seat, Claim claim) override {
        Player* p = player(seat);
        switch (claim) {
        case Claim::Kong: return p->isGang(discard_);
        case Claim::Pung: return p->isPeng(discard_);
        case Claim::Chow: return p->isChi(discard_);
        // A possible win is taken without asking the player; the scan relies on allows alone for
        // it.
        case Claim::Win: return true;
        case Claim::Pass: break;
        }
        return false;
    }
    // Does not look at the wall: afterGang ends the hand drawn when no replacement tile is left.
    bool replaces(int seat) override { return player(seat)->canBuZhang(discard_); }
    bool readyAfterKong(int seat) override { return player(seat)->isTingAfterGang(discard_); }
    bool locked(int seat) override { return desk_.gangDone[seat]; }

private:
    // The seated player under the Changsha rules (the Guobiao player's tests hide these).
    Player* player(int seat) const { return desk_.players[size_t(seat)]; }

    GameDesk& desk_;
    Sparrow* discard_;
};

}  // namespace

// ---------------------------------------------------------------- steps

bool GameDesk::changshaStep(const char* name) {
    // The observer hears of the step even when the game has stopped. Scheduled steps can still
    // fire after a stop, so they begin with this test and return on false.
    if (changshaStepObserver) changshaStepObserver(name);
    return !gameStopped;
}

// Schedules the next step of the turn as a tagged action on the desk. Fast mode only cuts the
// delay to 0; the step still goes through an action instead of being called here. This overload
// hands the node to the step, the other one is for steps without a parameter.
void GameDesk::changshaAfter(float delay, void (GameDesk::*step)(eng::Node*)) {
    runAction(eng::act::sequence({eng::act::delay(fastMode ? 0 : delay),
                                  eng::act::callN([this, step](eng::Node* n) { (this->*step)(n); })}))
        ->setTag(kTurnStepTag);
}

void GameDesk::changshaAfter(float delay, void (GameDesk::*step)()) {
    runAction(eng::act::sequence(
                  {eng::act::delay(fastMode ? 0 : delay), eng::act::call([this, step] { (this->*step)(); })}))
        ->setTag(kTurnStepTag);
}

// The pattern takes the voice's prefix first and the number second. Returns the file name played,
// or an empty string when the player's voice index is outside voicePrefixes, in which case nothing
// is played.
std::string GameDesk::changshaVoice(const Player* player, const char* pattern, int number) {
    const int k = player->voiceIndex;
    if (k < 0 || k >= int(voicePrefixes.size())) {
        eng::log("没有第%d号语音", k);
        return "";
    }
    char file[128];
    std::snprintf(file, sizeof file, pattern, voicePrefixes[size_t(k)]->getString().c_str(), number);
    playSound(file);
    return file;
}

// The list is taken by value, so the pass word can be added at its end without touching the
// caller's list. Callers give only the real claims.
void GameDesk::changshaShowOptions(std::vector<std::string> options, Sparrow* tile) {
    options.emplace_back(changshaWord(ChangshaClaim::Pass));
    actionPanel->loadBtns(options, tile);
    actionPanel->show();
}

void GameDesk::changshaDrawnEnd() {
    dealerSeat = -1;
    gameOver();
}

// The turn moves on before the wall is checked, seat 3 being followed by seat 0. The hand ends
// drawn both when the count is used up and when the wall gives no tile.
void GameDesk::changshaNextDraw() {
    currentSeat = (currentSeat + 1) % 4;
    if (remainCount < 1) {
        changshaDrawnEnd();
        return;
    }
    // The tile is fetched before drawPointer moves past it.
    Sparrow* tile = wallTile(getDeskNextIndex());
    drawPointer = Wall::advance(drawPointer, 1);
    if (!tile) {
        changshaDrawnEnd();
        return;
    }
    moSparrow(players[size_t(currentSeat)], tile);
}

// Returns true when the turn is now in other hands: a claim has been started or the bar is waiting
// for the human. On false the caller has to go on to the next draw, or the game would stand still.
// With afterPass set, the scan returns no options, so the bar is not shown a second time for the
// same discard.
bool GameDesk::changshaClaims(bool afterPass) {
    Sparrow* tile = lastOutSparrow;
    SeatAnswers answers(*this, tile);
    const ChangshaOutcome outcome = afterPass
                                        ? ChangshaClaimScan::afterPass(currentSeat, answers)
                                        : ChangshaClaimScan::onDiscard({currentSeat, remainCount < 1, true}, answers);
    Player* claimer = outcome.seat >= 0 ? players[size_t(outcome.seat)] : nullptr;
    switch (outcome.claim) {
    case ChangshaClaim::Win: huSparrow(claimer, tile); return true;
    case ChangshaClaim::Kong: gangSparrow(claimer, tile); return true;
    case ChangshaClaim::Replacement: buSparrow(claimer, tile); return true;
    case ChangshaClaim::Pung: pengSparrow(claimer, tile); return true;
    case ChangshaClaim::Chow: {
        const std::vector<Sparrow*> pair = claimer->getChiSparrow(tile);
        // Without exactly two partner tiles the chow is dropped, and false lets the next seat
        // draw.
        if (pair.size() != 2) {
            eng::log("没有找到能吃的牌");
            return false;
        }
        chiSparrow(claimer, tile, pair[0], pair[1]);
        return true;
    }
    case ChangshaClaim::Pass: break;
    }
    // Pass covers two cases: nobody can take the tile, or the human has options still to answer.
    if (outcome.options.empty()) return false;
    std::vector<std::string> words;
    for (ChangshaClaim option : outcome.options) words.emplace_back(changshaWord(option));
    changshaShowOptions(words, tile);
    return true;
}

// ---------------------------------------------------------------- discard and draw

void GameDesk::playerOutSparrow(Player* player, Sparrow* tile) {
    // Puts a tile from the hand or the draw on the current seat's pile. The checks come first and
    // change nothing when they refuse; after them the tile flies, orderOutSparrow tidies up on
    // landing, and afterOut offers the discard to the other seats.
    if (!changshaStep("playerOutSparrow")) return;
    if (player->seat != currentSeat) {
        eng::log("出牌人与当前动作人不符！！！");
        return;
    }
    // Guards against a second discard in the same turn. The lock set below is released by the next
    // draw or by a claim.
    if (discardLock) {
        eng::log("上一张牌还没有出完");
        return;
    }
    if (!tile) {
        eng::log("出牌为空");
        return;
    }
    if (!player->hand.contains(tile) && tile != player->drawnSparrow) {
        eng::log("出的牌既不在手牌中也不是摸到的牌");
        return;
    }
    discardLock = true;
    humanCanOut = false;
    lastOutSparrow = tile;

    // The tile leaves the hand when it lands (orderOutSparrow); it lies in the pile from now on.
    eng::RefVector<Sparrow>& pile = outSparrows[currentSeat];
    pile.pushBack(tile);
    tile->state = LIE;
    tile->isBig = false;
    tile->isMid = false;
    tile->update();
    // The count includes the tile just added, so a seat's first discard asks for slot 1.
    const int n = int(pile.size());
    const eng::Vec2 target = SeatLayout::of(currentSeat).pileSlot(eng::Director::get().getWinSize(), uiScale, n);
    // The side piles overlap in opposite directions. With three tiles, seat 1 gets orders 3, 2, 1
    // and seat 3 gets 0, 1, 2. The flying tile is raised to 200 afterwards, since these loops set
    // its order too.
    if (currentSeat == 1)
        for (int i = 0; i < n; ++i) reorderChild(pile[size_t(i)], n - i);
    else if (currentSeat == 3)
        for (int i = 0; i < n; ++i) reorderChild(pile[size_t(i)], i);
    reorderChild(tile, 200);

    if (fastMode) {
        tile->setPosition(target);
        orderOutSparrow();
    } else {
        tile->runAction(eng::act::sequence({eng::act::moveTo(0.15f, target), eng::act::call([this] { orderOutSparrow(); })}));
    }

    static const char* const kSuitVoices[3] = {"%s_tong_%d.ogg", "%s_tiao_%d.ogg", "%s_wan_%d.ogg"};
    // The high bits of the code select the suit and the low four bits the number: code 0x15 gives
    // row 1 and number 5, so the tiao voice with 5. Rows from 3 up use the pattern without a suit
    // name.
    const int row = tile->code >> 4;
    changshaVoice(player, row < 3 ? kSuitVoices[row] : "%s%d.ogg", tile->code & 0x0f);
    // Longer than the 0.15 s flight, so the tile has landed before the claims are scanned.
    changshaAfter(0.55f, &GameDesk::afterOut);
}

void GameDesk::moSparrow(Player* player, Sparrow* tile) {
    if (!changshaStep("moSparrow")) return;
    if (!tile) {
        eng::log("没有可摸的牌");
        return;
    }
    // A new draw opens the way for the next discard.
    discardLock = false;
    const float s = uiScale;
    // Worked out before the tile is handed over, from the hand and melds as they stand now.
    const eng::Vec2 target = drawTarget(player->seat, float(player->hand.size()), float(player->meldCount()), s);
    reorderChild(tile, tile->getLocalZOrder() + 100);
    if (fastMode) {
        sendSparrowOrder(tile);
        tile->setPosition(target);
        sendMoSparrowToPlayer(tile, player);
    } else {
        // The two moves take 2 s together, and the player receives the tile at their end. afterMo
        // reads drawnSparrow, so its 2.4 s delay has to stay longer than the flight.
        tile->runAction(eng::act::sequence(
            {eng::act::moveBy(1.0f, {0, 80 * s}), eng::act::callN([this](eng::Node* n) { sendSparrowOrder(n); }),
             eng::act::moveTo(1.0f, target),
             eng::act::callN([this, player](eng::Node* n) { sendMoSparrowToPlayer(n, player); })}));
    }
    changshaAfter(2.4f, &GameDesk::afterMo);
}

// Works on the current seat, so currentSeat must already be the seat that drew. A computer seat
// acts at once; for the human the bar is shown or a touch is awaited.
void GameDesk::afterMo(eng::Node* sender) {
    if (!changshaStep("afterMo")) return;
    Player* player = players[size_t(currentSeat)];
    Sparrow* drawn = player->drawnSparrow;
    if (!drawn) {
        eng::log("摸牌后没有摸到的牌");
        return;
    }
    if (currentSeat != 0) {
        // A win comes before a replacement kong, and only then a discard. A seat that has made a
        // kong throws the drawn tile, so its hand stays as it is.
        if (player->canHu(drawn)) huSparrow(player, drawn);
        else if (remainCount > 0 && player->canBuZhang(drawn)) buSparrow(player, drawn);
        else changshaAfter(0.4f, gangDone[currentSeat] ? &GameDesk::playerAutoOutMo : &GameDesk::playerAutoOutSparrow);
        return;
    }
    humanCanOut = true;
    std::vector<std::string> options;
    // A kong is offered only if the hand still waits after it; otherwise a replacement kong is
    // tried, so the two never appear together. A win is added to either.
    if (player->canGang(drawn) && remainCount > 0 && player->isTingAfterGang(drawn))
        options.emplace_back(changshaWord(ChangshaClaim::Kong));
    else if (player->canBuZhang(drawn))
        options.emplace_back(changshaWord(ChangshaClaim::Replacement));
    if (player->canHu(drawn)) options.emplace_back(changshaWord(ChangshaClaim::Win));
    if (!options.empty()) changshaShowOptions(options, drawn);
    else if (gangDone[0]) changshaAfter(0.4f, &GameDesk::playerAutoOutMo);
}

void GameDesk::afterOut(eng::Node* sender) {
    if (!changshaStep("afterOut")) return;
    humanCanOut = false;
    if (!changshaClaims(false)) changshaNextDraw();
}

// ---------------------------------------------------------------- after a claim

void GameDesk::afterChi(eng::Node* sender) {
    // The claimer has drawn nothing, so the turn goes straight to a discard: by touch for the
    // human, automatic for the others.
    if (!changshaStep("afterChi")) return;
    if (currentSeat == 0) humanCanOut = true;
    else changshaAfter(0.4f, &GameDesk::playerAutoOutSparrow);
}

void GameDesk::afterPeng(eng::Node* sender) {
    // A pung goes on exactly as a chow does, so the step observer is given the name afterChi here.
    afterChi(sender);
}

void GameDesk::afterGang(eng::Node* sender) {
    if (!changshaStep("afterGang")) return;
    eng::log("after gang");
    const int c = currentSeat;
    // Other seats may take the kong's tile before the replacement is drawn. They are asked in play
    // order and the first that can win ends the scan.
    if (robGangPending) {
        for (int seat : ClaimOrder::seatsAfter(c)) {
            Player* robber = players[size_t(seat)];
            if (robber->canHu(robGangSparrow)) {
                huSparrow(robber, robGangSparrow);
                return;
            }
        }
    }
    // Cleared before the replacement draw, so a later kong does not inherit this one's state.
    robGangPending = false;
    robGangSparrow = nullptr;
    // A replacement kong may come after the wall's last draw: with no tile behind it the hand
    // ends drawn.
    Sparrow* tile = wallTile(getDeskBackIndex());
    if (!tile) {
        changshaDrawnEnd();
        return;
    }
    backDrawCount += 1;
    // currentSeat is still the kong's seat, as afterMo requires, so that seat gets the full choice
    // again, another kong included.
    moSparrow(players[size_t(c)], tile);
}

void GameDesk::afterHu(eng::Node* sender) {
    if (!changshaStep("afterHu")) return;
    humanCanOut = false;
    gameOver();
}

// ---------------------------------------------------------------- automatic discards, the end

void GameDesk::playerAutoOutSparrow() {
    if (!changshaStep("playerAutoOutSparrow")) return;
    Player* player = players[size_t(currentSeat)];
    playerOutSparrow(player, player->getOutSparrow());
}

void GameDesk::playerAutoOutMo() {
    if (!changshaStep("playerAutoOutMo")) return;
    Player* player = players[size_t(currentSeat)];
    // With no drawn tile this passes null, which playerOutSparrow refuses.
    playerOutSparrow(player, player->drawnSparrow);
}

void GameDesk::gameOver() {
    changshaStep("gameOver");
}

void GameDesk::gameFinish() {
    changshaStep("gameFinish");
    reset();
    // Set after reset() so that it stays true whatever reset() does to it; steps still waiting
    // then stop at changshaStep.
    gameStopped = true;
}
