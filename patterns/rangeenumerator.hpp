// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <initializer_list>
#include <ranges>
#include <type_traits>
#include <utility>

#include "enumerator.hpp"

// An initializer_list held by value would outlive the array behind it.
template <typename T>
inline constexpr bool isInitializerList = false;
template <typename T>
inline constexpr bool isInitializerList<std::initializer_list<T>> = true;

// What RangeEnumerator needs of its range: it walks it more than once from
// the beginning (a forward range) and hands out copies of its elements. Range
// is an lvalue reference when the enumerator refers to a range the caller
// keeps, and an object type when it holds one, moved in; never an rvalue
// reference, which would dangle, and never an initializer_list of its own.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename Range>
concept EnumerableRange =
    std::ranges::forward_range<Range> &&
    std::copy_constructible<std::ranges::range_value_t<Range>> &&
    std::convertible_to<std::ranges::range_reference_t<Range>, std::ranges::range_value_t<Range>> &&
    (std::is_lvalue_reference_v<Range> ||
     (std::is_object_v<Range> && std::move_constructible<Range> &&
      !isInitializerList<std::remove_cv_t<Range>>));
// clang-format on

// Whether Other, passed as an rvalue, is a temporary of another type that
// would convert into Range, a borrowed range (one that does not own its
// elements), while owning its elements itself: the Range would then view a
// temporary that dies at the end of the full-expression. A temporary that is
// itself a borrowed range, or a pointer, owns nothing, and is not counted.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename Other, typename Range>
concept ConvertsTemporaryIntoView =
    !std::is_reference_v<Other> && std::is_object_v<Range> &&
    !std::same_as<std::remove_cv_t<Other>, std::remove_cv_t<Range>> &&
    std::ranges::borrowed_range<Range> && std::convertible_to<Other, Range> &&
    !std::ranges::borrowed_range<Other> && !std::is_pointer_v<std::remove_cv_t<Other>>;
// clang-format on

// Enumerates the elements of a forward range: containers, arrays, string
// views and standard views. Over an lvalue (RangeEnumerator e(v)) it refers
// to the range, which must outlive it and must not be changed during a walk
// in a way that invalidates its iterators; over an rvalue (a temporary
// container, a view) it holds the range, moved in. Class template argument
// deduction picks the form. first() starts over from the beginning on every
// call; current() returns a copy. The range's begin() is first asked for at
// construction, so a view that computes it once (filter, drop_while) sees
// the range as it is then. A string literal is an array that ends in its
// NUL, which is enumerated too: walk a std::string_view of it instead.
// It is neither copied nor moved: its position may point into the range it
// holds.
template <EnumerableRange Range>
class RangeEnumerator : public Enumerator<std::ranges::range_value_t<Range>> {
public:
    using Item = std::ranges::range_value_t<Range>;

    // Refers to r when Range is an lvalue reference, otherwise holds it.
    explicit RangeEnumerator(Range&& r)
        : _range(std::forward<Range>(r)),
          _it(std::ranges::begin(_range)),
          _end(std::ranges::end(_range))
    {
    }
    // A temporary outlives no full-expression: one that a reference would
    // refer to is refused (RangeEnumerator<const V&> e(V{}) dangles otherwise).
    explicit RangeEnumerator(std::remove_reference_t<Range>&& r) requires std::is_lvalue_reference_v<Range>
    = delete;
    // A temporary of another type that converts into a Range which does not
    // own its elements (RangeEnumerator<std::string_view> e(std::string("x")),
    // a span of a vector returned by value) would leave the enumerator viewing
    // the dead temporary: refused. A temporary that is itself a borrowed range
    // (a span, a string_view) or a pointer owns nothing and converts as before.
    // (It cannot hide a copy or move constructor: Other is never Range, and
    // the enumerator is neither copied nor moved.)
    template <typename Other>
    requires ConvertsTemporaryIntoView<Other, Range>
    explicit RangeEnumerator(Other&& r) = delete; // NOLINT(bugprone-forwarding-reference-overload)
    // The same in braces, RangeEnumerator<std::string_view> e({std::string("x")}),
    // where Other is not deduced for the constructor above.
    template <typename Other>
    requires ConvertsTemporaryIntoView<Other, Range>
    explicit RangeEnumerator(Other (&&r)[1]) = delete;

    RangeEnumerator(const RangeEnumerator&) = delete;
    RangeEnumerator& operator=(const RangeEnumerator&) = delete;

    void first() override
    {
        _it = std::ranges::begin(_range);
        _end = std::ranges::end(_range);
    }
    void next() override { ++_it; }
    bool end() const override { return _it == _end; }
    Item current() const override { return *_it; }

protected:
    using Stored = std::remove_reference_t<Range>;

    Range _range;
    std::ranges::iterator_t<Stored&> _it;
    std::ranges::sentinel_t<Stored&> _end;
};

// RangeEnumerator e(v) refers to v; RangeEnumerator e(std::vector{1, 2})
// holds the vector.
template <typename Range>
RangeEnumerator(Range&&) -> RangeEnumerator<Range>;
