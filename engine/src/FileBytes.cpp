/*
 * Moves whole files between disk and memory, reporting failures through errno in the
 * descriptor-level helpers and as text in the path-level ones. The path-level functions open,
 * transfer and close, and take the reason from errno before another call can overwrite it.
 */
#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace eng {

bool readAll(int fd, std::string& bytes, size_t limit) {
    struct stat st{};
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_size > 0 && static_cast<unsigned long long>(st.st_size) > limit) {
        errno = EFBIG;
        return false;
    }
    try {
        // The bytes are appended, so room is reserved on top of what the string already holds.
        bytes.reserve(bytes.size() + static_cast<size_t>(st.st_size));
        char buffer[16384];
        for (size_t taken = 0;;) {
            // One byte beyond the limit may be asked for: with limit 10 and 10 taken, a read of 1
            // tells an exact fit (0 returned) from a file too large. The request is thus never 0,
            // and a 0 result means the end of the file.
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - taken));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            taken += static_cast<size_t>(n);
            if (taken > limit) {
                errno = EFBIG;
                return false;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return false;
    }
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only a part: if 4 of 10 bytes go out, the next call offers the
        // remaining 6.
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

bool readRegularFile(const std::string& path, std::string& bytes, std::string& why, size_t limit) {
    bytes.clear();
    const int fd = openRegularFile(path, why);
    if (fd < 0) return false;
    const bool ok = readAll(fd, bytes, limit);
    if (!ok) why = errno == EFBIG ? "more than " + std::to_string(limit) + " bytes" : std::strerror(errno);
    ::close(fd);
    // Swapping with an empty string gives the memory back, which clear() need not do.
    if (!ok) std::string().swap(bytes);  // what was read of it is no use
    return ok;
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
    // Opening already empties an existing file, so a later failure leaves it empty or partial, not
    // as it was.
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
