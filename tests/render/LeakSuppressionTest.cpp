// The leak check of the sanitizer builds' desktop runs reads scripts/lsan-system.supp, which
// hides what system libraries keep to the end of the process. It names system libraries only,
// so a leak in the game's own code is still reported.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "eng/Ref.h"
#include "tiles/PENG.h"

namespace {

const std::string kSuppressions = std::string(TEST_SOURCE_DIR) + "/scripts/lsan-system.supp";

TEST(LeakSuppressions, NameSystemLibrariesOnly) {
    std::ifstream in(kSuppressions);
    ASSERT_TRUE(in) << kSuppressions;
    const std::regex library(R"(leak:lib[A-Za-z0-9_+-]+\.so(\.[0-9]+)*)");
    // A frame of these stands in nearly every allocation stack, ours included.
    const std::regex everywhere(R"(leak:lib(c|m|stdc\+\+|gcc_s|asan|ubsan|lsan)\.so.*)");
    int entries = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        ++entries;
        EXPECT_TRUE(std::regex_match(line, library)) << "not a library: " << line;
        EXPECT_FALSE(std::regex_match(line, everywhere)) << "would hide every leak: " << line;
    }
    EXPECT_GT(entries, 0);
}

#if defined(__SANITIZE_ADDRESS__)
// A game object whose last reference is dropped: nothing points at it once this returns (the
// frame that calls exit() would still hold the pointer).
__attribute__((noinline)) void loseAGameObject() {
    PENG::create()->retain();
    eng::AutoreleasePool::drain();
}

// A game object lost in a child process that runs under the suppressions.
TEST(LeakSuppressions, ALeakInTheGamesOwnCodeIsStillReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process that reads the options
    const char* before = std::getenv("LSAN_OPTIONS");
    const std::string saved = before ? before : "";
    ::setenv("LSAN_OPTIONS", ("suppressions=" + kSuppressions).c_str(), 1);
    EXPECT_EXIT(
        {
            loseAGameObject();
            std::exit(0);
        },
        [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
        "detected memory leaks.*PENG::create");
    if (before) ::setenv("LSAN_OPTIONS", saved.c_str(), 1);
    else ::unsetenv("LSAN_OPTIONS");
}
#else
TEST(LeakSuppressions, ALeakInTheGamesOwnCodeIsStillReported) { GTEST_SKIP() << "a build without the leak check"; }
#endif

}  // namespace
