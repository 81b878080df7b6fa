// A save that fails is told to the player: a line at the top of the window, over the start
// menu and the table, in the stored language, until a save succeeds again.
#include "shell/ShellFixture.h"

#include <cerrno>
#include <fstream>

#include "shell/SaveWarning.h"
#include "support/DeskSetup.h"
#include "support/FullDisk.h"

namespace {

TEST(SaveWarningText, SaysWhyInEachLanguage) {
    struct Case {
        int error;
        int language;
        const char* text;
        bool folderNotMade = false;
    };
    const Case cases[] = {
        {ENOSPC, LANGUAGE_EN, "Coins cannot be saved: the disk is full"},
        {EFBIG, LANGUAGE_ZH, "金币无法保存：磁盘空间不足"},
        {EDQUOT, LANGUAGE_ZHT, "金币无法保存：磁盘空间不足"},
        {EROFS, LANGUAGE_EN, "Coins cannot be saved: the save folder is read-only"},
        {EACCES, LANGUAGE_ZH, "金币无法保存：存档文件夹只读"},
        {ENOENT, LANGUAGE_EN, "Coins cannot be saved: there is no folder to save in"},
        {ENOENT, LANGUAGE_ZH, "金币无法保存：没有存档文件夹"},
        {ENOLCK, LANGUAGE_EN, "Coins cannot be saved: the save file cannot be locked"},
        {ENOLCK, LANGUAGE_ZHT, "金币无法保存：存档文件无法锁定"},
        {EIO, LANGUAGE_EN, "Coins cannot be saved: the disk cannot be written"},
        {EIO, 7, "Coins cannot be saved: the disk cannot be written"},
        {ENOTDIR, LANGUAGE_ZHT, "金币无法保存：无法写入磁盘"},
        // The folder to save in could not be made, and mkdir's reason.
        {EACCES, LANGUAGE_EN, "Coins cannot be saved: the save folder cannot be made (permission denied)", true},
        {EACCES, LANGUAGE_ZH, "金币无法保存：无法创建存档文件夹（没有权限）", true},
        {ENOTDIR, LANGUAGE_EN, "Coins cannot be saved: the save folder cannot be made (a file is in the way)", true},
        {EEXIST, LANGUAGE_ZHT, "金币无法保存：无法创建存档文件夹（被文件占用）", true},
        {EROFS, LANGUAGE_EN, "Coins cannot be saved: the save folder cannot be made (the disk is read-only)", true},
        {ENOSPC, LANGUAGE_ZH, "金币无法保存：无法创建存档文件夹（磁盘已满）", true},
        {EIO, LANGUAGE_EN, "Coins cannot be saved: the save folder cannot be made", true},
        {ELOOP, LANGUAGE_ZHT, "金币无法保存：无法创建存档文件夹", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveWarning::text(c.error, c.language, c.folderNotMade), c.text)
            << c.error << " " << c.language << " " << c.folderNotMade;
}

class SaveWarningTest : public ShellTest {
protected:
    SaveWarning* warning() const { return game->scene->saveWarning; }
    // The top edge of the frame above the line's text, where its strip lies.
    eng::Headless::Pixel topOfTheLine() {
        game->headless.render();
        return game->headless.pixelAt(int(warning()->label->getPositionX()), 1242 - 2);
    }
    static bool sameColour(eng::Headless::Pixel a, eng::Headless::Pixel b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
    size_t failureLines() const {
        size_t n = 0;
        for (const std::string& line : eng::logJournal()) n += line.find("settings: cannot") == 0;
        return n;
    }
    TempDir dir;
};

// A hand won while the disk is full: its payments are not saved, and the player is told so on
// the table and on the start menu, once in the log; the next good save takes the line away.
TEST_F(SaveWarningTest, AFailedSaveIsShownUntilASaveSucceeds) {
    launch(dir.file("settings.txt"));
    step();
    EXPECT_FALSE(warning()->isVisible());
    const eng::Headless::Pixel menuTop = topOfTheLine();
    {
        FullDisk full;
        desksetup::brainPlaysHuman(desk());
        eng::seedRandom(3);
        hands().chooseRoom(0);
        TableDriver::HandResult r;
        for (int hand = 0; hand < 10 && (r.drawn || r.earns[0] == 0); ++hand) {
            if (hand > 0) hands().pressAgain();
            r = hands().playHand();
            ASSERT_TRUE(r.finished);
        }
        ASSERT_NE(r.earns[0], 0);
        step();
        EXPECT_EQ(eng::Settings::get().saveError(), EFBIG);
        EXPECT_TRUE(warning()->isVisible());
        EXPECT_EQ(warning()->label->getString(), "Coins cannot be saved: the disk is full");
        EXPECT_EQ(warning()->label->getFontFile(), "HelveticaNeue.ttf");
        EXPECT_FALSE(sameColour(topOfTheLine(), menuTop)) << "drawn over the start menu";
        start()->setVisible(false);
        const eng::Headless::Pixel tableTop = topOfTheLine();
        warning()->setVisible(false);
        EXPECT_FALSE(sameColour(topOfTheLine(), tableTop)) << "drawn over the table";
        warning()->setVisible(true);
        start()->setVisible(true);
        EXPECT_EQ(failureLines(), 1u) << "every payment of every hand failed to save";

        // The line follows the language; the change itself is not saved either.
        eng::Settings::get().setIntegerForKey("language", LANGUAGE_ZH);
        step();
        EXPECT_EQ(warning()->label->getString(), "金币无法保存：磁盘空间不足");
        EXPECT_EQ(warning()->label->getFontFile(), "FZLanTingHeiS.ttf");
        eng::Settings::get().setIntegerForKey("language", LANGUAGE_ZHT);
        step();
        EXPECT_EQ(warning()->label->getFontFile(), "FZLanTingHeiT.ttf");
        EXPECT_EQ(failureLines(), 1u);
    }
    eng::Settings::get().setIntegerForKey("language", LANGUAGE_EN);
    step();
    EXPECT_EQ(eng::Settings::get().saveError(), 0);
    EXPECT_FALSE(warning()->isVisible());
    EXPECT_TRUE(sameColour(topOfTheLine(), menuTop));
    EXPECT_TRUE(eng::logJournalContains("is saved again"));
    {
        FullDisk full;
        eng::Settings::get().setIntegerForKey("score_0", 1);
        step();
        EXPECT_TRUE(warning()->isVisible());
        EXPECT_EQ(failureLines(), 2u) << "a new run of failures is logged again";
    }
}

// A save folder that cannot be made, a file standing where it should be: the window says so.
TEST_F(SaveWarningTest, AFolderThatCannotBeMadeIsNamedAsTheReason) {
    std::ofstream(dir.file("in-the-way")).close();
    launch(dir.file("in-the-way/settings.txt"));
    step();
    EXPECT_EQ(eng::Settings::get().saveError(), ENOTDIR);
    EXPECT_TRUE(warning()->isVisible());
    EXPECT_EQ(warning()->label->getString(), "Coins cannot be saved: the save folder cannot be made (a file is in the way)");
}

}  // namespace
