#pragma once
// The engine log and an Android-style tagged log, both to stderr. Lines are also kept in a
// journal that tests read.
#include <string>
#include <vector>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

enum class AndroidLogPriority { Verbose = 2, Debug, Info, Warn, Error };
void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Thread-safe copies of the journal.
std::vector<std::string> logJournal();
void clearLogJournal();
bool logJournalContains(const std::string& text);

}  // namespace eng
