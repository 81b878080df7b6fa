#pragma once
#include <string>

// The human's statistics of the current sixteen-hand game, counted at every win and drawn hand,
// and their text for the statistics banner. The Guobiao table carries them as its own members.
struct HandStatistics {
    int winCount = 0;      // hands the human won
    int loseCount = 0;     // hands another seat won
    int liuJuCount = 0;    // drawn hands
    int ziMoCount = 0;     // the human's self-drawn wins
    int fangPaoCount = 0;  // hands lost on the human's own discard
    int totalScore = 0;    // the human's coin result

    void clearStatistics();
    // A win by the seat, self-drawn or on the discarder's tile; seat 0 is the human.
    void countWin(int winner, bool selfDrawn, int discarder);
    // The banner's two lines in the language; the end of a game spaces the English line a little
    // closer than a language change does.
    std::string statisticsText(int language, bool gameEnd) const;
};
