#pragma once
// Key-value store of integers and booleans, kept in a file. Every write reaches the disk at once
// (write to a temporary file, then rename), so a crash never loses a value or leaves a half
// file. An unreadable file gives the defaults and one log line, and is renamed aside before
// anything is written over it. File format: a header line, one "key = int:12" or
// "key = bool:true" line per key, and a closing "end" line (so a cut-off file is recognised).
#include <map>
#include <string>

namespace eng {

class Settings {
public:
    static Settings& get();
    // Points the store at a file (tests and the --settings flag). Reads it at once.
    void open(const std::string& path);
    // The default file: $ZANDRELLE_SETTINGS, else $XDG_DATA_HOME/zandrelle/settings.txt, else
    // ~/.local/share/zandrelle/settings.txt.
    static std::string defaultPath();
    const std::string& path() const { return path_; }

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    // A boolean reads back as 0/1 through the integer getter, and a non-zero integer as true.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;

private:
    Settings() = default;
    void ensureOpen();
    bool number(const std::string& key, int& out);
    void load();
    void set(const std::string& key, std::string typedValue);
    void save();
    std::string path_;
    bool opened_ = false;
    bool writeBlocked_ = false;  // an unreadable file could not be moved aside
    std::map<std::string, std::string> values_;  // key -> "int:12" or "bool:true"
};

}  // namespace eng
