// Whole hands on the real table, four computer seats, on the headless back end.
//  - fast: the quick test game's mode (no animation delays, every discard chosen inline): hands
//    per second.
//  - timed: the game as played (every delay, the worker thread for each computer discard) on a
//    virtual clock that runs as fast as the main thread allows: the main thread's longest single
//    frame, which is the longest turn step a player could feel.
//  - Changsha: the base table's Changsha flow in fast mode (a step a frame), as the tests' fixture
//    enters it and the driver plays it with its checks after every frame: hands per second.
// Before timing, the outcome checksum of a fixed run of fast hands is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "eng/Engine.h"
#include "support/ChangshaTable.h"
#include "support/TableDriver.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"

namespace {

// Hands the fast mode finished since the table was built.
int handsPlayed(const ZandrelleDesk* desk) {
    return desk->logHandCount;
}

void BM_FastHands(benchmark::State& state) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    eng::Settings::get().keepInMemory();  // as the quick test game keeps its store
    table.app.gameKind = 4;
    eng::seedRandom(1);
    table.desk->gameTestBegin();
    long hands = 0;
    for (auto _ : state) {
        const int before = handsPlayed(table.desk);
        // Each frame runs the 0.01 s step that starts the next hand.
        while (handsPlayed(table.desk) == before) table.headless.step(0.02f);
        ++hands;
    }
    state.counters["hands_per_s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastHands)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_TimedHands(benchmark::State& state) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    TableDriver driver{table};
    table.desk->autoPlay = true;
    eng::seedRandom(2);
    driver.chooseRoom(0);
    // Every picture loaded once, as in a game that has run a while: a picture's first use costs
    // its decoding (up to a few milliseconds) once per session.
    for (const auto& entry : std::filesystem::directory_iterator(TEST_ASSET_DIR))
        if (entry.path().extension() == ".png") eng::TextureCache::get().addImage(entry.path().filename().string());
    driver.playHand();
    table.desk->btnAgainClicked(nullptr);
    std::vector<double> steps;
    for (auto _ : state) {
        ZandrelleDesk* desk = table.desk;
        while (!desk->gameStopped || desk->dealStep != 20) {
            // The worker's think time is not the main thread's: wait for it outside the frame.
            while (!desk->searchFinished()) {
            }
            const auto start = std::chrono::steady_clock::now();
            table.headless.step(1.0f / 60);
            steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        desk->btnAgainClicked(nullptr);
    }
    std::sort(steps.begin(), steps.end());
    // The longest frame, and the one that only one frame in a thousand exceeds (a single long
    // frame can be the machine's doing: a preempted thread, a page fault).
    state.counters["longest_step_ms"] = steps.back();
    state.counters["p999_step_ms"] = steps[steps.size() * 999 / 1000];
    state.counters["frames_per_hand"] = double(steps.size()) / double(state.iterations());
}
BENCHMARK(BM_TimedHands)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ChangshaHands(benchmark::State& state) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    eng::Settings::get().keepInMemory();
    TableDriver driver{table};
    ChangshaTable changsha{driver};
    table.desk->fastMode = true;
    eng::seedRandom(3);
    long hands = 0;
    for (auto _ : state) {
        changsha.startHand();
        if (!driver.playHand(600).finished) state.SkipWithError("a Changsha hand did not end");
        ++hands;
    }
    if (!driver.failures().empty()) state.SkipWithError(driver.failures().front().c_str());
    state.counters["hands_per_s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChangshaHands)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    {
        HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
        table.app.gameKind = 4;
        eng::seedRandom(99);
        table.desk->gameTestBegin();
        while (table.desk->logHandCount < 200) table.headless.step(0.02f);
        unsigned long checksum = 0;
        checksum = checksum * 31 + unsigned(table.desk->logLiuJuCount);
        for (int seat = 0; seat < 4; ++seat) {
            checksum = checksum * 31 + unsigned(seatCoins(seat));
        }
        std::printf("fast hands checksum (200 hands, seed 99): %lu, drawn %d\n", checksum, table.desk->logLiuJuCount);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
