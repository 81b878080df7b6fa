/*
 * Plays a table frame by frame and collects broken rules as text instead of stopping at the first.
 * The core is step: wait for the discard search, advance one frame and the driver's clock, let the
 * human seat act, then check the invariants. runUntil repeats it, and stackHand and playHand are
 * built on runUntil. A hand has to be started first, by chooseRoom or pressAgain; stackHand, if
 * used, comes between that and playHand.
 */
#include "support/TableDriver.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <thread>

#include "scoring/CNPlayer.h"
#include "support/HandParse.h"
#include "table/ActionPanel.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "table/SelectChiPanel.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// The four balances' sum, and whether one of them is held at a limit of the stored integer.
struct Balances {
    // Wider than the balances themselves: four seats at INT_MAX sum to 8589934588, which an int
    // cannot hold.
    long long total = 0;
    bool atLimit = false;
};

Balances balances() {
    Balances b;
    for (int seat = 0; seat < 4; ++seat) {
        const int coins = seatCoins(seat);
        b.total += coins;
        b.atLimit = b.atLimit || coins == INT_MAX || coins == INT_MIN;
    }
    return b;
}

eng::Vec2 worldCentre(const eng::Node* node) {
    // A node's position is given in its parent's space, so the parent converts it. A node without
    // a parent is taken to stand in world space already.
    const eng::Node* parent = node->getParent();
    const eng::Vec2 p = node->getPosition();
    return parent ? parent->convertToWorldSpace(p) : p;
}

// The option a claim button stands for, from its picture ("btn_peng.png", "btn_peng_en.png").
std::string optionOf(const eng::MenuItemImage* button) {
    const std::string& path = button->getNormalImage()->getTexture()->getPath();
    for (const char* option : {"chi", "peng", "gang", "bu", "hu", "guo"}) {
        const std::string mark = std::string("btn_") + option;
        const size_t at = path.rfind(mark);
        // The character after the mark must end the word, so "btn_bu.png" gives "bu" but
        // "btn_button.png" gives nothing. When the mark ends the path, the index reads the
        // string's terminating null, which does not match either.
        if (at != std::string::npos && (path[at + mark.size()] == '.' || path[at + mark.size()] == '_')) return option;
    }
    return "";
}

}  // namespace

TableDriver::TableDriver(HeadlessTable& t) : table(t) {
    table.app.gameKind = 4;
    // The baseline for checkCoins: payments between the four seats move coins around but leave
    // this sum as it is.
    coinTotal_ = balances().total;
    // Only the pointers are stored, so a step name has to live as long as the list, as a string
    // literal does.
    table.desk->changshaStepObserver = [steps = changshaSteps_](const char* step) { steps->push_back(step); };
}

// A win shows as hasHu on some player and a drawn hand as a negative dealerSeat. Either may be set
// while a turn step is still running, so the tag count must also reach zero before the hand counts
// as over.
bool TableDriver::changshaHandOver() const {
    const ZandrelleDesk* desk = table.desk;
    bool won = false;
    for (const CNPlayer* p : desk->players) won = won || p->hasHu;
    return (won || desk->dealerSeat < 0) && desk->getNumberOfRunningActionsByTag(GameDesk::kTurnStepTag) == 0;
}

std::string TableDriver::changshaClaim(const std::vector<std::string>& options) const {
    ZandrelleDesk* desk = table.desk;
    Player* human = desk->players[0];
    // On the human's own turn the question is about the tile just drawn, otherwise about the last
    // discard.
    Sparrow* tile = desk->currentSeat == 0 ? human->drawnSparrow : desk->lastOutSparrow;
    const auto offered = [&](const char* option) {
        return std::find(options.begin(), options.end(), option) != options.end();
    };
    // As the flow decides for a computer seat: a win, a kong its brain wants, a replacement
    // kong while the wall has tiles, a pung or chow its brain wants.
    if (offered("hu")) return "hu";
    if (offered("gang") && human->isGang(tile)) return "gang";
    // The order of these tests is the priority, and an option that is turned down falls through to
    // the next. With "bu" and "peng" offered and an empty wall, "bu" is passed over and "peng" is
    // judged on its own.
    if (offered("bu") && desk->remainCount > 0) return "bu";
    if (offered("peng") && human->isPeng(tile)) return "peng";
    if (offered("chi") && human->isChi(tile)) return "chi";
    return "guo";
}

// Advances no frame, so the hand has not begun on return; stackHand and playHand each wait for
// gameStopped to clear.
void TableDriver::chooseRoom(int minimum) {
    table.desk->setStartFan(minimum);
    table.desk->startNewGame(nullptr);
}

void TableDriver::stackHand(const Stack& stack) {
    ZandrelleDesk* desk = table.desk;
    // The deal is over once the hand runs, every seat holds thirteen tiles, the dealer alone has a
    // drawn one, and no tile is moving.
    const auto dealt = [desk] {
        if (desk->gameStopped) return false;
        for (const CNPlayer* p : desk->players)
            if (p->hand.size() != 13 || (p->drawnSparrow != nullptr) != (p->seat == desk->dealerSeat)) return false;
        for (const Sparrow* t : desk->deskSparrows)
            if (t->getNumberOfRunningActions() > 0) return false;
        return true;
    };
    if (!runUntil(dealt, 10)) {
        noteFailure("the deal did not end");
        return;
    }
    // Tiles that already have their final code. They may not serve as a swap partner later, or a
    // second request for the same code would take it away from the first.
    std::vector<Sparrow*> pinned;
    const auto give = [&](Sparrow* tile, int code) {
        if (tile->code != code) {
            Sparrow* other = nullptr;
            for (Sparrow* t : desk->deskSparrows) {
                const bool free = std::find(pinned.begin(), pinned.end(), t) == pinned.end();
                if (t != tile && t->code == code && free) other = t;
            }
            if (!other) {
                noteFailure("no free tile of code " + std::to_string(code) + " to stack");
                return;
            }
            // A tile of code 12 that should be 31 trades with a free 31, which becomes the 12.
            // Both are updated, since both changed their code.
            std::swap(other->code, tile->code);
            other->update();
            tile->update();
        }
        // Pinned even when the code was right from the start, so that no later request swaps it
        // away.
        pinned.push_back(tile);
    };
    for (int seat = 0; seat < 4; ++seat) {
        if (stack.hands[seat].empty()) continue;
        CNPlayer* player = desk->players[size_t(seat)];
        const std::vector<int> codes = handparse::parseTiles(stack.hands[seat]);
        // A wrong length is noted, but the stacking goes on for as many tiles as both lists have.
        if (codes.size() != player->hand.size()) noteFailure("a stacked hand needs one code per hand tile");
        for (size_t k = 0; k < codes.size() && k < player->hand.size(); ++k) give(player->hand[k], codes[k]);
    }
    if (!stack.dealerDrawn.empty()) {
        const std::vector<int> codes = handparse::parseTiles(stack.dealerDrawn);
        Sparrow* drawn = desk->players[size_t(desk->dealerSeat)]->drawnSparrow;
        if (drawn && !codes.empty()) give(drawn, codes.front());
    }
    // The wall in drawing order from either end. Negative entries are places already emptied. The
    // tail walks the pairs from 71 down to 0 but keeps the order inside a pair, so its first tile
    // is the first entry left in the last pair that is not empty.
    std::vector<Sparrow*> head, tail;
    for (const auto& pair : desk->deskIndex)
        for (int entry : pair)
            if (entry >= 0) head.push_back(desk->deskSparrows[size_t(entry)]);
    for (int k = 71; k >= 0; --k)
        for (int entry : desk->deskIndex[k])
            if (entry >= 0) tail.push_back(desk->deskSparrows[size_t(entry)]);
    const std::vector<int> headCodes = handparse::parseTiles(stack.head);
    const std::vector<int> tailCodes = handparse::parseTiles(stack.tail);
    // Needs no more codes than the wall has tiles left. The hands were served first, so their
    // pinned tiles cannot be taken as partners here.
    for (size_t k = 0; k < headCodes.size(); ++k) give(head[k], headCodes[k]);
    for (size_t k = 0; k < tailCodes.size(); ++k) give(tail[k], tailCodes[k]);
    // A hand reads its tiles' codes as they come in: the hands list their tiles again, in the
    // same order, so that they hold the codes given here.
    for (CNPlayer* player : desk->players) {
        // This copy holds its own reference to each tile, so clearing the hand cannot release the
        // last one.
        eng::RefVector<Sparrow> tiles;
        for (Sparrow* t : player->hand) tiles.pushBack(t);
        player->hand.clear();
        for (Sparrow* t : tiles) player->hand.pushBack(t);
    }
}

void TableDriver::waitForSearch() {
    // The virtual clock stands still while the worker thinks, so every hand's timeline is the
    // same whatever the machine's speed.
    const auto start = std::chrono::steady_clock::now();
    while (!table.desk->searchFinished()) {
        // Measured in real time, because the virtual clock does not move here. After the limit the
        // failure is noted and the caller goes on with its frame.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
            noteFailure("the discard search did not end");
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void TableDriver::step() {
    waitForSearch();
    table.headless.step(frameDt);
    // Must grow with each frame the table runs, since all time limits and the human's pause are
    // measured on it. Code that taps or steps the frame directly adds its own share.
    clock_ += frameDt;
    humanMove();
    checkInvariants();
}

bool TableDriver::runUntil(const std::function<bool()>& pred, double limitSeconds) {
    const double end = clock_ + limitSeconds;
    // The condition is tested before the limit: one that already holds costs no frame, and one
    // that comes true on the last frame still counts as met.
    while (!pred()) {
        if (clock_ >= end) return false;
        step();
    }
    return true;
}

TableDriver::HandResult TableDriver::playHand(double limitSeconds) {
    ZandrelleDesk* desk = table.desk;
    HandResult result;
    const double start = clock_;
    // Whenever a wait runs out, the result goes back with finished still false and the other
    // fields at their defaults.
    if (!runUntil([desk] { return !desk->gameStopped; }, 5)) return result;
    if (desk->changshaFlow) {
        if (!runUntil([this] { return changshaHandOver(); }, limitSeconds)) return result;
        result.finished = true;
        result.seconds = clock_ - start;
        result.drawn = desk->dealerSeat < 0;
        if (!result.drawn) {
            // At the end of a Changsha hand dealerSeat names the winner, or is negative for a
            // drawn hand. Points and earns are not filled on this path and stay zero.
            result.winner = desk->dealerSeat;
            const Player* winner = desk->players[size_t(result.winner)];
            // Self-drawn means that the winning tile is the very tile the winner holds as drawn,
            // compared by pointer and not by code.
            result.selfDrawn = winner->drawnSparrow && winner->drawnSparrow == desk->winTile;
            result.discarder = desk->winTile ? desk->winTile->direction : -1;
        }
        return result;
    }
    if (!runUntil([desk] { return desk->gameStopped; }, limitSeconds)) return result;
    result.finished = true;
    result.seconds = clock_ - start;
    result.drawn = desk->liuJu;
    if (!result.drawn) {
        result.winner = desk->currentSeat;
        result.discarder = desk->fangPaoSeat;
        // fangPaoSeat equals the winner for a self-drawn win. With winner 2, a value of 2 means
        // self-drawn, and a value of 0 means that seat 0 discarded the tile.
        result.selfDrawn = desk->fangPaoSeat == result.winner;
        const CNPlayer* winner = desk->players[size_t(result.winner)];
        result.points = winner->totalFan + winner->huaCount;
    }
    // Copied for a drawn hand as well. The frames run after this only bring up an again button for
    // pressAgain; they are not part of seconds, and running out of time there is not a failure.
    for (int seat = 0; seat < 4; ++seat) result.earns[seat] = desk->handEarns[seat];
    // Let the end of the hand play out: the sheet pops in 3.4 s after a win.
    runUntil([desk] { return desk->againMenu->isVisible() || desk->scorePanel->isVisible(); }, 6);
    return result;
}

void TableDriver::pressAgain() {
    ZandrelleDesk* desk = table.desk;
    // The table's own button goes first, and the sheet's is used only while that one is hidden.
    // These are the two things playHand waits for at its end.
    if (desk->againMenu->isVisible()) {
        table.headless.tap(worldCentre(desk->againItem));
    } else if (desk->scorePanel->isVisible() && desk->scorePanel->againItem) {
        table.headless.tap(worldCentre(desk->scorePanel->againItem));
    } else {
        noteFailure("no again button in view");
    }
    clock_ += 1.0 / 60;
}

bool TableDriver::claimBarReady() const {
    const ActionPanel* bar = table.desk->actionPanel;
    // While the bar still moves, its buttons' positions change from frame to frame, so a tap could
    // land beside one.
    return bar->isShown && bar->getNumberOfRunningActions() == 0;
}

std::vector<std::string> TableDriver::shownOptions() const {
    std::vector<std::string> options;
    for (const eng::MenuItemImage* button : table.desk->actionPanel->buttons) options.push_back(optionOf(button));
    return options;
}

bool TableDriver::pressClaim(const std::string& option) {
    for (const eng::MenuItemImage* button : table.desk->actionPanel->buttons) {
        if (optionOf(button) != option) continue;
        table.headless.tap(worldCentre(button));
        // A tap is counted as one frame of 1/60 s.
        clock_ += 1.0 / 60;
        return true;
    }
    return false;
}

void TableDriver::touchDiscard(Sparrow* tile) {
    eng::Headless& h = table.headless;
    const eng::Vec2 at = worldCentre(tile);
    // Frames run in here bypass step, so there is no wait for the search and no invariant check
    // between the touches.
    if (policy.dragDiscard) {
        const float rise = 300 * table.desk->uiScale;
        h.touchBegan(1, at);
        for (int k = 1; k <= 6; ++k) {
            h.step(frameDt);
            // The finger rises in six equal parts, one frame apart: at k = 3 it is 150 scaled
            // units above the start, at k = 6 the full 300.
            h.touchMoved(1, at + eng::Vec2(0, rise * float(k) / 6));
        }
        h.step(frameDt);
        h.touchEnded(1, at + eng::Vec2(0, rise));
        // Six frames in the loop and one before the finger lifts.
        clock_ += 7 * frameDt;
    } else {
        h.tap(at);
        h.tap(worldCentre(tile));  // the raised tile
        clock_ += 2.0 / 60;
    }
}

void TableDriver::humanMove() {
    ZandrelleDesk* desk = table.desk;
    // At most one move per 0.2 s of virtual time, which gives the table time to react to a touch.
    // lastHumanMove_ starts at -1, so the first move need not wait.
    if (desk->gameStopped || desk->autoPlay || clock_ - lastHumanMove_ < 0.2) return;
    CNPlayer* human = desk->players[0];
    const SelectChiPanel* chooser = desk->selectChiPanel;

    // The claim bar comes first, then the chow chooser, then the discard. Each branch that acts
    // returns, so one call makes one move at most.
    if (claimBarReady()) {
        const std::vector<std::string> options = shownOptions();
        std::string choice = "guo";
        if (policy.claim) {
            choice = policy.claim(options);
        } else if (desk->changshaFlow) {
            choice = changshaClaim(options);
        } else {
            Sparrow* L = desk->lastOutSparrow;
            // Here the first wanted option in button order wins, unlike changshaClaim with its
            // fixed priority. If none is wanted, "guo" stands.
            for (const std::string& option : options) {
                const bool wanted = option == "hu" || (option == "gang" && human->isGang(desk->currentSeat == 0 ? human->drawnSparrow : L)) ||
                                    (option == "peng" && human->isPeng(L)) || (option == "chi" && human->isChi(L));
                if (wanted) {
                    choice = option;
                    break;
                }
            }
        }
        // Set for an empty choice too, so a policy that holds back is asked again after 0.2 s for
        // as long as the bar stays ready.
        lastHumanMove_ = clock_;
        // An empty choice leaves the bar to the test.
        if (!choice.empty() && !pressClaim(choice)) noteFailure("no claim button for " + choice);
        return;
    }
    // The chooser counts as open only when its menu is visible, it is at rest, its x lies below a
    // limit and there are chow options. For a table 2208 wide at scale 1 that limit is 2808 - 1 =
    // 2807. The menu's first entry is the one tapped.
    if (chooser->optionMenu && chooser->optionMenu->isVisibleInTree() && chooser->getNumberOfRunningActions() == 0 &&
        chooser->getPositionX() < int(desk->getContentSize().width) + 600 * desk->uiScale - 1 && !desk->chiOptions.empty()) {
        lastHumanMove_ = clock_;
        const auto& items = chooser->optionMenu->getChildren();
        if (!items.empty()) table.headless.tap(worldCentre(items.front()));
        return;
    }
    const bool gateOpen = desk->currentSeat == 0 && desk->humanCanOut && !desk->actionPanel->isShown && !desk->discardLock;
    if (!gateOpen) return;
    // The Changsha flow may still have a step of its own pending (a locked seat's draw goes out
    // by itself).
    if (desk->changshaFlow && human->seatHost && !human->seatHost->waitsForHumansDiscard()) return;
    // A tile that moves or is about to stand up will not be where the touch was aimed, so the
    // discard waits for a later frame.
    bool still = true;
    for (Sparrow* t : human->hand) still = still && t->getNumberOfRunningActions() == 0;
    if (human->drawnSparrow) still = still && human->drawnSparrow->getNumberOfRunningActions() == 0;
    if (!still || human->isScheduled("sparrowStandUp")) return;
    Sparrow* tile = policy.discard          ? policy.discard(human)
                    : desk->changshaFlow ? static_cast<Player*>(human)->getOutSparrow()
                                         : human->getOutSparrow();
    // With no choice made, the drawn tile goes out, or the last hand tile when nothing was drawn,
    // as after a claim.
    if (!tile) tile = human->drawnSparrow ? human->drawnSparrow : human->hand.back();
    lastHumanMove_ = clock_;
    touchDiscard(tile);
}

bool TableDriver::quiescent() const {
    for (const Sparrow* t : table.desk->deskSparrows)
        if (t->getNumberOfRunningActions() > 0) return false;
    return true;
}

std::vector<std::string> TableDriver::checkTiles() const {
    const ZandrelleDesk* desk = table.desk;
    std::vector<std::string> problems;
    // Every place that lists a tile is recorded against its pointer. A tile in play must end up
    // with exactly one; none means it was lost, two or more that it was duplicated.
    std::map<const Sparrow*, std::vector<std::string>> places;
    auto put = [&](const Sparrow* t, const std::string& where) { if (t) places[t].push_back(where); };

    // Flags by tile index, so an index that stands twice in the wall counts once. The total then
    // falls short of remainCount and is reported below.
    std::vector<bool> inWall(144, false);
    for (const auto& pair : desk->deskIndex)
        for (int entry : pair)
            if (entry >= 0) inWall[size_t(entry)] = true;
    for (size_t i = 0; i < 144; ++i)
        if (inWall[i]) put(desk->deskSparrows[i], "wall");
    int flowersReplaced = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const CNPlayer* p = desk->players[size_t(seat)];
        const std::string tag = "seat " + std::to_string(seat);
        for (const Sparrow* t : p->hand) put(t, tag + " hand");
        put(p->drawnSparrow, tag + " drawn");
        for (const CHI* c : p->chiArray)
            for (const Sparrow* t : {c->first, c->second, c->third}) put(t, tag + " chow");
        for (const PENG* c : p->pengArray)
            for (const Sparrow* t : {c->first, c->second, c->third}) put(t, tag + " pung");
        for (const GANG* c : p->gangArray)
            for (const Sparrow* t : {c->first, c->second, c->third, c->fourth}) put(t, tag + " kong");
        for (const Sparrow* t : desk->outSparrows[seat]) put(t, tag + " pile");
        flowersReplaced += p->huaCount;
        const int melds = int(p->chiArray.size() + p->pengArray.size() + p->gangArray.size());
        // A kong counts as three, because its fourth tile is made up by a replacement draw: ten in
        // hand, one kong and a drawn tile give 10 + 3 + 1 = 14.
        const int held = int(p->hand.size()) + 3 * melds + (p->drawnSparrow ? 1 : 0);
        if (held != 13 && held != 14) problems.push_back(tag + " holds " + std::to_string(held) + " tiles");
    }
    int unplaced = 0;
    for (const Sparrow* t : desk->deskSparrows) {
        auto it = places.find(t);
        const size_t count = it == places.end() ? 0 : it->second.size();
        if (count == 1) continue;
        if (count == 0) {
            // A replaced flower stays on the table, out of play.
            if (t->getType() == HUA) ++unplaced;
            else problems.push_back("tile " + std::to_string(t->code) + " is nowhere");
            continue;
        }
        std::string where;
        for (const std::string& w : it->second) where += " [" + w + "]";
        problems.push_back("tile " + std::to_string(t->code) + " is in" + where);
    }
    int inWallCount = 0;
    for (bool w : inWall) inWallCount += w ? 1 : 0;
    if (inWallCount != desk->remainCount)
        problems.push_back("the wall holds " + std::to_string(inWallCount) + " tiles but counts " +
                           std::to_string(desk->remainCount));
    // Flowers found in no place must match the seats' flower counts: three missing flowers against
    // a count of two is a failure.
    if (unplaced != flowersReplaced)
        problems.push_back(std::to_string(unplaced) + " flowers out of play but " + std::to_string(flowersReplaced) +
                           " replaced");
    return problems;
}

std::vector<std::string> TableDriver::checkCoins() const {
    std::vector<std::string> problems;
    long long earned = 0;
    for (int seat = 0; seat < 4; ++seat) earned += table.desk->handEarns[seat];
    // What one seat wins the others pay, as in 24 - 8 - 8 - 8 = 0.
    if (earned != 0) problems.push_back("the hand's coin changes sum to " + std::to_string(earned));
    const Balances now = balances();
    if (now.total != coinTotal_ && !now.atLimit)
        problems.push_back("the four balances sum to " + std::to_string(now.total));
    return problems;
}

void TableDriver::noteFailure(const std::string& what) {
    // A broken rule tends to fail again on each frame, so the cap keeps the first twenty messages
    // and drops the repeats.
    if (failures_.size() < 20) failures_.push_back(what);
}

void TableDriver::checkInvariants() {
    const ZandrelleDesk* desk = table.desk;
    // Runs before the baseline is moved below, so this frame is still judged against the old sum.
    for (const std::string& p : checkCoins()) noteFailure(p);
    // A balance held at a limit keeps nothing of a payment past it: from then on the balances
    // keep the sum they have.
    if (const Balances now = balances(); now.atLimit) coinTotal_ = now.total;
    // The wall index is live from the deal's end; before it (the first second of a hand) every
    // entry is still empty while the count is already 144.
    bool indexed = desk->remainCount == 0;
    // A wall drawn to its end has only empty entries as well, which is why a count of zero already
    // passes as indexed.
    for (const auto& pair : desk->deskIndex) indexed = indexed || pair[0] >= 0 || pair[1] >= 0;
    const bool dealt = desk->dealStep == 20 && indexed;
    if (!desk->gameStopped) {
        // A turn is carried either by a tagged action or by the scheduled poll. One of each makes
        // two, and two pending steps would both move the same turn on.
        const size_t pending = desk->getNumberOfRunningActionsByTag(ZandrelleDesk::kTurnStepTag) +
                               (desk->isScheduled("checkOutSparrow") ? 1 : 0);
        if (pending > 1) noteFailure("turn steps pending: " + std::to_string(pending) + " at " + std::to_string(clock_) + (desk->isScheduled("checkOutSparrow") ? " polling" : ""));
        if (desk->remainCount < 0) noteFailure("negative wall count");
    }
    // Tile places are compared only after the deal and on frames where no tile moves.
    if (dealt && quiescent())
        for (const std::string& p : checkTiles()) noteFailure(p);
}
