/*
 * Creates and updates what stands at the four seats: claim banners, flower counters and wind
 * markers, all kept in the table's own lists. build appends to those lists in seat order, so it
 * has to run before the other methods, which index them by seat 0 to 3. Winds and flower counts
 * are read from the players at each call and not stored here. A flower's flight ends by handing
 * control back to the table through buhuaFinish.
 */
#include "table/SeatMarkers.h"

#include <string>

#include "scoring/CNPlayer.h"
#include "table/CNOutTips.h"
#include "table/LanguageCode.h"
#include "table/ZandrelleDesk.h"
#include "tiles/SeatLayout.h"
#include "tiles/TileCode.h"

void SeatMarkers::build(const eng::Size& frame) {
    ZandrelleDesk& d = desk_;
    const float s = d.uiScale;
    for (int seat = 0; seat < 4; ++seat) {
        CNOutTips* tips = CNOutTips::create();
        tips->setPosition(SeatLayout::of(seat).banner.at(frame, s));
        d.seatTips.pushBack(tips);
        d.addChild(tips, 299);
    }
    for (int seat = 0; seat < 4; ++seat) d.seatAnchors[seat] = SeatLayout::of(seat).flower.at(frame, s);
    const auto counter = [&](const char* text, float size, const SeatLayout::Anchor& place) {
        eng::Label* label = eng::Label::createWithTTF(text, "MaiandraGD.ttf", size * s);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setTextColor(ZandrelleDesk::kCounterColour);
        label->setVisible(false);
        label->setPosition(place.at(frame, s));
        d.addChild(label);
        return label;
    };
    for (int seat = 0; seat < 4; ++seat) d.flowerTimesLabels.pushBack(counter("×", 70, SeatLayout::of(seat).flowerTimes));
    for (int seat = 0; seat < 4; ++seat) d.flowerCountLabels.pushBack(counter("0", 50, SeatLayout::of(seat).flowerCount));
    for (int seat = 0; seat < 4; ++seat) {
        eng::Sprite* marker = eng::Sprite::create("feng.png");
        marker->setScale(s);
        marker->setPosition(SeatLayout::of(seat).wind.at(frame, s));
        d.addChild(marker);
        d.windMarkers.pushBack(marker);
        marker->setVisible(false);
    }
}

void SeatMarkers::cutWindMarkers() {
    const int l = storedLanguage();
    const bool zh = isChinese(l);
    eng::Texture* sheet = eng::TextureCache::get().addImage("feng.png");
    // The sheet is cut into five columns and four rows of equal cells; the integer division drops
    // leftover pixels.
    const int cw = sheet->getPixelsWide() / 5;
    const int ch = sheet->getPixelsHigh() / 4;
    for (int seat = 0; seat < 4; ++seat) {
        const int wind = desk_.players[size_t(seat)]->menFeng;
        eng::Sprite* marker = desk_.windMarkers[size_t(seat)];
        // A wind outside the four tile codes would give a cell off the sheet, so the marker is
        // hidden instead.
        if (wind < TileCode::kEast || wind > TileCode::kNorth) {
            marker->setVisible(false);
            continue;
        }
        const bool east = wind == TileCode::kEast;
        // The column is the wind's distance from kEast, except that east in LANGUAGE_ZHT takes the
        // fifth. The row depends on the language and on east: in English, east is column 0, row 2,
        // and the next wind is column 1, row 3.
        const int column = east && l == LANGUAGE_ZHT ? 4 : wind - TileCode::kEast;
        const int row = zh ? (east ? 0 : 1) : (east ? 2 : 3);
        marker->setTextureRect(eng::Rect(float(column * cw), float(row * ch), float(cw), float(ch)));
        marker->setVisible(true);
    }
}

void SeatMarkers::flyFlowerIcon(const eng::Node* flower, int seat) {
    // The callback captures the table and not this view, which may be gone when the flight ends
    // 0.8 s later.
    ZandrelleDesk* d = &desk_;
    eng::Sprite* icon = eng::Sprite::create("tip_flower.png");
    icon->setOpacity(0);
    icon->setPosition(flower->getPosition());
    icon->setScale(d->uiScale);
    d->addChild(icon, flower->getLocalZOrder() + 1);
    d->flowerIcons.pushBack(icon);
    // Here buhuaFinish runs before this method returns, with the icon already listed but still at
    // opacity 0.
    if (d->fastMode) {
        d->buhuaFinish();
        return;
    }
    icon->runAction(eng::act::sequence({eng::act::fadeIn(0.3f), eng::act::moveTo(0.5f, d->seatAnchors[seat]),
                                        eng::act::call([d] { d->buhuaFinish(); })}));
}

void SeatMarkers::showFlowerCounts() {
    for (int seat = 0; seat < 4; ++seat) {
        const int flowers = desk_.players[size_t(seat)]->huaCount;
        // A seat without flowers is skipped, not hidden, so a counter shown earlier stays up until
        // hideFlowerCounts.
        if (flowers <= 0) continue;
        desk_.flowerTimesLabels[size_t(seat)]->setVisible(true);
        desk_.flowerCountLabels[size_t(seat)]->setVisible(true);
        desk_.flowerCountLabels[size_t(seat)]->setString(std::to_string(flowers));
    }
}

void SeatMarkers::hideFlowerCounts() {
    for (int seat = 0; seat < 4; ++seat) {
        desk_.flowerTimesLabels[size_t(seat)]->setVisible(false);
        desk_.flowerCountLabels[size_t(seat)]->setVisible(false);
    }
}
