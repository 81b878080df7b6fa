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
#include "table/CNOutTips.h"
#include "table/ClaimOrder.h"
#include "table/DiscardAnswers.h"
#include "table/GameDice.h"
#include "table/HandPayment.h"
#include "table/Indice.h"
#include "table/LanguageCode.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "table/SelectChiPanel.h"
#include "table/StoredSum.h"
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
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

const char* const kRoundWindsZh[4] = {"东风", "南风", "西风", "北风"};
const char* const kRoundWindsEn[4] = {"East wind", "South wind", "West wind", "North wind"};
const char* const kDealerHandsZh[4] = {"%s 东局", "%s 南局", "%s 西局", "%s 北局"};
const char* const kDealerHandsEn[4] = {"%s East hand", "%s South hand", "%s West hand", "%s North hand"};

const eng::Color4B kCounterColour{243, 218, 157, 255};

// The voice word of a tile: "3tong", "zhong", "dongfeng".
std::string tileWord(const Sparrow* tile) {
    switch (tile->getType()) {
    case TONG: return format("%dtong", tile->getValue());
    case TIAO: return format("%dtiao", tile->getValue());
    case WAN: return format("%dwan", tile->getValue());
    default: break;
    }
    static const char* const kHonours[7] = {"bai", "zhong", "fa", "dongfeng", "nanfeng", "xifeng", "beifeng"};
    const int k = tile->code - TileCode::kWhite;
    return k >= 0 && k < 7 ? kHonours[k] : "";
}

}  // namespace

ZandrelleDesk* ZandrelleDesk::create() {
    return eng::createAndInit<ZandrelleDesk>();
}

ZandrelleDesk* ZandrelleDesk::tableOf(const eng::Node* widget) {
    return dynamic_cast<ZandrelleDesk*>(widget->getParent());
}

ZandrelleDesk::ZandrelleDesk() = default;

ZandrelleDesk::~ZandrelleDesk() {
    abandonSearch();
    for (CNPlayer* player : players) player->situation = nullptr;
    for (CNAI* brain : brains) brain->release();
    brains.clear();
}

bool ZandrelleDesk::init() {
    if (!GameDesk::init()) return false;
    const eng::Size frame = frameSize();
    const float W = frame.width, H = frame.height, s = uiScale;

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
        if (seat == 0) {
            player->addActionDelegate(this);
            player->isMan = humanIsMan;
        } else {
            player->isMan = (eng::arc4random() & 1) == 0;
        }
        players.pushBack(player);
    }
    logLiuJuCount = logHandCount = 0;
    addChild(players[2]);
    addChild(players[3]);
    addChild(players[1]);
    addChild(players[0], 200);

    brains.assign(4, nullptr);
    for (int seat : {0, 2, 3, 1}) {
        CNAI* brain = CNAI::create();
        brain->retain();
        brains[size_t(seat)] = brain;
        players[size_t(seat)]->setAI(brain);
    }

    for (int seat = 0; seat < 4; ++seat) {
        CNOutTips* tips = CNOutTips::create();
        tips->setPosition(tipPlace(seat));
        seatTips.pushBack(tips);
        addChild(tips, 299);
    }

    liuJuText = eng::Sprite::create("huang_zhuang.png");
    liuJuTextEn = eng::Sprite::create("huang_zhuang_en.png");
    liuJuBack = eng::Sprite::create("huang_zhuang_back.png");
    liuJuBack->setScale(W / 2048.0f);
    liuJuText->setScale(s);
    liuJuTextEn->setScale(s);
    addChild(liuJuBack, 300);
    addChild(liuJuText, 301);
    addChild(liuJuTextEn, 301);
    for (eng::Sprite* banner : {liuJuBack, liuJuText, liuJuTextEn}) {
        banner->setPosition(W / 2, H / 2 + 300 * s);
        banner->setVisible(false);
    }

    std::fill(std::begin(handEarns), std::end(handEarns), 0);
    for (int seat = 0; seat < 4; ++seat) seatAnchors[seat] = SeatLayout::of(seat).flower.at(frame, s);
    for (int seat = 0; seat < 4; ++seat) {
        eng::Label* times = eng::Label::createWithTTF("×", "MaiandraGD.ttf", 70 * s);
        times->setAnchorPoint({0.5f, 0.5f});
        times->setTextColor(kCounterColour);
        times->setVisible(false);
        times->setPosition(SeatLayout::of(seat).flowerTimes.at(frame, s));
        addChild(times);
        flowerTimesLabels.pushBack(times);
    }
    for (int seat = 0; seat < 4; ++seat) {
        eng::Label* count = eng::Label::createWithTTF("0", "MaiandraGD.ttf", 50 * s);
        count->setAnchorPoint({0.5f, 0.5f});
        count->setTextColor(kCounterColour);
        count->setVisible(false);
        count->setPosition(SeatLayout::of(seat).flowerCount.at(frame, s));
        addChild(count);
        flowerCountLabels.pushBack(count);
    }

    roundLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 50 * s);
    roundLabel->setAnchorPoint({1, 0.5f});
    roundLabel->setPosition(W - 50 * s, 50 * s);
    roundLabel->setTextColor(kCounterColour);
    addChild(roundLabel);

    initFanTables();

    fanLessBack = eng::Sprite::create("text_tip_back.png");
    gameResultBack = eng::Sprite::create("text_game_result.png");
    fanLessLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 80 * s);
    gameResultLabel = eng::Label::createWithTTF("", "HYXingKaiJ.ttf", 80 * s);
    fanLessBack->setPosition(W / 2, H / 2);
    fanLessLabel->setPosition(W / 2, H / 2);
    gameResultBack->setPosition(W / 2, H - 116 * s);
    gameResultLabel->setPosition(W / 2, H - 116 * s);
    for (eng::Sprite* back : {fanLessBack, gameResultBack}) {
        back->setScale(s);
        back->setVisible(false);
        addChild(back, 403);
    }
    for (eng::Label* label : {fanLessLabel, gameResultLabel}) {
        label->setTextColor({255, 255, 255, 255});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setVisible(false);
        addChild(label, 404);
    }

    for (int seat = 0; seat < 4; ++seat) {
        eng::Sprite* marker = eng::Sprite::create("feng.png");
        marker->setScale(s);
        marker->setPosition(SeatLayout::of(seat).wind.at(frame, s));
        addChild(marker);
        windMarkers.pushBack(marker);
        marker->setVisible(false);
    }

    winCount = loseCount = liuJuCount = ziMoCount = fangPaoCount = totalScore = 0;
    seatFanRecords.assign(4, {});
    changeLanguage();
    return true;
}

bool ZandrelleDesk::chinese() const {
    return isChinese(storedLanguage());
}

std::string ZandrelleDesk::roundText() const {
    const int round = std::clamp((handCount - 1) / 4, 0, 3);
    const int dealer = dealerSeat & 3;
    return chinese() ? format(kDealerHandsZh[dealer], kRoundWindsZh[round])
                     : format(kDealerHandsEn[dealer], kRoundWindsEn[round]);
}

void ZandrelleDesk::cutWindMarkers() {
    const int l = storedLanguage();
    const bool zh = isChinese(l);
    eng::Texture* sheet = eng::TextureCache::get().addImage("feng.png");
    const int cw = sheet->getPixelsWide() / 5;
    const int ch = sheet->getPixelsHigh() / 4;
    for (int seat = 0; seat < 4; ++seat) {
        const int wind = players[size_t(seat)]->menFeng;
        eng::Sprite* marker = windMarkers[size_t(seat)];
        // Before the first hand the seats have no wind yet: the markers stay hidden.
        if (wind < TileCode::kEast || wind > TileCode::kNorth) {
            marker->setVisible(false);
            continue;
        }
        const bool east = wind == TileCode::kEast;
        const int column = east && l == LANGUAGE_ZHT ? 4 : wind - TileCode::kEast;
        const int row = zh ? (east ? 0 : 1) : (east ? 2 : 3);
        marker->setTextureRect(eng::Rect(float(column * cw), float(row * ch), float(cw), float(ch)));
        marker->setVisible(true);
    }
}

void ZandrelleDesk::changeLanguage() {
    const int l = storedLanguage();
    const bool zh = isChinese(l);
    const eng::Size frame = frameSize();
    const float s = uiScale;

    const char* background = byLanguage(l, "bg-big.png", "bg_t-big.png", "bg_en-big.png");
    const char* font = byLanguage(l, "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "MaiandraGD.ttf");
    baseLabel->setFont(font, 50 * s);
    roundLabel->setFont(font, 50 * s);
    const char* suffix = byLanguage(l, "", "_t", "_en");
    againItem->setNormalImage(format("btn_again2%s.png", suffix));
    againItem->setSelectedImage(format("btn_again2_on%s.png", suffix));
    resultItem->setNormalImage(format("btn_result%s.png", suffix));
    resultItem->setSelectedImage(format("btn_result_on%s.png", suffix));

    baseLabel->setTextColor(kCounterColour);
    roundLabel->setString(roundText());
    roundLabel->setTextColor(kCounterColour);

    deskBackground->setTexture(background);
    deskBackground->setScale(frame.width / frame.height > 16.0f / 9.0f ? frame.width / 2048.0f
                                                                         : frame.height / 1152.0f);
    cutWindMarkers();

    matchDrawBanner(zh);
    if (zh) {
        fanLessLabel->setFont(l == LANGUAGE_ZH ? "FZLanTingHeiS.ttf" : "FZLanTingHeiT.ttf", 80 * s);
        fanLessLabel->setString(format("番值不足%d番，无法胡牌。", startFan));
        baseLabel->setString(format("底分:100   起胡番值:%d", startFan));
    } else {
        fanLessLabel->setFont("MaiandraGD.ttf", 60 * s);
        fanLessLabel->setString(format("Less than %d points.Can't be a ready hand.", startFan));
        baseLabel->setString(format("Base:100   Points to win:%d", startFan));
    }
    writeStatistics(false);
}

void ZandrelleDesk::matchDrawBanner(bool zh) {
    // The draw banner's picture follows the language whether it is up or not: the one shown
    // takes the other's visibility and opacity, so a closed banner stays invisible.
    eng::Sprite* wanted = zh ? liuJuText : liuJuTextEn;
    eng::Sprite* other = zh ? liuJuTextEn : liuJuText;
    if (other->isVisible()) {
        wanted->setVisible(true);
        wanted->setOpacity(other->getOpacity());
        other->setVisible(false);
    }
}

void ZandrelleDesk::writeStatistics(bool gameEnd) {
    const int l = storedLanguage();
    const float s = uiScale;
    if (isChinese(l)) {
        gameResultLabel->setFont(l == LANGUAGE_ZH ? "HYXingKaiJ.ttf" : "HYXingKaiF.ttf", 80 * s);
        gameResultLabel->setString(format("胜场:%d  负场:%d  流局:%d\n自摸:%d  放炮:%d  得分:%d", winCount, loseCount,
                                          liuJuCount, ziMoCount, fangPaoCount, totalScore));
    } else {
        gameResultLabel->setFont("MaiandraGD.ttf", 60 * s);
        // The end of a game spaces the line a little closer than a language change does.
        gameResultLabel->setString(
            format(gameEnd ? "Wins: %d   Loses: %d   Draw: %d\nSelf-drawn: %d  Chucks: %d  Score: %d"
                           : "Wins: %d    Loses: %d    Draw: %d\nSelf-drawn: %d  Chucks: %d   Score: %d",
                   winCount, loseCount, liuJuCount, ziMoCount, fangPaoCount, totalScore));
    }
}

void ZandrelleDesk::setStartFan(int minimum) {
    const int l = storedLanguage();
    startFan = minimum;
    const float s = uiScale;
    const bool zh = isChinese(l);
    matchDrawBanner(zh);
    if (zh) {
        fanLessLabel->setFont(l == LANGUAGE_ZH ? "HYXingKaiJ.ttf" : "HYXingKaiF.ttf", 80 * s);
        fanLessLabel->setString(format("番值不足%d番，无法胡牌。", minimum));
    } else {
        fanLessLabel->setFont("MaiandraGD.ttf", 60 * s);
        fanLessLabel->setString(format("Less than %d points.Can't be a ready hand.", minimum));
    }
}

// ---------------------------------------------------------------- steps and helpers

void ZandrelleDesk::after(float delay, void (ZandrelleDesk::*step)()) {
    if (fastMode) {
        (this->*step)();
        return;
    }
    runAction(eng::act::sequence({eng::act::delay(delay), eng::act::call([this, step] { (this->*step)(); })}))
        ->setTag(kTurnStepTag);
}

void ZandrelleDesk::afterNode(float delay, void (ZandrelleDesk::*step)(eng::Node*)) {
    if (fastMode) {
        (this->*step)(this);
        return;
    }
    runAction(eng::act::sequence({eng::act::delay(delay), eng::act::callN([this, step](eng::Node* n) { (this->*step)(n); })}))
        ->setTag(kTurnStepTag);
}

void ZandrelleDesk::voice(const Player* player, const std::string& word) {
    playSound(format("ogg/%s%s.ogg", player->isMan ? "" : "g_", word.c_str()).c_str());
}

// ---------------------------------------------------------------- hand start and flowers

void ZandrelleDesk::startNewGame(eng::Node* menu, GameStart start) {
    requestInterstitialCallback(menu);
    stopAllActions();
    unscheduleAllCallbacks();
    if (start != GameStart::Regional) handCount = 0;
    runAction(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([this, start] {
                                      if (start == GameStart::QuickTest) gameTestBegin();
                                      else gameBegin();
                                  })}));
}

void ZandrelleDesk::gameBegin() {
    reset();
    updateFeng();
    GameDesk::gameBegin();
    dealerMarker->setVisible(false);
    if (fastMode) beginBuHua();
    else after(8.5f, &ZandrelleDesk::beginBuHua);
    baseLabel->setString(chinese() ? format("底分:100   起胡番值:%d", startFan)
                                   : format("Base:100   Points to win:%d", startFan));
}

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
    abandonSearch();

    // Nothing of the old hand may act in the next one: its table steps and banner sequences,
    // the timers, the tile flights, the players' own sequences and the sheet's delayed show.
    for (int tag : {kTurnStepTag, kBannerTag})
        while (getActionByTag(tag)) stopActionByTag(tag);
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
    fanLessBack->setVisible(false);
    fanLessLabel->setVisible(false);
    gameResultBack->setVisible(false);
    gameResultLabel->setVisible(false);
    // A draw banner that is closing hides itself at the end of its close.
    for (eng::Sprite* banner : {liuJuBack, liuJuText, liuJuTextEn})
        if (banner->getNumberOfRunningActions() == 0) banner->setVisible(false);

    for (auto& records : seatFanRecords) records.clear();
    for (int seat = 0; seat < 4; ++seat) {
        handEarns[seat] = 0;
        players[size_t(seat)]->reset();
        flowerTimesLabels[size_t(seat)]->setVisible(false);
        flowerCountLabels[size_t(seat)]->setVisible(false);
    }
    unschedule("sendSparrowUpdate");
    unschedule("outIndicator");
    resetSparrow();
    liuJu = false;
    for (eng::Sprite* icon : flowerIcons) removeChild(icon, true);
    flowerIcons.clear();
    GameDesk::reset();
    againMenu->setVisible(false);
}

void ZandrelleDesk::updateFeng() {
    // A new game (the room panel set the count back to 0) starts its statistics afresh.
    if (handCount == 0) winCount = loseCount = liuJuCount = ziMoCount = fangPaoCount = totalScore = 0;
    handCount += 1;
    if (handCount > 16) handCount = 1;
    dealerSeat = handCount % 4 - 1;
    if (dealerSeat < 0) dealerSeat += 4;
    quanFeng = TileCode::kEast + dealerSeat;
    for (int seat = 0; seat < 4; ++seat) {
        CNPlayer* player = players[size_t(seat)];
        player->setMenFeng(TileCode::kEast + ((seat - dealerSeat) % 4 + 4) % 4);
        player->quanFeng = quanFeng;
        if (player->cnAI) player->cnAI->quanFeng = quanFeng;
    }
    cutWindMarkers();
    roundLabel->setString(roundText());
}

void ZandrelleDesk::beginBuHua() {
    buhuaIndex = currentSeat;
    startBuHua(players[size_t(buhuaIndex)]);
}

void ZandrelleDesk::startBuHua(Player* player) {
    bool replaced = false;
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

void ZandrelleDesk::buHua(Player* player, Sparrow* flower, bool fromDrawn) {
    auto* seatPlayer = static_cast<CNPlayer*>(player);
    flower->disappear();
    flower->removePlayerDelegate();
    seatPlayer->huaCount += 1;

    eng::Sprite* icon = eng::Sprite::create("tip_flower.png");
    icon->setOpacity(0);
    icon->setPosition(flower->getPosition());
    icon->setScale(uiScale);
    addChild(icon, flower->getLocalZOrder() + 1);
    flowerIcons.pushBack(icon);
    if (fastMode) {
        buhuaFinish();
    } else {
        icon->runAction(eng::act::sequence({eng::act::fadeIn(0.3f), eng::act::moveTo(0.5f, seatAnchors[player->seat]),
                                            eng::act::call([this] { buhuaFinish(); })}));
    }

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
    const eng::Vec2 target = flower->getPosition() + eng::Vec2(0, 240 * uiScale);
    const int flowerZ = flower->getLocalZOrder();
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
    remainCount -= 1;
    player->hand.pushBack(tile);
    tile->addPlayerDelegate(player);
}

void ZandrelleDesk::buhuaFinish() {
    for (int seat = 0; seat < 4; ++seat) {
        const int flowers = players[size_t(seat)]->huaCount;
        if (flowers <= 0) continue;
        flowerTimesLabels[size_t(seat)]->setVisible(true);
        flowerCountLabels[size_t(seat)]->setVisible(true);
        flowerCountLabels[size_t(seat)]->setString(std::to_string(flowers));
    }
}

void ZandrelleDesk::orderPlayerSparrow() {
    players[0]->shuffleSparrow();
    for (int seat = 1; seat < 4; ++seat) players[size_t(seat)]->orderSparrow();
    after(1.0f, &ZandrelleDesk::startGame);
}

// ---------------------------------------------------------------- turn engine

void ZandrelleDesk::showClaimOptions(const std::vector<Claim>& options, Sparrow* tile) {
    std::vector<std::string> words;
    for (Claim claim : options) words.emplace_back(claimWord(claim));
    words.emplace_back(claimWord(Claim::Pass));
    actionPanel->loadBtns(words, tile);
    buttonLock = false;
    actionPanel->show();
}

void ZandrelleDesk::humanTurnOffer(bool firstTurn) {
    CNPlayer* human = players[0];
    Sparrow* d = human->drawnSparrow;
    humanCanOut = true;
    std::vector<Claim> options;
    Sparrow* kongTile = nullptr;
    if (remainCount > 0) {
        if (human->canGang(d)) {
            kongTile = d;
        } else {
            for (Sparrow* t : human->hand) {
                if (human->canGang(t)) {
                    kongTile = t;
                    break;
                }
            }
        }
        if (kongTile) options.push_back(Claim::Kong);
    }
    if (human->canHu(d)) {
        if (human->isEnoughFan(d, startFan)) options.push_back(Claim::Win);
        else startFanLessAnimation();
    }
    if (!options.empty()) showClaimOptions(options, kongTile ? kongTile : d);
    if (!autoPlay) return;

    // The quick test game plays seat 0 as a computer seat.
    const float discardDelay = firstTurn ? 0.4f : 0.02f;
    if (options.empty()) {
        after(discardDelay, &ZandrelleDesk::playerAutoOutSparrow);
    } else if (options.front() == Claim::Win) {
        btnHuClicked(nullptr);
    } else if (firstTurn || human->isGang(kongTile)) {
        btnGangClicked(nullptr);
    } else {
        actionPanel->unshow();
        after(discardDelay, &ZandrelleDesk::playerAutoOutSparrow);
    }
}

void ZandrelleDesk::startGame() {
    CNPlayer* player = players[size_t(currentSeat)];
    Sparrow* d = player->drawnSparrow;
    if (currentSeat == 0) {
        humanTurnOffer(true);
    } else if (remainCount > 0 && player->canGang(d)) {
        if (player->isGang(d)) gangSparrow(player, d);
        else playerAutoOutSparrow();
    } else {
        after(0.4f, &ZandrelleDesk::playerAutoOutSparrow);
    }
    if (!fastMode && !gameStopped) schedule("outIndicator", [this](float elapsed) { outIndicator(elapsed); }, 1.0f);
}

void ZandrelleDesk::moSparrow(Player* player, Sparrow* tile) {
    if (gameStopped || !tile) return;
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
    afterNode(flower ? 0.55f : 0.85f, &ZandrelleDesk::afterMo);
}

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
        afterNode(1.92f, &ZandrelleDesk::afterMo);
        return;
    }
    if (remainCount == 0) {
        if (fastMode) playerAutoOutSparrow();
        else after(0.02f, &ZandrelleDesk::playerAutoOutMo);
        return;
    }
    if (currentSeat != 0) {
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
    humanTurnOffer(false);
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
    return !gameStopped && currentSeat == 0 && humanCanOut && !(actionPanel && actionPanel->isShown);
}

void ZandrelleDesk::playSeatSound(const char* file) { playSound(file); }

void ZandrelleDesk::playerOutSparrow(Player* player, Sparrow* tile) {
    if (gameStopped) return;
    player->isAfterGang = false;
    if (currentSeat != player->seat) {
        eng::log("出牌人与当前动作人不符！！！");
        return;
    }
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
    const int n = int(pile.size());
    const eng::Vec2 target = pileSlot(currentSeat, n);
    // The side piles are ordered at once, the others once the tile has landed.
    const SeatLayout& layout = SeatLayout::of(currentSeat);
    if (layout.along.y != 0)
        for (int i = 0; i < n; ++i) reorderChild(pile[size_t(i)], layout.pile.z(i, n));
    voice(player, tileWord(tile));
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

void ZandrelleDesk::afterOut(eng::Node* sender) {
    if (gameStopped) return;
    humanCanOut = false;
    Sparrow* L = lastOutSparrow;
    DiscardAnswers answers(players, L, startFan);
    const ClaimOutcome offer = ClaimOrder::onDiscard({currentSeat, remainCount <= 0, !autoPlay}, answers);
    if (takeClaim(offer, L)) return;
    if (!offer.options.empty()) {
        showClaimOptions(offer.options, L);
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

void ZandrelleDesk::afterGang(eng::Node* sender) {
    if (gameStopped) return;
    robGangPending = false;
    if (remainCount > 0) {
        backDrawCount += 1;
        moSparrow(players[size_t(currentSeat)], wallTile(getDeskBackIndex()));
    }
}

// ---------------------------------------------------------------- claims

eng::Vec2 ZandrelleDesk::meldSlot(const Player* player, int k) const {
    const eng::Vec2 start = player->getActionStartPoint();
    const eng::Vec2 whole{float(int(start.x)), float(int(start.y))};
    return SeatLayout::of(player->seat).meldTile(frameSize(), uiScale, whole, player->meldCount(), k);
}

eng::Vec2 ZandrelleDesk::kongFourthSlot(const Player* player) const {
    return meldSlot(player, 1) + eng::Vec2(0, SeatLayout::of(player->seat).kongRise * uiScale);
}

void ZandrelleDesk::meldLook(Player* player, Sparrow* tile, int z) {
    tile->state = LIE;
    tile->isBig = false;
    tile->isMid = player->seat == 0;
    tile->update();
    reorderChild(tile, z);
}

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
    if (!claimed || !first || !second || claimed != lastOutSparrow || !player->hand.contains(first) ||
        !player->hand.contains(second) || !takeFromPile(outSparrows[currentSeat], claimed)) {
        eng::log("没有找到能吃的牌");
        return;
    }
    discardLock = false;
    indice->setVisible(false);
    if (!fastMode) seatTips[size_t(player->seat)]->playChiAnimate();
    voice(player, "chi");

    const int* z = SeatLayout::of(player->seat).claimZ;
    meldLook(player, first, z[0]);
    meldLook(player, second, z[1]);
    meldLook(player, claimed, z[2]);
    currentSeat = player->seat;
    if (fastMode) {
        chiCallback(claimed, first, second);
        afterChi(this);
        return;
    }
    Sparrow* byCode[3] = {claimed, first, second};
    std::sort(byCode, byCode + 3, [](const Sparrow* a, const Sparrow* b) { return a->code < b->code; });
    for (int k = 0; k < 3; ++k) {
        eng::Action* move = eng::act::moveTo(0.5f, meldSlot(player, k));
        if (byCode[k] == claimed)
            move = eng::act::sequence({move, eng::act::call([this, claimed, first, second] { chiCallback(claimed, first, second); })});
        byCode[k]->runAction(move);
    }
    afterNode(0.9f, &ZandrelleDesk::afterChi);
}

void ZandrelleDesk::pengSparrow(Player* player, Sparrow* claimed) {
    if (gameStopped) return;
    if (!claimed || claimed != lastOutSparrow || !player->canPeng(claimed) ||
        !takeFromPile(outSparrows[currentSeat], claimed))
        return;
    discardLock = false;
    indice->setVisible(false);
    if (!fastMode) seatTips[size_t(player->seat)]->playPengAnimate();
    voice(player, "peng");

    Sparrow* pair[2] = {nullptr, nullptr};
    int found = 0;
    for (Sparrow* t : player->hand)
        if (t->code == claimed->code && found < 2) pair[found++] = t;
    const int* z = SeatLayout::of(player->seat).claimZ;
    meldLook(player, pair[0], z[0]);
    meldLook(player, pair[1], z[1]);
    meldLook(player, claimed, z[2]);
    currentSeat = player->seat;
    if (fastMode) {
        pengCallback(claimed);
        afterPeng(this);
        return;
    }
    pair[0]->runAction(eng::act::moveTo(0.5f, meldSlot(player, 0)));
    pair[1]->runAction(eng::act::moveTo(0.5f, meldSlot(player, 1)));
    claimed->runAction(eng::act::sequence(
        {eng::act::moveTo(0.5f, meldSlot(player, 2)), eng::act::call([this, claimed] { pengCallback(claimed); })}));
    afterNode(0.9f, &ZandrelleDesk::afterPeng);
}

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

    PENG* pung = nullptr;
    for (PENG* p : player->pengArray)
        if (p->first->code == t->code) pung = p;
    Sparrow* d = player->drawnSparrow;
    std::vector<Sparrow*> ofCode;
    for (Sparrow* h : player->hand)
        if (h->code == t->code) ofCode.push_back(h);

    const int seat = player->seat;
    const SeatLayout& layout = SeatLayout::of(seat);
    Sparrow* f = nullptr;
    Sparrow* lower[3] = {nullptr, nullptr, nullptr};
    bool concealedByDrawn = false;
    if (pung) {
        f = d && d->code == t->code ? d : (ofCode.empty() ? nullptr : ofCode.front());
    } else if (ofCode.size() >= 3) {
        for (int k = 0; k < 3; ++k) lower[k] = ofCode[size_t(k)];
        if (discard) f = t;
        else if (d && d->code == t->code) {
            f = d;
            concealedByDrawn = true;
        } else if (ofCode.size() >= 4) {
            f = ofCode[3];
        }
    }
    if (!f) {
        eng::log("不能杠这张牌");
        return;
    }
    currentSeat = seat;
    if (pung) {
        meldLook(player, f, layout.addedKongZ);
    } else {
        f->isGray = false;
        meldLook(player, f, layout.newKongZ[3]);
        for (int k = 0; k < 3; ++k) {
            lower[k]->state = concealedByDrawn ? COVER : LIE;
            lower[k]->isBig = false;
            lower[k]->isMid = seat == 0;
            lower[k]->isGray = false;
            lower[k]->update();
            reorderChild(lower[k], layout.newKongZ[k]);
        }
    }
    player->isAfterGang = true;
    if (fastMode) {
        gangCallback(f);
        afterGang(this);
        return;
    }
    eng::Vec2 fTarget;
    if (pung) {
        fTarget = pung->second->getPosition() + eng::Vec2(0, layout.kongRise * uiScale);
    } else {
        fTarget = kongFourthSlot(player);
        for (int k = 0; k < 3; ++k) lower[k]->runAction(eng::act::moveTo(0.5f, meldSlot(player, k)));
    }
    f->runAction(eng::act::sequence({eng::act::moveTo(0.5f, fTarget), eng::act::call([this, f] { gangCallback(f); })}));
    afterNode(0.9f, &ZandrelleDesk::afterGang);
}

void ZandrelleDesk::btnPengClicked(eng::Ref* sender) {
    if (gameStopped || buttonLock) return;
    buttonLock = true;
    pengSparrow(players[0], lastOutSparrow);
    actionPanel->unshow();
}

void ZandrelleDesk::btnGangClicked(eng::Ref* sender) {
    if (gameStopped || buttonLock) return;
    buttonLock = true;
    CNPlayer* human = players[0];
    Sparrow* d = human->drawnSparrow;
    Sparrow* L = lastOutSparrow;
    if (d && human->canGang(d)) {
        gangSparrow(human, d);
    } else if (L && human->canGang(L)) {
        gangSparrow(human, L);
    } else {
        for (Sparrow* t : human->hand) {
            if (human->canGang(t)) {
                gangSparrow(human, t);
                break;
            }
        }
    }
    actionPanel->unshow();
}

void ZandrelleDesk::btnHuClicked(eng::Ref* sender) {
    if (gameStopped || buttonLock) return;
    buttonLock = true;
    CNPlayer* human = players[0];
    huSparrow(human, human->drawnSparrow ? human->drawnSparrow : lastOutSparrow);
    actionPanel->unshow();
}

void ZandrelleDesk::btnChiClicked(eng::Ref* sender) {
    if (gameStopped || buttonLock) return;
    buttonLock = true;
    Sparrow* L = lastOutSparrow;
    chiOptions = players[0]->getCanChiArray(L);
    if (chiOptions.empty()) {
        eng::log("没有找到能吃的牌");
    } else if (chiOptions.size() == 1) {
        CHI* chow = chiOptions[0];
        std::vector<Sparrow*> partners;
        for (Sparrow* t : {chow->first, chow->second, chow->third})
            if (t->code != L->code) partners.push_back(t);
        if (partners.size() == 2) chiSparrow(players[0], L, partners[0], partners[1]);
    } else {
        selectChiPanel->loadBtns(chiOptions, L->code);
        selectChiPanel->show();
    }
    actionPanel->unshow();
}

void ZandrelleDesk::btnGuoClicked(eng::Ref* sender) {
    if (gameStopped || buttonLock) return;
    buttonLock = true;
    actionPanel->unshow();
    if (currentSeat == 0) return;
    if (remainCount <= 0) {
        liuJu = true;
        gameOver();
        return;
    }
    DiscardAnswers answers(players, lastOutSparrow, startFan);
    if (takeClaim(ClaimOrder::afterPass(currentSeat, answers), lastOutSparrow)) return;
    currentSeat = (currentSeat + 1) % 4;
    moSparrow(players[size_t(currentSeat)], wallTile(getDeskNextIndex()));
}

// ---------------------------------------------------------------- the computer discard search

void ZandrelleDesk::playerAutoOutSparrow() {
    if (gameStopped) return;
    CNPlayer* player = players[size_t(currentSeat)];
    if (fastMode) {
        playerOutSparrow(player, player->getOutSparrow());
        return;
    }
    if (aiSearching) {
        eng::log("上一次出牌计算还没有结束");
        return;
    }
    aiOutSparrow.store(nullptr, std::memory_order_relaxed);
    searchDone_.store(false, std::memory_order_relaxed);
    aiSearching = true;
    searchedSeat_ = currentSeat;
    std::thread([this, player] { threadGetOutSparrow(player); }).detach();
    schedule("checkOutSparrow", [this](float elapsed) { checkOutSparrow(elapsed); }, 0.1f);
}

// The worker's only writes are the result slot and then the done flag, so the poll and a reset's
// wait always end, even when the brain names no tile.
void ZandrelleDesk::threadGetOutSparrow(CNPlayer* player) {
    aiOutSparrow.store(player->getOutSparrow(), std::memory_order_release);
    searchDone_.store(true, std::memory_order_release);
}

void ZandrelleDesk::checkOutSparrow(float elapsed) {
    if (!searchDone_.load(std::memory_order_acquire)) return;
    Sparrow* tile = aiOutSparrow.load(std::memory_order_acquire);
    unschedule("checkOutSparrow");
    aiOutSparrow.store(nullptr, std::memory_order_relaxed);
    searchDone_.store(false, std::memory_order_relaxed);
    aiSearching = false;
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
    fangPaoSeat = tile->direction;
    const int w = winner->seat;
    currentSeat = w;
    const int S = startFan, F = winner->totalFan + winner->huaCount, B = baseScore;
    // The four balances change together: one save to the disk for all of them.
    eng::Settings::Batch payments;

    if (ziMo) {
        if (!fastMode) seatTips[size_t(w)]->playZimoAnimate();
        pay(HandPayment::amounts(S, F, B, w, w, true), w);
        if (w == 0) {
            winCount += 1;
            ziMoCount += 1;
        } else {
            loseCount += 1;
        }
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
        if (w == 0) {
            winCount += 1;
        } else {
            loseCount += 1;
            if (fangPaoSeat == 0) fangPaoCount += 1;
        }
    }
    totalScore += handEarns[0];
    if (fastMode) winner->showSparrow();
    else winner->runAction(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([winner] { winner->showSparrow(); })}));
    voice(winner, "hu");
    humanCanOut = false;
    afterNode(2.4f, &ZandrelleDesk::afterHu);
}

// The winner is paid first, then every other seat in seat order (also a seat paying nothing).
void ZandrelleDesk::pay(const std::array<int, 4>& amounts, int winner) {
    addEarnInfo(winner, amounts[size_t(winner)]);
    for (int seat = 0; seat < 4; ++seat)
        if (seat != winner) addEarnInfo(seat, amounts[size_t(seat)]);
}

void ZandrelleDesk::addEarnInfo(int seat, int amount) {
    int balance = StoredSum::add(seatCoins(seat), amount, "金币");
    if (host && host->shopMode() && seat == 0 && balance < 0) balance = 0;
    storeSeatCoins(seat, balance);
    if (amount != 0 && !fastMode) startScoreAnimation(seat, amount, 1.2f);
    if (seat == 0 && host) host->showCoins(balance);
    handEarns[seat] += amount;
}

void ZandrelleDesk::afterHu(eng::Node* sender) {
    if (!gameStopped) gameOver();
}

void ZandrelleDesk::gameOver() {
    indice->setVisible(false);
    unschedule("outIndicator");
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
    if (fastMode) {
        eng::log("流局：%d，总局：%d，非流局率为%.2f", logLiuJuCount, logHandCount,
                 double(float(logHandCount - logLiuJuCount) / float(logHandCount) * 100.0f));
        runAction(eng::act::sequence({eng::act::delay(0.01f), eng::act::call([this] { btnAgainClicked(nullptr); })}))
            ->setTag(kTurnStepTag);
    } else if (liuJu) {
        startLiuJuAnimation();
        againItem->setPosition(0, 0);
        resultItem->setVisible(false);
        againMenu->setVisible(true);
    } else {
        againItem->setPosition(210 * s, 0);
        resultItem->setVisible(true);
        scorePanel->runAction(eng::act::sequence({eng::act::delay(1.0f), eng::act::call([this] { scorePanel->show(); })}));
    }

    if (handCount == 16) {
        writeStatistics(true);
        if (!fastMode)
            runAction(eng::act::sequence({eng::act::delay(1.4f), eng::act::call([this] { startGameResultAnimation(); })}))
                ->setTag(kBannerTag);
        winCount = loseCount = liuJuCount = ziMoCount = fangPaoCount = totalScore = 0;
    }

    playSound(handEarns[0] < 1 ? "ogg/lost.ogg" : "ogg/win.ogg");
    eng::Settings& settings = eng::Settings::get();
    settings.setIntegerForKey("game_count", StoredSum::add(settings.getIntegerForKey("game_count", 0), 1, "局数"));
    RecordGame();
    if (!host || !host->shopMode()) {
        showInterstitialCallback(nullptr);
        return;
    }
    int& adverts = host->advertHands();
    adverts += 1;
    if (adverts == 1 || adverts > 2) {
        const int room = settings.getIntegerForKey("sel_room", 0);
        if (room == 0 || room == 1) showInterstitialCallback(nullptr);
        if (adverts > 2) adverts = 1;
    }
}

void ZandrelleDesk::btnAgainClicked(eng::Ref* sender) {
    againMenu->setVisible(false);
    playSound("ogg/click.ogg");
    if (!fastMode && liuJu) closeLiuJuAnimation();
    CloseInterstitialCallback(nullptr);
    if (host && host->shopMode() && seatCoins(0) <= 0) checkMoney();
    else gameBegin();
}

void ZandrelleDesk::btnResultClicked(eng::Ref* sender) {
    scorePanel->show();
    againMenu->setVisible(false);
}

void ZandrelleDesk::gameFinish() {
    reset();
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
    const float scale = frameSize().width / 2048.0f;
    liuJuBack->setVisible(true);
    liuJuBack->stopAllActions();
    liuJuBack->setScaleY(0);
    liuJuBack->runAction(eng::act::scaleTo(0.35f, scale, scale));
    eng::Sprite* text = chinese() ? liuJuText : liuJuTextEn;
    text->setVisible(true);
    text->stopAllActions();
    text->setOpacity(0);
    text->runAction(eng::act::fadeIn(0.35f));
}

void ZandrelleDesk::closeLiuJuAnimation() {
    const float scale = frameSize().width / 2048.0f;
    liuJuBack->setVisible(true);
    liuJuBack->stopAllActions();
    liuJuBack->runAction(eng::act::scaleTo(0.35f, scale, 0));
    eng::Sprite* text = chinese() ? liuJuText : liuJuTextEn;
    text->stopAllActions();
    // Once closed the banner is hidden outright, so no later language swap can show it again.
    text->runAction(eng::act::sequence({eng::act::fadeOut(0.35f), eng::act::hide()}));
    liuJuBack->runAction(eng::act::sequence({eng::act::delay(0.35f), eng::act::hide()}));
}

// The two timed banners open vertically in 0.2 s, stand, and squash shut again.
void ZandrelleDesk::runTimedBanner(void (ZandrelleDesk::*open)(), float hold, void (ZandrelleDesk::*shut)()) {
    if (fastMode) return;
    runAction(eng::act::sequence({eng::act::call([this, open] { (this->*open)(); }), eng::act::delay(hold),
                                  eng::act::call([this, shut] { (this->*shut)(); })}))
        ->setTag(kBannerTag);
}

void ZandrelleDesk::openBanner(eng::Sprite* back, eng::Label* label) {
    back->setVisible(true);
    label->setVisible(true);
    back->setScaleY(0);
    back->runAction(eng::act::scaleTo(0.2f, uiScale, uiScale));
    label->setScaleY(0);
    label->runAction(eng::act::scaleTo(0.2f, 1, 1));
}

void ZandrelleDesk::shutBanner(eng::Sprite* back, eng::Label* label) {
    back->runAction(eng::act::scaleTo(0.2f, uiScale, 0));
    label->runAction(eng::act::scaleTo(0.2f, 1, 0));
}

void ZandrelleDesk::startFanLessAnimation() {
    runTimedBanner(&ZandrelleDesk::showFanLessAnimation, 4.0f, &ZandrelleDesk::closeFanLessAnimation);
}

void ZandrelleDesk::showFanLessAnimation() {
    openBanner(fanLessBack, fanLessLabel);
}

void ZandrelleDesk::closeFanLessAnimation() {
    shutBanner(fanLessBack, fanLessLabel);
}

void ZandrelleDesk::startGameResultAnimation() {
    runTimedBanner(&ZandrelleDesk::showGameResult, 8.0f, &ZandrelleDesk::closeGameResult);
}

void ZandrelleDesk::showGameResult() {
    openBanner(gameResultBack, gameResultLabel);
}

void ZandrelleDesk::closeGameResult() {
    shutBanner(gameResultBack, gameResultLabel);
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
    if (seat < 0 || seat >= int(players.size())) return 0;
    const CNPlayer* player = players[size_t(seat)];
    return player->totalFan + (withFlowers ? player->huaCount : 0);
}

int ZandrelleDesk::getSparrowCountOnDesk(int code) {
    int n = 0;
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
