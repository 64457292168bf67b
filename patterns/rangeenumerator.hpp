// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <initializer_list>
#include <ranges>
#include <type_traits>
#include <utility>

#include "enumerator.hpp"

namespace patterns::detail {

template <typename T>
inline constexpr bool isInitializerList = false;
template <typename T>
inline constexpr bool isInitializerList<std::initializer_list<T>> = true;

// Other, a temporary that owns its elements, would convert into Range, a
// view of them that outlives the temporary.
// clang-format off
template <typename Other, typename Range>
concept ConvertsTemporaryIntoView =
    !std::is_reference_v<Other> && std::is_object_v<Range> &&
    !std::same_as<std::remove_cv_t<Other>, std::remove_cv_t<Range>> &&
    std::ranges::borrowed_range<Range> && std::convertible_to<Other, Range> &&
    !std::ranges::borrowed_range<Other> && !std::is_pointer_v<std::remove_cv_t<Other>>;
// clang-format on

} // namespace patterns::detail

// What RangeEnumerator walks: a forward range of copyable elements, referred
// to (an lvalue reference) or held (an object type, moved in); never an
// rvalue reference or an initializer_list of its own, which would dangle.
// clang-format off
template <typename Range>
concept EnumerableRange =
    std::ranges::forward_range<Range> &&
    std::copy_constructible<std::ranges::range_value_t<Range>> &&
    std::convertible_to<std::ranges::range_reference_t<Range>, std::ranges::range_value_t<Range>> &&
    (std::is_lvalue_reference_v<Range> ||
     (std::is_object_v<Range> && std::move_constructible<Range> &&
      !patterns::detail::isInitializerList<std::remove_cv_t<Range>>));
// clang-format on

// Enumerates the elements of a forward range. Over an lvalue it refers to the
// range, which must outlive it and keep its iterators valid during a walk;
// over an rvalue it holds the range, moved in. first() starts over on every
// call. begin() is first taken at construction. It is neither copied nor
// moved: its position may point into the range it holds.
template <EnumerableRange Range>
class RangeEnumerator : public Enumerator<std::ranges::range_value_t<Range>> {
public:
    using Item = std::ranges::range_value_t<Range>;

    explicit RangeEnumerator(Range&& r)
        : _range(std::forward<Range>(r)),
          _it(std::ranges::begin(_range)),
          _end(std::ranges::end(_range))
    {
    }
    // Refused: a reference to a temporary that dies at the end of the statement.
    explicit RangeEnumerator(std::remove_reference_t<Range>&& r) requires std::is_lvalue_reference_v<Range>
    = delete;
    // Refused: a view of a temporary that owns its elements.
    template <typename Other>
    requires patterns::detail::ConvertsTemporaryIntoView<Other, Range>
    explicit RangeEnumerator(Other&& r) = delete; // NOLINT(bugprone-forwarding-reference-overload)
    template <typename Other>
    requires patterns::detail::ConvertsTemporaryIntoView<Other, Range>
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
