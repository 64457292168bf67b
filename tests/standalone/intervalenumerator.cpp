// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated, and its
// concept gives the right answers with nothing else included.
#include "patterns/intervalenumerator.hpp"

#include <cstdint>

static_assert(IntervalItem<int>);
static_assert(IntervalItem<unsigned>);
static_assert(IntervalItem<std::int64_t>);
static_assert(IntervalItem<std::uint64_t>);
static_assert(IntervalItem<char>);
static_assert(IntervalItem<signed char>);
static_assert(IntervalItem<unsigned char>);
static_assert(IntervalItem<char8_t>);
static_assert(IntervalItem<char16_t>);
static_assert(IntervalItem<char32_t>);
static_assert(IntervalItem<wchar_t>);
static_assert(IntervalItem<const int>);
static_assert(!IntervalItem<volatile unsigned>);
static_assert(!IntervalItem<bool>);
static_assert(!IntervalItem<const bool>);
static_assert(!IntervalItem<volatile bool>);
static_assert(!IntervalItem<const volatile bool>);
static_assert(!IntervalItem<double>);
static_assert(!IntervalItem<float>);
static_assert(!IntervalItem<int&>);
static_assert(!IntervalItem<int*>);

template class IntervalEnumerator<int>;
template class IntervalEnumerator<char>;
template class IntervalEnumerator<std::uint64_t>;
template class IntervalEnumerator<const int>;
