#include "support/ChangshaTable.h"

#include "ai/AI.h"
#include "scoring/CNPlayer.h"
#include "table/ActionPanel.h"
#include "table/ZandrelleDesk.h"

// What the seats ask of the table while it runs the Changsha flow: the table's own modes and
// sounds, the human's touch gate (also shut while a step of the flow is pending: a kong-locked
// seat's draw goes out by itself), and the human's discard into the base table's discard.
class ChangshaTable::Seats final : public SeatHost {
public:
    explicit Seats(GameDesk& desk) : desk_(desk) {}

    bool placesTilesAtOnce() const override { return desk_.fastMode; }
    bool showsAllHands() const override { return desk_.showAllHands; }
    bool isHumansTurn() const override { return desk_.currentSeat == 0; }
    bool waitsForHumansDiscard() const override {
        return !desk_.gameStopped && desk_.currentSeat == 0 && desk_.humanCanOut && !desk_.actionPanel->isShown &&
               desk_.getNumberOfRunningActionsByTag(GameDesk::kTurnStepTag) == 0;
    }
    void playerOutSparrow(Player* player, Sparrow* tile) override { desk_.GameDesk::playerOutSparrow(player, tile); }
    void playSeatSound(const char* file) override { desk_.playSound(file); }

private:
    GameDesk& desk_;
};

ChangshaTable::ChangshaTable(TableDriver& d) : driver(d), seats_(std::make_unique<Seats>(*d.table.desk)) {
    ZandrelleDesk* desk = driver.table.desk;
    driver.table.app.gameKind = GAME_CHANGSHA;
    desk->changshaFlow = true;
    for (CNPlayer* p : desk->players) {
        p->setSeatHost(seats_.get());
        AI* brain = AI::create();
        brain->retain();
        brains_.push_back(brain);
        static_cast<Player*>(p)->setAI(brain);
    }
    desk->players[0]->addActionDelegate(seats_.get());
}

ChangshaTable::~ChangshaTable() {
    ZandrelleDesk* desk = driver.table.desk;
    for (CNPlayer* p : desk->players) {
        p->setSeatHost(desk);
        static_cast<Player*>(p)->setAI(nullptr);
    }
    for (AI* brain : brains_) brain->release();
    desk->players[0]->addActionDelegate(desk);
    desk->changshaFlow = false;
    driver.table.app.gameKind = GAME_GUOBIAO;
}

void ChangshaTable::dealHand(const TableDriver::Stack& stack) {
    ZandrelleDesk* desk = driver.table.desk;
    desk->ZandrelleDesk::reset();
    desk->GameDesk::gameBegin();
    driver.stackHand(stack);
    for (CNPlayer* p : desk->players) p->orderSparrow();
}

void ChangshaTable::startHand(const TableDriver::Stack& stack) {
    dealHand(stack);
    ZandrelleDesk* desk = driver.table.desk;
    desk->GameDesk::afterMo(desk);
}
