// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "procedure.hpp"

// The near misses of the hooks, and the hooks beside them, hide one another
// on purpose.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

// What LinearSearch needs of its elements: it copy-constructs the match and
// hands out a value-initialised Item while it has none.
template <typename Item>
concept MatchItem = std::copy_constructible<Item> && std::default_initializable<Item>;

namespace patterns::detail {

// Near misses of LinearSearch's hooks (see EnumeratorMisses).
template <typename Item>
class LinearSearchMisses : public Procedure<Item> {
public:
    virtual bool cond(Copy<Item> e) const = delete;    // write: bool cond(const Item&) const override
    virtual bool cond(Copy<Item> e) = delete;          // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) const = delete; // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) = delete;       // write: bool cond(const Item&) const override
};

} // namespace patterns::detail

// Finds the first element for which cond() holds and stops there: the walk
// ends in whileCond(), before that element's body() and without a next(), so
// the enumerator still stands on the match. A derived class that overrides
// whileCond() or loopCond() must still call this whileCond().
template <MatchItem Item>
class LinearSearch : public patterns::detail::LinearSearchMisses<Item> {
public:
    // Whether the last run found a match (false before any run).
    [[nodiscard]] bool found() const { return _elem.has_value(); }
    // A copy of the last run's match; a value-initialised Item when none.
    [[nodiscard]] Item elem() const { return _elem ? *_elem : Item{}; }

protected:
    void init() override { _elem.reset(); }
    void body(const Item& /*e*/) override {}
    // A copy of the match that throws leaves found() false.
    bool whileCond(const Item& current) const override
    {
        if (!cond(current)) {
            return true;
        }
        _elem.emplace(current);
        return false;
    }

    virtual bool cond(const Item& e) const = 0;

    // cond() without its const overrides this and does not compile.
    virtual bool cond(const Item& e) final // write: bool cond(const Item&) const override
    {
        return std::as_const(*this).cond(e);
    }

    // The only hook that sees the match keeps it: mutable for that reason.
    mutable std::optional<Item> _elem;
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
