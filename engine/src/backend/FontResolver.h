#pragma once
#include <string>
#include <vector>

namespace eng {

// Maps a font name as the game passes it to a file. File names ("x.ttf", "fonts/x.ttf") are found
// under the asset directory, directly or in "fonts/"; system names ("Helvetica") go to a bundled
// face. Anything not found falls back to the bundled default face (one log line per name).
// Empty when no face at all is available.
std::string resolveFontPath(const std::string& name);

// The faces that draw the characters a system font's face lacks, as a phone's system font draws
// every script: the bundled CJK faces that exist, in order of preference. Empty for font files,
// which draw with their own glyphs only.
std::vector<std::string> fallbackFontPaths(const std::string& name);

}  // namespace eng
