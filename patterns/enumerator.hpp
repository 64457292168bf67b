// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <type_traits>
#include <utility>

#include "readers.hpp"

// The near misses of the hooks, and the hooks beside them, hide one another
// on purpose.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

namespace patterns::detail {

// What a near miss takes in place of const Item&: a copy, or a reference
// without its const (NotAnItem when Item is a reference, whose const Item& it is).
struct NotAnItem {};
template <typename Item>
using Copy = std::remove_cvref_t<Item>;
template <typename Item>
using Mutable = std::conditional_t<std::is_reference_v<Item>, NotAnItem, std::remove_cv_t<Item>&>;

// A near miss of a hook of the class derived from one of these *Misses bases
// overrides one of its deleted functions and does not compile; the compiler
// quotes the line, which says what to write. They are bases of their own, so
// that their overloads leave every call of the hooks unambiguous.
template <typename Item>
class EnumeratorMisses {
protected:
    ~EnumeratorMisses() = default;

public:
    virtual void first() const = delete; // write: void first() override
    virtual void next() const = delete;  // write: void next() override
    virtual EndedBy endedBy() = delete;  // write: EndedBy endedBy() const override
};

} // namespace patterns::detail

// The interface through which any sequence of Item values is walked: first()
// stands on the first element, next() on the following one, end() is true
// when there is none, and current() hands out a copy of it without advancing.
template <typename Item>
class Enumerator : public patterns::detail::EnumeratorMisses<Item> {
public:
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool end() const = 0;
    // Only valid while !end().
    virtual Item current() const = 0;
    virtual ~Enumerator() = default;

    // What ended the walk; an enumerator that cannot fail part-way says
    // END_OF_INPUT at its end.
    virtual EndedBy endedBy() const { return end() ? EndedBy::END_OF_INPUT : EndedBy::NOT_ENDED; }

    // A hook above without its const overrides one of these and does not
    // compile (see EnumeratorMisses).
    virtual bool end() final // write: bool end() const override
    {
        return std::as_const(*this).end();
    }
    virtual Item current() final // write: Item current() const override
    {
        return std::as_const(*this).current();
    }
};

// Reads e on from where it stands to its end, as after a search that stopped
// early, and says what ended it.
template <typename Item>
EndedBy readToEnd(Enumerator<Item>& e)
{
    while (!e.end()) {
        e.next();
    }
    return e.endedBy();
}

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
