#pragma once
// A picture's pixels in memory, read from and written to picture files (tests and tools that
// make or inspect pictures; the game draws through sprites).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image {
public:
    Image() = default;
    // width x height pixels of one colour (0xAARRGGBB).
    Image(int width, int height, uint32_t argb = 0);
    // Reads a picture file as sprites do (a PNG of at most 8192 pixels on each side, that fits in
    // what the pictures held leave of their budget); false, and an empty image, when it cannot
    // be read as one.
    bool load(const std::string& path);
    // Writes a PNG; false, with why when asked, unless the whole of it reached the file.
    bool savePNG(const std::string& path, std::string* why = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // 0xAARRGGBB; y counts from the top row.
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void setPixel(int x, int y, uint32_t argb) { pixels_[static_cast<size_t>(y) * width_ + x] = argb; }
    // Rows from the top, each width() pixels.
    uint32_t* data() { return pixels_.data(); }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace eng
