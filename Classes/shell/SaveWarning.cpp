#include "shell/SaveWarning.h"

#include <cerrno>

#include "table/LanguageCode.h"

namespace {

const eng::Color4F kStripColour{0.10f, 0.05f, 0.03f, 0.85f};
const eng::Color4B kTextColour{243, 218, 157, 255};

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
    uiScale = frame.width / 2208.0f;
    strip = eng::DrawNode::create();
    addChild(strip);
    label = eng::Label::createWithTTF("", "HelveticaNeue.ttf", 44 * uiScale);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor(kTextColour);
    label->setPosition(frame.width / 2, frame.height - 38 * uiScale);
    addChild(label);
    setVisible(false);
    // Saves happen anywhere in the game; a look each frame finds the first failed one.
    scheduleUpdate();
    return true;
}

void SaveWarning::update(float) {
    const int error = eng::Settings::get().saveError();
    const int language = storedLanguage();
    if (error == shownError && (error == 0 || language == shownLanguage)) return;
    shownError = error;
    shownLanguage = language;
    setVisible(error != 0);
    if (error == 0) return;
    const float s = uiScale;
    label->setFont(byLanguage(language, "FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "HelveticaNeue.ttf"),
                   (isChinese(language) ? 48 : 44) * s);
    label->setString(text(error, language, eng::Settings::get().saveFolderNotMade()));
    // Between the coin counter at the left and the buttons at the right, as wide as the text.
    const eng::Size frame = eng::Director::get().getWinSize();
    const float half = label->getContentSize().width / 2 + 40 * s;
    strip->clear();
    strip->drawSolidRect({frame.width / 2 - half, frame.height - 76 * s}, {frame.width / 2 + half, frame.height},
                         kStripColour);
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
