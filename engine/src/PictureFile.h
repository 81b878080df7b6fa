#pragma once
// Picture files as the game ships them: PNG, its size read from the header before anything is
// decoded, so that a picture too large to hold is refused rather than filling the memory.
#include <SDL.h>

#include <string>

namespace eng {

// Four times the side of the game's largest picture; decoded, a picture of this size on both
// sides takes 256 MB.
constexpr int kMaxPictureSide = 8192;

// The picture at path (a regular file holding a PNG of at most kMaxPictureSide pixels on each
// side), decoded; the caller frees it. Null otherwise; a larger one is said in one log line
// naming the file and its size.
SDL_Surface* loadPictureFile(const std::string& path);

}  // namespace eng
