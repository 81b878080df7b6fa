#pragma once
#include "eng/Engine.h"

class Sparrow;
class Player;
class CNPlayer;
class ActionPanel;

// The table's base layer: the 144 tiles, the seated players, the turn state and the discard
// hand-off the human's tiles call.
class GameDesk : public eng::Layer {
public:
    static GameDesk* create();
    // Out of line, so that users of this header need not see the player and tile classes.
    GameDesk();
    ~GameDesk() override;
    bool init() override;

    // A seat discards a hand tile or its drawn tile: checks the turn, locks further discards,
    // closes the human's touches and records the tile as the last discard.
    void playerOutSparrow(Player* player, Sparrow* tile);

    float uiScale = 0;
    eng::RefVector<CNPlayer> players;
    int dealerSeat = 0;
    int currentSeat = 0;
    int remainCount = 0;
    eng::RefVector<Sparrow> deskSparrows;
    eng::RefVector<Sparrow> outSparrows[4];
    Sparrow* lastOutSparrow = nullptr;
    ActionPanel* actionPanel = nullptr;  // a child of the table
    eng::Sprite* deskBackground = nullptr;  // a child of the table: the cloth

    bool gameStopped = false;
    bool discardLock = false;
    bool humanCanOut = false;
    bool buttonLock = false;
    bool fastMode = false;
    bool autoPlay = false;
    bool showAllHands = false;

private:
    void addDeskSparrow(int code);
};
