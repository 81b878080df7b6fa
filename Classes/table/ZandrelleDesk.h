#pragma once
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "table/GameDesk.h"
#include "tiles/SeatHost.h"

class CNAI;
class CNOutTips;
enum class Claim;
struct ClaimOutcome;

// The Guobiao table: winds and hand start, the flower pass, the turn engine with its claim
// offers, claim execution and the human's claim buttons, the computer discard search on a worker
// thread, wins, payments and the end of a hand. Every step of a hand ends by running a sequence
// (a delay, then the next step) on the table or on a moving tile.
class ZandrelleDesk : public GameDesk, public SeatHost {
public:
    // Tags of the sequences the table runs on itself: the pending turn step (kTurnStepTag, at most
    // one while a hand runs) and the timed banners. A reset stops both without ending a pause of
    // the table.
    static constexpr int kBannerTag = 0x5a02;

    static ZandrelleDesk* create();
    // The table a widget of the table sits on, or null for a widget off any table.
    static ZandrelleDesk* tableOf(const eng::Node* widget);
    ZandrelleDesk();
    // Waits for a running discard search first: the worker reads this table's players.
    ~ZandrelleDesk() override;
    bool init() override;

    // ---- what its players ask of it ----
    bool placesTilesAtOnce() const override;
    bool showsAllHands() const override;
    bool isHumansTurn() const override;
    bool waitsForHumansDiscard() const override;
    void playSeatSound(const char* file) override;

    void changeLanguage();
    void setStartFan(int minimum);

    // How a game started from the menus begins.
    enum class GameStart {
        Rooms,      // a room's: the hand count from 0 and a normal first hand
        QuickTest,  // the quick test game's: the hand count from 0 and its own first hand
        Regional,   // a regional rule set's: the hand count kept and a normal hand
    };
    // Starts a game 0.8 s from now, for the menu that asks. The table's pending steps and timers
    // go first, which also ends a pause that back-to-menu left.
    void startNewGame(eng::Node* menu, GameStart start = GameStart::Rooms);

    // ---- winds, hand start, flower pass ----
    void gameBegin();
    // The quick test game's hand start: no animations, seat 0 played by the computer.
    void gameTestBegin();
    void reset();
    void updateFeng();
    void beginBuHua();
    void startBuHua(Player* player);
    void buhuaUpdate();
    void buHua(Player* player, Sparrow* flower, bool fromDrawn);
    void buHuaOrder(eng::Node* tile, int z);
    void buHuaCallback(eng::Node* tile, Player* player);
    void buhuaFinish();
    void orderPlayerSparrow();

    // ---- turn engine ----
    void startGame();
    void moSparrow(Player* player, Sparrow* tile);
    void afterMo(eng::Node* sender);
    void playerOutSparrow(Player* player, Sparrow* tile) override;
    void playerAutoOutMo();
    void afterOut(eng::Node* sender);
    void afterChi(eng::Node* sender);
    void afterPeng(eng::Node* sender);
    void afterGang(eng::Node* sender);

    // ---- claims and the human's claim buttons ----
    void chiSparrow(Player* player, Sparrow* claimed, Sparrow* first, Sparrow* second);
    void pengSparrow(Player* player, Sparrow* claimed);
    void gangSparrow(Player* player, Sparrow* tile);
    void btnChiClicked(eng::Ref* sender);
    void btnPengClicked(eng::Ref* sender);
    void btnGangClicked(eng::Ref* sender);
    void btnHuClicked(eng::Ref* sender);
    void btnGuoClicked(eng::Ref* sender);

    // ---- the computer discard search ----
    void playerAutoOutSparrow();
    void threadGetOutSparrow(CNPlayer* player);
    void checkOutSparrow(float elapsed);
    // The running search has stored its choice (or none runs).
    bool searchFinished() const { return !aiSearching || searchDone_.load(std::memory_order_acquire); }

    // ---- win and end of hand ----
    void huSparrow(Player* winner, Sparrow* tile);
    void addEarnInfo(int seat, int amount);
    void afterHu(eng::Node* sender);
    void gameOver();
    void btnAgainClicked(eng::Ref* sender);
    void btnResultClicked(eng::Ref* sender);
    void gameFinish();
    void checkMoney();

    // ---- banners ----
    void startLiuJuAnimation();
    void closeLiuJuAnimation();
    void startFanLessAnimation();
    void showFanLessAnimation();
    void closeFanLessAnimation();
    void startGameResultAnimation();
    void showGameResult();
    void closeGameResult();

    // ---- steps and stubs no path of this game takes ----
    // Play moves to the next seat (unless keepTurn), which draws from the head; with the wall
    // empty the hand ends drawn.
    void continueGame();
    void afterBu(eng::Node* sender);
    // The seat's pattern total, with a point per flower when asked; 0 for no seat.
    int getFan(int seat, bool withFlowers);
    // Tiles of the code lying face up on the table: the discard piles and the open melds.
    int getSparrowCountOnDesk(int code);

    // ---- the hand and the game ----
    int fangPaoSeat = 0;
    int startFan = 0;
    bool liuJu = false;
    int quanFeng = 0;  // prevailing wind, a wind tile code (52 to 55)
    int buhuaIndex = 0;
    int handCount = 0;
    int winCount = 0;  // the game's statistics
    int loseCount = 0;
    int liuJuCount = 0;
    int ziMoCount = 0;
    int fangPaoCount = 0;
    int totalScore = 0;
    int logLiuJuCount = 0;  // since start-up, for the quick test game's log line
    int logHandCount = 0;

    // ---- the computer discard search ----
    std::atomic<Sparrow*> aiOutSparrow{nullptr};
    bool aiSearching = false;
    std::vector<CNAI*> brains;  // retained once, for the life of the program

    // ---- widgets, children of the table ----
    eng::RefVector<eng::Sprite> flowerIcons;
    eng::Vec2 seatAnchors[4];
    eng::RefVector<CNOutTips> seatTips;
    eng::RefVector<eng::Label> flowerTimesLabels;
    eng::RefVector<eng::Label> flowerCountLabels;
    eng::RefVector<eng::Sprite> windMarkers;
    eng::Sprite* liuJuBack = nullptr;
    eng::Sprite* liuJuText = nullptr;
    eng::Sprite* liuJuTextEn = nullptr;
    eng::Label* roundLabel = nullptr;
    eng::MenuItemImage* againItem = nullptr;
    eng::MenuItemImage* resultItem = nullptr;
    eng::Sprite* fanLessBack = nullptr;
    eng::Sprite* gameResultBack = nullptr;
    eng::Label* fanLessLabel = nullptr;
    eng::Label* gameResultLabel = nullptr;

    // ---- kept, never read ----
    eng::RefVector<OutTips> spareTips;  // never filled
    int huSeat = 0;                     // nothing writes it
    // Per seat, records of the patterns scored: made at initialisation, emptied every hand,
    // never filled.
    std::vector<std::vector<std::map<std::string, int>>> seatFanRecords;

private:
    bool chinese() const;
    // The draw banner shows the picture of the language, keeping its visibility and opacity.
    void matchDrawBanner(bool zh);
    // The game's statistics in gameResultLabel, as a language change or the game's end writes them.
    void writeStatistics(bool gameEnd);
    // Runs the step after the delay on the table, or at once in fast mode.
    void after(float delay, void (ZandrelleDesk::*step)());
    void afterNode(float delay, void (ZandrelleDesk::*step)(eng::Node*));
    // The human's own turn: kong and win on the claim bar; the first turn of a hand and a draw
    // differ only in the quick test game's answer.
    void humanTurnOffer(bool firstTurn);
    void showClaimOptions(const std::vector<Claim>& options, Sparrow* tile);
    // Makes the claim the claim order chose on the discard (after the not-enough-fan banner it
    // asks for); false when none was made.
    bool takeClaim(const ClaimOutcome& outcome, Sparrow* discard);
    void abandonSearch();
    void voice(const Player* player, const std::string& word);
    void pay(const std::array<int, 4>& amounts, int winner);
    std::string roundText() const;
    void cutWindMarkers();
    eng::Vec2 meldSlot(const Player* player, int k) const;
    eng::Vec2 kongFourthSlot(const Player* player) const;
    eng::Vec2 pileSlot(int seat, int n) const;
    void meldLook(Player* player, Sparrow* tile, int z);
    void runTimedBanner(void (ZandrelleDesk::*open)(), float hold, void (ZandrelleDesk::*shut)());
    void openBanner(eng::Sprite* back, eng::Label* label);
    void shutBanner(eng::Sprite* back, eng::Label* label);

    int searchedSeat_ = -1;                  // the seat the running search chooses for
    std::atomic<bool> searchDone_{false};    // set by the worker after it stored its choice
};
