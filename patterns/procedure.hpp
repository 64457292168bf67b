// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>

#include "enumerator.hpp"

// The skeleton of every pattern: run() walks one enumerator from first() to
// end() and hands each element to the hooks a derived pattern supplies.
// The enumerator is not owned; it must outlive every run() that uses it.
template <typename Item>
class Procedure {
public:
    // Thrown by value; a distinct type for every Item.
    enum Exceptions { MISSING_ENUMERATOR };

protected:
    Procedure() : _enor(nullptr) {}

    // Sets the pattern's result state up before the walk.
    virtual void init() = 0;
    // Processes one element; e is a copy that dies when body() returns.
    virtual void body(const Item& e) = 0;
    virtual void first() { _enor->first(); }
    // Returning false ends the walk before this element is processed.
    virtual bool whileCond(const Item& /*current*/) const { return true; }
    // current() is asked only when the enumerator is not at its end.
    virtual bool loopCond() const { return !_enor->end() && whileCond(_enor->current()); }

public:
    // Throws MISSING_ENUMERATOR (and calls no hook) without an enumerator.
    // Catches nothing: whatever a hook or the enumerator throws passes through,
    // and the pattern keeps the state its hooks had reached.
    virtual void run()
    {
        if (_enor == nullptr) {
            throw MISSING_ENUMERATOR;
        }
        init();
        first();
        while (loopCond()) {
            // The copy made by current() lives exactly as long as body().
            body(_enor->current());
            _enor->next();
        }
    }

    // Replaces any earlier enumerator; nullptr returns to having none.
    // The procedure never creates or destroys an enumerator.
    virtual void addEnumerator(Enumerator<Item>* en) { _enor = en; }

    virtual ~Procedure() = default;

protected:
    // whileCond() and loopCond() once more without their const, final,
    // forwarding to them: a derived hook written without its const would
    // otherwise hide the framework's one and never be called; it overrides
    // one of these instead and does not compile, and the compiler's note
    // quotes the declaration's line, whose comment says what to write.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual bool whileCond(const Item& current) final // write: bool whileCond(const Item&) const override
    {
        return std::as_const(*this).whileCond(current);
    }
    virtual bool loopCond() final // write: bool loopCond() const override
    {
        return std::as_const(*this).loopCond();
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

    Enumerator<Item>* _enor;
};
