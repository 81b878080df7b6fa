#pragma once
#include <functional>

#include "eng/Engine.h"

// Plays a set number of hands of the quick test game on the running game and tells when they
// are done (the desktop's --quick-game switch). In the test game a whole hand runs within one
// frame and the table stands stopped until the next frame starts the next hand, so a look at the
// start of each frame finds every hand finished and not yet cleared.
class QuickTestGame : public eng::Node {
public:
    static QuickTestGame* create(int hands);
    bool init(int hands);

    // The start menu's test start; the first hand begins 0.8 s later.
    void start();
    int played() const { return won + drawn; }
    bool finished() const { return played() >= hands; }

    int hands = 0;
    int won = 0;
    int drawn = 0;
    // Hands played when the settings were last saved whole, at a hand's end: those the settings
    // file holds. Without a failed save, every hand played.
    int saved = 0;
    // After each hand, with the table stopped and the hand's tiles and coins in place.
    std::function<void()> handEnded;
    // Once, after the last hand; no further hand starts.
    std::function<void()> allPlayed;

private:
    void watch(float elapsed);
    int endedHands_ = 0;  // the table's count of ended hands at the last look
};
