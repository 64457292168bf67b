// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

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
    Enumerator<Item>* _enor;
};
