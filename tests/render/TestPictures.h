#pragma once
// Small pictures and font files for render tests and benchmarks, written into a fresh asset
// directory (the real assets are not needed).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "eng/Image.h"
#include "support/TempDir.h"

namespace testpics {

// 0xAARRGGBB for each pixel; y counts from the top of the picture.
using PixelFn = std::function<uint32_t(int x, int y)>;

inline bool writePNG(const std::string& path, int width, int height, const PixelFn& pixel) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    eng::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, pixel(x, y));
    return picture.savePNG(path);
}

// A sheet of cols x rows cells of cellW x cellH, each one colour.
inline bool writeSheet(const std::string& path, int cols, int rows, int cellW, int cellH,
                       const std::function<uint32_t(int col, int row)>& colour) {
    return writePNG(path, cols * cellW, rows * cellH, [&](int x, int y) { return colour(x / cellW, y / cellH); });
}

// Noise in 24 bits, so that any pixel drawn from the wrong place (or not drawn) shows.
inline uint32_t noise(int x, int y, int salt) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h & 0xFFFFFF;
}

inline bool writeSolid(const std::string& path, int width, int height, uint32_t argb) {
    return writePNG(path, width, height, [&](int, int) { return argb; });
}

inline const char* const kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// Copies a Debian DejaVu face into the asset directory under another name.
inline bool copyFont(const std::string& face, const std::string& destination) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), error);
    return std::filesystem::copy_file(std::string(kDejaVuDir) + face, destination,
                                      std::filesystem::copy_options::overwrite_existing, error);
}

using ::TempDir;

}  // namespace testpics
