// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated, and what it
// hands out is an aggregate the patterns can keep.
#include "patterns/numberedenumerator.hpp"

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

namespace check {
struct NoDefault {
    explicit NoDefault(int /*v*/) {}
};
} // namespace check

static_assert(std::is_aggregate_v<Numbered<int>>);
static_assert(std::default_initializable<Numbered<int>> && std::copyable<Numbered<int>>);
static_assert(std::copyable<Numbered<std::string>>);
// An Item without a default constructor is numbered all the same.
static_assert(!std::default_initializable<Numbered<check::NoDefault>>);
static_assert(std::copy_constructible<Numbered<check::NoDefault>>);
static_assert(std::derived_from<NumberedEnumerator<int>, Enumerator<Numbered<int>>>);
static_assert(!std::copy_constructible<NumberedEnumerator<int>>);
// It refers to its inner enumerator: a temporary one would dangle. (An
// rvalue never binds to the lvalue reference; this holds against a future
// constructor that would take one. The compile-fail case checks that the
// deleted one is what refuses it, and what the compiler says.)
static_assert(std::constructible_from<NumberedEnumerator<int>, Enumerator<int>&, std::size_t>);
static_assert(!std::constructible_from<NumberedEnumerator<int>, Enumerator<int>&&, std::size_t>);

template class NumberedEnumerator<int>;
template class NumberedEnumerator<std::string>;
template class NumberedEnumerator<check::NoDefault>;

// A Numbered<int> made without an initialiser holds 0, not an indeterminate
// int (reading one would not be a constant expression).
static_assert([] {
    Numbered<int> n;
    return n.item == 0 && n.position == 0;
}());
