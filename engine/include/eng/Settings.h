#pragma once
// Key-value store of integers and booleans, kept in a file. Every write reaches the disk at once
// (write to a temporary file beside it, "<name>.tmp-", then rename), so a crash never loses a
// value or leaves a half file. A damaged file gives the defaults and one log line, and is
// renamed aside before anything is written over it; a file that cannot be read, or something at
// the path that is no plain file, gives the defaults and one log line and is never written. A
// file larger than 1 MiB is damaged (a real one holds a few hundred bytes) and is never read
// whole. A symbolic link at the path is followed, so saves reach the file it points to. One
// process at a time owns the file (a lock beside it, held until another file is opened or the
// process ends); another one reads it but saves nothing, and so does one that can have no lock
// at all. A lock file (or its folder) removed or replaced under the owner is taken again before
// its next save; where another copy holds it by then, or has saved the file meanwhile, this one
// saves nothing more. File format: a header line, one "key = int:12" or "key = bool:true" line
// per key, and a closing "end" line (so a cut-off file is recognised). Lines hold printable
// ASCII only: any other byte (a NUL, a control character) makes the file damaged; CR LF line
// ends and a UTF-8 byte-order mark, as an editor on another system may leave, read as the plain
// form. A save keeps the mode of the file it replaces.
#include <sys/types.h>

#include <map>
#include <string>

namespace eng {

class Settings {
public:
    static Settings& get();
    // Points the store at a file and reads it at once. Before any file is opened the store keeps
    // its values in memory only.
    void open(const std::string& path);
    // Where a program keeps a data file of its own: $XDG_DATA_HOME/folder/file when that is an
    // absolute path, else ~/.local/share/folder/file with the home from $HOME or, when that is
    // unset, empty or relative, from the password database; empty when neither names a home.
    static std::string userDataPath(const std::string& folder, const std::string& file);
    const std::string& path() const { return path_; }
    // The file a settings path names once links at its end are followed (what is read and
    // saved), and the lock beside it.
    static std::string fileAt(const std::string& path);
    static std::string lockAt(const std::string& path);

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    // A boolean reads back as 0/1 through the integer getter, and a non-zero integer as true.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;
    // Writes made while a batch is open reach the disk together, in one save when the outermost
    // batch closes: several values that change at one moment cost one flush to the disk.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Another process (a second copy of the game) holds the file: this one saves nothing.
    bool inUseElsewhere() const { return inUseElsewhere_; }
    // Why the last save failed (an errno value such as ENOSPC or EROFS); 0 once a save succeeds.
    // A failure is logged when saves start failing, and again only after one has succeeded.
    // Where the file's lock cannot be had, nothing is saved and this says ENOLCK from the open on
    // (or the folder's error when not even the lock file can be made), as it does from the save
    // on which another copy is found to have taken the file over.
    int saveError() const { return saveError_; }
    // Whether saveError() comes from the folder the file goes in, which could not be made: it is
    // then mkdir's reason (EACCES, or ENOTDIR where a file is in the way).
    bool saveFolderNotMade() const { return folderNotMade_; }
    // Until the next open the values live in memory only and nothing is written: a throw-away
    // store, so no write waits for the disk, or one with no place for its file, whose reason
    // (an errno value) saveError() then gives.
    void keepInMemory(int why = 0);

private:
    Settings() = default;
    void ensureOpen();
    bool number(const std::string& key, int& out);
    void lock();
    void unlock();
    bool keepLock();
    void refuseSaves(int why, const std::string& what, int cause, bool folderNotMade = false);
    void load();
    void keepUntouched(const std::string& why);
    void set(const std::string& key, std::string typedValue);
    void save();
    void saveFailed(int error, const std::string& what, int cause, bool folderNotMade = false);
    std::string path_;
    std::string file_;  // path_ with symbolic links followed: what is read and written
    bool opened_ = false;
    bool writeBlocked_ = false;  // nothing may be written over what is at the path
    bool inUseElsewhere_ = false;
    int saveError_ = 0;
    bool folderNotMade_ = false;
    // The settings file as this copy last read or saved it (0: there was none).
    dev_t fileDevice_ = 0;
    ino_t fileInode_ = 0;
    int lockFd_ = -1;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
    std::string lockPath_;
    std::map<std::string, std::string> values_;  // key -> "int:12" or "bool:true"
};

}  // namespace eng
