#include "PictureFile.h"

#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "FileBytes.h"
#include "eng/Log.h"

namespace eng {

namespace {

// The signature, then the first chunk, which must be IHDR: its length and type, width, height.
constexpr size_t kHeaderBytes = 24;
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

uint32_t bigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

long megabytes(long bytes) { return (bytes + (1L << 20) - 1) >> 20; }

// What the shares hold between them.
std::atomic<long> g_held{0};

}  // namespace

PictureShare::PictureShare(PictureShare&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}

PictureShare& PictureShare::operator=(PictureShare&& other) noexcept {
    if (this != &other) {
        g_held -= bytes_;
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

PictureShare::~PictureShare() { g_held -= bytes_; }

long PictureShare::held() { return g_held; }

bool PictureShare::take(long bytes) {
    long before = g_held;
    do {
        if (bytes > kPictureBudgetBytes - before) return false;
    } while (!g_held.compare_exchange_weak(before, before + bytes));
    bytes_ = bytes;
    return true;
}

SDL_Surface* loadPictureFile(const std::string& path, PictureShare& share) {
    share = PictureShare();
    std::string why;
    const int fd = openRegularFile(path, why);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    // Read from the file as it is decoded: only the decoded pixels are held, whatever the
    // file's length.
    SDL_RWops* in = SDL_RWFromFP(file, SDL_TRUE);
    if (!in) {
        std::fclose(file);
        return nullptr;
    }
    unsigned char header[kHeaderBytes];
    SDL_Surface* picture = nullptr;
    // Other kinds are not decoded at all: their loaders size the picture by their own headers,
    // unchecked.
    if (SDL_RWread(in, header, 1, kHeaderBytes) == kHeaderBytes && std::memcmp(header, kSignature, 8) == 0 &&
        std::memcmp(header + 12, "IHDR", 4) == 0) {
        const uint32_t width = bigEndian(header + 16), height = bigEndian(header + 20);
        const long bytes = long(width) * long(height) * 4;
        if (width > uint32_t(kMaxPictureSide) || height > uint32_t(kMaxPictureSide))
            log("picture \"%s\": %ux%u pixels, more than %d on a side; not decoded", path.c_str(), unsigned(width),
                unsigned(height), kMaxPictureSide);
        else if (!share.take(bytes))
            log("picture \"%s\": %ux%u pixels, %ld MB decoded, more than the %ld MB left of the %ld MB the pictures "
                "held at once may take; not decoded",
                path.c_str(), unsigned(width), unsigned(height), megabytes(bytes),
                (kPictureBudgetBytes - PictureShare::held()) >> 20, megabytes(kPictureBudgetBytes));
        else if (SDL_RWseek(in, 0, RW_SEEK_SET) == 0)
            picture = IMG_LoadPNG_RW(in);
    }
    SDL_RWclose(in);
    if (!picture) share = PictureShare();  // nothing decoded, nothing held
    return picture;
}

}  // namespace eng
