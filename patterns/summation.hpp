// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <utility>

#include "procedure.hpp"

// The near misses of the hooks, and the hooks beside them, hide one another
// on purpose.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif

namespace patterns::detail {

// Near misses of Summation's hooks (see EnumeratorMisses).
template <typename Item>
class SummationMisses : public Procedure<Item> {
public:
    virtual bool cond(Copy<Item> e) const = delete;    // write: bool cond(const Item&) const override
    virtual bool cond(Copy<Item> e) = delete;          // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) const = delete; // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) = delete;       // write: bool cond(const Item&) const override
    virtual void add(Copy<Item> e) = delete;           // write: void add(const Item&) override
    virtual void add(Copy<Item> e) const = delete;     // write: void add(const Item&) override
    virtual void add(Mutable<Item> e) = delete;        // write: void add(const Item&) override
    virtual void add(Mutable<Item> e) const = delete;  // write: void add(const Item&) override
    virtual void add(const Item& e) const = delete;    // write: void add(const Item&) override
};

} // namespace patterns::detail

// Folds the elements that pass cond() into one Range object through add().
// It never empties the result itself: a derived init() decides whether each
// run starts afresh or accumulates.
template <typename Item, std::copy_constructible Range>
class Summation : public patterns::detail::SummationMisses<Item> {
public:
    // Frees the result object only when this Summation owns it.
    ~Summation() override
    {
        if (_inref) {
            delete _result;
        }
    }

    Summation(const Summation&) = delete;
    Summation& operator=(const Summation&) = delete;

    // A copy of the result object; later runs do not change it.
    [[nodiscard]] Range result() const { return *_result; }

protected:
    // Creates and owns an empty Range; may throw std::bad_alloc.
    Summation() requires std::default_initializable<Range> : _result(new Range()), _inref(true) {}
    // Accumulates into the caller's object, which stays the caller's: it must
    // be non-null and outlive this Summation.
    explicit Summation(Range* r) : _result(r), _inref(false) {}

    void body(const Item& e) override
    {
        if (cond(e)) {
            add(e);
        }
    }

    virtual void add(const Item& e) = 0;
    // False skips the element; it never ends the walk.
    virtual bool cond(const Item& /*e*/) const { return true; }

    // cond() without its const overrides this and does not compile.
    virtual bool cond(const Item& e) final // write: bool cond(const Item&) const override
    {
        return std::as_const(*this).cond(e);
    }

    Range* _result;
    bool _inref;
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
