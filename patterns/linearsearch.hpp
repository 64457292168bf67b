// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "procedure.hpp"

// What LinearSearch needs of its elements: it keeps a copy of the match,
// made by copy construction (so a std::map's pair<const Key, T> will do),
// and hands out a value-initialised Item while it has none.
template <typename Item>
concept MatchItem = std::copy_constructible<Item> && std::default_initializable<Item>;

// Finds the first element for which cond() holds, and stops there: the
// walk ends in the loop condition, before that element's body() and without
// a next() for it, so the enumerator still stands on the match when run()
// returns (a stream enumerator has read nothing past it). Each run starts
// afresh: found() says whether the last run found a match, elem() returns a
// copy of it.
//
// The match is seen by whileCond(), which run() calls with a copy of each
// element before processing it; it is the only hook that sees the match, so
// it keeps its copy in a member that is mutable for that reason. A derived
// class that overrides whileCond() or loopCond() must still call this
// whileCond(), or nothing is found.
template <MatchItem Item>
class LinearSearch : public Procedure<Item> {
public:
    // Whether the last run found an element for which cond() holds (false
    // before any run).
    [[nodiscard]] bool found() const { return _elem.has_value(); }
    // A copy of the element found by the last run; a value-initialised Item
    // when it found none.
    [[nodiscard]] Item elem() const { return _elem ? *_elem : Item{}; }

protected:
    void init() override { _elem.reset(); }
    // Sees only the elements before the match; there is nothing to do.
    void body(const Item& /*e*/) override {}
    // Ends the walk on the first element for which cond() holds, keeping a
    // copy of it. A copy that throws leaves found() false.
    bool whileCond(const Item& current) const override
    {
        if (!cond(current)) {
            return true;
        }
        _elem.emplace(current);
        return false;
    }

    // What the search looks for.
    virtual bool cond(const Item& e) const = 0;
    // cond() without its const, final: a derived cond() that lacks the const
    // does not compile, and says so (see Procedure).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual bool cond(const Item& e) final // write: bool cond(const Item&) const override
    {
        return std::as_const(*this).cond(e);
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

    mutable std::optional<Item> _elem;
};
