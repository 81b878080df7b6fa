#pragma once
#include "eng/Engine.h"

class ZandrelleDesk;

// The table's three banners, children of the table that its members name: the draw banner (a
// backdrop that unrolls under a text picture per language) and the two timed banners, a backdrop
// and a text that open vertically in 0.2 s, stand and squash shut again (the not-enough-fan
// banner and the sixteen-hand statistics banner). A view on the table, made where it is used.
class TableBanners {
public:
    explicit TableBanners(ZandrelleDesk& desk) : desk_(desk) {}

    // Creates the banners hidden and adds them to the table.
    void build(const eng::Size& frame);
    // Hides them for a new hand; a draw banner that is closing hides itself at the end of its close.
    void hideForNewHand();

    void openDraw(bool zh);
    void closeDraw(bool zh);
    // The draw banner shows the picture of the language, keeping its visibility and opacity.
    void matchDrawLanguage(bool zh);

    // The not-enough-fan text for the language and the room minimum; the Chinese font is the
    // caller's (the language change and the room choice write it in different faces).
    void writeFanLess(int language, int startFan, const char* chineseFont);

    // Opens the banner, holds it and shuts it, as the table's banner sequence; none in fast mode.
    void runTimed(void (ZandrelleDesk::*open)(), float hold, void (ZandrelleDesk::*shut)());
    void open(eng::Sprite* back, eng::Label* label);
    void shut(eng::Sprite* back, eng::Label* label);

private:
    ZandrelleDesk& desk_;
};
