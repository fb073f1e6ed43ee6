#pragma once

// Each benchmark of this folder measures the project's code and the obvious alternative
// in the same run; these helpers keep the mean time of every case so that main() can print
// how the two compare once Google Benchmark has finished.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace SereluxBench {

// Mean seconds per iteration, by case name.
inline std::map<std::string, double> &timings()
{
    static std::map<std::string, double> results;
    return results;
}

// Runs body once per iteration and records the mean wall time under name.
template<typename Body>
void timed(benchmark::State &state, const std::string &name, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    timings()[name] = elapsed.count() / double(state.iterations());
}

// Prints numerator/denominator of two recorded cases; nothing when either did not run
// (a --benchmark_filter left it out).
inline void printRatio(const std::string &label, const std::string &numerator, const std::string &denominator)
{
    const auto top = timings().find(numerator);
    const auto bottom = timings().find(denominator);
    if (top != timings().end() && bottom != timings().end() && bottom->second > 0)
        std::printf("%-40s %8.2fx\n", label.c_str(), top->second / bottom->second);
}

} // namespace SereluxBench
