#include "eng/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "eng/Log.h"

namespace eng {
namespace {

const char* const kHeader = "# zandrelle settings";
const char* const kEnd = "end";
const char* const kSeparator = " = ";

bool exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void makeDirectories(const std::string& dir) {
    if (dir.empty() || exists(dir)) return;
    makeDirectories(parentOf(dir));
    ::mkdir(dir.c_str(), 0755);
}

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "false") {
        out = text == "true";
        return true;
    }
    return false;
}

// Why a file's text is not a settings file, or empty when it is one; fills values.
std::string parse(const std::string& text, std::map<std::string, std::string>& values) {
    if (text.empty()) return "empty";
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return "no header";
    while (std::getline(in, line)) {
        if (line == kEnd) {
            std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return rest.empty() ? "" : "text after the end";
        }
        const auto sep = line.find(kSeparator);
        if (sep == std::string::npos || sep == 0) return "a malformed line";
        values[line.substr(0, sep)] = line.substr(sep + std::strlen(kSeparator));
    }
    return "cut off";
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

std::string Settings::defaultPath() {
    if (const char* p = std::getenv("ZANDRELLE_SETTINGS"); p && *p) return p;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zandrelle/settings.txt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zandrelle/settings.txt";
    return "settings.txt";
}

void Settings::open(const std::string& path) {
    path_ = path;
    opened_ = true;
    writeBlocked_ = false;
    values_.clear();
    load();
}

void Settings::ensureOpen() {
    if (!opened_) open(defaultPath());
}

void Settings::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        log("settings: no file at %s, using the defaults", path_.c_str());
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::map<std::string, std::string> values;
    const std::string problem = parse(text, values);
    if (problem.empty()) {
        values_ = std::move(values);
        return;
    }
    // Keep the bad file for inspection; nothing may be written over it before it has moved.
    std::string aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int n = 1; exists(aside); ++n) aside = path_ + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        writeBlocked_ = true;
        log("settings: %s is unreadable (%s), using the defaults; it could not be moved aside (%s), so nothing "
            "will be saved",
            path_.c_str(), problem.c_str(), std::strerror(errno));
        return;
    }
    log("settings: %s is unreadable (%s), using the defaults; moved to %s", path_.c_str(), problem.c_str(),
        aside.c_str());
}

// A stored integer, or a stored boolean as 0/1; false when the value is absent or unreadable.
bool Settings::number(const std::string& key, int& out) {
    ensureOpen();
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    const std::string& v = found->second;
    bool b = false;
    if (v.rfind("int:", 0) == 0) return parseInt(v.substr(4), out);
    if (v.rfind("bool:", 0) != 0 || !parseBool(v.substr(5), b)) return false;
    out = b ? 1 : 0;
    return true;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    int value = 0;
    return number(key, value) ? value : defaultValue;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    int value = 0;
    return number(key, value) ? value != 0 : defaultValue;
}

void Settings::setIntegerForKey(const std::string& key, int value) { set(key, "int:" + std::to_string(value)); }
void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value ? "bool:true" : "bool:false"); }

bool Settings::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Settings::set(const std::string& key, std::string typedValue) {
    ensureOpen();
    if (key.empty() || key.find('\n') != std::string::npos || key.find(kSeparator) != std::string::npos) {
        log("settings: key \"%s\" cannot be stored", key.c_str());
        return;
    }
    values_[key] = std::move(typedValue);
    save();
}

// Write a temporary file, flush it to the disk, then rename it over the old one: a reader (or
// the next start after a crash) sees either the old file or the new one, never a mix.
void Settings::save() {
    if (writeBlocked_) return;
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) text += key + kSeparator + value + "\n";
    text += std::string(kEnd) + "\n";

    const std::string dir = parentOf(path_);
    makeDirectories(dir);
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("settings: cannot write %s (%s)", temp.c_str(), std::strerror(errno));
        return;
    }
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        log("settings: cannot save %s (%s)", path_.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return;
    }
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace eng
