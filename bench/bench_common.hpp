// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// What the Google Benchmark translation units share: the counter every
// figure is reported in. The walks themselves stay in each unit, written out
// there: a walk shared as an inline template is one function for the linker,
// compiled with one unit's guess at which enumerator its virtual calls reach,
// and the other units' figures grow (measured: the interval walk fivefold).

#include <cstddef>

#include <benchmark/benchmark.h>

// Reports seconds per item for items handled in each iteration.
inline benchmark::Counter perItem(std::size_t items)
{
    return {static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
