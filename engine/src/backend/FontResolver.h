#pragma once
#include <string>

namespace eng {

// Maps a font name as the game passes it to a file. File names ("x.ttf", "fonts/x.ttf") are found
// under the asset directory, directly or in "fonts/"; system names ("Helvetica") go to a bundled
// face. Anything not found falls back to the bundled default face (one log line per name).
// Empty when no face at all is available.
std::string resolveFontPath(const std::string& name);

}  // namespace eng
