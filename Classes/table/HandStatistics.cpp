/*
 * Tallies hands from seat 0's side and formats the six counters as two lines; countWin leaves
 * liuJuCount and totalScore untouched.
 */
#include "table/HandStatistics.h"

#include <cstdio>

#include "table/LanguageCode.h"

void HandStatistics::clearStatistics() {
    winCount = loseCount = liuJuCount = ziMoCount = fangPaoCount = totalScore = 0;
}

void HandStatistics::countWin(int winner, bool selfDrawn, int discarder) {
    if (winner == 0) {
        winCount += 1;
        if (selfDrawn) ziMoCount += 1;
        return;
    }
    // Any nonzero winner, even a negative one, counts as a loss, so a drawn hand must not come
    // here.
    loseCount += 1;
    if (!selfDrawn && discarder == 0) fangPaoCount += 1;
}

std::string HandStatistics::statisticsText(int language, bool gameEnd) const {
    const char* pattern = isChinese(language) ? "胜场:%d  负场:%d  流局:%d\n自摸:%d  放炮:%d  得分:%d"
                          : gameEnd ? "Wins: %d   Loses: %d   Draw: %d\nSelf-drawn: %d  Chucks: %d  Score: %d"
                                    : "Wins: %d    Loses: %d    Draw: %d\nSelf-drawn: %d  Chucks: %d   Score: %d";
    char text[160];
    // Six ints of up to 11 characters fit beside the labels; snprintf would cut longer text.
    std::snprintf(text, sizeof text, pattern, winCount, loseCount, liuJuCount, ziMoCount, fangPaoCount, totalScore);
    return text;
}
