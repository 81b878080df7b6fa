#include "shell/SaveWarning.h"

#include <cerrno>
#include <cmath>

#include "table/LanguageCode.h"
#include "tiles/SeatLayout.h"

namespace {

const eng::Color4F kStripColour{0.10f, 0.05f, 0.03f, 0.85f};
const eng::Color4B kTextColour{243, 218, 157, 255};
// Design units: the gap kept to the pieces around the place, the strip's margins around its
// text, and the smallest text size.
constexpr float kClearance = 8;
constexpr float kMarginX = 16;
constexpr float kMarginY = 4;
constexpr float kSmallestSize = 24;

// Why the save folder could not be made, in brackets; nothing for another reason.
std::string folderReason(int error, bool zh) {
    switch (error) {
    case EACCES:
    case EPERM: return zh ? "（没有权限）" : " (permission denied)";
    case ENOTDIR:
    case EEXIST: return zh ? "（被文件占用）" : " (a file is in the way)";
    case EROFS: return zh ? "（磁盘只读）" : " (the disk is read-only)";
    case ENOSPC:
    case EDQUOT: return zh ? "（磁盘已满）" : " (the disk is full)";
    default: return "";
    }
}

}  // namespace

SaveWarning* SaveWarning::create() {
    return eng::createAndInit<SaveWarning>();
}

bool SaveWarning::init() {
    if (!eng::Node::init()) return false;
    const eng::Size frame = eng::Director::get().getWinSize();
    uiScale = designScale(frame);
    const float s = uiScale;
    // Between the coin counter (its frame ends 502 units from the left edge) and the top seat's
    // wind marker (80 units square), above the top seat's meld row and hand: there nothing of
    // the table or the start menu stands, at every frame shape, since all of them are placed
    // from the top edge in design units (only a kong as the top seat's fourth meld raises a tile
    // into it).
    const SeatLayout& top = SeatLayout::of(2);
    const float left = 502 * s + kClearance * s;
    const float right = top.wind.at(frame, s).x - 40 * s - kClearance * s;
    const float bottom = top.meldStart.at(frame, s).y + top.meldTileSize.height / 2 * s + kClearance * s;
    place = {left, bottom, right - left, frame.height - bottom};
    strip = eng::DrawNode::create();
    addChild(strip);
    label = eng::Label::create();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setAlignment(eng::TextHAlignment::Center);
    label->setTextColor(kTextColour);
    label->setPosition((left + right) / 2, frame.height);
    addChild(label);
    setVisible(false);
    // Saves happen anywhere in the game; a look each frame finds the first failed one.
    scheduleUpdate();
    return true;
}

void SaveWarning::update(float) {
    const eng::Settings& store = eng::Settings::get();
    const int error = store.saveError();
    const bool folderNotMade = store.saveFolderNotMade();
    const int language = storedLanguage();
    if (error == shownError && (error == 0 || (language == shownLanguage && folderNotMade == shownFolderNotMade)))
        return;
    shownError = error;
    shownLanguage = language;
    shownFolderNotMade = folderNotMade;
    setVisible(error != 0);
    if (error == 0) return;
    label->setString(text(error, language, folderNotMade));
    fitInPlace(byLanguage(language, "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "HelveticaNeue.ttf"),
               isChinese(language) ? 48 : 44);
    const eng::Size lines = label->getContentSize();
    const float s = uiScale;
    const float halfWidth = lines.width / 2 + kMarginX * s, height = lines.height + 2 * kMarginY * s;
    const float middle = label->getPositionX(), topEdge = place.maxY();
    strip->clear();
    strip->drawSolidRect({middle - halfWidth, topEdge - height}, {middle + halfWidth, topEdge}, kStripColour);
    label->setPositionY(topEdge - height / 2);
}

// The largest size from the given one down to the smallest whose wrapped lines fit the place,
// found by halving (a larger size never takes less height), the smallest where none fits; then the
// narrowest lines that keep its height, so that they come out about even.
void SaveWarning::fitInPlace(const std::string& font, float designSize) {
    const float s = uiScale;
    const float width = place.size.width - 2 * kMarginX * s, height = place.size.height - 2 * kMarginY * s;
    const auto fits = [&](float size) {
        label->setFont(font, size * s);
        label->setMaxLineWidth(width);
        return label->getContentSize().height <= height;
    };
    float small = kSmallestSize, large = designSize;
    if (fits(large)) small = large;
    while (large - small > 1) {
        const float middle = std::floor((small + large) / 2);
        (fits(middle) ? small : large) = middle;
    }
    fits(small);
    const float fitted = label->getContentSize().height;
    float narrow = 0, wide = width;
    while (wide - narrow > 2 * s) {
        const float middle = (narrow + wide) / 2;
        label->setMaxLineWidth(middle);
        (label->getContentSize().height <= fitted ? wide : narrow) = middle;
    }
    label->setMaxLineWidth(wide);
}

// The traditional font draws the simplified text in traditional characters.
std::string SaveWarning::text(int error, int language, bool folderNotMade) {
    const bool zh = isChinese(language);
    std::string why;
    if (folderNotMade) {
        why = (zh ? "无法创建存档文件夹" : "the save folder cannot be made") + folderReason(error, zh);
    } else {
        switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: why = zh ? "磁盘空间不足" : "the disk is full"; break;
        case EROFS:
        case EACCES:
        case EPERM: why = zh ? "存档文件夹只读" : "the save folder is read-only"; break;
        case ENOENT: why = zh ? "没有存档文件夹" : "there is no folder to save in"; break;
        case ENOLCK: why = zh ? "存档文件无法锁定" : "the save file cannot be locked"; break;
        default: why = zh ? "无法写入磁盘" : "the disk cannot be written"; break;
        }
    }
    return (zh ? "金币无法保存：" : "Coins cannot be saved: ") + why;
}
