// The desktop window's renderer with opaque rectangles: the finished frame is the same pixel for
// pixel as without them.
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

// The desktop window's renderer sends parts of a partly covered quad: each part must show what
// the whole showed. GL drivers keep allocations past their end, so the window lives in a child
// process that leaves before the leak check.
TEST(OccludedFrame, IsTheSameOnTheWindowRenderer) {
    testpics::TempDir assets;
    writeFramePictures(assets);
    const std::string withPath = assets.file("with.png"), withoutPath = assets.file("without.png");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<SdlBackend> window = SdlBackend::open(Size(kW, kH), "occlusion", ViewAttributes{});
        SDL_RendererInfo info{};
        if (!window || SDL_GetRendererInfo(window->renderer(), &info) != 0) _exit(77);
        std::fprintf(stderr, "window renderer: %s\n", info.name);
        markMainThread();
        Director::get().reset();
        setAssetDirectory(assets.path());
        SdlBackend* backend = window.get();
        Backend::install(std::move(window));
        Director::get().setView(View::create("occlusion"));
        Scene* scene = Scene::create();
        Director::get().runWithScene(scene);
        Sprite* panel = buildFrame(scene);
        const bool saved = backend->saveFrame(scene, withPath) && (panel->setOpaqueRect(Rect()), true) &&
                           backend->saveFrame(scene, withoutPath);
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window renderer here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    Image a, b;
    ASSERT_TRUE(a.load(withPath) && b.load(withoutPath));
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    EXPECT_TRUE(a.pixels() == b.pixels());
}

}  // namespace
