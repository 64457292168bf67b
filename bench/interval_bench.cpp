// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over the framework's IntervalEnumerator, behind a virtual call. A
// translation unit of its own, for the reason range_bench.cpp is one: beside
// the RangeEnumerator there, a second Enumerator<int> stops GCC from guessing
// the target of the virtual calls, and the range figures grow about fivefold
// (measured), so they would no longer compare with earlier runs.

#include <cstddef>

#include <benchmark/benchmark.h>

#include "bench/bench_common.hpp"
#include "bench/int_patterns.hpp"
#include "patterns/enumerator.hpp"
#include "patterns/intervalenumerator.hpp"

namespace {

// The integers 1..N, computed by the enumerator rather than read from memory.
template <typename Pattern>
void PatternOverIntervalEnumerator(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        IntervalEnumerator en(1, n);
        Enumerator<int>* walked = &en;
        benchmark::DoNotOptimize(walked);
        Pattern pattern;
        pattern.addEnumerator(walked);
        pattern.run();
        benchmark::DoNotOptimize(pattern.answer());
    }
    state.counters["per_element"] = perItem(static_cast<std::size_t>(n));
}

BENCHMARK_TEMPLATE(PatternOverIntervalEnumerator, IntCount)->Arg(1000)->Arg(1000000);

} // namespace
