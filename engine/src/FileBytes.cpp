#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

bool readAll(int fd, std::string& bytes) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

int openRegularFile(const std::string& path, std::string& why) {
    // Non-blocking, so that opening a FIFO returns at once; the check on the open file then
    // holds even if the path changed since anyone looked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    why = "not a regular file";
    ::close(fd);
    return -1;
}

bool readRegularFile(const std::string& path, std::string& bytes, std::string& why) {
    bytes.clear();
    const int fd = openRegularFile(path, why);
    if (fd < 0) return false;
    const bool ok = readAll(fd, bytes);
    if (!ok) why = std::strerror(errno);
    ::close(fd);
    return ok;
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) why = errno ? std::strerror(errno) : "cut short";
    // Some file systems say only at the close that the data did not fit.
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace eng
