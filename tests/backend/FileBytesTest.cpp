// Whole files read into memory: a read that cannot have its memory (a cap on the address space,
// as `ulimit -v` sets) fails as a read, and the program goes on.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "FileBytes.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

TEST(FileBytes, MemoryThatCannotBeHadFailsTheReadNotTheProgram) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer ends the program on any allocation it cannot make, and reserves more address "
                    "space than a cap leaves";
#endif
    TempDir dir;
    const std::string font = dir.file("large.ttf");
    std::ofstream(font).close();
    std::filesystem::resize_file(font, kMostFontBytes);  // within the bound: read, if there is room
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for less than the file, above what the process has now.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit cap{};
        ::getrlimit(RLIMIT_AS, &cap);
        cap.rlim_cur = rlim_t(pages) * ::sysconf(_SC_PAGESIZE) + 16 * 1024 * 1024;
        if (pages <= 0 || ::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(3);
        std::string bytes, why;
        try {
            const bool read = readRegularFile(font, bytes, why, kMostFontBytes);
            ::_exit(read ? 1 : why == std::strerror(ENOMEM) && bytes.empty() ? 0 : 2);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read after all, 2: failed for another reason, 3: no cap, 4: threw";
}

}  // namespace
