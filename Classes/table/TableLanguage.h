#pragma once
#include <string>

class ZandrelleDesk;

// The Guobiao table in the stored "language": its background, fonts, button pictures, wind
// markers and texts. Every value but 1 and 2 reads as English. A view on the table, made where
// it is used.
class TableLanguage {
public:
    explicit TableLanguage(ZandrelleDesk& desk) : desk_(desk) {}

    // Re-skins the whole table; the draw banner keeps its visibility in the new picture.
    void apply();
    // The statistics banner's text and font, as a language change or the game's end writes them.
    void writeStatistics(bool gameEnd);

    // The round wind of the hand (hands 1 to 4 east, 5 to 8 south ..., hand 0 east) filled into
    // the dealer's hand: "东风 南局", "South wind East hand".
    static std::string roundText(int language, int handCount, int dealerSeat);
    // The stake line with the room minimum.
    static std::string stakeText(int language, int startFan);

private:
    ZandrelleDesk& desk_;
};
