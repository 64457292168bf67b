// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated.
#include "patterns/restenumerator.hpp"

#include <concepts>
#include <cstddef>
#include <string>

static_assert(std::derived_from<RestEnumerator<int>, Enumerator<int>>);
static_assert(!std::copy_constructible<RestEnumerator<int>>);
// It refers to its inner enumerator: a temporary one would dangle.
static_assert(std::constructible_from<RestEnumerator<int>, Enumerator<int>&, std::size_t>);
static_assert(!std::constructible_from<RestEnumerator<int>, Enumerator<int>&&, std::size_t>);

template class RestEnumerator<int>;
template class RestEnumerator<std::string>;
