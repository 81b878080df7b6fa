// What a second copy's box says, read from the settings as the running copy left them: the
// stored language, or where none is stored the one the copy would have started in. The box has
// the system's fonts, so the traditional sentence is in traditional characters.
#include "shell/ShellFixture.h"

#include <fstream>

namespace {

class AlreadyRunningNotice : public ShellTest {
protected:
    TempDir dir;
};

TEST_F(AlreadyRunningNotice, IsInTheSettingsLanguage) {
    const struct {
        const char* stored;  // null: no language stored
        const char* system;
        const char* text;
    } cases[] = {
        {"0", "zh_CN.UTF-8", "The game is already running; this copy does not start."},
        {"2", "en_GB.UTF-8", "游戏已在运行，不会再打开一个。"},
        {"1", "en_GB.UTF-8", "遊戲已在執行，不會再打開一個。"},
        {"7", "zh_CN.UTF-8", "The game is already running; this copy does not start."},
        {nullptr, "zh_CN.UTF-8", "游戏已在运行，不会再打开一个。"},
        {nullptr, "en_GB.UTF-8", "The game is already running; this copy does not start."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + " " + c.system);
        const std::string path = dir.file("settings-" + std::to_string(n++) + ".txt");
        if (c.stored)
            std::ofstream(path) << "# zandrelle settings\nlanguage = int:" << c.stored << "\nend\n";
        eng::Settings::get().open(path);
        const SystemLocale locale(c.system);
        const eng::Notice notice = app().alreadyRunningNotice();
        EXPECT_EQ(notice.title, "Zandrelle");
        EXPECT_EQ(notice.text, c.text);
    }
}

}  // namespace
