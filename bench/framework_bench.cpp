// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Costs of the line reader, of the framework's patterns against the standard
// algorithms that do the same (max_element, accumulate, count_if, find_if),
// and of the whole search over a file. Every figure is per line
// or per element (the "per_line" / "per_element" counters).

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/horgasz.hpp"
#include "app/leghorgasz.hpp"
#include "bench/bench_common.hpp"
#include "bench/int_patterns.hpp"
#include "patterns/enumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"

namespace {

// Token kinds alternate, starting with ponty: 3 catches give "Horgasz ponty keszeg ponty", and 0
// give the bare name. The trailing newline closes the record, so the results can be joined into
// one text and read back line by line.
std::string anglerLine(int catches)
{
    std::string line = "Horgasz";
    for (int c = 0; c < catches; ++c) {
        line += c % 2 == 0 ? " ponty" : " keszeg";
    }
    return line + '\n';
}

void LineReader(benchmark::State& state)
{
    const int catches = static_cast<int>(state.range(0));
    // Long lines get fewer repetitions to bound the text: 1000 catches make 100 lines with 100000
    // catch tokens, not a million. The counter divides by the same number, so the figures stay
    // comparable across arguments.
    const std::size_t lines = catches >= 100 ? 100 : 1000;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += anglerLine(catches);
    }
    for (auto _ : state) {
        // Each iteration reads its stream to the end, so the next needs a new one. Copying the
        // text into it is timed too, and spread over the lines.
        std::istringstream in(text);
        horgasz h;
        for (std::size_t i = 0; i < lines; ++i) {
            in >> h;
        }
        benchmark::DoNotOptimize(h);
    }
    state.counters["per_line"] = perItem(lines);
}
BENCHMARK(LineReader)->ArgName("catches")->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// The in-memory sequence the framework walks: a view of a vector.
class VectorView : public Enumerator<int> {
public:
    // Holds a reference, not a copy: the vector must outlive the view and keep its elements while
    // a walk is under way.
    explicit VectorView(const std::vector<int>& v) : _v(v) {}
    void first() override { _i = 0; }
    void next() override { ++_i; }
    // An empty vector is at its end right after first(). current() does no check of its own, so it
    // may be called only while this is false.
    bool end() const override { return _i >= _v.size(); }
    int current() const override { return _v[_i]; }

private:
    const std::vector<int>& _v;
    std::size_t _i = 0;
};

// A pattern's walk over N ints. With Hidden, the enumerator's identity is
// hidden from the optimiser, as when it comes from another translation unit,
// so the calls stay virtual.
template <typename Pattern, bool Hidden>
void PatternOverInts(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        VectorView en(v);
        Enumerator<int>* walked = &en;
        if constexpr (Hidden) {
            benchmark::DoNotOptimize(walked);
        }
        // A new pattern each time keeps results from carrying over between iterations. The
        // enumerator must be attached before run(), which throws without one.
        Pattern pattern;
        pattern.addEnumerator(walked);
        pattern.run();
        benchmark::DoNotOptimize(pattern.answer());
    }
    state.counters["per_element"] = perItem(v.size());
}

void StdMaxElement(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Dereferencing the result needs a non-empty vector, so the registered sizes must stay
        // above zero.
        benchmark::DoNotOptimize(*std::max_element(v.begin(), v.end()));
    }
    state.counters["per_element"] = perItem(v.size());
}

void StdAccumulate(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The 0LL makes the sum a long long, as in IntSum. A million values of up to 1000000 each
        // can reach 10^12, too much for a 32-bit int.
        benchmark::DoNotOptimize(std::accumulate(v.begin(), v.end(), 0LL));
    }
    state.counters["per_element"] = perItem(v.size());
}

void StdCountIf(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::ranges::count_if(v, [](int e) { return e % 2 == 0; }));
    }
    state.counters["per_element"] = perItem(v.size());
}

void StdFindIf(benchmark::State& state)
{
    const std::vector<int> v = randomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // No element matches, so the whole vector is passed over, as in IntFind. The result is the
        // end iterator and must not be dereferenced.
        benchmark::DoNotOptimize(std::ranges::find_if(v, [](int e) { return e == absent; }));
    }
    state.counters["per_element"] = perItem(v.size());
}

// Each pattern is registered with its enumerator visible, then hidden, then beside its standard
// counterpart, all at the same sizes so the rows can be compared.
BENCHMARK_TEMPLATE(PatternOverInts, IntMax, false)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntMax, true)->Arg(1000)->Arg(1000000);
BENCHMARK(StdMaxElement)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntSum, false)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntSum, true)->Arg(1000)->Arg(1000000);
BENCHMARK(StdAccumulate)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntCount, false)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntCount, true)->Arg(1000)->Arg(1000000);
BENCHMARK(StdCountIf)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntFind, false)->Arg(1000)->Arg(1000000);
BENCHMARK_TEMPLATE(PatternOverInts, IntFind, true)->Arg(1000)->Arg(1000000);
BENCHMARK(StdFindIf)->Arg(1000)->Arg(1000000);

// Writes a catch log of n lines with 0..19 catches each; returns its path.
std::string catchLogFile(std::size_t n)
{
    // The process id keeps simultaneous runs apart, and n keeps the sizes apart.
    std::string path = "/tmp/leghorgasz-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".txt";
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < n; ++i) {
        out << "Horgasz" << i;
        // 7 and 20 share no factor, so any 20 consecutive lines take each count from 0 to 19 once:
        // 0, 7, 14, 1 and so on. The first line with 19 is i = 17.
        for (std::size_t c = 0; c < (i * 7) % 20; ++c) {
            out << " ponty";
        }
        out << '\n';
    }
    // The stream's destructor flushes and closes the file on return, before the caller opens it.
    return path;
}

void WholeSearch(benchmark::State& state)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string path = catchLogFile(lines);
    for (auto _ : state) {
        leghorgasz search;
        // Opened anew for each search because a file enumerator does not rewind, so the cost of
        // opening is part of the figure.
        SeqInFileEnumerator<horgasz> adatok(path);
        search.addEnumerator(&adatok);
        search.run();
        benchmark::DoNotOptimize(search.opt());
    }
    std::remove(path.c_str());
    state.counters["per_line"] = perItem(lines);
}
BENCHMARK(WholeSearch)->ArgName("lines")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
