// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and what it defines is a borrowed input view.
#include "patterns/enumeratorrange.hpp"

static_assert(std::ranges::input_range<EnumeratorRange<int>>);
static_assert(std::ranges::view<EnumeratorRange<int>>);
static_assert(std::ranges::borrowed_range<EnumeratorRange<int>>);

template class EnumeratorRange<int>;
