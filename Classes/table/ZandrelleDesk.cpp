/*
 * Runs a hand of mahjong for seat 0, the human's place, and three computer seats, from replacing
 * flowers through draws, discards and claims to payment. Steps hand over through after and
 * afterNode: moSparrow leads to afterMo, playerOutSparrow to afterOut, and a chow, pung or kong to
 * its own after-step. currentSeat names the seat whose turn it is and changes only once a claim or
 * pass is settled, while gameStopped makes late steps return without effect. Helpers such as
 * HumanClaims and TableBanners are built on the spot around the desk. The computer discard is
 * searched on a worker thread, which reset and the destructor wait for.
 */
#include "table/ZandrelleDesk.h"

#include <algorithm>
#include <cstdarg>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ai/CNAI.h"
#include "scoring/CNPlayer.h"
#include "scoring/FanTable.h"
#include "table/ActionPanel.h"
#include "table/ClaimMoves.h"
#include "table/CNOutTips.h"
#include "table/ClaimOrder.h"
#include "table/DiscardAnswers.h"
#include "table/GameDice.h"
#include "table/HandPayment.h"
#include "table/HumanClaims.h"
#include "table/Indice.h"
#include "table/LanguageCode.h"
#include "table/ScorePanel.h"
#include "table/SeatMarkers.h"
#include "table/SeatCoins.h"
#include "table/SelectChiPanel.h"
#include "table/StoredSum.h"
#include "table/TableBanners.h"
#include "table/TableLanguage.h"
#include "table/TableHost.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

namespace {

eng::Size frameSize() {
    return eng::Director::get().getWinSize();
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // vsnprintf never writes past the buffer, so a longer text is cut to 255 characters and its
    // closing zero. The format attribute on the declaration lets the compiler check the arguments
    // against the pattern.
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// The voice word of a tile: "3tong", "zhong", "dongfeng".
std::string tileWord(const Sparrow* tile) {
    switch (tile->getType()) {
    case TONG: return format("%dtong", tile->getValue());
    case TIAO: return format("%dtiao", tile->getValue());
    case WAN: return format("%dwan", tile->getValue());
    default: break;
    }
    // The order must follow the tile codes upward from TileCode::kWhite: code kWhite + 3 gives k =
    // 3 and so "dongfeng". A code outside the seven gives an empty word.
    static const char* const kHonours[7] = {"bai", "zhong", "fa", "dongfeng", "nanfeng", "xifeng", "beifeng"};
    const int k = tile->code - TileCode::kWhite;
    return k >= 0 && k < 7 ? kHonours[k] : "";
}

}  // namespace

ZandrelleDesk* ZandrelleDesk::create() {
    return eng::createAndInit<ZandrelleDesk>();
}

// Finds the desk only when it is the widget's direct parent. A widget without a parent, or one
// under another kind of node, gives nullptr; the widget itself must not be null.
ZandrelleDesk* ZandrelleDesk::tableOf(const eng::Node* widget) {
    return dynamic_cast<ZandrelleDesk*>(widget->getParent());
}

ZandrelleDesk::ZandrelleDesk() = default;

ZandrelleDesk::~ZandrelleDesk() {
    // The worker thread holds bare pointers to this desk and to a player, so it has to finish
    // before the members below are taken apart.
    abandonSearch();
    // A player may be held elsewhere and outlive the desk, so its pointer back to the desk is cut.
    for (CNPlayer* player : players) player->situation = nullptr;
    // Balances the retain in init. If init stopped before filling the list, it is empty and
    // nothing is released.
    for (CNAI* brain : brains) brain->release();
    brains.clear();
}

bool ZandrelleDesk::init() {
    if (!GameDesk::init()) return false;
    const eng::Size frame = frameSize();
    const float W = frame.width, s = uiScale;

    againItem = eng::MenuItemImage::create("btn_again2.png", "btn_again2_on.png",
                                           [this](eng::Ref* sender) { btnAgainClicked(sender); });
    resultItem = eng::MenuItemImage::create("btn_result.png", "btn_result_on.png",
                                            [this](eng::Ref* sender) { btnResultClicked(sender); });
    againItem->setScale(s);
    resultItem->setScale(s);
    againItem->setPosition(205 * s, 0);
    resultItem->setPosition(-205 * s, 0);
    againMenu = eng::Menu::create({againItem, resultItem});
    againMenu->setVisible(false);
    addChild(againMenu, 201);

    const bool humanIsMan = eng::Settings::get().getBoolForKey("is_man", true);
    for (int seat = 0; seat < 4; ++seat) {
        CNPlayer* player = CNPlayer::create();
        player->seat = seat;
        player->setSeatHost(this);
        player->situation = this;
        // Seat 0 reports its actions to the desk and takes its voice from the settings; the other
        // seats draw theirs by a random bit.
        if (seat == 0) {
            player->addActionDelegate(this);
            player->isMan = humanIsMan;
        } else {
            player->isMan = (eng::arc4random() & 1) == 0;
        }
        players.pushBack(player);
    }
    // Set here and not in reset, so these two counts run on over all hands played at this desk.
    logLiuJuCount = logHandCount = 0;
    addChild(players[2]);
    addChild(players[3]);
    addChild(players[1]);
    // Seat 0 lies above the other players, and the end-of-hand menu at 201 lies just above seat 0.
    addChild(players[0], 200);

    brains.assign(4, nullptr);
    // The brains are created in the order 0, 2, 3, 1 but stored by seat, which is why the list is
    // first filled with four null entries. Each is retained because the list holds plain pointers.
    for (int seat : {0, 2, 3, 1}) {
        CNAI* brain = CNAI::create();
        brain->retain();
        brains[size_t(seat)] = brain;
        players[size_t(seat)]->setAI(brain);
    }

    TableBanners(*this).build(frame);
    std::fill(std::begin(handEarns), std::end(handEarns), 0);
    SeatMarkers(*this).build(frame);

    roundLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 50 * s);
    roundLabel->setAnchorPoint({1, 0.5f});
    roundLabel->setPosition(W - 50 * s, 50 * s);
    roundLabel->setTextColor(kCounterColour);
    addChild(roundLabel);

    initFanTables();

    clearStatistics();
    seatFanRecords.assign(4, {});
    changeLanguage();
    return true;
}

bool ZandrelleDesk::chinese() const {
    return isChinese(storedLanguage());
}

void ZandrelleDesk::changeLanguage() {
    TableLanguage(*this).apply();
}

// Changes the minimum together with the banner text that quotes it, so the two can't disagree. The
// stake label takes the new value when gameBegin next writes it.
void ZandrelleDesk::setStartFan(int minimum) {
    const int l = storedLanguage();
    startFan = minimum;
    TableBanners banners(*this);
    banners.matchDrawLanguage(isChinese(l));
    banners.writeFanLess(l, minimum, byLanguage(l, "HYXingKaiJ.ttf", "HYXingKaiF.ttf", ""));
}

// ---------------------------------------------------------------- steps and helpers

void ZandrelleDesk::after(float delay, void (ZandrelleDesk::*step)()) {
    // In fast mode the step runs inside this call, so a whole chain of turns can finish before
    // after returns. Callers should therefore make it their last action, or expect the hand to
    // have moved on. The delayed form carries kTurnStepTag so that reset can find and stop it.
    if (fastMode) {
        (this->*step)();
        return;
    }
    runAction(eng::act::sequence({eng::act::delay(delay), eng::act::call([this, step] { (this->*step)(); })}))
        ->setTag(kTurnStepTag);
}

// Same as after, for steps that take a node. Both branches pass the desk itself, since the delayed
// action also runs on the desk.
void ZandrelleDesk::afterNode(float delay, void (ZandrelleDesk::*step)(eng::Node*)) {
    if (fastMode) {
        (this->*step)(this);
        return;
    }
    runAction(eng::act::sequence({eng::act::delay(delay), eng::act::callN([this, step](eng::Node* n) { (this->*step)(n); })}))
        ->setTag(kTurnStepTag);
}

// A player who isn't a man gets the "g_" recordings: the word "3tong" becomes "ogg/g_3tong.ogg"
// for that player and "ogg/3tong.ogg" for a man.
void ZandrelleDesk::voice(const Player* player, const std::string& word) {
    playSound(format("ogg/%s%s.ogg", player->isMan ? "" : "g_", word.c_str()).c_str());
}

// ---------------------------------------------------------------- hand start and flowers

void ZandrelleDesk::startNewGame(eng::Node* menu, GameStart start) {
    requestInterstitialCallback(menu);
    // Everything pending is cleared before the start action is queued; the other way round, the
    // start itself would be stopped too.
    stopAllActions();
    unscheduleAllCallbacks();
    // A count of 0 makes updateFeng begin a new game at hand 1. A Regional start keeps the count
    // and carries on from the hand reached.
    if (start != GameStart::Regional) handCount = 0;
    runAction(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([this, start] {
                                      if (start == GameStart::QuickTest) gameTestBegin();
                                      else gameBegin();
                                  })}));
}

// The order matters: reset clears the last hand, updateFeng settles dealer and winds, and only
// then does the base class begin the hand.
void ZandrelleDesk::gameBegin() {
    reset();
    updateFeng();
    GameDesk::gameBegin();
    dealerMarker->setVisible(false);
    if (fastMode) beginBuHua();
    else after(8.5f, &ZandrelleDesk::beginBuHua);
    baseLabel->setString(TableLanguage::stakeText(storedLanguage(), startFan));
}

// Starts the self-playing fast game. The flags are set before GameDesk::gameBegin so that they
// already hold there, for instance through placesTilesAtOnce. Later hands come through
// btnAgainClicked and gameBegin, which has its own fast branch for them.
void ZandrelleDesk::gameTestBegin() {
    reset();
    updateFeng();
    fixedDeal = false;
    showAllHands = false;
    autoPlay = true;
    fastMode = true;
    GameDesk::gameBegin();
    dealerMarker->setVisible(false);
    beginBuHua();
}

void ZandrelleDesk::reset() {
    // Comes first because a running search still reads the players and tiles that the lines below
    // change.
    abandonSearch();

    // Nothing of the old hand may act in the next one: its table steps and banner sequences,
    // the timers, the tile flights, the players' own sequences and the sheet's delayed show.
    for (int tag : {kTurnStepTag, kBannerTag})
        while (getActionByTag(tag)) stopActionByTag(tag);
    // Tiles are used again in the next hand, so each loses its motion, selection and link to its
    // former player.
    for (Sparrow* tile : deskSparrows) {
        tile->stopAllActions();
        tile->unscheduleAllCallbacks();
        tile->beginNormal();
        tile->isSelected = false;
        tile->isDragging = false;
        tile->removePlayerDelegate();
    }
    for (Player* player : players) {
        player->stopAllActions();
        player->unscheduleAllCallbacks();
    }
    scorePanel->stopAllActions();
    actionPanel->unshow();
    selectChiPanel->clearOptions();
    chiOptions.clear();
    buttonLock = true;
    lastOutSparrow = nullptr;
    winTile = nullptr;
    TableBanners(*this).hideForNewHand();

    for (auto& records : seatFanRecords) records.clear();
    for (int seat = 0; seat < 4; ++seat) {
        handEarns[seat] = 0;
        players[size_t(seat)]->reset();
    }
    SeatMarkers(*this).hideFlowerCounts();
    unschedule("sendSparrowUpdate");
    unschedule("outIndicator");
    resetSparrow();
    liuJu = false;
    for (eng::Sprite* icon : flowerIcons) removeChild(icon, true);
    flowerIcons.clear();
    GameDesk::reset();
    againMenu->setVisible(false);
}

// Moves on to the next hand and gives out dealer and winds. The count runs from 1 to 16 and then
// returns to 1, and the dealer goes round with it.
void ZandrelleDesk::updateFeng() {
    // A new game (the room panel set the count back to 0) starts its statistics afresh.
    if (handCount == 0) clearStatistics();
    handCount += 1;
    if (handCount > 16) handCount = 1;
    // Hand 1 gives seat 0 and hand 2 seat 1; hand 4 gives 4 % 4 - 1 = -1, which the next line
    // turns into seat 3.
    dealerSeat = handCount % 4 - 1;
    if (dealerSeat < 0) dealerSeat += 4;
    quanFeng = TileCode::kEast + dealerSeat;
    for (int seat = 0; seat < 4; ++seat) {
        CNPlayer* player = players[size_t(seat)];
        // The dealer gets the first wind and the seats after it the following ones. The added 4 is
        // needed because % keeps the sign in C++: with dealer 3, seat 0 has -3 % 4 = -3, then 1,
        // so kEast + 1.
        player->setMenFeng(TileCode::kEast + ((seat - dealerSeat) % 4 + 4) % 4);
        player->quanFeng = quanFeng;
        if (player->cnAI) player->cnAI->quanFeng = quanFeng;
    }
    SeatMarkers(*this).cutWindMarkers();
    roundLabel->setString(TableLanguage::roundText(storedLanguage(), handCount, dealerSeat));
}

// Flower replacement goes round all four seats from currentSeat. buhuaIndex keeps the place, so
// currentSeat stays on the seat that will play first.
void ZandrelleDesk::beginBuHua() {
    buhuaIndex = currentSeat;
    startBuHua(players[size_t(buhuaIndex)]);
}

// Replaces the flowers of one seat and looks at the same seat again after any replacement, since
// the new tile may be a flower too. Only a pass that finds none moves on, and coming back to
// currentSeat ends the round.
void ZandrelleDesk::startBuHua(Player* player) {
    bool replaced = false;
    // k stays put after a replacement because buHua takes the flower out and the next tile slides
    // into its place. In fast mode the new tile is already at the end of the hand, so this same
    // loop reaches it.
    for (size_t k = 0; k < player->hand.size();) {
        Sparrow* tile = player->hand[k];
        if (tile->getType() == HUA) {
            buHua(player, tile, false);
            replaced = true;
        } else {
            ++k;
        }
        if (gameStopped) return;
    }
    if (player->drawnSparrow && player->drawnSparrow->getType() == HUA) {
        buHua(player, player->drawnSparrow, true);
        replaced = true;
        if (gameStopped) return;
    }
    if (replaced) {
        if (!fastMode) seatTips[size_t(player->seat)]->playBuhuaAnimata();
        voice(player, "buhua");
        // The replacement flight in buHua takes 1.0 + 0.3 + 0.3 = 1.6 seconds, so at 1.7 the new
        // tiles have joined the hand and can be checked.
        after(1.7f, &ZandrelleDesk::buhuaUpdate);
        return;
    }
    buhuaIndex = (buhuaIndex + 1) % 4;
    if (buhuaIndex != currentSeat) startBuHua(players[size_t(buhuaIndex)]);
    else after(0.1f, &ZandrelleDesk::orderPlayerSparrow);
}

void ZandrelleDesk::buhuaUpdate() {
    startBuHua(players[size_t(buhuaIndex)]);
}

// Takes a flower from the hand or the drawn place and fetches a tile from the back of the wall.
// With no tile left the hand ends as a draw inside this call, so callers must test gameStopped
// afterwards.
void ZandrelleDesk::buHua(Player* player, Sparrow* flower, bool fromDrawn) {
    auto* seatPlayer = static_cast<CNPlayer*>(player);
    flower->disappear();
    flower->removePlayerDelegate();
    seatPlayer->huaCount += 1;

    SeatMarkers(*this).flyFlowerIcon(flower, player->seat);

    if (fromDrawn) player->drawnSparrow = nullptr;
    else player->hand.eraseObject(flower);

    if (remainCount == 0) {
        liuJu = true;
        gameOver();
        return;
    }
    Sparrow* tile = wallTile(getDeskBackIndex());
    if (!tile) {
        liuJu = true;
        gameOver();
        return;
    }
    // The direction names the seat a tile belongs to. gangSparrow uses it to tell a claimed
    // discard from an own tile, and huSparrow to find who gave the winning tile.
    tile->direction = player->seat;
    tile->state = STAND;
    if (player->seat == 0) {
        tile->isBig = true;
        tile->isMid = false;
    }
    if (fastMode) {
        if (fromDrawn) sendMoSparrowToPlayer(tile, player);
        else buHuaCallback(tile, player);
        return;
    }
    // The tile first flies to a point above the flower's old place and then drops by the same 240
    // scaled units, so it lands exactly where the flower stood.
    const eng::Vec2 target = flower->getPosition() + eng::Vec2(0, 240 * uiScale);
    const int flowerZ = flower->getLocalZOrder();
    // Raised only for the flight; buHuaOrder gives it the flower's z order before it drops into
    // the row.
    reorderChild(tile, tile->getLocalZOrder() + 18);
    tile->runAction(eng::act::sequence(
        {eng::act::delay(1.0f), eng::act::moveTo(0.3f, target),
         eng::act::callN([this, flowerZ](eng::Node* n) { buHuaOrder(n, flowerZ); }),
         eng::act::moveBy(0.3f, {0, -240 * uiScale}), eng::act::callN([this, player, fromDrawn](eng::Node* n) {
             if (fromDrawn) sendMoSparrowToPlayer(n, player);
             else buHuaCallback(n, player);
         })}));
}

void ZandrelleDesk::buHuaOrder(eng::Node* tile, int z) {
    static_cast<Sparrow*>(tile)->update();
    reorderChild(tile, z);
}

void ZandrelleDesk::buHuaCallback(eng::Node* node, Player* player) {
    auto* tile = static_cast<Sparrow*>(node);
    // The wall count falls when the tile reaches the hand, not when the flight starts.
    remainCount -= 1;
    player->hand.pushBack(tile);
    tile->addPlayerDelegate(player);
}

void ZandrelleDesk::buhuaFinish() {
    SeatMarkers(*this).showFlowerCounts();
}

void ZandrelleDesk::orderPlayerSparrow() {
    players[0]->shuffleSparrow();
    for (int seat = 1; seat < 4; ++seat) players[size_t(seat)]->orderSparrow();
    after(1.0f, &ZandrelleDesk::startGame);
}

// ---------------------------------------------------------------- turn engine

void ZandrelleDesk::startGame() {
    CNPlayer* player = players[size_t(currentSeat)];
    Sparrow* d = player->drawnSparrow;
    // The opening turn has no draw step, so the choices afterMo would offer are made here. Seat 0
    // is asked; a computer seat makes a kong only if canGang and isGang both agree, and otherwise
    // discards.
    if (currentSeat == 0) {
        HumanClaims(*this).offerOnTurn(true);
    } else if (remainCount > 0 && player->canGang(d)) {
        if (player->isGang(d)) gangSparrow(player, d);
        else playerAutoOutSparrow();
    } else {
        after(0.4f, &ZandrelleDesk::playerAutoOutSparrow);
    }
    if (!fastMode && !gameStopped) schedule("outIndicator", [this](float elapsed) { outIndicator(elapsed); }, 1.0f);
}

// Brings a wall tile to the player and then lets afterMo judge it. A null tile or a stopped hand
// ends the chain here.
void ZandrelleDesk::moSparrow(Player* player, Sparrow* tile) {
    if (gameStopped || !tile) return;
    // Opens the single discard this draw allows; playerOutSparrow closes it again.
    discardLock = false;
    const float s = uiScale;
    const eng::Vec2 landing =
        SeatLayout::of(player->seat).drawLandingSlot(frameSize(), s, int(player->hand.size()), player->meldCount());
    const bool flower = tile->getType() == HUA;
    if (fastMode) {
        sendMoSparrowToPlayer(tile, player);
        afterMo(this);
        return;
    }
    reorderChild(tile, tile->getLocalZOrder() + 50);
    tile->runAction(eng::act::sequence(
        {eng::act::moveBy(0.15f, {0, 80 * s}), eng::act::callN([this](eng::Node* n) { sendSparrowOrder(n); }),
         eng::act::moveTo(0.3f, landing),
         eng::act::callN([this, player](eng::Node* n) { sendMoSparrowToPlayer(n, player); })}));
    // The flight lasts 0.15 + 0.3 = 0.45 seconds, so even the shorter wait of 0.55 for a flower
    // finds the tile delivered as drawnSparrow.
    afterNode(flower ? 0.55f : 0.85f, &ZandrelleDesk::afterMo);
}

// Decides what follows a draw. A flower is replaced and the method comes back to judge the new
// tile, so the choices further down never see a flower.
void ZandrelleDesk::afterMo(eng::Node* sender) {
    if (gameStopped) return;
    CNPlayer* player = players[size_t(currentSeat)];
    Sparrow* d = player->drawnSparrow;
    if (!d) {
        eng::log("摸牌后没有摸到的牌");
        return;
    }
    if (d->getType() == HUA) {
        buHua(player, d, true);
        // A flower drawn as the wall's last tile ended the hand.
        if (gameStopped) return;
        voice(player, "buhua");
        if (!fastMode) seatTips[size_t(currentSeat)]->playBuhuaAnimata();
        // Longer than the 1.6 seconds of the replacement flight; an earlier call would find
        // drawnSparrow still null and break the chain of turns.
        afterNode(1.92f, &ZandrelleDesk::afterMo);
        return;
    }
    if (remainCount == 0) {
        if (fastMode) playerAutoOutSparrow();
        else after(0.02f, &ZandrelleDesk::playerAutoOutMo);
        return;
    }
    if (currentSeat != 0) {
        // A computer seat wins only if the tile completes the hand and the hand reaches startFan.
        // The win is tested before the kong, so a tile that allows both wins.
        if (player->canHu(d) && player->isEnoughFan(d, startFan)) {
            huSparrow(player, d);
        } else if (remainCount > 0 && player->canGang(d)) {
            if (player->isGang(d)) gangSparrow(player, d);
            else after(0.02f, &ZandrelleDesk::playerAutoOutSparrow);
        } else {
            after(0.02f, &ZandrelleDesk::playerAutoOutSparrow);
        }
        return;
    }
    HumanClaims(*this).offerOnTurn(false);
}

void ZandrelleDesk::playerAutoOutMo() {
    if (gameStopped) return;
    Player* player = players[size_t(currentSeat)];
    playerOutSparrow(player, player->drawnSparrow);
}

eng::Vec2 ZandrelleDesk::pileSlot(int seat, int n) const {
    return SeatLayout::of(seat).pileSlot(frameSize(), uiScale, n);
}

bool ZandrelleDesk::placesTilesAtOnce() const { return fastMode; }
bool ZandrelleDesk::showsAllHands() const { return showAllHands; }
bool ZandrelleDesk::isHumansTurn() const { return currentSeat == 0; }

bool ZandrelleDesk::waitsForHumansDiscard() const {
    // While the claim panel is up, the human has to answer it before discarding. A panel that
    // doesn't exist yet counts as not shown.
    return !gameStopped && currentSeat == 0 && humanCanOut && !(actionPanel && actionPanel->isShown);
}

void ZandrelleDesk::playSeatSound(const char* file) { playSound(file); }

// Lays a tile on the pile of the current seat and starts the round of claims. A call from another
// seat, a second call in the same turn or a null tile changes nothing on the table.
void ZandrelleDesk::playerOutSparrow(Player* player, Sparrow* tile) {
    if (gameStopped) return;
    player->isAfterGang = false;
    if (currentSeat != player->seat) {
        eng::log("出牌人与当前动作人不符！！！");
        return;
    }
    // Stops a second discard, such as a repeated tap during the flight. The lock opens again with
    // the next draw, claim or win.
    if (discardLock) return;
    if (!tile) {
        eng::log("出牌为空");
        return;
    }
    discardLock = true;
    humanCanOut = false;
    lastOutSparrow = tile;
    hasDiscarded[currentSeat] = true;

    eng::RefVector<Sparrow>& pile = outSparrows[currentSeat];
    pile.pushBack(tile);
    tile->state = LIE;
    tile->isMid = false;
    tile->update();
    // Counted after the push, so slots are numbered from 1: the first discard of a seat goes to
    // slot 1.
    const int n = int(pile.size());
    const eng::Vec2 target = pileSlot(currentSeat, n);
    // The side piles are ordered at once, the others once the tile has landed.
    const SeatLayout& layout = SeatLayout::of(currentSeat);
    if (layout.along.y != 0)
        for (int i = 0; i < n; ++i) reorderChild(pile[size_t(i)], layout.pile.z(i, n));
    voice(player, tileWord(tile));
    // Set after the pile has been ordered, so the flying tile passes over everything;
    // orderOutSparrow puts it back in its layer on landing.
    reorderChild(tile, 200);

    if (fastMode) {
        tile->setPosition(target);
        orderOutSparrow();
        afterOut(this);
        return;
    }
    eng::Action* flight = eng::act::moveTo(0.3f, target);
    if (player->seat == 0)
        flight = eng::act::spawn({flight, eng::act::callN([](eng::Node* n) { static_cast<Sparrow*>(n)->beginSmall(); })});
    tile->runAction(eng::act::sequence({flight, eng::act::call([this] { orderOutSparrow(); })}));
    afterNode(0.7f, &ZandrelleDesk::afterOut);
}

// Settles a discard in three stages: claims decided at once, then choices shown to the human, and
// only if there are neither the next seat's draw. An empty wall at that point makes the hand a
// draw.
void ZandrelleDesk::afterOut(eng::Node* sender) {
    if (gameStopped) return;
    humanCanOut = false;
    Sparrow* L = lastOutSparrow;
    DiscardAnswers answers(players, L, startFan);
    // currentSeat is still the discarder here, and must stay so until a claim is carried out,
    // since the claim methods look for the tile in outSparrows[currentSeat].
    const ClaimOutcome offer = ClaimOrder::onDiscard({currentSeat, remainCount <= 0, !autoPlay}, answers);
    if (takeClaim(offer, L)) return;
    if (!offer.options.empty()) {
        HumanClaims(*this).show(offer.options, L);
        return;
    }
    currentSeat = (currentSeat + 1) % 4;
    if (remainCount <= 0) {
        liuJu = true;
        gameOver();
        return;
    }
    moSparrow(players[size_t(currentSeat)], wallTile(getDeskNextIndex()));
}

// Carries out a claim that needs no further question. False tells the caller that play goes on,
// either because nobody claimed or because no pair for the chow was found. The banner for too few
// fan appears even with a pass.
bool ZandrelleDesk::takeClaim(const ClaimOutcome& outcome, Sparrow* discard) {
    if (outcome.fanLess) startFanLessAnimation();
    if (outcome.claim == Claim::Pass) return false;
    CNPlayer* player = players[size_t(outcome.seat)];
    switch (outcome.claim) {
    case Claim::Win: huSparrow(player, discard); break;
    case Claim::Kong: gangSparrow(player, discard); break;
    case Claim::Pung: pengSparrow(player, discard); break;
    case Claim::Chow: {
        const std::vector<Sparrow*> pair = player->getChiSparrow(discard);
        if (pair.size() != 2) return false;
        chiSparrow(player, discard, pair[0], pair[1]);
        break;
    }
    case Claim::Pass: break;
    }
    return true;
}

// A chow or pung brings no drawn tile, so the seat goes straight to its discard. The human at seat
// 0 gets the turn through humanCanOut, while a computer seat or automatic play starts the search
// after a short pause.
void ZandrelleDesk::afterChi(eng::Node* sender) {
    if (gameStopped) return;
    if (currentSeat == 0 && !autoPlay) {
        humanCanOut = true;
        return;
    }
    after(0.4f, &ZandrelleDesk::playerAutoOutSparrow);
}

void ZandrelleDesk::afterPeng(eng::Node* sender) {
    afterChi(sender);
}

// A kong uses up a fourth tile, so the seat draws again, from the back of the wall, and keeps its
// turn.
void ZandrelleDesk::afterGang(eng::Node* sender) {
    if (gameStopped) return;
    robGangPending = false;
    if (remainCount > 0) {
        backDrawCount += 1;
        moSparrow(players[size_t(currentSeat)], wallTile(getDeskBackIndex()));
    }
}

// ---------------------------------------------------------------- claims

// A claimed discard must still lie in the discarder's pile: a stale or repeated claim finds it
// gone and changes nothing.
static bool takeFromPile(eng::RefVector<Sparrow>& pile, Sparrow* tile) {
    if (!pile.eraseObject(tile)) {
        eng::log("被吃碰杠的牌不在出牌堆中");
        return false;
    }
    return true;
}

void ZandrelleDesk::chiSparrow(Player* player, Sparrow* claimed, Sparrow* first, Sparrow* second) {
    if (gameStopped) return;
    // takeFromPile stands last because it changes the pile: it may run only once all other
    // conditions hold, or a refused chow would lose the discard.
    if (!claimed || !first || !second || claimed != lastOutSparrow || !player->hand.contains(first) ||
        !player->hand.contains(second) || !takeFromPile(outSparrows[currentSeat], claimed)) {
        eng::log("没有找到能吃的牌");
        return;
    }
    discardLock = false;
    indice->setVisible(false);
    if (!fastMode) seatTips[size_t(player->seat)]->playChiAnimate();
    voice(player, "chi");

    // Changed only after takeFromPile has used currentSeat as the discarder. From here on the turn
    // belongs to the claimer, and afterChi relies on that.
    currentSeat = player->seat;
    ClaimMoves(*this, player).chow(claimed, first, second, [this, claimed, first, second] { chiCallback(claimed, first, second); });
    if (fastMode) afterChi(this);
    else afterNode(0.9f, &ZandrelleDesk::afterChi);
}

void ZandrelleDesk::pengSparrow(Player* player, Sparrow* claimed) {
    if (gameStopped) return;
    // As with a chow, the pile is touched only after the pung has been found possible.
    if (!claimed || claimed != lastOutSparrow || !player->canPeng(claimed) ||
        !takeFromPile(outSparrows[currentSeat], claimed))
        return;
    discardLock = false;
    indice->setVisible(false);
    if (!fastMode) seatTips[size_t(player->seat)]->playPengAnimate();
    voice(player, "peng");

    // Takes the first two matching tiles of the hand. A player holding three keeps the third.
    Sparrow* pair[2] = {nullptr, nullptr};
    int found = 0;
    for (Sparrow* t : player->hand)
        if (t->code == claimed->code && found < 2) pair[found++] = t;
    currentSeat = player->seat;
    ClaimMoves(*this, player).pung(claimed, pair[0], pair[1], [this, claimed] { pengCallback(claimed); });
    if (fastMode) afterPeng(this);
    else afterNode(0.9f, &ZandrelleDesk::afterPeng);
}

// Handles a kong from a discard as well as one from the player's own tiles. Only the first kind
// has to be the latest discard and still lie in a pile.
void ZandrelleDesk::gangSparrow(Player* player, Sparrow* t) {
    if (gameStopped) return;
    if (!t) return;
    const bool discard = t->direction != player->seat;
    if (discard && (t != lastOutSparrow || !takeFromPile(outSparrows[currentSeat], t))) return;
    discardLock = false;
    indice->setVisible(false);
    humanCanOut = false;
    if (!fastMode) seatTips[size_t(player->seat)]->playGangAnimate();
    voice(player, "gang");

    ClaimMoves moves(*this, player);
    const ClaimMoves::KongTiles tiles = moves.kongTiles(t, discard);
    if (!tiles.fourth) {
        eng::log("不能杠这张牌");
        return;
    }
    currentSeat = player->seat;
    // Lasts until this player's next discard, where playerOutSparrow clears it, so it still holds
    // for the replacement draw.
    player->isAfterGang = true;
    Sparrow* fourth = tiles.fourth;
    moves.kong(tiles, [this, fourth] { gangCallback(fourth); });
    if (fastMode) afterGang(this);
    else afterNode(0.9f, &ZandrelleDesk::afterGang);
}

void ZandrelleDesk::btnChiClicked(eng::Ref* sender) {
    HumanClaims(*this).chow();
}

void ZandrelleDesk::btnPengClicked(eng::Ref* sender) {
    HumanClaims(*this).pung();
}

void ZandrelleDesk::btnGangClicked(eng::Ref* sender) {
    HumanClaims(*this).kong();
}

void ZandrelleDesk::btnHuClicked(eng::Ref* sender) {
    HumanClaims(*this).win();
}

void ZandrelleDesk::btnGuoClicked(eng::Ref* sender) {
    HumanClaims(*this).pass();
}

// ---------------------------------------------------------------- the computer discard search

void ZandrelleDesk::playerAutoOutSparrow() {
    if (gameStopped) return;
    CNPlayer* player = players[size_t(currentSeat)];
    // Fast mode computes the discard on the calling thread, so neither the worker nor the poll is
    // involved.
    if (fastMode) {
        playerOutSparrow(player, player->getOutSparrow());
        return;
    }
    // Only one search may run, since the result slot and the done flag are shared by all seats.
    if (aiSearching) {
        eng::log("上一次出牌计算还没有结束");
        return;
    }
    // Slot, flags and seat are set before the thread exists. Done later, they could wipe out the
    // result of a quick search.
    aiOutSparrow.store(nullptr, std::memory_order_relaxed);
    searchDone_.store(false, std::memory_order_relaxed);
    aiSearching = true;
    searchedSeat_ = currentSeat;
    // The thread is detached and can't be joined, so searchDone_ is the only sign that it has
    // finished. Its captured pointers stay valid because abandonSearch waits for that sign.
    std::thread([this, player] { threadGetOutSparrow(player); }).detach();
    schedule("checkOutSparrow", [this](float elapsed) { checkOutSparrow(elapsed); }, 0.1f);
}

// The worker's only writes are the result slot and then the done flag, so the poll and a reset's
// wait always end, even when the brain names no tile.
void ZandrelleDesk::threadGetOutSparrow(CNPlayer* player) {
    // The tile is stored before the flag. The release here pairs with the acquire in the readers,
    // so whoever sees the flag as true also sees the tile.
    aiOutSparrow.store(player->getOutSparrow(), std::memory_order_release);
    searchDone_.store(true, std::memory_order_release);
}

void ZandrelleDesk::checkOutSparrow(float elapsed) {
    // Polled every 0.1 seconds on the desk's own timer, so the discard itself is carried out there
    // and not on the worker.
    if (!searchDone_.load(std::memory_order_acquire)) return;
    Sparrow* tile = aiOutSparrow.load(std::memory_order_acquire);
    unschedule("checkOutSparrow");
    aiOutSparrow.store(nullptr, std::memory_order_relaxed);
    searchDone_.store(false, std::memory_order_relaxed);
    aiSearching = false;
    // The turn may have passed to another seat since the search began; its result is then dropped,
    // as the tile belongs to searchedSeat_.
    if (searchedSeat_ != currentSeat) {
        eng::log("出牌计算结果不属于当前玩家");
        return;
    }
    Player* player = players[size_t(currentSeat)];
    if (!tile) {
        // No choice: the drawn tile goes, as the wall's last tile would.
        eng::log("没有找到要出的牌");
        tile = player->drawnSparrow ? player->drawnSparrow : player->hand.back();
    }
    playerOutSparrow(player, tile);
}

void ZandrelleDesk::abandonSearch() {
    if (!aiSearching) return;
    // The worker only reads and always finishes, so this wait is as short as the search.
    while (!searchDone_.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::microseconds(100));
    // The result is thrown away and the state returned to idle, so that the next
    // playerAutoOutSparrow can start a search.
    aiOutSparrow.store(nullptr, std::memory_order_relaxed);
    searchDone_.store(false, std::memory_order_relaxed);
    aiSearching = false;
    searchedSeat_ = -1;
    unschedule("checkOutSparrow");
}

// ---------------------------------------------------------------- win and end of hand

void ZandrelleDesk::huSparrow(Player* winnerPlayer, Sparrow* tile) {
    if (gameStopped || !tile) return;
    auto* winner = static_cast<CNPlayer*>(winnerPlayer);
    const bool ziMo = winner->isZiMoHu();
    leftDie->setVisible(false);
    rightDie->setVisible(false);
    discardLock = false;
    indice->setVisible(false);

    winner->hu(tile);
    winTile = tile;
    // Read before the tile is turned over to the winner below; afterwards the direction would name
    // the winner instead of the seat that gave the tile.
    fangPaoSeat = tile->direction;
    const int w = winner->seat;
    // gameOver takes the winner from currentSeat when it loads the score sheet, so this must be
    // set before the hand ends.
    currentSeat = w;
    // Flowers count on top of the hand's own fan: a totalFan of 8 with 2 flowers gives F = 10. The
    // minimum S is passed on separately.
    const int S = startFan, F = winner->totalFan + winner->huaCount, B = baseScore;

    if (ziMo) {
        if (!fastMode) seatTips[size_t(w)]->playZimoAnimate();
        pay(HandPayment::amounts(S, F, B, w, w, true), w);
    } else {
        if (!fastMode) seatTips[size_t(w)]->playHuAnimate();
        // The winning tile ends where a drawn tile would stand.
        const eng::Vec2 target =
            SeatLayout::of(w).drawnSlot(frameSize(), uiScale, int(winner->hand.size()), winner->meldCount());
        tile->direction = w;
        if (w == 0) {
            tile->isBig = true;
            tile->isMid = false;
        }
        tile->update();
        reorderChild(tile, 165);
        if (fastMode) tile->setPosition(target);
        else tile->runAction(eng::act::sequence({eng::act::delay(1.0f), eng::act::moveTo(0.3f, target)}));
        pay(HandPayment::amounts(S, F, B, w, fangPaoSeat, false), w);
    }
    countWin(w, ziMo, fangPaoSeat);
    // Needs pay to have run, as handEarns[0] holds seat 0's result of this hand only from then on.
    totalScore += handEarns[0];
    if (fastMode) winner->showSparrow();
    else winner->runAction(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([winner] { winner->showSparrow(); })}));
    voice(winner, "hu");
    humanCanOut = false;
    // Kept last: in fast mode it runs afterHu and gameOver at once, and everything above must be
    // booked by then.
    afterNode(2.4f, &ZandrelleDesk::afterHu);
}

// The winner is paid first, then every other seat in seat order (also a seat paying nothing).
// The four balances change together: one save to the disk for all of them, made here, before the
// hand ends (in the quick test game it ends at once).
void ZandrelleDesk::pay(const std::array<int, 4>& amounts, int winner) {
    // The batch lasts until the method returns, so the addEarnInfo calls have to stay within its
    // scope to share the one save.
    eng::Settings::Batch payments;
    addEarnInfo(winner, amounts[size_t(winner)]);
    for (int seat = 0; seat < 4; ++seat)
        if (seat != winner) addEarnInfo(seat, amounts[size_t(seat)]);
}

void ZandrelleDesk::addEarnInfo(int seat, int amount) {
    int balance = StoredSum::add(seatCoins(seat), amount, "金币");
    // In shop mode the human's balance stops at zero: a sum of -20 is stored as 0. handEarns below
    // still takes the full amount, so the score sheet shows the whole loss.
    if (host && host->shopMode() && seat == 0 && balance < 0) balance = 0;
    storeSeatCoins(seat, balance);
    if (amount != 0 && !fastMode) startScoreAnimation(seat, amount, 1.2f);
    if (seat == 0 && host) host->showCoins(balance);
    handEarns[seat] += amount;
}

void ZandrelleDesk::afterHu(eng::Node* sender) {
    if (!gameStopped) gameOver();
}

// Closes a won or drawn hand: shows the hands, sets up the way to the next one, then saves and
// records the result. On a win, currentSeat must be the winner.
void ZandrelleDesk::gameOver() {
    indice->setVisible(false);
    unschedule("outIndicator");
    // From here on the steps still queued for this hand find the flag and return.
    gameStopped = true;
    scorePanel->isDrawGame = liuJu;
    logHandCount += 1;
    if (liuJu) {
        logLiuJuCount += 1;
        liuJuCount += 1;
    } else {
        scorePanel->loadCNScore(players[size_t(currentSeat)], baseScore, handEarns);
    }
    for (Player* player : players) player->showSparrow();

    const float s = uiScale;
    // The next hand is started by an action and not by a direct call. Called directly, it would
    // play through inside this method, before the lines below had saved this hand.
    if (fastMode) {
        runAction(eng::act::sequence({eng::act::delay(0.01f), eng::act::call([this] { btnAgainClicked(nullptr); })}))
            ->setTag(kTurnStepTag);
    } else if (liuJu) {
        startLiuJuAnimation();
        // A draw has no score sheet, so the result button is hidden and the other one moves to the
        // middle.
        againItem->setPosition(0, 0);
        resultItem->setVisible(false);
        againMenu->setVisible(true);
    } else {
        againItem->setPosition(210 * s, 0);
        resultItem->setVisible(true);
        scorePanel->runAction(eng::act::sequence({eng::act::delay(1.0f), eng::act::call([this] { scorePanel->show(); })}));
    }

    // Hand 16 closes the game. The totals are written into the banner first, because
    // clearStatistics wipes them right after, before the banner opens.
    if (handCount == 16) {
        TableLanguage(*this).writeStatistics(true);
        if (!fastMode)
            runAction(eng::act::sequence({eng::act::delay(1.4f), eng::act::call([this] { startGameResultAnimation(); })}))
                ->setTag(kBannerTag);
        clearStatistics();
    }

    // A draw leaves handEarns[0] at 0, so it sounds like a loss; only a real gain plays the
    // winning sound.
    playSound(handEarns[0] < 1 ? "ogg/lost.ogg" : "ogg/win.ogg");
    eng::Settings& settings = eng::Settings::get();
    settings.setIntegerForKey("game_count", StoredSum::add(settings.getIntegerForKey("game_count", 0), 1, "局数"));
    // Once the hand's coins and count are saved: a hand in the log is a hand on the disk, and one
    // whose save failed is not logged.
    if (fastMode && settings.saveError() == 0)
        eng::log("流局：%d，总局：%d，非流局率为%.2f", logLiuJuCount, logHandCount,
                 double(float(logHandCount - logLiuJuCount) / float(logHandCount) * 100.0f));
    RecordGame();
    if (!host || !host->shopMode()) {
        showInterstitialCallback(nullptr);
        return;
    }
    // A reference, so the changes below are kept by the host from hand to hand.
    int& adverts = host->advertHands();
    adverts += 1;
    // Starting from 0, the count goes 1, 2, 3 and falls back to 1, so hands 1, 3, 5 and so on
    // qualify. The room test decides only whether the advert is shown; the count runs on in all
    // rooms.
    if (adverts == 1 || adverts > 2) {
        const int room = settings.getIntegerForKey("sel_room", 0);
        if (room == 0 || room == 1) showInterstitialCallback(nullptr);
        if (adverts > 2) adverts = 1;
    }
}

// Also the way on in fast mode, where gameOver calls it with a null sender; the sender is not used
// here.
void ZandrelleDesk::btnAgainClicked(eng::Ref* sender) {
    againMenu->setVisible(false);
    playSound("ogg/click.ogg");
    if (!fastMode && liuJu) closeLiuJuAnimation();
    CloseInterstitialCallback(nullptr);
    // In shop mode a human without coins gets no new hand. Since addEarnInfo stops the balance at
    // zero, a ruined player stands at exactly 0 after a loss.
    if (host && host->shopMode() && seatCoins(0) <= 0) checkMoney();
    else gameBegin();
}

void ZandrelleDesk::btnResultClicked(eng::Ref* sender) {
    scorePanel->show();
    againMenu->setVisible(false);
}

void ZandrelleDesk::gameFinish() {
    reset();
    // Set after reset, so the table stays stopped whatever reset leaves in the flag.
    gameStopped = true;
    scorePanel->unshow();
}

void ZandrelleDesk::checkMoney() {
    eng::Settings& settings = eng::Settings::get();
    eng::log("lastyear = %d, lastmonth = %d, lastday = %d", settings.getIntegerForKey("last_year", 2000),
             settings.getIntegerForKey("last_month", 1), settings.getIntegerForKey("last_day", 1));
    pauseActionsAndTimers();
}

// ---------------------------------------------------------------- banners

void ZandrelleDesk::startLiuJuAnimation() {
    TableBanners(*this).openDraw(chinese());
}

void ZandrelleDesk::closeLiuJuAnimation() {
    TableBanners(*this).closeDraw(chinese());
}

void ZandrelleDesk::startFanLessAnimation() {
    TableBanners(*this).runTimed(&ZandrelleDesk::showFanLessAnimation, 4.0f, &ZandrelleDesk::closeFanLessAnimation);
}

void ZandrelleDesk::showFanLessAnimation() {
    TableBanners(*this).open(fanLessBack, fanLessLabel);
}

void ZandrelleDesk::closeFanLessAnimation() {
    TableBanners(*this).shut(fanLessBack, fanLessLabel);
}

void ZandrelleDesk::startGameResultAnimation() {
    TableBanners(*this).runTimed(&ZandrelleDesk::showGameResult, 8.0f, &ZandrelleDesk::closeGameResult);
}

void ZandrelleDesk::showGameResult() {
    TableBanners(*this).open(gameResultBack, gameResultLabel);
}

void ZandrelleDesk::closeGameResult() {
    TableBanners(*this).shut(gameResultBack, gameResultLabel);
}

// ---------------------------------------------------------------- steps and stubs no path takes

void ZandrelleDesk::continueGame() {
    if (!keepTurn) currentSeat = (currentSeat + 1) % 4;
    if (remainCount > 0) {
        moSparrow(players[size_t(currentSeat)], wallTile(getDeskNextIndex()));
        return;
    }
    liuJu = true;
    gameOver();
}

void ZandrelleDesk::afterBu(eng::Node* sender) {}

int ZandrelleDesk::getFan(int seat, bool withFlowers) {
    // A seat outside the table counts as no fan, so callers need no check of their own.
    if (seat < 0 || seat >= int(players.size())) return 0;
    const CNPlayer* player = players[size_t(seat)];
    return player->totalFan + (withFlowers ? player->huaCount : 0);
}

// Counts the tiles of one code that lie open in the piles and melds. One in a pile and an open
// pung of the same code give 4; a concealed kong adds at most its fourth tile.
int ZandrelleDesk::getSparrowCountOnDesk(int code) {
    int n = 0;
    // The condition adds 1 or 0. The null test comes first, so an empty place in a meld is passed
    // over.
    const auto count = [&](const Sparrow* tile) { n += tile && tile->code == code && tile->state != COVER; };
    for (const auto& pile : outSparrows)
        for (const Sparrow* tile : pile) count(tile);
    for (const Player* player : players) {
        for (const CHI* chow : player->chiArray)
            for (const Sparrow* tile : {chow->first, chow->second, chow->third}) count(tile);
        for (const PENG* pung : player->pengArray)
            for (const Sparrow* tile : {pung->first, pung->second, pung->third}) count(tile);
        // A concealed kong's first three lie face down.
        for (const GANG* kong : player->gangArray)
            for (const Sparrow* tile : {kong->first, kong->second, kong->third, kong->fourth}) count(tile);
    }
    return n;
}
