#pragma once
#include <functional>
#include <string>
#include <vector>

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

    // ---- the Changsha flow (rule-set code 0) ----
    // The base table's own turn flow for the Changsha rules: a seat draws, wins, makes a
    // replacement kong or discards; the other seats claim the discard in seat order; a kong locks
    // its seat for the rest of the hand and a kong on the own turn can be robbed; the wall's last
    // tile can only be won. No scoring, no payment: a hand simply stops. The Guobiao table's
    // operations of the same names hide these. The desktop game never enters the flow: the tests'
    // and benchmarks' Changsha fixture sets changshaFlow, deals through GameDesk::gameBegin and
    // starts the dealer's turn with afterMo. Defined in regional/ChangshaTurn.cpp,
    // ChangshaClaims.cpp and ChangshaButtons.cpp.
    static constexpr int kTurnStepTag = 0x5a01;  // the pending turn step of either flow: at most one
    void playerOutSparrow(Player* player, Sparrow* tile);
    // The tile's wall entry is already taken.
    void moSparrow(Player* player, Sparrow* tile);
    void afterMo(eng::Node* sender);
    void afterOut(eng::Node* sender);
    void afterChi(eng::Node* sender);
    void afterPeng(eng::Node* sender);
    void afterGang(eng::Node* sender);
    void afterHu(eng::Node* sender);
    void playerAutoOutSparrow();
    void playerAutoOutMo();
    void gameOver();
    void gameFinish();
    void chiSparrow(Player* claimer, Sparrow* tile, Sparrow* first, Sparrow* second);
    void pengSparrow(Player* claimer, Sparrow* tile);
    void gangSparrow(Player* claimer, Sparrow* tile);
    void buSparrow(Player* claimer, Sparrow* tile);
    void huSparrow(Player* winner, Sparrow* tile);
    void btnChiClicked(eng::Ref* sender);
    void btnPengClicked(eng::Ref* sender);
    void btnGangClicked(eng::Ref* sender);
    void btnBuClicked(eng::Ref* sender);
    void btnHuClicked(eng::Ref* sender);
    void btnGuoClicked(eng::Ref* sender);
    void btnSelectChi(eng::Ref* sender);
    void btnSoundClicked(eng::Ref* sender);
    // The claim bar and the chow chooser answer to the Changsha handlers above (the human's
    // touches reach playerOutSparrow through the seat host the fixture gives the players).
    bool changshaFlow = false;
    // Told the name of every Changsha step as it starts; tests keep the journal.
    std::function<void(const char* step)> changshaStepObserver;

protected:
    // Journals the step; false (the step does nothing) while the hand is stopped.
    bool changshaStep(const char* name);
    // The next step after the pause, as the pending turn step; in fast mode in the next frame.
    void changshaAfter(float delay, void (GameDesk::*step)(eng::Node*));
    void changshaAfter(float delay, void (GameDesk::*step)());
    // The seat's voice, the pattern filled with its prefix and the number; none (and a log line)
    // while the seat has no prefix. Returns the file played, or "".
    std::string changshaVoice(const Player* player, const char* pattern, int number);
    // The claims the other seats make on lastOutSparrow, in the discard's scan or in the second
    // chance after the human's pass; true when one was made. The scan puts the human's options
    // on the claim bar.
    bool changshaClaims(bool afterPass);
    // Nobody claimed: the next seat draws from the head of the wall, or the hand ends drawn.
    void changshaNextDraw();
    void changshaShowOptions(std::vector<std::string> options, Sparrow* tile);
    // The hand ended with the wall empty: no dealer until the next hand start.
    void changshaDrawnEnd();

public:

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

    // ---- the members of the Changsha table (regional/Changsha*) and the base table's spare steps ----
    // No path of this game takes those steps. The Guobiao hands write or clear these as the
    // steps expect (a kong's lock and robbing, the small-win kinds, the voice prefixes, the
    // round scores, records of the deal, the unused banners and menu) and read none of them.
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
