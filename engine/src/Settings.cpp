#include "eng/Settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

#include "FileBytes.h"
#include "eng/Log.h"

namespace eng {
namespace {

const char* const kHeader = "# zandrelle settings";
const char* const kEnd = "end";
const char* const kSeparator = " = ";
// Symbolic links followed at the settings path before giving up (a loop of links).
constexpr int kMaxLinks = 40;
const char* const kLockSuffix = ".lock";
// What a save's temporary file adds to the settings file's name: no more than the lock's
// ".lock", so it fits wherever the lock does.
const char* const kTemporarySuffix = ".tmp-";
// Tries at a lock file that is removed or replaced each time it has been locked, before giving up.
constexpr int kLockTries = 5;

bool exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// " (the reason)" for an errno value, or nothing for 0.
std::string because(int cause) { return cause ? std::string(" (") + std::strerror(cause) + ")" : ""; }

// Saving at the end of the links keeps a link a link.
std::string followLinks(std::string path) {
    for (int n = 0; n < kMaxLinks; ++n) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) break;
        const std::string to(target, static_cast<size_t>(length));
        path = to[0] == '/' ? to : parentOf(path) + "/" + to;
    }
    return path;
}

// Makes a folder and those above it as needed; 0, or why it cannot be made (ENOTDIR where a file
// is in its way, EACCES where the folder above may not be written or searched).
int makeDirectories(const std::string& dir) {
    struct stat st{};
    if (dir.empty()) return 0;
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    if (const int above = makeDirectories(parentOf(dir))) return above;
    return ::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST ? 0 : errno;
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

// A stored integer, or a stored boolean as 0/1; false when the value does not fit its type.
bool decode(const std::string& typed, int& out) {
    bool b = false;
    if (typed.rfind("int:", 0) == 0) return parseInt(typed.substr(4), out);
    if (typed.rfind("bool:", 0) != 0 || !parseBool(typed.substr(5), b)) return false;
    out = b ? 1 : 0;
    return true;
}

// Where a line holds a byte other than printable ASCII, all the store ever writes; npos when
// it holds none.
size_t strangeByte(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (static_cast<unsigned char>(line[i]) < 0x20 || static_cast<unsigned char>(line[i]) > 0x7E) return i;
    return std::string::npos;
}

// The next line without its end; a file edited on another system may end lines with CR LF.
bool nextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Why a file's text is not a settings file, or empty when it is one; fills values.
std::string parse(const std::string& text, std::map<std::string, std::string>& values) {
    if (text.empty()) return "empty";
    // A byte-order mark, as some editors put before UTF-8 text, is no part of the header.
    const char* const kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
    std::string line;
    if (!nextLine(in, line) || line != kHeader) return "no header";
    for (int number = 2; nextLine(in, line); ++number) {
        if (const size_t at = strangeByte(line); at != std::string::npos) {
            char what[64];
            std::snprintf(what, sizeof what, "a byte that is not printable text (0x%02X) in line %d",
                          static_cast<unsigned char>(line[at]), number);
            return what;
        }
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

// The temporary file a save writes beside `file`, open for writing; -1 when it cannot be made.
// Only the copy that holds the lock saves, so one name will do.
int createTemporary(const std::string& file, std::string& temp) {
    temp = file + kTemporarySuffix;
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
}

// The lock file beside the settings, open; -1 (errno saying why) when there is none to lock. One
// another user made (a run as root) may not be writable, nor one on a read-only disk, but a lock
// holds on a file opened for reading as well.
int openLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0644);
    const int refused = errno;
    if (fd >= 0 || (refused != EACCES && refused != EROFS)) return fd;
    const int readOnly = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (readOnly < 0 && errno == ENOENT) errno = refused;  // none there, and none may be made
    return readOnly;
}

// Whether path names the file open at fd: one removed or replaced meanwhile does not.
bool names(const std::string& path, int fd) {
    struct stat open{}, named{};
    return fd >= 0 && ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The lock file at path, open and locked; -1 when it cannot be had, errno saying why (EWOULDBLOCK:
// another copy holds it) and opened whether it could be opened at all. Once locked, the path must
// still name it: a lock on a file that another process removed or replaced keeps nobody out.
int lockFile(const std::string& path, bool& opened) {
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        const int fd = openLockFile(path);
        opened = fd >= 0;
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        if (names(path, fd)) return fd;
        ::close(fd);
    }
    errno = ENOLCK;
    return -1;
}

// The account's home folder: $HOME, else the password database's; empty when neither names one.
// A relative HOME is none: the file would follow the folder the program was started from.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

// "<digits>-<digits>", as an older version numbered its temporary files.
bool isSerial(const std::string& text) {
    const auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    const size_t dash = text.find('-');
    return dash != std::string::npos && digits(text.substr(0, dash)) && digits(text.substr(dash + 1));
}

// What a save killed half-way left behind; only the owner of the lock may clear it. Only plain
// files of the names saves make go: "<name>.tmp-", and "<name>.tmp-<pid>-<n>" as older versions
// named them; anything else, a link among them, belongs to somebody else.
void removeTemporaries(const std::string& file) {
    const std::string prefix = nameOf(file) + kTemporarySuffix;
    DIR* dir = ::opendir(parentOf(file).c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st{};
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            (name.size() == prefix.size() || isSerial(name.substr(prefix.size()))) &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

std::string Settings::userDataPath(const std::string& folder, const std::string& file) {
    // A relative path is not taken, as the base-directory rules say: the file would follow the
    // folder the program was started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + folder + "/" + file;
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/share/" + folder + "/" + file;
}

std::string Settings::fileAt(const std::string& path) { return followLinks(path); }
std::string Settings::lockAt(const std::string& path) { return fileAt(path) + kLockSuffix; }

void Settings::keepInMemory(int why) {
    opened_ = true;
    writeBlocked_ = true;
    saveError_ = why;
    folderNotMade_ = false;
}

void Settings::open(const std::string& path) {
    path_ = path;
    file_ = fileAt(path);
    opened_ = true;
    writeBlocked_ = false;
    inUseElsewhere_ = false;
    saveError_ = 0;
    folderNotMade_ = false;
    fileDevice_ = 0;
    fileInode_ = 0;
    values_.clear();
    // Only a plain file (or nothing yet) is opened: a FIFO would hold up the start, and a
    // directory or a device is no place for the coins.
    struct stat st{};
    if (::stat(file_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        unlock();
        keepUntouched("is not a regular file");
        return;
    }
    lock();
    load();
}

// One copy of the game owns the file while it runs, so two never save over each other. Opening
// the same file again keeps the lock (a forked child shares it, as it shares the descriptor).
void Settings::lock() {
    const std::string lockPath = file_ + kLockSuffix;
    if (lockPath == lockPath_ && names(lockPath_, lockFd_)) {
        removeTemporaries(file_);
        return;
    }
    unlock();
    if (const int error = makeDirectories(parentOf(file_))) {
        refuseSaves(error, "cannot make the folder " + parentOf(file_), error, true);
        return;
    }
    bool opened = false;
    lockFd_ = lockFile(lockPath, opened);
    if (lockFd_ >= 0) {
        lockPath_ = lockPath;
        removeTemporaries(file_);
        return;
    }
    // One that cannot even be made says the folder cannot be written; one that is there but
    // cannot be opened is a lock not to be had.
    const int error = errno;
    if (!opened) {
        refuseSaves(exists(lockPath) ? ENOLCK : error, "cannot open the lock file " + lockPath, error);
    } else if (error == EWOULDBLOCK) {
        inUseElsewhere_ = true;
        writeBlocked_ = true;
        log("settings: %s is in use by another copy of the game that is already running; nothing will be saved",
            path_.c_str());
    } else {
        refuseSaves(ENOLCK, "cannot lock " + lockPath, error);
    }
}

// Before a save: the lock path still names the file this copy locked. Where the lock file, or
// the whole folder, was removed or replaced under it, the lock is taken again, and kept only
// while the settings file is the one this copy last read or saved; else another copy saved it
// meanwhile, and a save from here would lose what that one saved.
bool Settings::keepLock() {
    if (names(lockPath_, lockFd_)) return true;
    if (lockFd_ >= 0) ::close(lockFd_);
    bool opened = false;
    lockFd_ = lockFile(lockPath_, opened);
    const int error = errno;
    if (lockFd_ < 0 && opened && error == EWOULDBLOCK) {
        refuseSaves(ENOLCK, "another copy of the game holds " + path_ + " since its lock file " + lockPath_ +
                                " was removed or replaced",
                    0);
        return false;
    }
    if (lockFd_ < 0) {
        saveFailed(opened ? ENOLCK : error, "the lock file " + lockPath_ + " was removed and cannot be taken again",
                   error);
        return false;
    }
    struct stat st{};
    const bool asLastSeen = ::stat(file_.c_str(), &st) == 0
                                ? st.st_dev == fileDevice_ && st.st_ino == fileInode_
                                : errno == ENOENT;  // gone with its folder: nobody saved it since
    if (!asLastSeen) {
        unlock();
        refuseSaves(ENOLCK, path_ + " was saved by another copy of the game while its lock file was gone", 0);
        return false;
    }
    log("settings: the lock file %s was removed or replaced; it is taken again", lockPath_.c_str());
    removeTemporaries(file_);
    return true;
}

// Unlocked, a second copy could save over this one's coins: nothing is saved, and the game
// shows why from the start.
void Settings::refuseSaves(int why, const std::string& what, int cause, bool folderNotMade) {
    writeBlocked_ = true;
    saveError_ = why;
    folderNotMade_ = folderNotMade;
    log("settings: %s%s; nothing will be saved, so that no two copies of the game save over each other",
        what.c_str(), because(cause).c_str());
}

void Settings::unlock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    lockPath_.clear();
}

void Settings::keepUntouched(const std::string& why) {
    writeBlocked_ = true;
    log("settings: %s %s; using the defaults, and nothing will be saved over it", path_.c_str(), why.c_str());
}

// Nobody named a file: the values last as long as the process, and no file is guessed at.
void Settings::ensureOpen() {
    if (opened_) return;
    keepInMemory();
    log("settings: no file was opened; the values last only while the program runs");
}

void Settings::load() {
    // Non-blocking: what was a plain file at the check may be a FIFO by now.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            log("settings: no file at %s, using the defaults", path_.c_str());
        else
            keepUntouched(std::string("cannot be read (") + std::strerror(errno) + ")");
        return;
    }
    struct stat st{};
    std::string text;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool read = regular && readAll(fd, text, kMostSettingsBytes);
    const int readError = errno;
    ::close(fd);
    // Far larger than any settings file, it is damaged as one cut off is, and never read whole.
    const bool tooLarge = regular && !read && readError == EFBIG;
    if (!regular || (!read && !tooLarge)) {
        keepUntouched(!regular ? std::string("is not a regular file")
                               : std::string("cannot be read (") + std::strerror(readError) + ")");
        return;
    }
    fileDevice_ = st.st_dev;
    fileInode_ = st.st_ino;

    std::map<std::string, std::string> values;
    const std::string problem =
        tooLarge ? "more than " + std::to_string(kMostSettingsBytes) + " bytes" : parse(text, values);
    if (problem.empty()) {
        values_ = std::move(values);
        std::string misfits;
        int ignored = 0;
        for (const auto& [key, value] : values_)
            if (!decode(value, ignored)) misfits += (misfits.empty() ? "" : ", ") + key;
        if (!misfits.empty())
            log("settings: %s holds values that do not fit their type (%s); using the defaults for them",
                path_.c_str(), misfits.c_str());
        return;
    }
    if (inUseElsewhere_) {
        // The copy that owns the file deals with it.
        log("settings: %s is unreadable (%s), using the defaults", path_.c_str(), problem.c_str());
        return;
    }
    // Keep the bad file for inspection; nothing may be written over it before it has moved.
    std::string aside = file_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int n = 1; exists(aside); ++n) aside = file_ + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    if (std::rename(file_.c_str(), aside.c_str()) != 0) {
        writeBlocked_ = true;
        log("settings: %s is unreadable (%s), using the defaults; it could not be moved aside (%s), so nothing "
            "will be saved",
            path_.c_str(), problem.c_str(), std::strerror(errno));
        return;
    }
    log("settings: %s is unreadable (%s), using the defaults; moved to %s", path_.c_str(), problem.c_str(),
        aside.c_str());
}

// False when the value is absent or does not fit its type.
bool Settings::number(const std::string& key, int& out) {
    ensureOpen();
    auto found = values_.find(key);
    return found != values_.end() && decode(found->second, out);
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
    if (key.empty() || strangeByte(key) != std::string::npos || key.find(kSeparator) != std::string::npos) {
        log("settings: key \"%s\" cannot be stored", key.c_str());
        return;
    }
    values_[key] = std::move(typedValue);
    if (batchDepth_ > 0) batchDirty_ = true;
    else save();
}

Settings::Batch::Batch() {
    ++Settings::get().batchDepth_;
}

Settings::Batch::~Batch() {
    Settings& store = Settings::get();
    if (--store.batchDepth_ == 0 && store.batchDirty_) {
        store.batchDirty_ = false;
        store.save();
    }
}

// Write a temporary file, flush it to the disk, then rename it over the old one: a reader (or
// the next start after a crash) sees either the old file or the new one, never a mix.
void Settings::save() {
    if (writeBlocked_) return;
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) text += key + kSeparator + value + "\n";
    text += std::string(kEnd) + "\n";

    const std::string dir = parentOf(file_);
    if (const int error = makeDirectories(dir)) {
        saveFailed(error, "cannot make the folder " + dir, error, true);
        return;
    }
    if (!keepLock()) return;
    std::string temp;
    const int fd = createTemporary(file_, temp);
    if (fd < 0) {
        const int error = errno;
        saveFailed(error, "cannot write " + temp, error);
        return;
    }
    // The new file takes the place of the old one with its mode: a file kept private stays so.
    struct stat old{};
    if (::stat(file_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    struct stat written{};
    ::fstat(fd, &written);
    ::close(fd);
    // The lock may have gone while the file was written: the next save takes it again, or not.
    const bool locked = !ok || names(lockPath_, lockFd_);
    if (ok && locked && std::rename(temp.c_str(), file_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok || !locked) {
        if (!locked) saveFailed(ENOLCK, "the lock file " + lockPath_ + " was removed during a save of " + path_, 0);
        else saveFailed(error, "cannot save " + path_, error);
        ::unlink(temp.c_str());
        return;
    }
    fileDevice_ = written.st_dev;
    fileInode_ = written.st_ino;
    if (saveError_ != 0) log("settings: %s is saved again", path_.c_str());
    saveError_ = 0;
    folderNotMade_ = false;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Every save while the disk is full would say the same: the first failure is logged, and the
// reason kept for the game to show.
void Settings::saveFailed(int error, const std::string& what, int cause, bool folderNotMade) {
    if (error == 0) error = cause = EIO;
    if (saveError_ == 0)
        log("settings: %s%s; no further failure is logged until a save succeeds", what.c_str(),
            because(cause).c_str());
    saveError_ = error;
    folderNotMade_ = folderNotMade;
}

}  // namespace eng
