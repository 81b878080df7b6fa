// assettool: makes the game's pictures and sounds from the manifest.
//
// usage: assettool MANIFEST OUTPUT_DIR FONT_DIR pictures|sounds [JOBS]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "AssetBuilder.h"
#include "Manifest.h"

// Exit status is 2 for a bad command line, 1 for manifest errors, a failed SDL start or a failed
// build, and 0 on success.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s MANIFEST OUTPUT_DIR FONT_DIR pictures|sounds [JOBS]\n", argv[0]);
        return 2;
    }
    const std::string what = argv[4];
    if (what != "pictures" && what != "sounds") {
        std::fprintf(stderr, "assettool: make pictures or sounds, not %s\n", what.c_str());
        return 2;
    }
    // This can be 0: atoi gives 0 for text that is not a number, and hardware_concurrency when the
    // count is unknown.
    int jobs = argc > 5 ? std::atoi(argv[5]) : static_cast<int>(std::thread::hardware_concurrency());
    auto manifest = assets::Manifest::load(argv[1]);
    for (const auto& e : manifest.errors) std::fprintf(stderr, "assettool: %s: %s\n", argv[1], e.c_str());
    if (!manifest.errors.empty()) return 1;

    // Flag 0 starts no video or audio subsystem. IMG_Init returns a mask of formats, not an error
    // code, hence the bit test.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "assettool: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    bool ok;
    {
        // The inner block destroys the builder before the libraries shut down below.
        assets::AssetBuilder builder(argv[2], argv[3]);
        ok = builder.build(manifest, what == "pictures" ? assets::AssetKind::Picture : assets::AssetKind::Sound, jobs);
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
