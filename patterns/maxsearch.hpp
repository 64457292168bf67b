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

// What Greater needs: l > r says, as a bool, whether l is the greater.
// clang-format off
template <typename Value>
concept GreaterComparable = requires(const Value& l, const Value& r) {
    { l > r } -> std::convertible_to<bool>;
};
// clang-format on

// What MaxSearch needs of its value and comparator: values are
// value-initialised and copied, and a default-constructed Compare, called on
// two values, says whether the first is to replace the second as the best.
template <typename Compare, typename Value>
concept ComparatorFor = std::default_initializable<Compare> && std::copyable<Value> &&
    std::default_initializable<Value> && std::predicate<Compare&, const Value&, const Value&>;

// What MaxSearch needs of its elements: it keeps a default-constructed one and
// copy-assigns candidates into it.
template <typename Item>
concept SearchItem = std::default_initializable<Item> && std::copyable<Item>;

namespace patterns::detail {

// Near misses of MaxSearch's hooks (see EnumeratorMisses).
template <typename Item, typename Value>
class MaxSearchMisses : public Procedure<Item> {
public:
    virtual Value func(Copy<Item> e) const = delete;    // write: Value func(const Item&) const override
    virtual Value func(Copy<Item> e) = delete;          // write: Value func(const Item&) const override
    virtual Value func(Mutable<Item> e) const = delete; // write: Value func(const Item&) const override
    virtual Value func(Mutable<Item> e) = delete;       // write: Value func(const Item&) const override
    virtual bool cond(Copy<Item> e) const = delete;     // write: bool cond(const Item&) const override
    virtual bool cond(Copy<Item> e) = delete;           // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) const = delete;  // write: bool cond(const Item&) const override
    virtual bool cond(Mutable<Item> e) = delete;        // write: bool cond(const Item&) const override
};

} // namespace patterns::detail

// The default comparator: true exactly when l is greater than r.
template <GreaterComparable Value>
class Greater {
public:
    bool operator()(const Value& l, const Value& r) { return l > r; }
};

// Keeps, among the elements that pass cond(), the one whose func() value is
// best by Compare, and a copy of it. An accepted element replaces the best
// when Compare(its value, the best value) holds: with a strict Compare the
// first of equals wins, with a non-strict one the last.
template <SearchItem Item, typename Value, typename Compare = Greater<Value>>
requires ComparatorFor<Compare, Value>
class MaxSearch : public patterns::detail::MaxSearchMisses<Item, Value> {
public:
    // The best value of the last run: meaningful only when found(), and
    // value-initialised before any acceptance.
    [[nodiscard]] Value opt() const { return _opt; }
    // A copy of the best element; value-initialised before any acceptance.
    [[nodiscard]] Item optElem() const { return _optelem; }
    // Whether the last run accepted an element (false before any run).
    [[nodiscard]] bool found() const { return _l; }

protected:
    // opt() and optElem() keep the last run's best until this run accepts one.
    void init() override { _l = false; }

    // func() is called before cond(), for every element. A throwing copy of
    // the element leaves _opt new and _optelem old.
    void body(const Item& e) override
    {
        const Value val = func(e);
        if (!cond(e)) {
            return;
        }
        if (_l) {
            if (_better(val, _opt)) {
                _opt = val;
                _optelem = e;
            }
        } else {
            _l = true;
            _opt = val;
            _optelem = e;
        }
    }

    virtual Value func(const Item& e) const = 0;
    // Elements for which cond() is false are never accepted.
    virtual bool cond(const Item& /*e*/) const { return true; }

    // A hook above without its const overrides one of these and does not compile.
    virtual Value func(const Item& e) final // write: Value func(const Item&) const override
    {
        return std::as_const(*this).func(e);
    }
    virtual bool cond(const Item& e) final // write: bool cond(const Item&) const override
    {
        return std::as_const(*this).cond(e);
    }

    bool _l = false;
    Item _optelem{};
    Value _opt{};
    Compare _better;
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
