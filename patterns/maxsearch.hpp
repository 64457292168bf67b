// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <utility>

#include "procedure.hpp"

// What Greater needs: l > r says, as a bool, whether l is the greater.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename Value>
concept GreaterComparable = requires(const Value& l, const Value& r) {
    { l > r } -> std::convertible_to<bool>;
};
// clang-format on

// What MaxSearch needs of its value and comparator: values are value-initialised
// and copied, and a default-constructed Compare, called on two values, says
// whether the first is to replace the second as the best.
template <typename Compare, typename Value>
concept ComparatorFor = std::default_initializable<Compare> && std::copyable<Value> &&
    std::default_initializable<Value> && std::predicate<Compare&, const Value&, const Value&>;

// What MaxSearch needs of its elements: it keeps a default-constructed one and
// copy-assigns candidates into it.
template <typename Item>
concept SearchItem = std::default_initializable<Item> && std::copyable<Item>;

// The default comparator: true exactly when l is greater than r.
template <GreaterComparable Value>
class Greater {
public:
    bool operator()(const Value& l, const Value& r) { return l > r; }
};

// Finds, among the elements that pass cond(), the one whose func() value is
// best by Compare, and keeps that value and a copy of the element. An
// accepted element replaces the best so far when Compare(its value, the
// best value) is true: with a strict Compare (Greater, std::less) the first
// of equally good elements wins, with a non-strict one (std::greater_equal,
// std::less_equal) the last.
template <SearchItem Item, typename Value, typename Compare = Greater<Value>>
requires ComparatorFor<Compare, Value>
class MaxSearch : public Procedure<Item> {
public:
    // The best value of the last run; meaningful only when found().
    // Before any acceptance it is a value-initialised Value.
    [[nodiscard]] Value opt() const { return _opt; }
    // A copy of the best element; a value-initialised Item before any acceptance.
    [[nodiscard]] Item optElem() const { return _optelem; }
    // Whether the last run accepted an element (false before any run).
    [[nodiscard]] bool found() const { return _l; }

protected:
    // Forgets the acceptance only: opt() and optElem() keep the last run's
    // optimum until this run accepts something.
    void init() override { _l = false; }

    // func() is called before cond(), for every element. _opt is written before
    // _optelem is assigned, so a throwing copy leaves _opt new and _optelem old.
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

    // The value of an element.
    virtual Value func(const Item& e) const = 0;
    // Elements for which cond() is false are never accepted.
    virtual bool cond(const Item& /*e*/) const { return true; }
    // func() and cond() without their const, final: a derived hook that lacks
    // the const does not compile instead of hiding the one above (see
    // Procedure).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual Value func(const Item& e) final // write: Value func(const Item&) const override
    {
        return std::as_const(*this).func(e);
    }
    virtual bool cond(const Item& e) final // write: bool cond(const Item&) const override
    {
        return std::as_const(*this).cond(e);
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

    bool _l = false;
    Item _optelem{};
    Value _opt{};
    Compare _better;
};
