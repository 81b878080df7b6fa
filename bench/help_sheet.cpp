// The rules help sheet on the headless back end at the design size.
//  - build: the Guobiao sheet made afresh, as at start-up and on every language switch (over a
//    thousand nodes), in Chinese and in English.
//  - frame: one drawn frame of a hand in play, with and without the sheet open over it,
//    scrolled into the pattern list (see BM_Frame for the counters).
// Before timing, a checksum of both sheets' nodes (codes, positions, label sizes) is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "eng/Engine.h"
#include "shell/HelpPanel.h"
#include "shell/LanguageCode.h"
#include "shell/SelectRoomPanel.h"
#include "shell/StartLayer.h"
#include "support/TableDriver.h"
#include "table/MyScrollView.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"

namespace {

// The launched game: start menu, help sheet and table, as a player has them.
struct Game {
    explicit Game(int language) : table({2208, 1242}, TEST_ASSET_DIR, HeadlessTable::Launch{}) {
        eng::Settings::get().setIntegerForKey("language", language);
        help()->changeLanguage();
    }
    HelpPanel* help() const { return table.startLayer->helpPanel; }
    HeadlessTable table;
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
    explicit HandInPlay(int language) : Game(language), driver(table) {
        table.desk->autoPlay = true;
        eng::seedRandom(7);
        // The room button, as a player starts a hand: the start menu fades out.
        table.startLayer->selectRoomPanel->btn0FanClicked(nullptr);
        driver.runUntil([this] { return table.desk->dealStep == 20 && !table.desk->gameStopped; }, 60);
        driver.runUntil([] { return false; }, 20);
        // Every picture loaded once, as in a game that has run a while.
        for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR))
            if (entry.path().extension() == ".png") eng::TextureCache::get().addImage(entry.path().filename().string());
    }
    TableDriver driver;
};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Frames with and without the open sheet, in turns, so that all see the same machine; between
// them the open panel with its sheet hidden: the dimmed backdrop and the framed picture, which
// cover the frame whatever the sheet holds. Counters: ratio (with / without) and sheet_ratio
// (with / the panel alone), the cost of the sheet's own nodes.
void BM_Frame(benchmark::State& state) {
    HandInPlay game(int(state.range(0)));
    HelpPanel* help = game.help();
    eng::Headless& headless = game.table.headless;
    game.table.startLayer->menuRulesBtnCallback(nullptr);
    headless.advance(0.3f);
    help->scrollView->setContentOffset({0, help->scrollView->getContentOffset().y * 0.6f});
    headless.render();  // the labels that came into view are drawn once
    double without = 0, panel = 0, with = 0;
    const auto timed = [&](double& total) {
        const auto start = Clock::now();
        headless.render();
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
BENCHMARK(BM_Frame)->Arg(LANGUAGE_ZH)->Arg(LANGUAGE_EN)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
