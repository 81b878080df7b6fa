// The desktop window on the software renderer keeps its pixels from frame to frame and draws
// again only where the scene changed (filtered scaling, the window's own pixel format): frame
// after frame, what it holds must be the frame drawn whole.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "backend/SdlBackend.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "eng/Image.h"
#include "render/OccludedFrame.h"

using namespace eng;
using namespace occludedframe;

namespace {

// The window's pixels as they are now.
Image windowPixels(SdlBackend& window) {
    Image shot(kW, kH);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot.data(), kW * 4);
    return shot;
}

// In a child process: GL drivers keep allocations past their end. Exit 77: no software window
// here; 1: a frame differed (told on stderr).
int runFrames(const std::string& assetDir, const std::string& shotPath) {
    std::unique_ptr<SdlBackend> window = SdlBackend::open(Size(kW, kH), "kept frame", ViewAttributes{});
    SDL_RendererInfo info{};
    if (!window || SDL_GetRendererInfo(window->renderer(), &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return 77;
    markMainThread();
    Director::get().reset();
    setAssetDirectory(assetDir);
    SdlBackend* backend = window.get();
    Backend::install(std::move(window));
    Director::get().setView(View::create("kept frame"));
    Director::get().getView()->setDesignResolutionSize(kW * 1.7f, kH * 1.7f, ResolutionPolicy::ExactFit);
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    buildFrame(scene);
    // Tiles that slide, fade and grow over the floor and under and over the panel.
    Sprite* sliding = Sprite::create("tile.png");
    sliding->setPosition(100, 200);
    sliding->runAction(act::repeatForever(act::sequence({act::moveBy(0.5f, {900, 60}), act::moveBy(0.5f, {-900, -60})})));
    scene->addChild(sliding, 5);
    Sprite* fading = Sprite::create("tile.png");
    fading->setPosition(1200, 700);
    fading->setScale(2.2f);
    fading->runAction(act::repeatForever(act::sequence({act::fadeOut(0.4f), act::fadeIn(0.4f)})));
    scene->addChild(fading, 5);
    Sprite* growing = Sprite::create("tile.png");
    growing->setPosition(300, 850);
    growing->runAction(act::repeatForever(act::sequence({act::scaleTo(0.3f, 2.5f), act::scaleTo(0.3f, 1)})));
    scene->addChild(growing, -1);
    for (int frame = 1; frame <= 48; ++frame) {
        Director::get().mainLoop(1.0f / 30);
        if (frame % 3) continue;
        const Image kept = windowPixels(*backend);
        Image whole;
        if (!backend->saveFrame(scene, shotPath) || !whole.load(shotPath)) return 2;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if ((kept.pixel(x, y) & 0xFFFFFF) != (whole.pixel(x, y) & 0xFFFFFF)) {
                    std::fprintf(stderr, "frame %d on the %s renderer differs first at (%d, %d) from the top\n", frame,
                                 info.name, x, y);
                    return 1;
                }
    }
    return 0;
}

TEST(WindowKeptFrame, EachFrameIsTheFrameDrawnWhole) {
    testpics::TempDir assets;
    writeFramePictures(assets);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(runFrames(assets.path(), assets.file("whole.png")));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no software window renderer here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
