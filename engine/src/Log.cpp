/*
 * Formats log messages, prints them to stderr and keeps the latest ones in memory so they can be
 * searched. Both log functions build one line and hand it to emit, while the query functions read
 * the same journal. One mutex guards it all, so any thread may log.
 */
#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace eng {
namespace {

// Bounded so a long session cannot grow it without end; tests clear it anyway.
constexpr size_t kJournalLimit = 10000;

struct Journal {
    std::mutex mutex;
    std::deque<std::string> lines;
};

Journal& journal() {
    static Journal j;
    return j;
}

std::string formatV(const char* format, va_list args) {
    va_list copy;
    // The first pass only measures and uses up its argument list, so it works on a copy and leaves
    // args for the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative result means a formatting error; that and an empty message both give an empty
    // string.
    if (n <= 0) return {};
    // The extra byte is for the terminator and is cut off again below: "abc" needs a buffer of 4
    // and ends with length 3.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

void emit(std::string line) {
    Journal& j = journal();
    // Printing and storing share one lock, so lines from several threads have the same order in
    // both places.
    std::lock_guard<std::mutex> lock(j.mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    j.lines.push_back(std::move(line));
    if (j.lines.size() > kJournalLimit) j.lines.pop_front();
}

char priorityLetter(AndroidLogPriority p) {
    switch (p) {
        case AndroidLogPriority::Verbose: return 'V';
        case AndroidLogPriority::Debug: return 'D';
        case AndroidLogPriority::Info: return 'I';
        case AndroidLogPriority::Warn: return 'W';
        case AndroidLogPriority::Error: return 'E';
    }
    // Reached only by a value outside the listed priorities, such as one made by a cast.
    return '?';
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    emit(std::move(line));
}

void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatV(format, args);
    va_end(args);
    // The result looks like "W/net: timeout"; a null tag gives "W/: timeout".
    std::string line;
    line += priorityLetter(priority);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += message;
    emit(std::move(line));
}

std::vector<std::string> logJournal() {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    // Returns a copy, so the caller can walk through it while other threads keep logging.
    return {j.lines.begin(), j.lines.end()};
}

void clearLogJournal() {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    j.lines.clear();
}

// The text must lie within a single line. An empty text matches as soon as the journal holds one
// line.
bool logJournalContains(const std::string& text) {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mutex);
    for (const auto& line : j.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
