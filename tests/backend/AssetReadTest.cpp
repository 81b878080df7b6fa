// Fonts and sounds are read only from regular files: a FIFO nobody writes to where one should be
// would hold up the start (or the first sound) for ever, a device might never end.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/SdlBackend.h"
#include "backend/TextRasterizer.h"
#include "support/TempDir.h"
#include "support/UnwrittenFifo.h"

using namespace eng;

namespace {

TEST(AssetRead, AFontThatIsNoFileIsNotOpened) {
    TempDir dir;
    const UnwrittenFifo fifo(dir.file("fifo.ttf"));
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(dir.file("folder.ttf"));
    std::filesystem::create_symlink("/dev/zero", dir.file("device.ttf"));
    TextRasterizer text;
    for (const char* file : {"fifo.ttf", "folder.ttf", "device.ttf"}) {
        SCOPED_TRACE(file);
        TextStyle style;
        style.fontPath = dir.file(file);
        style.fontSize = 20;
        int width = 0, height = 0;
        EXPECT_FALSE(text.measure("mahjong", style, width, height));
    }
    EXPECT_FALSE(fifo.heldAReader()) << "a font's open waited for a writer";
}

// Sounds are played by the window's back end only; it lives in a child process, as the display
// and audio libraries keep allocations past their end. The child is forked before the FIFO's
// watchdog thread starts (a fork beside a running thread may copy a lock held for ever), and waits
// on a pipe until the FIFO is there; the parent gives it a minute before calling it hung.
TEST(AssetRead, ASoundThatIsNoFileIsNotPlayed) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder.ogg"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[1]);
        char go = 0;
        if (::read(ready[0], &go, 1) != 1) _exit(78);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::unique_ptr<SdlBackend> window = SdlBackend::open(Size(64, 64), "sounds", ViewAttributes{});
        if (!window) _exit(77);
        bool played = false;
        for (const char* file : {"fifo.ogg", "folder.ogg"}) played = played || window->playSound(dir.file(file), false, 1);
        _exit(played ? 1 : 0);
    }
    ::close(ready[0]);
    const UnwrittenFifo fifo(dir.file("fifo.ogg"));
    const char go = fifo.made() ? 1 : 0;
    ASSERT_EQ(::write(ready[1], &go, 1), 1);
    ::close(ready[1]);
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 600 && ended == 0; ++wait) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) ::usleep(100000);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child playing the sounds hung";
    }
    ASSERT_EQ(ended, child);
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window back end here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a sound that is no file played";
    EXPECT_FALSE(fifo.heldAReader()) << "a sound's open waited for a writer";
}

}  // namespace
