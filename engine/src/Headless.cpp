/*
 * Runs the engine without a window: the constructor installs a HeadlessBackend and a view, and the
 * methods feed touches, time and render requests to the Director and that back end. The Director,
 * texture cache, settings and asset directory are shared by the whole process, so constructor and
 * destructor both tear down scenes and textures.
 */
#include "eng/Headless.h"

#include <cstdlib>
#include <filesystem>

#include "backend/HeadlessBackend.h"
#include "eng/Director.h"
#include "eng/Layer.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Settings.h"
#include "eng/Sprite.h"

namespace eng {

namespace {
std::string& assetDir() {
    static std::string dir;
    return dir;
}

// Tears down everything that holds textures, so none outlives the back end that made it.
void tearDownScenesAndTextures() {
    // The scenes go first as they hold textures, then the cache's references; the last drain frees
    // what was only autoreleased on the way.
    Director::get().reset();
    TextureCache::get().removeAllTextures();
    AutoreleasePool::drain();
}
}  // namespace

void setAssetDirectory(const std::string& dir) { assetDir() = dir; }

const std::string& assetDirectory() { return assetDir(); }

std::string fullPathForFilename(const std::string& file) {
    if (file.empty() || file[0] == '/' || assetDir().empty()) return file;
    // With the directory "res" or "res/", "a.png" becomes "res/a.png"; absolute names pass through
    // unchanged.
    return assetDir().back() == '/' ? assetDir() + file : assetDir() + '/' + file;
}

struct Headless::Impl {
    HeadlessBackend* backend = nullptr;  // owned by the Backend slot
    std::string tempDir;                 // removed at the end when the settings file is ours
};

Headless::Headless(Size frameSize, std::string assetDir, std::string settingsPath) : impl_(std::make_unique<Impl>()) {
    markMainThread();
    // Done before the new back end is installed, while the one that made any existing textures is
    // still in place.
    tearDownScenesAndTextures();
    if (!assetDir.empty()) setAssetDirectory(assetDir);
    auto backend = std::make_unique<HeadlessBackend>(frameSize);
    // The raw pointer is taken before install receives ownership; it is good until the destructor
    // uninstalls the back end.
    impl_->backend = backend.get();
    Backend::install(std::move(backend));
    Director::get().setView(View::create("headless"));

    if (settingsPath.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "headless-settings-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            // mkdtemp has replaced the X's in place, so pattern now names the real directory.
            impl_->tempDir = pattern;
            settingsPath = pattern + "/settings.txt";
        } else {
            log("headless: cannot make a temporary directory for the settings");
        }
    }
    settingsPath_ = settingsPath;
    Settings::get().open(settingsPath_);
}

Headless::~Headless() {
    tearDownScenesAndTextures();
    Backend::uninstall();
    // Set only for a directory made by the constructor, so a settings file named by the caller is
    // left alone.
    if (!impl_->tempDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(impl_->tempDir, ignored);
    }
}

void Headless::step(float dt) { Director::get().mainLoop(dt); }

void Headless::advance(float seconds, float frameDt) {
    // The last frame is shortened so exactly `seconds` pass.
    for (float left = seconds; left > 1e-6f; left -= frameDt) step(left < frameDt ? left : frameDt);
}

void Headless::touchBegan(int id, Vec2 location) { Director::get().dispatchTouch(TouchPhase::Began, id, location); }
void Headless::touchMoved(int id, Vec2 location) { Director::get().dispatchTouch(TouchPhase::Moved, id, location); }
void Headless::touchEnded(int id, Vec2 location) { Director::get().dispatchTouch(TouchPhase::Ended, id, location); }
void Headless::touchCancelled(int id, Vec2 location) {
    Director::get().dispatchTouch(TouchPhase::Cancelled, id, location);
}

void Headless::tap(Vec2 location) {
    touchBegan(0, location);
    // One frame passes with the finger down. None follows the release, so what it starts moves on
    // with the next step.
    step();
    touchEnded(0, location);
}

void Headless::wheel(Vec2 location, Vec2 notches) { Director::get().dispatchWheel(location, notches); }

// Draws without going through mainLoop, so no timers or actions advance.
void Headless::render() { impl_->backend->render(Director::get().getRunningScene()); }

bool Headless::renderToPNG(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    return impl_->backend->saveFrame(Director::get().getRunningScene(), path);
}

long Headless::renderChanges() { return impl_->backend->renderChanges(Director::get().getRunningScene()); }

Image Headless::picture() const { return impl_->backend->picture(); }

unsigned long Headless::framesDrawn() const { return impl_->backend->framesDrawn(); }

Headless::Pixel Headless::pixelAt(int x, int y) const {
    const Color4B c = impl_->backend->pixelAt(x, y);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace eng
