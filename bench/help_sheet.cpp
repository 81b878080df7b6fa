// The rules help sheet at the design size.
//  - build: the Guobiao sheet made afresh, as at start-up and on every language switch (over a
//    thousand nodes), in Chinese and in English.
//  - frame: one drawn frame of a hand in play, with and without the sheet open over it,
//    scrolled into the pattern list (see BM_Frame for the counters), on the headless software
//    renderer and, run under xvfb-run, on the desktop window (BM_FrameWindow).
// Before timing, a checksum of both sheets' nodes (codes, positions, label sizes) is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../engine/src/backend/SdlBackend.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "shell/GameApp.h"
#include "shell/HelpPanel.h"
#include "shell/MainScene.h"
#include "shell/SelectRoomPanel.h"
#include "shell/StartLayer.h"
#include "table/LanguageCode.h"
#include "table/MyScrollView.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"

namespace {

// The desktop window, drawing only the frames asked for: stepping the clock through a deal
// would otherwise draw and present every step.
class QuietWindow : public eng::Backend {
public:
    explicit QuietWindow(std::unique_ptr<eng::SdlBackend> window) : window_(std::move(window)) { window_->show(); }
    eng::Size frameSize() const override { return window_->frameSize(); }
    eng::Texture* loadTexture(const std::string& path) override { return window_->loadTexture(path); }
    eng::Texture* placeholderTexture(const std::string& name) override { return window_->placeholderTexture(name); }
    eng::Texture* renderText(const std::string& utf8, const eng::TextStyle& style) override {
        return window_->renderText(utf8, style);
    }
    bool measureText(const std::string& utf8, const eng::TextStyle& style, eng::Size& size) override {
        return window_->measureText(utf8, style, size);
    }
    void drawFrame(eng::Scene*) override {}
    bool saveFrame(eng::Scene* scene, const std::string& path) override { return window_->saveFrame(scene, path); }
    bool playSound(const std::string&, bool, float) override { return false; }
    void preloadSound(const std::string&) override {}
    void pauseAllSounds() override {}
    void resumeAllSounds() override {}
    void stopAllSounds() override {}

    // Draws and presents one frame, as the director's loop does.
    void draw(eng::Scene* scene) { window_->drawFrame(scene); }
    std::string rendererName() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(window_->renderer(), &info) == 0 ? info.name : "?";
    }

private:
    std::unique_ptr<eng::SdlBackend> window_;
};

// The launched game: start menu, help sheet and table, as a player has them; on the desktop
// window when one is given (it takes over from the headless back end before the launch).
struct Game {
    explicit Game(int language, std::unique_ptr<eng::SdlBackend> desktop = nullptr) : headless({2208, 1242}, TEST_ASSET_DIR) {
        if (desktop) {
            auto quiet = std::make_unique<QuietWindow>(std::move(desktop));
            window = quiet.get();
            eng::Backend::install(std::move(quiet));
        }
        app.initViewAttributes();
        app.applicationDidFinishLaunching();
        eng::Settings::get().setIntegerForKey("language", language);
        help()->changeLanguage();
    }
    ~Game() { app.mainScene = nullptr; }
    HelpPanel* help() const { return app.mainScene->startLayer->helpPanel; }
    void render() {
        if (window) window->draw(eng::Director::get().getRunningScene());
        else headless.render();
    }

    eng::Headless headless;  // first: the frame outlives the scene
    QuietWindow* window = nullptr;
    GameApp app;
};

unsigned long sheetChecksum(const HelpPanel* help) {
    unsigned long sum = help->sheetNodes.size();
    for (const eng::Node* node : help->sheetNodes) {
        sum = sum * 31 + unsigned(node->getPositionX() * 4) * 7 + unsigned(node->getPositionY() * 4);
        if (const auto* tile = dynamic_cast<const Sparrow*>(node)) sum = sum * 31 + unsigned(tile->code);
        if (const auto* label = dynamic_cast<const eng::Label*>(node))
            sum = sum * 31 + unsigned(label->getContentSize().height);
    }
    return sum;
}

void BM_BuildSheet(benchmark::State& state) {
    Game game(int(state.range(0)));
    HelpPanel* help = game.help();
    for (auto _ : state) {
        // What a language switch does to the sheet: the old nodes out, the sheet built anew.
        for (eng::Node* node : help->sheetNodes) help->scrollView->removeChild(node);
        help->sheetNodes.clear();
        help->loadCNHelp();
        state.PauseTiming();
        eng::AutoreleasePool::drain();
        state.ResumeTiming();
    }
    state.counters["nodes"] = double(help->sheetNodes.size());
}
BENCHMARK(BM_BuildSheet)->Arg(LANGUAGE_ZH)->Arg(LANGUAGE_EN)->Unit(benchmark::kMillisecond);

// A hand in play: the deal done, the table paused as the rules button leaves it.
struct HandInPlay : Game {
    explicit HandInPlay(int language, std::unique_ptr<eng::SdlBackend> desktop = nullptr)
        : Game(language, std::move(desktop)) {
        ZandrelleDesk* desk = app.mainScene->desk;
        desk->autoPlay = true;
        eng::seedRandom(7);
        // The room button, as a player starts a hand: the start menu fades out.
        app.mainScene->startLayer->selectRoomPanel->btn0FanClicked(nullptr);
        play([desk] { return desk->dealStep == 20 && !desk->gameStopped; }, 60);
        play([] { return false; }, 20);
        // Every picture loaded once, as in a game that has run a while.
        for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR))
            if (entry.path().extension() == ".png") eng::TextureCache::get().addImage(entry.path().filename().string());
    }
    // Frames until done holds or the seconds pass, each once the discard search has ended, so
    // every run reaches the same table.
    void play(const std::function<bool()>& done, double seconds) {
        const ZandrelleDesk* desk = app.mainScene->desk;
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) {
            while (!desk->searchFinished()) std::this_thread::sleep_for(std::chrono::microseconds(50));
            headless.step();
        }
    }
};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Frames with and without the open sheet, in turns, so that all see the same machine; between
// them the open panel with its sheet hidden: the dimmed backdrop and the framed picture, which
// cover the frame whatever the sheet holds. Counters: ratio (with / without) and sheet_ratio
// (with / the panel alone), the cost of the sheet's own nodes.
void timeFrames(benchmark::State& state, HandInPlay& game) {
    HelpPanel* help = game.help();
    game.app.mainScene->startLayer->menuRulesBtnCallback(nullptr);
    game.headless.advance(0.3f);
    help->scrollView->setContentOffset({0, help->scrollView->getContentOffset().y * 0.6f});
    game.render();  // the labels that came into view are drawn once
    double without = 0, panel = 0, with = 0;
    const auto timed = [&](double& total) {
        const auto start = Clock::now();
        game.render();
        total += since(start);
    };
    for (auto _ : state) {
        help->setVisible(false);
        timed(without);
        help->setVisible(true);
        help->scrollView->setVisible(false);
        timed(panel);
        help->scrollView->setVisible(true);
        timed(with);
    }
    const double n = double(state.iterations());
    state.counters["without_ms"] = without / n;
    state.counters["panel_ms"] = panel / n;
    state.counters["with_ms"] = with / n;
    state.counters["ratio"] = with / without;
    state.counters["sheet_ratio"] = with / panel;
}

void BM_Frame(benchmark::State& state) {
    HandInPlay game(int(state.range(0)));
    timeFrames(state, game);
}
BENCHMARK(BM_Frame)->Arg(LANGUAGE_ZH)->Arg(LANGUAGE_EN)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frames drawn and presented on the desktop window's renderer (named in the label).
void BM_FrameWindow(benchmark::State& state) {
    auto desktop = eng::SdlBackend::open({2208, 1242}, "help_sheet", eng::ViewAttributes{});
    // Without a display SDL may fall back on its offscreen driver, which presents nowhere.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!desktop || !driver || std::string(driver) == "offscreen") {
        state.SkipWithError("no display: run under xvfb-run to measure the window renderer");
        return;
    }
    HandInPlay game(int(state.range(0)), std::move(desktop));
    state.SetLabel(game.window->rendererName());
    timeFrames(state, game);
}
BENCHMARK(BM_FrameWindow)->Arg(LANGUAGE_ZH)->Arg(LANGUAGE_EN)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    {
        Game zh(LANGUAGE_ZH);
        const unsigned long a = sheetChecksum(zh.help());
        const size_t zhNodes = zh.help()->sheetNodes.size();
        eng::Settings::get().setIntegerForKey("language", LANGUAGE_EN);
        zh.help()->changeLanguage();
        std::printf("sheet checksum: zh %lu (%zu nodes), en %lu (%zu nodes)\n", a, zhNodes,
                    sheetChecksum(zh.help()), zh.help()->sheetNodes.size());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
