#include "eng/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "FileBytes.h"
#include "PictureFile.h"

namespace eng {

namespace {

std::string& outputOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// A PNG of the surface in memory, so that it reaches its file in one write whose every failure
// is seen (SDL's file streams lose the error of a buffered write).
bool encodePNG(SDL_Surface* surface, std::string& bytes) {
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return false;
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        outputOf(rw).append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->size = [](SDL_RWops* rw) -> Sint64 { return Sint64(outputOf(rw).size()); };
    out->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        return (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0 ? Sint64(outputOf(rw).size()) : -1;
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->close = [](SDL_RWops*) { return 0; };
    const bool ok = IMG_SavePNG_RW(surface, out, 0) == 0;
    SDL_FreeRW(out);
    return ok;
}

}  // namespace

Image::Image(int width, int height, uint32_t argb)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, argb) {}

bool Image::load(const std::string& path) {
    *this = Image();
    // Held while it is decoded; the image's own copy is not a picture the game draws.
    PictureShare share;
    SDL_Surface* loaded = loadPictureFile(path, share);
    if (!loaded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    *this = Image(argb->w, argb->h);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + width_, pixels_.begin() + static_cast<ptrdiff_t>(y) * width_);
    }
    SDL_FreeSurface(argb);
    return true;
}

bool Image::savePNG(const std::string& path, std::string* why) const {
    std::string png, problem;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface && encodePNG(surface, png);
    if (!ok) problem = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    if (ok && !writeWholeFile(path, png, problem)) ok = false;
    if (!ok && why) *why = problem;
    return ok;
}

}  // namespace eng
