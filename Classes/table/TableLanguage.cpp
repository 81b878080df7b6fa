/*
 * Writes the table's language-dependent pictures, fonts and texts from the stored language and the
 * table's current hand, dealer and minimum. apply does it all in one pass and leaves the wind
 * markers to SeatMarkers and the banners to TableBanners, so build must have run on both.
 * roundText and stakeText only format their arguments and touch no table state.
 */
#include "table/TableLanguage.h"

#include <algorithm>
#include <cstdio>

#include "table/LanguageCode.h"
#include "table/SeatMarkers.h"
#include "table/TableBanners.h"
#include "table/ZandrelleDesk.h"

namespace {

const char* const kRoundWindsZh[4] = {"东风", "南风", "西风", "北风"};
const char* const kRoundWindsEn[4] = {"East wind", "South wind", "West wind", "North wind"};
// Each entry is a format with exactly one %s, which roundText fills with the round wind.
const char* const kDealerHandsZh[4] = {"%s 东局", "%s 南局", "%s 西局", "%s 北局"};
const char* const kDealerHandsEn[4] = {"%s East hand", "%s South hand", "%s West hand", "%s North hand"};

}  // namespace

std::string TableLanguage::roundText(int language, int handCount, int dealerSeat) {
    // Hand 6 gives 5 / 4 = 1, south. Hand 0 gives -1 / 4, which truncates to 0, and hand 17 gives
    // 4, held at 3.
    const int round = std::clamp((handCount - 1) / 4, 0, 3);
    // The mask keeps the index inside the four names: seat 4 reads as 0.
    const int dealer = dealerSeat & 3;
    const bool zh = isChinese(language);
    char text[64];
    std::snprintf(text, sizeof text, zh ? kDealerHandsZh[dealer] : kDealerHandsEn[dealer],
                  zh ? kRoundWindsZh[round] : kRoundWindsEn[round]);
    return text;
}

std::string TableLanguage::stakeText(int language, int startFan) {
    char text[64];
    if (isChinese(language)) std::snprintf(text, sizeof text, "底分:100   起胡番值:%d", startFan);
    else std::snprintf(text, sizeof text, "Base:100   Points to win:%d", startFan);
    return text;
}

void TableLanguage::apply() {
    ZandrelleDesk& d = desk_;
    const int l = storedLanguage();
    const eng::Size frame = eng::Director::get().getWinSize();
    const float s = d.uiScale;

    const char* font = byLanguage(l, "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "MaiandraGD.ttf");
    d.baseLabel->setFont(font, 50 * s);
    d.roundLabel->setFont(font, 50 * s);
    // The suffix goes after "_on", so the English pressed picture is "btn_again2_on_en.png".
    const std::string suffix = byLanguage(l, "", "_t", "_en");
    d.againItem->setNormalImage("btn_again2" + suffix + ".png");
    d.againItem->setSelectedImage("btn_again2_on" + suffix + ".png");
    d.resultItem->setNormalImage("btn_result" + suffix + ".png");
    d.resultItem->setSelectedImage("btn_result_on" + suffix + ".png");

    d.baseLabel->setTextColor(ZandrelleDesk::kCounterColour);
    d.roundLabel->setString(roundText(l, d.handCount, d.dealerSeat));
    d.roundLabel->setTextColor(ZandrelleDesk::kCounterColour);

    d.deskBackground->setTexture(byLanguage(l, "bg-big.png", "bg_t-big.png", "bg_en-big.png"));
    // The larger of the two ratios to 2048 by 1152 is used, so that area covers the window. At
    // 2400 by 1080 the factor is about 1.17, and 1152 becomes 1350, more than the 1080 needed.
    d.deskBackground->setScale(frame.width / frame.height > 16.0f / 9.0f ? frame.width / 2048.0f
                                                                           : frame.height / 1152.0f);
    SeatMarkers(d).cutWindMarkers();

    TableBanners banners(d);
    banners.matchDrawLanguage(isChinese(l));
    banners.writeFanLess(l, d.startFan, byLanguage(l, "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", ""));
    d.baseLabel->setString(stakeText(l, d.startFan));
    writeStatistics(false);
}

void TableLanguage::writeStatistics(bool gameEnd) {
    eng::Label* label = desk_.gameResultLabel;
    const int l = storedLanguage();
    // Fonts change with the language, so the font is set together with the text.
    if (isChinese(l)) label->setFont(byLanguage(l, "HYXingKaiJ.ttf", "HYXingKaiF.ttf", ""), 80 * desk_.uiScale);
    else label->setFont("MaiandraGD.ttf", 60 * desk_.uiScale);
    label->setString(desk_.statisticsText(l, gameEnd));
}
