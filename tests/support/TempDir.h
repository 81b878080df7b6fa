/*
 * Makes a uniquely named scratch directory on construction and builds file paths inside it until
 * destruction deletes the whole tree.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrelle-test-XXXXXX").string();
        // mkdtemp fills in the X's in place; if it fails, path_ stays empty and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
