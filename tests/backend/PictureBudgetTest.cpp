// The decoded pictures held at once share one budget: taken from each picture's header before it
// is decoded, given back when its pixels go, whether as the decoded surface or as the texture
// made of it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PictureFile.h"
#include "backend/SdlCanvas.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr long kLargest = long(kMaxPictureSide) * kMaxPictureSide * 4;

// Pictures of the largest size fill the budget twice; a third is refused by its header, with one
// line naming it, its size and the budget, until one of the others has gone.
TEST(PictureBudget, PicturesHeldAtOnceShareOneBudget) {
    static_assert(2 * kLargest == kPictureBudgetBytes, "the budget holds two of the largest pictures");
    testpics::TempDir dir;
    const std::string large = dir.file("large.png");
    // Of a byte a pixel, so that holding two decoded costs the test a quarter of what they count.
    SDL_Surface* black = SDL_CreateRGBSurfaceWithFormat(0, kMaxPictureSide, kMaxPictureSide, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(black, nullptr);
    ASSERT_EQ(IMG_SavePNG(black, large.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(black);
    const long before = PictureShare::held();
    PictureShare shares[3];
    SDL_Surface* first = loadPictureFile(large, shares[0]);
    SDL_Surface* second = loadPictureFile(large, shares[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(PictureShare::held() - before, 2 * kLargest);
    clearLogJournal();
    EXPECT_EQ(loadPictureFile(large, shares[2]), nullptr);
    EXPECT_EQ(PictureShare::held() - before, 2 * kLargest);
    std::vector<std::string> said;
    for (const std::string& line : logJournal())
        if (line.find("picture \"" + large + "\"") != std::string::npos) said.push_back(line);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("8192x8192 pixels, 256 MB decoded"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("of the 512 MB"), std::string::npos) << said[0];
    SDL_FreeSurface(first);
    shares[0] = PictureShare();
    SDL_Surface* third = loadPictureFile(large, shares[2]);
    EXPECT_NE(third, nullptr);
    SDL_FreeSurface(second);
    SDL_FreeSurface(third);
    shares[1] = PictureShare();
    shares[2] = PictureShare();
    EXPECT_EQ(PictureShare::held(), before);
}

// A picture's share goes with its texture: when the texture goes, or the canvas that made it
// goes first.
TEST(PictureBudget, ATexturesShareGoesWithItsPixels) {
    Headless headless{Size(64, 64)};  // the engine around the canvas
    testpics::TempDir dir;
    const std::string path = dir.file("small.png");
    ASSERT_TRUE(testpics::writeSolid(path, 40, 30, 0xFF336699));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    const long before = PictureShare::held();
    for (const bool canvasFirst : {false, true}) {
        SCOPED_TRACE(canvasFirst ? "the canvas goes first" : "the texture goes first");
        auto canvas = std::make_unique<SdlCanvas>(renderer, 64);
        PictureShare share;
        SDL_Surface* pixels = loadPictureFile(path, share);
        ASSERT_NE(pixels, nullptr);
        Texture* texture = canvas->makeTexture(pixels, path, false, std::move(share));
        SDL_FreeSurface(pixels);
        ASSERT_NE(texture, nullptr);
        texture->retain();
        AutoreleasePool::drain();
        EXPECT_EQ(PictureShare::held() - before, 40 * 30 * 4);
        if (canvasFirst) canvas.reset();
        else texture->release();
        EXPECT_EQ(PictureShare::held(), before);
        if (canvasFirst) texture->release();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

}  // namespace
