// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated, and what it
// hands out is an aggregate the patterns can keep.
#include "patterns/neighbourenumerator.hpp"

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "patterns/rangeenumerator.hpp"

namespace check {
struct NoDefault {
    explicit NoDefault(int /*v*/) {}
};
} // namespace check

static_assert(std::is_aggregate_v<Neighbours<int>>);
static_assert(std::default_initializable<Neighbours<int>> && std::copyable<Neighbours<std::string>>);
static_assert(!std::default_initializable<Neighbours<check::NoDefault>>);
static_assert(std::copy_constructible<Neighbours<check::NoDefault>>);
static_assert(std::derived_from<NeighbourEnumerator<int>, Enumerator<Neighbours<int>>>);
static_assert(!std::copy_constructible<NeighbourEnumerator<int>>);
static_assert(std::constructible_from<NeighbourEnumerator<int>, Enumerator<int>&>);
static_assert(!std::constructible_from<NeighbourEnumerator<int>, Enumerator<int>&&>);

template class NeighbourEnumerator<int>;
template class NeighbourEnumerator<std::string>;
template class NeighbourEnumerator<check::NoDefault>;

// A Neighbours<int> made without an initialiser holds zeros.
static_assert([] {
    Neighbours<int> n;
    return n.previous == 0 && n.item == 0;
}());

// The Item is deduced from an enumerator of a derived type.
namespace check {
[[maybe_unused]] void deduce(const std::vector<int>& values)
{
    RangeEnumerator ints(values);
    NeighbourEnumerator pairs(ints);
    static_assert(std::is_same_v<decltype(pairs), NeighbourEnumerator<int>>);
}
} // namespace check
