#pragma once
// Timing a decision over a set of hands: one call per iteration, the hands in turn, and the
// slowest hand's average as worst_us (so that one preempted run does not count as the worst
// case); and a checksum that folds every result of a set into one number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

template <class Call>
void timeRoundRobin(benchmark::State& state, size_t hands, Call call) {
    std::vector<double> spent(hands, 0);
    std::vector<int> runs(hands, 0);
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % hands;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(call(k));
        spent[k] += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++runs[k];
    }
    double worst = 0;
    for (size_t k = 0; k < hands; ++k)
        if (runs[k] > 0) worst = std::max(worst, spent[k] / runs[k]);
    state.counters["worst_us"] = worst;
}

template <class Result>
uint64_t foldChecksum(size_t hands, Result result) {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < hands; ++k) h = (h ^ static_cast<uint64_t>(result(k))) * 1099511628211ull;
    return h;
}
