#pragma once
// Whole files in and out through plain system calls, with interrupted calls retried.
#include <string>

namespace eng {

// Reads the rest of an open file; false on a read error (errno says which).
bool readAll(int fd, std::string& bytes);
// Writes all of bytes; false as soon as a part cannot be written (errno says why).
bool writeAll(int fd, const std::string& bytes);
// Opens a file for reading, only when it is a regular file: a FIFO in its place would hold up
// the caller for ever and a device may never end. The descriptor, or -1 with why.
int openRegularFile(const std::string& path, std::string& why);
// Reads a whole file, only when it is a regular file; false, with why, otherwise.
bool readRegularFile(const std::string& path, std::string& bytes, std::string& why);
// Makes bytes the whole of the file at path; false, with why, when any part of it did not reach
// the file (a full disk, a read-only place).
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why);

}  // namespace eng
