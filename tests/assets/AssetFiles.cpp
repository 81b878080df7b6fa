/*
 * Gives the asset tests their paths, the parsed manifest and decoded pictures, and brings the SDL
 * libraries up before the first test and down after the last. Pictures and the manifest load on
 * first use and stay for the whole run, so tests share them as read-only data.
 */
#include "AssetFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "eng/Image.h"

namespace asset_test {

namespace {

// SDL with the dummy audio driver, so sounds decode on machines without a sound card.
class SdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Has to come before SDL_Init, which picks the audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        std::filesystem::create_directories(TEST_OUTPUT_DIR);
    }
    void TearDown() override {
        // Closes in the reverse order of SetUp, with SDL itself last.
        Mix_CloseAudio();
        Mix_Quit();
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
};

// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace

std::string assetPath(const std::string& name) { return std::string(TEST_ASSET_DIR) + "/" + name; }

std::string outputPath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

const assets::Manifest& manifest() {
    static const assets::Manifest m = assets::Manifest::load(std::string(TEST_SOURCE_DIR) + "/tools/manifest.txt");
    return m;
}

namespace {

// Read as the game reads its pictures.
assets::Canvas loadPicture(const std::string& path) {
    eng::Image image;
    if (!image.load(path)) return {};
    assets::Canvas canvas(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t p = image.pixel(x, y);
            // Pixels are packed with alpha in the top byte, then red, green and blue: 0x80FF0000
            // is full red at 128/255 alpha.
            const assets::Color straight{(p >> 16 & 0xFF) / 255.0f, (p >> 8 & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
                                         (p >> 24) / 255.0f};
            canvas.blend(x, y, straight, 1);
        }
    return canvas;
}

}  // namespace

const assets::Canvas& picture(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, assets::Canvas> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = loaded.find(name);
    // A failed load is stored too, as an empty canvas, and not tried again. Map entries never
    // move, so the returned reference outlives the lock.
    if (it == loaded.end()) it = loaded.emplace(name, loadPicture(assetPath(name))).first;
    return it->second;
}

assets::Canvas cell(const assets::Canvas& sheet, int columns, int rows, int column, int row) {
    // Division rounds down: 100 pixels in 3 columns give cells of 33, and the last pixel column is
    // left out.
    int w = sheet.width() / columns, h = sheet.height() / rows;
    return sheet.cropped(column * w, row * h, w, h);
}

bool hasInk(const assets::Canvas& c) {
    assets::Box b = c.inkBounds();
    return b.x1 > b.x0;
}

}  // namespace asset_test
