/*
 * Holds the table the rule sets share: init builds its nodes, gameBegin starts a hand, and the
 * later methods deal tiles and pass claims on to the players. The wall is deskSparrows, addressed
 * by positions 0 to 143, with deskIndex handing positions out. A hand starts with the shuffle,
 * then the layout and the dice; sendSparrow reads the dice to find the break, and its ticks deal.
 * currentSeat is the seat being dealt to and later the one whose discard or claim is handled.
 */
#include "table/GameDesk.h"

#include <algorithm>

#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/AndroidClasses.h"
#include "table/GameDice.h"
#include "table/Indice.h"
#include "table/Number.h"
#include "table/OutTips.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "table/SelectChiPanel.h"
#include "table/TableHost.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/Player.h"
#include "tiles/SeatLayout.h"
#include "tiles/Sparrow.h"

namespace {

eng::Size frameSize() {
    return eng::Director::get().getWinSize();
}

// If the class or method is not found, the call is skipped without a message.
void callAndroid(const char* method) {
    eng::bridge::StaticMethodInfo info;
    if (eng::bridge::getStaticMethodInfo(info, android::kGameActivity, method, "()V")) eng::bridge::callStaticVoidMethod(info);
}

}  // namespace

GameDesk* GameDesk::create() {
    return eng::createAndInit<GameDesk>();
}

GameDesk::GameDesk() = default;

GameDesk::~GameDesk() {
    players.clear();
    deskSparrows.clear();
    voicePrefixes.clear();
    deskTips.clear();
    winNumbers.clear();
    loseNumbers.clear();
    turnIndicators.clear();
    for (auto& pile : outSparrows) pile.clear();
    CloseInterstitialCallback(nullptr);
}

bool GameDesk::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size frame = frameSize();
    const float W = frame.width, H = frame.height;
    uiScale = designScale(frame);
    const float s = uiScale;

    // The cloth covers the frame whatever its shape.
    deskBackground = eng::Sprite::create("bg-big.png");
    // A frame wider than 16:9 is fitted by width, others by height. At 2400 by 1080 the width
    // gives 1.17; fitting by height would give 0.94 and leave the sides bare.
    deskBackground->setScale(W / H > 16.0f / 9.0f ? W / 2048.0f : H / 1152.0f);
    deskBackground->setPosition(W / 2, H / 2);
    addChild(deskBackground);

    dealerMarker = eng::Sprite::create("lord.png");
    dealerMarker->setScale(s);
    dealerMarker->setVisible(false);
    addChild(dealerMarker);
    autoPlay = false;

    // Four of each suited and honour tile, one of each flower, in creation order. Direction 4
    // draws nothing until the wall is laid out.
    static const int kRowStarts[4] = {0x01, 0x11, 0x21, 0x31};
    // These rows make 34 codes, so 136 tiles, and the eight flowers bring the wall to 144.
    // resetSparrow and randSparrow count on exactly that number.
    static const int kRowLengths[4] = {9, 9, 9, 7};
    for (int row = 0; row < 4; ++row) {
        for (int code = kRowStarts[row]; code < kRowStarts[row] + kRowLengths[row]; ++code) {
            for (int copy = 0; copy < 4; ++copy) addDeskSparrow(code);
        }
    }
    for (int code = 0x41; code <= 0x48; ++code) addDeskSparrow(code);
    resetSparrow();
    startSeat = dealerSeat = currentSeat = 0;

    auto* again = eng::MenuItemImage::create("btn_again2.png", "btn_again2_on.png",
                                             [this](eng::Ref* sender) { btnAgainClicked(sender); });
    again->setPosition(0, -H / 2 + 430 * s);
    againMenu = eng::Menu::create({again});
    againMenu->setVisible(false);
    addChild(againMenu);

    eng::log("下家：%d，对家：%d，上家：%d", seatCoins(1), seatCoins(2), seatCoins(3));

    for (int seat = 0; seat < 4; ++seat) {
        Number* win = Number::create("number_win.png", 12);
        win->setTextAlign(1);
        win->setPosition(scoreAnchor(seat));
        win->setVisible(false);
        // Numbers draw at 300, above the wall, whose tiles get 82 to 117 in resetSparrow and 100
        // more while they are dealt. The seat banners at 299 stay just below the numbers, the
        // button bars at 400 and the score panel at 402 above them.
        addChild(win, 300);
        winNumbers.pushBack(win);
    }
    // The loss numbers of the bottom and top seats sit nearer their edges (the shown ones are
    // placed again by startScoreAnimation).
    for (int seat = 0; seat < 4; ++seat) {
        Number* lose = Number::create("number_lose.png", 12);
        lose->setTextAlign(1);
        lose->setPosition(SeatLayout::of(seat).loss.at(frame, s));
        lose->setVisible(false);
        addChild(lose, 300);
        loseNumbers.pushBack(lose);
    }

    actionPanel = ActionPanel::create();
    actionPanel->setPosition(W + 791 * s, 400 * s);
    addChild(actionPanel, 400);
    selectChiPanel = SelectChiPanel::create();
    selectChiPanel->setPosition(W + 602 * s, 400 * s);
    addChild(selectChiPanel, 400);
    scorePanel = ScorePanel::create();
    scorePanel->setVisible(false);
    addChild(scorePanel, 402);

    baseLabel = eng::Label::createWithTTF("底分:100", "HYXingKaiJ.ttf", 50 * s, {}, eng::TextHAlignment::Left,
                                          eng::TextVAlignment::Top);
    baseLabel->setAnchorPoint({0, 0.5f});
    baseLabel->setPosition(50 * s, 50 * s);
    baseLabel->setTextColor({0, 0, 0, 81});
    baseLabel->enableOutline({26, 188, 255, 81}, 1);
    addChild(baseLabel);

    leftDie = GameDice::create(0);
    rightDie = GameDice::create(6);
    leftDie->setPosition(W / 2 - 100 * s, H / 2 + 75 * s);
    rightDie->setPosition(W / 2 + 100 * s, H / 2 + 75 * s);
    leftDie->setVisible(false);
    rightDie->setVisible(false);
    addChild(leftDie);
    addChild(rightDie);

    static const char* const kIndicators[4] = {"down_out_indicator.png", "right_out_indicator.png",
                                               "up_out_indicator.png", "left_out_indicator.png"};
    for (int seat = 0; seat < 4; ++seat) {
        const SeatLayout& layout = SeatLayout::of(seat);
        eng::Sprite* indicator = eng::Sprite::create(kIndicators[seat]);
        indicator->setPosition(layout.wind.at(frame, s));
        // An indicator on a side edge stretches with the frame's height and keeps uiScale across;
        // one at the top or bottom follows the frame's width on both axes.
        if (layout.along.y != 0) indicator->setScale(s, H / 1242.0f);
        else indicator->setScale(W / 2048.0f);
        indicator->setVisible(false);
        addChild(indicator);
        turnIndicators.pushBack(indicator);
    }

    std::fill(std::begin(huKinds), std::end(huKinds), false);
    voiceBase = 0;
    backDrawCount = 0;
    baseScore = 1;
    robGangPending = false;
    huPending = false;
    for (int seat = 0; seat < 4; ++seat) playerScores[seat] = seatCoins(seat);

    indice = Indice::create();
    addChild(indice);
    reorderChild(indice, 300);

    for (int seat = 0; seat < 4; ++seat) {
        OutTips* tips = OutTips::create();
        tips->setPosition(tipPlace(seat));
        deskTips.pushBack(tips);
        addChild(tips, 299);
    }

    gameStopped = true;
    discardLock = false;
    humanCanOut = false;
    return true;
}

// The tile is held twice: its place in deskSparrows is its wall position, its place among the
// children only matters for drawing. Shuffling the list therefore leaves the tree alone.
void GameDesk::addDeskSparrow(int code) {
    Sparrow* tile = Sparrow::create(code);
    tile->state = LIE;
    tile->direction = 4;
    deskSparrows.pushBack(tile);
    addChild(tile);
    tile->update();
}

// ---------------------------------------------------------------- hand start, wall, dealing

void GameDesk::gameBegin() {
    // This comes first because randSparrow, rockDice and sendSparrow return at once while the flag
    // is set.
    gameStopped = false;
    static const int kStakes[4] = {100, 1000, 5000, 20000};
    const int room = eng::Settings::get().getIntegerForKey("sel_room", 0);
    // Room 2 plays for 5000. A stored room outside 0 to 3 keeps the stake already set, which is 1
    // before the first hand.
    if (room >= 0 && room < 4) baseScore = kStakes[room];
    if (fastMode) indice->pause();
    else indice->resume();
    CloseInterstitialCallback(nullptr);
    std::fill(std::begin(drawLocks), std::end(drawLocks), false);
    std::fill(std::begin(hasDiscarded), std::end(hasDiscarded), false);
    baseLabel->setVisible(true);
    voicePrefixes.clear();
    playSound("ogg/GAME_START.ogg");
    // A drawn Changsha hand leaves no dealer: whoever dealt it deals again.
    if (dealerSeat < 0 || dealerSeat > 3) {
        eng::log("庄家座位无效：%d，上一局的庄家继续坐庄", dealerSeat);
        dealerSeat = startSeat;
    }
    // startSeat remembers this hand's dealer for the fallback above, and currentSeat starts there
    // because the deal begins with the dealer.
    currentSeat = startSeat = dealerSeat;
    for (Player* p : players) p->voiceIndex = p->seat + voiceBase;
    // The shuffle has to come before the layout: resetSparrow places tiles by their list position,
    // and a later swap would leave them standing at each other's places.
    randSparrow();
    resetSparrow();
    rockDice();
    // The dice get a second on screen before the deal; fast mode deals within this call.
    if (fastMode) sendSparrow();
    else runAction(eng::act::sequence({eng::act::delay(1.0f), eng::act::call([this] { sendSparrow(); })}));

    const SeatLayout& dealer = SeatLayout::of(dealerSeat);
    const bool sichuan = host && host->ruleSet() == GAME_SICHUAN;
    // The Sichuan table moves the marker along its edge, right or up.
    const eng::Vec2 lift = dealer.along.x != 0 ? eng::Vec2(72 * uiScale, 0) : eng::Vec2(0, 72 * uiScale);
    dealerMarker->setPosition(dealer.dealer.at(frameSize(), uiScale) + (sichuan ? lift : eng::Vec2()));
    dealerMarker->setVisible(true);
}

// Clears what belongs to one hand. The wall and the dealer are left alone; gameBegin lays the wall
// out again and reads dealerSeat.
void GameDesk::reset() {
    backDrawCount = 0;
    std::fill(std::begin(huKinds), std::end(huKinds), false);
    gangFlag = robGangPending = huPending = discardLock = humanCanOut = false;
    robGangSparrow = nullptr;
    std::fill(std::begin(gangDone), std::end(gangDone), false);
    std::fill(std::begin(roundScores), std::end(roundScores), 0);
    std::fill(std::begin(handEarns), std::end(handEarns), 0);
    // This drops only the piles' hold on the tiles; deskSparrows still keeps all of them for the
    // next wall.
    for (auto& pile : outSparrows) pile.clear();
    std::fill(std::begin(drawLocks), std::end(drawLocks), false);
    std::fill(std::begin(hasDiscarded), std::end(hasDiscarded), false);
    indice->pause();
    indice->setVisible(false);
    leftDie->setVisible(false);
    rightDie->setVisible(false);
}

// Lays the 144 tiles out as four walls of 18 stacks, in list order left, top, right, bottom. The
// even position of a stack is the upper tile, the odd one the lower.
void GameDesk::resetSparrow() {
    const eng::Size frame = frameSize();
    const float W = frame.width, H = frame.height, s = uiScale;
    const float p = 48 * s;
    // A row of 18 stacks, 76 units each, is 1368 wide, and a column is 18 steps of p high. x0 and
    // y0 centre them in the frame.
    const float x0 = (W - 1368 * s) / 2;
    const float y0 = (H - 18 * p) / 2;
    for (int i = 0; i < 144; ++i) {
        Sparrow* tile = deskSparrows[size_t(i)];
        tile->isGray = false;
        tile->isBig = false;
        tile->isMid = false;
        tile->appear();
        tile->state = COVER;
        // The upper tile is drawn 40 units higher and, through lower, one step in front of its
        // partner.
        const float u = i % 2 == 0 ? 40 * s : 0;
        const int lower = i % 2;
        eng::Vec2 at;
        int z = 0;
        if (i < 36) {
            const int k = i / 2;
            tile->direction = 3;
            at = {x0 - 50 * s, y0 + k * p + 44 * s + u};
            z = 100 - k - lower;
        } else if (i < 72) {
            const int k = (i - 36) / 2;
            tile->direction = 2;
            at = {x0 + k * 76 * s + 38 * s, H - 248 * s + u};
            z = 100 - lower;
        } else if (i < 108) {
            const int k = (i - 72) / 2;
            tile->direction = 1;
            at = {x0 + 1418 * s, y0 + (17 - k) * p + 44 * s + u};
            // Position 73 is the lower tile of the top stack on the right: k is 0 and z is 99.
            // Further down the frame z grows, so a nearer stack covers the one behind it. On the
            // left wall k counts upwards, so z falls instead.
            z = 100 + k - lower;
        } else {
            const int k = (i - 108) / 2;
            tile->direction = 0;
            at = {x0 + 1368 * s - (k + 1) * 76 * s + 38 * s, 288 * s + u};
            z = 100 - lower;
        }
        tile->update();
        tile->setPosition(at);
        reorderChild(tile, z);
    }
    // Positions handed out for the last hand are forgotten; sendSparrow fills the index again once
    // the break is known.
    deskIndex.clear();
}

void GameDesk::randSparrow() {
    if (gameStopped) return;
    // A shuffle from the back: the last open place n - 1 swaps with a random one from 0 to n - 1
    // and is then settled. A tile may swap with itself.
    for (unsigned n = 144; n >= 1; --n) {
        const unsigned j = eng::arc4random() % n;
        deskSparrows.swap(n - 1, j);
    }
    // The fixed deal rewrites the codes at set wall positions after the shuffle. It belongs with
    // the fixed dice in rockDice, which make the break depend on the dealer alone.
    if (fixedDeal) {
        struct Stack {
            std::initializer_list<int> positions;
            int code;
        };
        static const Stack kStacked[] = {{{2, 3, 4, 13, 26, 27}, 0x14}, {{5, 18, 19}, 0x02},   {{10, 11, 12}, 0x03},
                                         {{20, 21, 34}, 0x23},          {{28, 29, 36, 42}, 0x25}, {{35}, 0x27},
                                         {{37}, 0x26},                  {{43, 44, 45}, 0x21},  {{50, 54}, 0x32},
                                         {{52}, 0x35}};
        for (const Stack& stack : kStacked)
            for (int position : stack.positions) deskSparrows[size_t(position)]->code = stack.code;
    }
    remainCount = 144;
}

void GameDesk::rockDice() {
    if (gameStopped) return;
    const int left = fixedDeal ? 0 : int(eng::arc4random() % 6);
    const int right = fixedDeal ? 2 : int(eng::arc4random() % 6);
    leftDieValue = left;
    rightDieValue = right;
    leftDie->value = left;
    // The right die numbers its faces 6 to 11. A roll of 2 is stored as 8, and sendSparrow gets
    // the three pips back as 8 - 5.
    rightDie->value = right + 6;
    leftDie->setVisible(true);
    rightDie->setVisible(true);
    leftDie->rock();
    rightDie->rock();
    playSound("ogg/dice.ogg");
}

void GameDesk::sendSparrow() {
    if (gameStopped) return;
    const int f1 = leftDie->value + 1;
    const int f2 = rightDie->value - 5;
    // The pips and the dealer choose the wall that is broken, then the position in it where
    // drawing starts. deskIndex is filled from that position, so both values must be set before
    // it.
    breakSeat = Wall::breakSeat(f1, f2, dealerSeat);
    drawPointer = Wall::breakPosition(breakSeat, f1, f2);
    dealCounter = 0;
    deskIndex.fill(drawPointer);
    dealStep = 1;
    tiaoTaken = false;
    if (fastMode) {
        // dealStep has to go from 1 to 20, which takes nineteen ticks. The twentieth call here
        // finds the deal finished and changes nothing but the counter. The timer below gets there
        // with its first run and 18 repeats.
        for (int call = 0; call < 20; ++call) sendSparrowUpdate(0);
    } else {
        schedule("sendSparrowUpdate", [this](float elapsed) { sendSparrowUpdate(elapsed); }, 0.4f, 18, 0.0f);
    }
}

// Hands a wall tile to the current seat, at once in fast mode, otherwise after a flight. The
// position must be valid, because it is not checked here.
void GameDesk::dealTile(int wallPosition, eng::Vec2 target) {
    Sparrow* tile = deskSparrows[size_t(wallPosition)];
    Player* player = players[size_t(currentSeat)];
    if (fastMode) {
        sendSparrowToPlayer(tile, player);
        return;
    }
    const eng::Vec2 from = tile->getPosition();
    // The player is captured because currentSeat moves on before the flight ends. The flight takes
    // 0.35 s, less than the 0.4 s between ticks, so the hand has its new size when the next tick
    // reads it.
    tile->runAction(eng::act::sequence({eng::act::moveBy(0.15f, {0, 40}),
                                        eng::act::callN([this](eng::Node* n) { sendSparrowOrder(n); }),
                                        eng::act::moveBy(0.2f, target - from),
                                        eng::act::callN([this, player](eng::Node* n) { sendSparrowToPlayer(n, player); })}));
}

// One tick of the deal. Steps 1 to 12 give the seats three rounds of four tiles, steps 13 to 16
// one more each, with the dealer's fourteenth on top: 53 tiles in all. Steps 17 to 19 deal
// nothing, and the last of them finishes the deal.
void GameDesk::sendSparrowUpdate(float elapsed) {
    if (gameStopped) return;
    const eng::Size frame = frameSize();
    const float W = frame.width, s = uiScale;
    // The size of the hand is read before the tick's tiles are sent, so a block of four flies to
    // one and the same slot.
    const eng::Vec2 target =
        SeatLayout::of(currentSeat).dealSlot(frame, s, int(players[size_t(currentSeat)]->hand.size()));

    if (dealStep >= 1 && dealStep <= 12) {
        for (int k = 0; k < 4; ++k) dealTile(getDeskNextIndex(), target);
        drawPointer = Wall::advance(drawPointer, 4);
        currentSeat = (currentSeat + 1) % 4;
    } else if (dealStep >= 13 && dealStep <= 16) {
        dealTile(getDeskNextIndex(), target);
        if (currentSeat == dealerSeat) {
            dealTile(getDeskTiaoIndex(), target);
            tiaoTaken = true;
        }
        drawPointer = Wall::advance(drawPointer, 1);
        currentSeat = (currentSeat + 1) % 4;
    }
    dealStep += 1;
    if (dealStep != 20) return;

    // The pointer has moved 48 and then 4 places; this step accounts for the dealer's extra tile,
    // which makes 53.
    drawPointer = Wall::advance(drawPointer, 1);
    leftDie->setVisible(false);
    rightDie->setVisible(false);
    // The side walls close up towards the table's edges once the deal has thinned them.
    const float right = float(int(W - 260 * s));
    const float left = float(int(260 * s));
    for (int i = 0; i < 108; ++i) {
        // Positions 36 to 71 are the top wall, and the loop ends before the bottom one, so only
        // the side walls move.
        if (i >= 36 && i < 72) continue;
        Sparrow* tile = deskSparrows[size_t(i)];
        if (tile->state != COVER || tile->isBig) continue;
        const float x = i < 36 ? left : right;
        if (fastMode) tile->setPositionX(x);
        else tile->runAction(eng::act::moveTo(0.35f, {x, tile->getPositionY()}));
    }
    if (showAllHands)
        for (Player* p : players) p->showSparrow();
}

void GameDesk::sendSparrowOrder(eng::Node* tile) {
    // The raise lifts even the rearmost wall tile, 82, to 182, clear of the highest one still
    // standing at 117.
    reorderChild(tile, tile->getLocalZOrder() + 100);
}

// Reached directly in fast mode or at the end of a flight, where the node is the tile that ran the
// action, so the cast holds. remainCount falls on arrival, so a tile in flight still counts as
// part of the wall.
void GameDesk::sendSparrowToPlayer(eng::Node* tile, Player* player) {
    remainCount -= 1;
    player->getSparrow(static_cast<Sparrow*>(tile));
    playSound("ogg/send.ogg");
}

// The same count for a tile drawn in play, which goes through mo instead of getSparrow and makes
// no sound here.
void GameDesk::sendMoSparrowToPlayer(eng::Node* tile, Player* player) {
    remainCount -= 1;
    player->mo(static_cast<Sparrow*>(tile));
}

// The Sichuan table works the position out from the break, the dice, drawPointer and
// backDrawCount; the other tables take it from deskIndex.
int GameDesk::getDeskNextIndex() {
    if (host && host->ruleSet() == GAME_SICHUAN)
        return Wall::sichuanHead(breakSeat, leftDie->value + 1, rightDie->value - 5, drawPointer, backDrawCount);
    return deskIndex.takeHead();
}

int GameDesk::getDeskBackIndex() {
    return deskIndex.takeTail();
}

int GameDesk::getDeskTiaoIndex() {
    return deskIndex.takeJump();
}

int GameDesk::getRemainBlock() const {
    return deskIndex.remainingStacks();
}

// Turns a position into a tile, or null when it lies outside the list. dealTile does not test its
// position, so a caller unsure of one asks here first.
Sparrow* GameDesk::wallTile(int position) {
    if (position < 0 || position >= int(deskSparrows.size())) {
        eng::log("牌墙中没有牌了");
        return nullptr;
    }
    return deskSparrows[size_t(position)];
}

int GameDesk::wallCount() const { return remainCount; }

const eng::RefVector<CNPlayer>& GameDesk::seatedPlayers() const { return players; }

const eng::RefVector<Sparrow>& GameDesk::discardPile(int seat) const { return outSparrows[seat]; }

// ---------------------------------------------------------------- discards and claims

void GameDesk::orderOutSparrow() {
    eng::RefVector<Sparrow>& pile = outSparrows[currentSeat];
    const int n = int(pile.size());
    const SeatLayout::Pile& layout = SeatLayout::of(currentSeat).pile;
    // The order depends on the number of tiles in the pile, so a new discard means placing the
    // earlier ones again too.
    for (int i = 0; i < n; ++i) reorderChild(pile[size_t(i)], layout.z(i, n));
    players[size_t(currentSeat)]->outSparrow(lastOutSparrow);
    if (host && host->ruleSet() == GAME_GUOBIAO) {
        lastOutSparrow->isBig = false;
        lastOutSparrow->beginNormal();
        lastOutSparrow->update();
    }
    indice->locateAt(lastOutSparrow);
    playSound("ogg/send.ogg");
}

// currentSeat must already be the claimer when this or the two callbacks below run, since the meld
// goes to that seat's player.
void GameDesk::chiCallback(Sparrow* claimed, Sparrow* first, Sparrow* second) {
    players[size_t(currentSeat)]->chi(claimed, first, second);
}

void GameDesk::pengCallback(Sparrow* claimed) {
    players[size_t(currentSeat)]->peng(claimed);
}

void GameDesk::gangCallback(Sparrow* tile) {
    players[size_t(currentSeat)]->gang(tile);
}

// ---------------------------------------------------------------- coins, indicator, hooks

eng::Vec2 GameDesk::scoreAnchor(int seat) const {
    return SeatLayout::of(seat).score.at(frameSize(), uiScale);
}

eng::Vec2 GameDesk::tipPlace(int seat) const {
    return SeatLayout::of(seat).banner.at(frameSize(), uiScale);
}

void GameDesk::startScoreAnimation(int seat, int amount, float delay) {
    const float s = uiScale;
    const eng::Vec2 a = scoreAnchor(seat);
    // Zero counts as a loss here, so it uses the loss number and its direction.
    const bool gain = amount >= 1;
    Number* shown = gain ? winNumbers[size_t(seat)] : loseNumbers[size_t(seat)];
    Number* other = gain ? loseNumbers[size_t(seat)] : winNumbers[size_t(seat)];
    // A loss slides in from the right and leaves to the left; a gain the other way.
    const float side = gain ? -1.0f : 1.0f;
    shown->setNumber(amount);
    shown->setPosition(a + eng::Vec2(side * 300 * s, 0));
    shown->setOpacity(0);
    shown->setVisible(true);
    shown->stopAllActions();
    other->setVisible(false);
    // The first move goes to the place the number already has and so serves as the delay, while it
    // is still transparent. A gain then comes in from 300 units left, drifts from -20 to +20
    // around the anchor and leaves to the right, in view for 1.4 s.
    shown->runAction(eng::act::sequence(
        {eng::act::moveTo(delay, shown->getPosition()),
         eng::act::spawn({eng::act::moveTo(0.3f, a + eng::Vec2(side * 20 * s, 0)), eng::act::fadeIn(0.3f)}),
         eng::act::moveTo(0.8f, a - eng::Vec2(side * 20 * s, 0)),
         eng::act::spawn({eng::act::moveTo(0.3f, a - eng::Vec2(side * 300 * s, 0)), eng::act::fadeOut(0.3f)})}));
}

void GameDesk::outIndicator(float elapsed) {
    // All four are hidden first, so the indicator of the previous seat disappears once currentSeat
    // has moved on. One call gives one pulse of a second.
    for (eng::Sprite* indicator : turnIndicators) indicator->setVisible(false);
    eng::Sprite* current = turnIndicators[size_t(currentSeat)];
    current->setVisible(true);
    current->stopAllActions();
    current->setOpacity(0);
    current->runAction(eng::act::sequence({eng::act::fadeIn(0.5f), eng::act::fadeOut(0.5f)}));
}

// Only seat 0 is changed, and nothing happens before the seats are filled.
void GameDesk::updatePlayerSex(bool isMan) {
    if (!players.empty()) players[0]->isMan = isMan;
}

void GameDesk::showInterstitialCallback(eng::Node* sender) {
    callAndroid("showAd");
}

void GameDesk::RecordGame() {
    callAndroid("RecordGame");
}

void GameDesk::requestInterstitialCallback(eng::Node* sender) {}

void GameDesk::CloseInterstitialCallback(eng::Node* sender) {}

void GameDesk::playSound(const char* file) const {
    if (host) host->playSound(file);
}

void GameDesk::btnAgainClicked(eng::Ref* sender) {
    againMenu->setVisible(false);
    playSound("ogg/click.ogg");
    // On a table that is not a ZandrelleDesk the press only hides the button and clicks. Otherwise
    // a seat 0 with coins left starts the next hand, and one with none goes to checkMoney.
    auto* desk = dynamic_cast<ZandrelleDesk*>(this);
    if (!desk) return;
    if (seatCoins(0) > 0) desk->gameBegin();
    else desk->checkMoney();
}

// ---------------------------------------------------------------- members no path takes

void GameDesk::menuRulesBtnCallback(eng::Ref* sender) {}

void GameDesk::menuSettingBtnCallback(eng::Ref* sender) {}

void GameDesk::menuCloseBtnCallback(eng::Ref* sender) {
    if (!menuLayer) return;
    removeChild(menuLayer, true);
    // Cleared so that a second press finds no layer and returns.
    menuLayer = nullptr;
}

void GameDesk::menuShopBtnCallback(eng::Ref* sender) {
    playSound("ogg/click.ogg");
    pauseActionsAndTimers();
}

void GameDesk::sendTiaoSparrowUpdate(float elapsed) {
    if (gameStopped) return;
    const eng::Size frame = frameSize();
    const float W = frame.width, H = frame.height;
    // Unscaled offsets from the table's edges.
    const eng::Vec2 targets[4] = {{W / 2, 50}, {W - 50, H / 2}, {W / 2, H - 50}, {50, H / 2}};
    const eng::Vec2 target = targets[currentSeat & 3];
    const int head = getDeskNextIndex();
    // The position is tested before dealTile, which would index the wall with it unchecked. An
    // exhausted wall ends the step with the turn unchanged.
    if (!wallTile(head)) return;
    dealTile(head, target);
    if (currentSeat == dealerSeat) {
        const int jump = getDeskTiaoIndex();
        if (!wallTile(jump)) return;
        dealTile(jump, target);
        tiaoTaken = true;
    }
    drawPointer = Wall::advance(drawPointer, 1);
    currentSeat = (currentSeat + 1) % 4;
}

void GameDesk::loadAndroidAd() {
    eng::bridge::StaticMethodInfo info;
    const bool found = eng::bridge::getStaticMethodInfo(info, android::kAdHelper, "showAd", "()V");
    // The log shows 1 when the method was found and 0 when not; only a found one is called.
    eng::log("getStaticMethod,%i", found ? 1 : 0);
    if (found) eng::bridge::callStaticVoidMethod(info);
}

void GameDesk::showBannerCallback() {}

void GameDesk::closeBannerCallback() {}
