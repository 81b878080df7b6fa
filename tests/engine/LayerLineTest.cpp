// The line between the engine and its back ends: the engine's public headers, the game, the
// desktop program and the tests and benchmarks above it include nothing of SDL or of the back
// ends, and the engine names no game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TEST_SOURCE_DIR;

// The source files under a folder of the tree (all levels).
std::vector<fs::path> sources(const std::string& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) out.push_back(entry.path());
    }
    return out;
}

// "file:line: text" for every line of the files that matches.
std::vector<std::string> matches(const std::vector<fs::path>& files, const std::regex& pattern) {
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);)
            if (++number, std::regex_search(line, pattern))
                found.push_back(fs::relative(file, kSource).string() + ":" + std::to_string(number) + ": " + line);
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(LayerLine, NothingAboveTheBackEndsIncludesSdl) {
    std::vector<fs::path> files = sources("engine/include/eng");
    for (const char* folder : {"Classes", "desktop"}) {
        const std::vector<fs::path> more = sources(folder);
        files.insert(files.end(), more.begin(), more.end());
    }
    ASSERT_GT(files.size(), 50u);
    const std::vector<std::string> found = matches(files, std::regex(R"(#\s*include\s*[<"]SDL)"));
    EXPECT_TRUE(found.empty()) << joined(found);
}

// Tests and benchmarks work through the engine's public headers. Below the line: the back ends'
// own tests, the asset tool's tests (the tool draws with SDL), and the two benchmarks that time
// the window back end itself, one of them against a plain SDL loop.
TEST(LayerLine, TestsAndBenchmarksUseThePublicHeaders) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSource / "tests")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name == "assets" || name == "backend") continue;
        const std::vector<fs::path> more = sources("tests/" + name);
        files.insert(files.end(), more.begin(), more.end());
    }
    for (const fs::path& bench : sources("bench"))
        if (bench.filename() != "engine_draw.cpp" && bench.filename() != "help_sheet.cpp") files.push_back(bench);
    ASSERT_GT(files.size(), 50u);
    const std::vector<std::string> found =
        matches(files, std::regex(R"(#\s*include\s*[<"](SDL|backend/|.*engine/src/))"));
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The window's title, the settings folder and the command line are the game's. Only the settings
// file's first line, which every stored file carries, holds the name.
TEST(LayerLine, TheEngineNamesNoGame) {
    std::vector<std::string> found =
        matches(sources("engine"), std::regex("zandrelle|mahjong|quick.game|test.scene", std::regex::icase));
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const std::string& line) {
                                   return line.find("kHeader = \"# zandrelle settings\"") != std::string::npos;
                               }),
                found.end());
    EXPECT_TRUE(found.empty()) << joined(found);
}

}  // namespace
