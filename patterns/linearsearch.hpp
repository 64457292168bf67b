// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include "maxsearch.hpp"
#include "procedure.hpp"

// Finds the first element for which cond() holds, and stops there: the
// walk ends in the loop condition, before that element's body() and without
// a next() for it, so the enumerator still stands on the match when run()
// returns (a stream enumerator has read nothing past it). Each run starts
// afresh: found() says whether the last run found a match, elem() returns a
// copy of it.
//
// The match is seen by whileCond(), which run() calls with a copy of each
// element before processing it; it is the only hook that sees the match, so
// it records it in members that are mutable for that reason. Item needs what
// MaxSearch needs of its elements (SearchItem): a default-constructed one is
// kept, and the match is copy-assigned into it.
template <SearchItem Item>
class LinearSearch : public Procedure<Item> {
public:
    // Whether the last run found an element for which cond() holds (false
    // before any run).
    [[nodiscard]] bool found() const { return _l; }
    // A copy of the element found; meaningful only when found(). A
    // value-initialised Item before any match.
    [[nodiscard]] Item elem() const { return _elem; }

protected:
    void init() override { _l = false; }
    // Sees only the elements before the match; there is nothing to do.
    void body(const Item& /*e*/) override {}
    // Ends the walk on the first element for which cond() holds, keeping a
    // copy of it. The copy comes first, so one that throws leaves found()
    // false.
    bool whileCond(const Item& current) const override
    {
        if (!cond(current)) {
            return true;
        }
        _elem = current;
        _l = true;
        return false;
    }

    // What the search looks for.
    virtual bool cond(const Item& e) const = 0;

    mutable bool _l = false;
    mutable Item _elem{};
};
