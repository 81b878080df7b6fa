#pragma once
// Picture files as the game ships them: PNG, its size read from the header before anything is
// decoded, so that a picture too large to hold, alone or beside the others held, is refused
// rather than filling the memory.
#include <SDL.h>

#include <string>

namespace eng {

// Four times the side of the game's largest picture; decoded, a picture of this size on both
// sides takes 256 MB.
constexpr int kMaxPictureSide = 8192;

// What the decoded pictures held at once may take between them, at 4 bytes a pixel: the
// shipped ones take 87 MB at the start, up to 116 MB with every panel opened and 210 MB all
// together, so one picture of the largest size still fits beside them all.
constexpr long kPictureBudgetBytes = 512L << 20;

// A decoded picture's part of the budget, given back when the share goes.
class PictureShare {
public:
    PictureShare() = default;
    PictureShare(PictureShare&& other) noexcept;
    PictureShare& operator=(PictureShare&& other) noexcept;
    ~PictureShare();
    PictureShare(const PictureShare&) = delete;
    PictureShare& operator=(const PictureShare&) = delete;

    // The bytes all shares hold now.
    static long held();

private:
    friend SDL_Surface* loadPictureFile(const std::string& path, PictureShare& share);
    // Takes bytes of the budget for a share that holds none; false when they do not fit.
    bool take(long bytes);

    long bytes_ = 0;
};

// The picture at path (a regular file holding a PNG of at most kMaxPictureSide pixels on each
// side, that fits in what the budget has left), decoded; the caller frees it, and keeps share
// for as long as it holds the pixels in any form. Null otherwise; a picture too large, or past
// the budget, is said in one log line naming the file and its size.
SDL_Surface* loadPictureFile(const std::string& path, PictureShare& share);

}  // namespace eng
