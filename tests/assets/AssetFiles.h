// Where the built assets and their manifest are, and SDL set up once for every asset test.
#pragma once

#include <string>

#include "Canvas.h"
#include "Manifest.h"

namespace asset_test {

std::string assetPath(const std::string& name);
std::string outputPath(const std::string& name);
const assets::Manifest& manifest();
// The picture as built, loaded once; empty when it is missing.
const assets::Canvas& picture(const std::string& name);
// The cell (column, row) of a sheet split into columns × rows equal cells.
assets::Canvas cell(const assets::Canvas& sheet, int columns, int rows, int column, int row);
bool hasInk(const assets::Canvas& c);

}  // namespace asset_test
