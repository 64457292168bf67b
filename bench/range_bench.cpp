// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The patterns over the framework's own RangeEnumerator, behind a virtual
// call, and a std::ranges algorithm over an EnumeratorRange. A translation
// unit of their own: beside framework_bench.cpp's VectorView, a second
// Enumerator<int> would change how far GCC devirtualizes the calls there
// (with one implementation in sight it guesses the target), so its figures
// would stop comparing with earlier runs.

#include <algorithm>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_common.hpp"
#include "bench/int_patterns.hpp"
#include "patterns/enumerator.hpp"
#include "patterns/enumeratorrange.hpp"
#include "patterns/rangeenumerator.hpp"

namespace {

using VectorRange = RangeEnumerator<const std::vector<int>&>;

template <typename Pattern>
void PatternOverRangeEnumerator(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        VectorRange en(v);
        Enumerator<int>* walked = &en;
        benchmark::DoNotOptimize(walked);
        Pattern pattern;
        pattern.addEnumerator(walked);
        pattern.run();
        benchmark::DoNotOptimize(pattern.answer());
    }
    state.counters["per_element"] = perItem(v.size());
}

void CountIfOverEnumeratorRange(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        VectorRange en(v);
        Enumerator<int>* walked = &en;
        benchmark::DoNotOptimize(walked);
        benchmark::DoNotOptimize(std::ranges::count_if(EnumeratorRange(*walked), [](int e) { return e % 2 == 0; }));
    }
    state.counters["per_element"] = perItem(v.size());
}

BENCHMARK_TEMPLATE(PatternOverRangeEnumerator, IntCount)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverRangeEnumerator, IntFind)->Arg(1000)->Arg(1000000);
BENCHMARK(CountIfOverEnumeratorRange)->Arg(1000)->Arg(1000000);

} // namespace
