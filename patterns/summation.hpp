// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <utility>

#include "procedure.hpp"

// Folds the elements that pass cond() into one Range object through add().
// Summation never empties or replaces the result itself: a derived init()
// decides whether each run starts afresh or accumulates across runs.
template <typename Item, std::copy_constructible Range>
class Summation : public Procedure<Item> {
public:
    // Frees the result object only when this Summation owns it.
    ~Summation() override
    {
        if (_inref) {
            delete _result;
        }
    }

    // Owning a raw result pointer, a Summation is neither copied nor assigned.
    Summation(const Summation&) = delete;
    Summation& operator=(const Summation&) = delete;

    // A copy of the result object; later runs do not change it.
    [[nodiscard]] Range result() const { return *_result; }

protected:
    // Creates and owns an empty, default-constructed Range; may throw bad_alloc.
    Summation() requires std::default_initializable<Range> : _result(new Range()), _inref(true) {}
    // Accumulates into the caller's object, which the caller keeps owning;
    // it must be non-null and outlive this Summation.
    explicit Summation(Range* r) : _result(r), _inref(false) {}

    void body(const Item& e) override
    {
        if (cond(e)) {
            add(e);
        }
    }

    // Adds one element to *_result.
    virtual void add(const Item& e) = 0;
    // A false cond() skips the element; it never ends the walk.
    virtual bool cond(const Item& /*e*/) const { return true; }
    // cond() without its const, final: a derived cond() that lacks the const
    // does not compile instead of hiding the one above (see Procedure).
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

    Range* _result;
    bool _inref;
};
