#pragma once
#include "eng/Engine.h"
#include "scoring/WinSituation.h"
#include "table/Wall.h"

class Sparrow;
class Player;
class CNPlayer;
class CHI;
class ActionPanel;
class SelectChiPanel;
class ScorePanel;
class GameDice;
class Indice;
class Number;
class OutTips;
class TableHost;

// The table's base layer: the 144 tiles, the wall and its index table, dealing, the discard rows,
// the dice, the coin-change numbers, the turn indicators and the table's flags. The Guobiao
// turn flow (ZandrelleDesk) builds on it; operations of the same name there hide these, and
// callers name the class they mean. Its players score their wins on what it tells them of the
// wall, the seats and the discard piles.
class GameDesk : public eng::Layer, public WinSituation {
public:
    static GameDesk* create();
    GameDesk();
    ~GameDesk() override;
    bool init() override;

    // ---- hand start, wall and dealing ----
    void gameBegin();
    void reset();
    void resetSparrow();
    void randSparrow();
    void rockDice();
    void sendSparrow();
    void sendSparrowUpdate(float elapsed);
    void sendSparrowOrder(eng::Node* tile);
    void sendSparrowToPlayer(eng::Node* tile, Player* player);
    void sendMoSparrowToPlayer(eng::Node* tile, Player* player);
    // Wall positions, marked taken; -1 when none is left.
    int getDeskNextIndex();
    int getDeskBackIndex();
    int getDeskTiaoIndex();
    // Stacks that still hold a tile.
    int getRemainBlock() const;

    // ---- what a win's scoring reads of the table ----
    int wallCount() const override;
    const eng::RefVector<CNPlayer>& seatedPlayers() const override;
    const eng::RefVector<Sparrow>& discardPile(int seat) const override;

    // ---- discards and the claim hand-over ----
    void orderOutSparrow();
    void chiCallback(Sparrow* claimed, Sparrow* first, Sparrow* second);
    void pengCallback(Sparrow* claimed);
    void gangCallback(Sparrow* tile);

    // ---- coin changes, turn indicator, voice, platform hooks ----
    void startScoreAnimation(int seat, int amount, float delay);
    void outIndicator(float elapsed);
    void updatePlayerSex(bool isMan);
    void showInterstitialCallback(eng::Node* sender);
    void RecordGame();
    void requestInterstitialCallback(eng::Node* sender);
    void CloseInterstitialCallback(eng::Node* sender);

    // The base again button (its menu is replaced by the Guobiao table's before it shows).
    void btnAgainClicked(eng::Ref* sender);

    // ---- members no path of this game takes: the regional rule sets', the shop's, spares ----
    // The Changsha wins with the dealt hands: the kinds found go to huKinds, the seat that holds
    // them becomes the dealer (regional/ChangshaStartWins.cpp).
    bool checkWin();
    void menuRulesBtnCallback(eng::Ref* sender);
    void menuSettingBtnCallback(eng::Ref* sender);
    // Removes menuLayer, which nothing sets.
    void menuCloseBtnCallback(eng::Ref* sender);
    // A click, then the table waits: its actions and timers pause.
    void menuShopBtnCallback(eng::Ref* sender);
    // One step of a one-tile deal, shaped as a scheduled callback: the head tile (and for the
    // dealer the jump tile) to the seat dealt to, then the next seat.
    void sendTiaoSparrowUpdate(float elapsed);
    int* getScore() { return roundScores; }
    int* getPlayerSocre() { return playerScores; }
    // The advert helper's "showAd", when the Android side has it.
    void loadAndroidAd();
    void showBannerCallback();
    void closeBannerCallback();

    // An effect through the host; none without one.
    void playSound(const char* file) const;
    // The application, handed down by the scene that holds the table; null for a table off the
    // application, which plays no sound, shows no coin counter and has no shop.
    TableHost* host = nullptr;

    // ---- tiles, seats and the wall ----
    eng::RefVector<Sparrow> deskSparrows;    // index = wall position
    eng::RefVector<CNPlayer> players;        // index = seat
    eng::RefVector<Sparrow> outSparrows[4];  // discard piles by seat, in discard order
    Wall deskIndex;  // the wall index table: stacks in draw order, all taken until the break
    int remainCount = 0;
    int drawPointer = 0;
    int breakSeat = 0;
    int dealStep = 0;
    int backDrawCount = 0;
    int dealerSeat = 0;
    int currentSeat = 0;
    Sparrow* lastOutSparrow = nullptr;
    eng::RefVector<CHI> chiOptions;  // the human's chows of the current discard
    int baseScore = 0;
    int handEarns[4] = {};

    // ---- modes and turn flags ----
    bool autoPlay = false;
    bool showAllHands = false;
    bool fixedDeal = false;
    bool fastMode = false;
    bool buttonLock = false;
    bool gameStopped = false;
    bool discardLock = false;
    bool humanCanOut = false;

    // ---- widgets, children of the table ----
    float uiScale = 0;
    ActionPanel* actionPanel = nullptr;
    SelectChiPanel* selectChiPanel = nullptr;
    Indice* indice = nullptr;
    eng::Sprite* dealerMarker = nullptr;
    eng::Label* baseLabel = nullptr;
    eng::RefVector<Number> winNumbers;
    eng::RefVector<Number> loseNumbers;
    eng::RefVector<eng::Sprite> turnIndicators;
    eng::Menu* againMenu = nullptr;
    GameDice* leftDie = nullptr;
    GameDice* rightDie = nullptr;
    ScorePanel* scorePanel = nullptr;
    eng::Sprite* deskBackground = nullptr;

    // ---- kept for the Changsha table and the base table's spare steps ----
    // No path of this game takes those steps. Its hands write or clear these as the steps expect
    // (a kong's lock and robbing, the small-win kinds, the voice prefixes, the round scores,
    // records of the deal, the unused banners and menu) and read none of them.
    eng::RefVector<OutTips> deskTips;  // never played
    int startSeat = 0;                 // the dealer, at every hand start
    int voiceListMode = 0;
    bool keepTurn = false;
    int leftDieValue = 0;  // the dice thrown, 0 to 5 each
    int rightDieValue = 0;
    Sparrow* winTile = nullptr;
    int voiceBase = 0;  // added to the seat for each player's voiceIndex
    eng::RefVector<eng::RefString> voicePrefixes;  // by voiceIndex; never filled
    eng::Node* menuLayer = nullptr;
    bool huKinds[16] = {};  // the Changsha small-win kinds
    int dealCounter = 0;
    int roundScores[4] = {};
    bool gangDone[4] = {};  // the Changsha kong lock
    bool drawLocks[4] = {};
    bool hasDiscarded[4] = {};
    bool gangFlag = false;
    bool robGangPending = false;
    Sparrow* robGangSparrow = nullptr;
    bool huPending = false;
    int playerScores[4] = {};  // the seats' coins when the table was built
    bool tiaoTaken = false;    // the dealer took the jump tile in this deal

protected:
    // The seat's anchor for its coin-change number.
    eng::Vec2 scoreAnchor(int seat) const;
    // The seat's place for its claim banner.
    eng::Vec2 tipPlace(int seat) const;
    // One dealt tile's flight to the seat being dealt to.
    void dealTile(int wallPosition, eng::Vec2 target);
    // The wall tile at a position from the index table, or null (and a log line) for -1.
    Sparrow* wallTile(int position);

private:
    void addDeskSparrow(int code);
};
