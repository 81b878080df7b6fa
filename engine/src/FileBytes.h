#pragma once
// Whole files in and out through plain system calls, with interrupted calls retried.
#include <cstddef>
#include <string>

namespace eng {

// The most a file of each kind may hold, far above any real one: a larger file in its place is
// refused as an unreadable one is, before it is read, instead of filling the memory.
constexpr size_t kMostSettingsBytes = size_t(1) << 20;  // a real settings file holds a few hundred
constexpr size_t kMostFontBytes = size_t(64) << 20;     // the largest font the game ships: 17 MB
constexpr size_t kMostSoundBytes = size_t(4) << 20;     // the largest sound the game ships: 25 kB

// Reads the whole of a file just opened, when it holds at most `limit` bytes: a
// larger one fails with EFBIG, seen by its size before anything is read and by the bytes read
// past the limit (a file may grow meanwhile), so no more than limit + 1 bytes are ever read.
// Memory that cannot be had fails with ENOMEM. False on any failure, errno saying which.
bool readAll(int fd, std::string& bytes, size_t limit);
// Writes all of bytes; false as soon as a part cannot be written (errno says why).
bool writeAll(int fd, const std::string& bytes);
// Opens a file for reading, only when it is a regular file: a FIFO in its place would hold up
// the caller for ever and a device may never end. The descriptor, or -1 with why.
int openRegularFile(const std::string& path, std::string& why);
// Reads a whole file of at most `limit` bytes, only when it is a regular file; false, with why,
// otherwise.
bool readRegularFile(const std::string& path, std::string& bytes, std::string& why, size_t limit);
// Makes bytes the whole of the file at path; false, with why, when any part of it did not reach
// the file (a full disk, a read-only place).
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why);

}  // namespace eng
