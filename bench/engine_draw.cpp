// A full table's worth of drawing (300 tiles of body + face cut from a sheet, a quarter turned
// sideways and a few askew, plus ten labels) through the engine, and the same quads through a
// plain SDL loop on the same kind of renderer, frame for frame in one run. Counters: engine_ms,
// plain_ms and ratio (engine / plain). Run under xvfb-run to add the window renderer. And the
// same table with one tile changing, drawn where it changed against drawn whole.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../engine/src/backend/SdlBackend.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr int kFrameW = 1280, kFrameH = 720;
constexpr int kTiles = 300, kColumns = 20, kLabels = 10;
constexpr int kBodyW = 64, kBodyH = 88, kCellW = 56, kCellH = 76;
constexpr float kFontSize = 28;
const char* const kFont = "fonts/DejaVuSans.ttf";

// One sprite as both sides draw it: centre, scale, clockwise rotation, and its picture cell.
struct SpriteLook {
    bool face;
    Vec2 centre;
    float scale, degrees;
    Rect cell;
};

struct Table {
    std::vector<SpriteLook> sprites;
    std::vector<std::pair<std::string, Vec2>> labels;
};

Table makeTable() {
    Table t;
    const float s = kFrameW / 2208.0f;
    for (int i = 0; i < kTiles; ++i) {
        const int col = i % kColumns, row = i / kColumns;
        const Vec2 centre{40 + col * 60.0f, 40 + row * 44.0f};
        const float degrees = row % 4 == 1 ? 90 : i % 17 == 0 ? 30 : 0;
        const Rect cell(float(i % 9 * kCellW), float(i / 9 % 4 * kCellH), kCellW, kCellH);
        t.sprites.push_back({false, centre, s, degrees, Rect(0, 0, kBodyW, kBodyH)});
        t.sprites.push_back({true, centre, s * 0.9f, degrees, cell});
    }
    for (int i = 0; i < kLabels; ++i)
        t.labels.push_back({"Seat " + std::to_string(i) + ": 10000", Vec2{120.0f + (i % 5) * 240, 690.0f - (i / 5) * 40}});
    return t;
}

void writeAssets(const testpics::TempDir& dir) {
    testpics::writePNG(dir.file("body.png"), kBodyW, kBodyH, [](int x, int y) {
        const bool edge = x < 3 || y < 3 || x >= kBodyW - 3 || y >= kBodyH - 3;
        return edge ? 0xFF3C6E46u : 0xFFF5F0DCu;
    });
    testpics::writeSheet(dir.file("faces.png"), 9, 4, kCellW, kCellH, [](int c, int r) {
        return 0xFF000000u | uint32_t(40 + 20 * c) << 16 | uint32_t(200 - 40 * r) << 8 | uint32_t(60 + 10 * c);
    });
    testpics::copyFont("DejaVuSans.ttf", dir.file(kFont));
}

// ---- the engine side ----

Scene* buildScene(const Table& t) {
    Scene* scene = Scene::create();
    Layer* desk = Layer::create();
    scene->addChild(desk);
    for (size_t i = 0; i < t.sprites.size(); i += 2) {
        // Like the game's tile: a frame-sized layer holding a body and a face.
        Layer* tile = Layer::create();
        for (const SpriteLook* look : {&t.sprites[i], &t.sprites[i + 1]}) {
            Sprite* sprite = look->face ? Sprite::create("faces.png", look->cell) : Sprite::create("body.png");
            sprite->setPosition(look->centre);
            sprite->setScale(look->scale);
            sprite->setRotation(look->degrees);
            tile->addChild(sprite);
        }
        desk->addChild(tile);
    }
    for (const auto& [text, at] : t.labels) {
        Label* label = Label::createWithTTF(text, kFont, kFontSize);
        label->setPosition(at);
        desk->addChild(label);
    }
    return scene;
}

// ---- the plain side: the usual SDL sprite loop, one SDL_RenderCopyExF per sprite ----

class PlainLoop {
public:
    PlainLoop(SDL_Renderer* renderer, const Table& t, const testpics::TempDir& dir) : renderer_(renderer) {
        body_ = IMG_LoadTexture(renderer, dir.file("body.png").c_str());
        faces_ = IMG_LoadTexture(renderer, dir.file("faces.png").c_str());
        for (const SpriteLook& s : t.sprites) {
            SDL_Texture* texture = s.face ? faces_ : body_;
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            const SDL_Rect cell{int(s.cell.minX()), int(s.cell.minY()), int(s.cell.size.width), int(s.cell.size.height)};
            addSprite(texture, tw, th, s.face ? &cell : nullptr, s.centre, s.cell.size.width * s.scale,
                      s.cell.size.height * s.scale, s.degrees);
        }
        if (!TTF_WasInit()) TTF_Init();
        TTF_Font* font = TTF_OpenFont(dir.file(kFont).c_str(), int(kFontSize));
        for (const auto& [text, at] : t.labels) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
            labels_.push_back(texture);
            addSprite(texture, s->w, s->h, nullptr, at, float(s->w), float(s->h), 0);
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    ~PlainLoop() {
        SDL_DestroyTexture(body_);
        SDL_DestroyTexture(faces_);
        for (SDL_Texture* t : labels_) SDL_DestroyTexture(t);
    }

    void drawFrame(bool present) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Sprite2D& q : sprites_)
            SDL_RenderCopyExF(renderer_, q.texture, &q.source, &q.destination, q.degrees, nullptr, SDL_FLIP_NONE);
        if (present) SDL_RenderPresent(renderer_);
        else SDL_RenderFlush(renderer_);
    }

private:
    struct Sprite2D {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect destination;
        double degrees;  // clockwise on screen, as SDL counts
    };
    void addSprite(SDL_Texture* texture, int tw, int th, const SDL_Rect* cell, Vec2 centre, float w, float h,
                   float degrees) {
        const SDL_Rect source = cell ? *cell : SDL_Rect{0, 0, tw, th};
        sprites_.push_back({texture, source, {centre.x - w / 2, kFrameH - centre.y - h / 2, w, h}, degrees});
    }

    SDL_Renderer* renderer_;
    SDL_Texture* body_ = nullptr;
    SDL_Texture* faces_ = nullptr;
    std::vector<SDL_Texture*> labels_;
    std::vector<Sprite2D> sprites_;
};

// Alternates engine and plain frames and reports both averages and their ratio.
void compare(benchmark::State& state, const std::function<void()>& engineFrame, const std::function<void()>& plainFrame) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 5; ++i) {  // warm caches and lazily made label textures
        engineFrame();
        plainFrame();
    }
    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineFrame();
        const auto t1 = Clock::now();
        plainFrame();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["plain_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
}

// The software renderer drawing into memory: the headless back end against a plain software
// renderer on an identical surface.
void BM_TableFrameHeadless(benchmark::State& state) {
    testpics::TempDir dir;
    writeAssets(dir);
    const Table table = makeTable();
    Headless headless(Size(kFrameW, kFrameH), dir.path());
    Director::get().runWithScene(buildScene(table));

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        PlainLoop plain(renderer, table, dir);
        compare(state, [&] { headless.step(); headless.render(); }, [&] { plain.drawFrame(false); });
        // Both sides must have drawn the same picture for the times to compare.
        long differing = 0;
        for (int y = 0; y < kFrameH; ++y) {
            const auto* row = reinterpret_cast<const uint8_t*>(surface->pixels) + (kFrameH - 1 - y) * surface->pitch;
            for (int x = 0; x < kFrameW; ++x) {
                const Headless::Pixel e = headless.pixelAt(x, y);
                const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
                const int d = std::max({std::abs(e.r - int(p >> 16 & 0xFF)), std::abs(e.g - int(p >> 8 & 0xFF)),
                                        std::abs(e.b - int(p & 0xFF))});
                differing += d > 16;
            }
        }
        state.counters["differing_pct"] = 100.0 * double(differing) / (kFrameW * kFrameH);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TableFrameHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A table at rest but for one fading tile, as it waits for the human: each frame drawn over the
// last where it changed (the desktop window on a software renderer) against drawn whole.
// Counters: changed_ms, whole_ms, ratio, and drawn_pct, the share of the frame drawn again.
void BM_TableFrameOneChange(benchmark::State& state) {
    testpics::TempDir dir;
    writeAssets(dir);
    const Table table = makeTable();
    Headless headless(Size(kFrameW, kFrameH), dir.path());
    Scene* scene = buildScene(table);
    Director::get().runWithScene(scene);
    Node* glowing = scene->getChildren().front()->getChildren().at(kTiles / 2);
    glowing->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
    long drawn = 0;
    compare(state, [&] {
        headless.step();
        drawn += headless.renderChanges();
    }, [&] {
        headless.step();
        headless.render();
    });
    state.counters["changed_ms"] = state.counters["engine_ms"];
    state.counters["whole_ms"] = state.counters["plain_ms"];
    state.counters.erase("engine_ms");
    state.counters.erase("plain_ms");
    state.counters["drawn_pct"] = 100.0 * double(drawn) / (double(state.iterations() + 5) * kFrameW * kFrameH);
}
BENCHMARK(BM_TableFrameOneChange)->Unit(benchmark::kMillisecond);

// The desktop window (under Xvfb in CI): the engine's director loop against a plain loop on the
// same window renderer, both presenting every frame.
void BM_TableFrameWindow(benchmark::State& state) {
    testpics::TempDir dir;
    writeAssets(dir);
    const Table table = makeTable();
    auto backend = SdlBackend::open(Size(kFrameW, kFrameH), "engine_draw", ViewAttributes{});
    if (!backend) {
        state.SkipWithError("no display: run under xvfb-run to measure the window renderer");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend->renderer(), &info);
    state.SetLabel(info.name);
    SdlBackend* window = backend.get();
    window->show();
    markMainThread();
    Director::get().reset();
    setAssetDirectory(dir.path());
    Backend::install(std::move(backend));
    Director::get().setView(View::create("engine_draw"));
    Director::get().runWithScene(buildScene(table));
    {
        PlainLoop plain(window->renderer(), table, dir);
        compare(state, [] { Director::get().mainLoop(1.0f / 60); }, [&] { plain.drawFrame(true); });
    }
    Director::get().reset();
    TextureCache::get().removeAllTextures();
    AutoreleasePool::drain();
    Backend::uninstall();
}
BENCHMARK(BM_TableFrameWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The engine's own share of a frame: walking the table and producing its quads, with a renderer
// that only counts them.
class CountingRenderer : public Renderer {
public:
    void drawTriangles(const Texture*, const Vertex*, int count) override { vertices += count; }
    void drawQuad(const Texture*, const Vertex quad[4]) override { vertices += 4; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    long vertices = 0;
};

void BM_TableTraversal(benchmark::State& state) {
    testpics::TempDir dir;
    writeAssets(dir);
    Headless headless(Size(kFrameW, kFrameH), dir.path());
    Scene* scene = buildScene(makeTable());
    Director::get().runWithScene(scene);
    CountingRenderer renderer;
    for (auto _ : state) scene->visit(renderer, Affine{});
    benchmark::DoNotOptimize(renderer.vertices);
    state.counters["quads"] = double(renderer.vertices) / 4 / double(state.iterations());
}
BENCHMARK(BM_TableTraversal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
