// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>

#include "enumerator.hpp"

// The near misses of the hooks, and the hooks beside them, hide one another
// on purpose.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

namespace patterns::detail {

// Near misses of Procedure's hooks (see EnumeratorMisses).
template <typename Item>
class ProcedureMisses {
protected:
    ~ProcedureMisses() = default;

public:
    virtual void init() const = delete;                           // write: void init() override
    virtual void first() const = delete;                          // write: void first() override
    virtual void body(Copy<Item> e) = delete;                     // write: void body(const Item&) override
    virtual void body(Copy<Item> e) const = delete;               // write: void body(const Item&) override
    virtual void body(Mutable<Item> e) = delete;                  // write: void body(const Item&) override
    virtual void body(Mutable<Item> e) const = delete;            // write: void body(const Item&) override
    virtual void body(const Item& e) const = delete;              // write: void body(const Item&) override
    virtual bool whileCond(Copy<Item> current) const = delete;    // write: bool whileCond(const Item&) const override
    virtual bool whileCond(Copy<Item> current) = delete;          // write: bool whileCond(const Item&) const override
    virtual bool whileCond(Mutable<Item> current) const = delete; // write: bool whileCond(const Item&) const override
    virtual bool whileCond(Mutable<Item> current) = delete;       // write: bool whileCond(const Item&) const override
};

} // namespace patterns::detail

// The skeleton of every pattern: run() walks one enumerator from first() to
// end() and hands each element to the hooks a derived pattern supplies.
// The enumerator is not owned; it must outlive every run() that uses it.
template <typename Item>
class Procedure : public patterns::detail::ProcedureMisses<Item> {
public:
    // Thrown by value; a distinct type for every Item.
    enum Exceptions { MISSING_ENUMERATOR };

protected:
    Procedure() : _enor(nullptr) {}

    virtual void init() = 0;
    // e is a copy that dies when body() returns.
    virtual void body(const Item& e) = 0;
    virtual void first() { _enor->first(); }
    // False ends the walk before this element is processed.
    virtual bool whileCond(const Item& /*current*/) const { return true; }
    // current() is asked only when the enumerator is not at its end.
    virtual bool loopCond() const { return !_enor->end() && whileCond(_enor->current()); }

public:
    // Throws MISSING_ENUMERATOR, calling no hook, without an enumerator;
    // whatever a hook or the enumerator throws passes through.
    virtual void run()
    {
        if (_enor == nullptr) {
            throw MISSING_ENUMERATOR;
        }
        init();
        first();
        while (loopCond()) {
            body(_enor->current());
            _enor->next();
        }
    }

    // Replaces any earlier enumerator; nullptr returns to having none.
    virtual void addEnumerator(Enumerator<Item>* en) { _enor = en; }

    virtual ~Procedure() = default;

protected:
    // A hook above without its const overrides one of these and does not
    // compile (see EnumeratorMisses).
    virtual bool whileCond(const Item& current) final // write: bool whileCond(const Item&) const override
    {
        return std::as_const(*this).whileCond(current);
    }
    virtual bool loopCond() final // write: bool loopCond() const override
    {
        return std::as_const(*this).loopCond();
    }

    Enumerator<Item>* _enor;
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
