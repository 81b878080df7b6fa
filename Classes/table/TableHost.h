#pragma once
#include "table/GameKind.h"

// What the table needs of the application above it: the rule set and the shop switch it plays
// under, the advert pacing, the sounds and the start menu's coin counter. The application
// implements it and the scene that holds the table hands it down (GameDesk::host), so the table
// reaches nothing above it.
class TableHost {
public:
    // The application's "gameKind".
    virtual GameKind ruleSet() const = 0;
    // Shop mode: seat 0's balance stops at zero and another hand waits for coins.
    virtual bool shopMode() const = 0;
    // The hands counted for the advert pacing; the end of a hand advances it in shop mode.
    virtual int& advertHands() = 0;
    // An effect, once, when the sound setting is on.
    virtual void playSound(const char* file) = 0;
    // Seat 0's balance changed: the start menu's coin counter shows it.
    virtual void showCoins(int coins) = 0;

protected:
    ~TableHost() = default;
};
