// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "enumerator.hpp"

// Which input of a MergeEnumerator an element comes from.
enum class MergeSide { FIRST, SECOND, BOTH };

// One element of a MergeEnumerator: where it comes from and the element of
// each input it comes from; the other is value-initialised.
template <typename Item>
struct Merged {
    MergeSide side = MergeSide::FIRST;
    Item first{};
    Item second{};
};

// What MergeEnumerator needs of Compare: a function object type, since it is
// default-constructed (a function pointer would be null), that orders Items.
template <typename Compare, typename Item>
concept MergeOrder = std::is_class_v<Compare> && std::default_initializable<Compare> &&
    std::strict_weak_order<Compare&, const Item&, const Item&>;

// Merges two enumerators whose elements come in the order of Compare, a
// strict weak ordering, trusted, not checked. Equal elements pair one to one,
// in order, each pair one BOTH. first() calls both inner first()s:
// a RangeEnumerator starts over, a stream enumerator reads on. The walk ends
// where both inputs end, or where either stops on a malformed item or a read
// error, before anything more of the other. It refers to both inputs, which
// must outlive it and walk independently of each other.
template <std::copyable Item, typename Compare = std::less<Item>>
requires std::default_initializable<Item> && MergeOrder<Compare, Item>
class MergeEnumerator : public Enumerator<Merged<Item>> {
public:
    // Thrown by value: SAME_ENUMERATOR by the constructor when both inputs are
    // one object; NONSTRICT_ORDER by first() or next() when Compare holds both
    // ways for two elements (<= written for <).
    enum Exceptions { SAME_ENUMERATOR, NONSTRICT_ORDER };

    // Item is deduced from enumerators of any derived types. Reads nothing.
    MergeEnumerator(Enumerator<Item>& first, Enumerator<Item>& second) : _first(&first), _second(&second)
    {
        if (&first == &second) {
            throw SAME_ENUMERATOR;
        }
    }
    MergeEnumerator(Enumerator<Item>&& first, Enumerator<Item>& second) = delete;  // write: a named inner enumerator
    MergeEnumerator(Enumerator<Item>& first, Enumerator<Item>&& second) = delete;  // write: a named inner enumerator
    MergeEnumerator(Enumerator<Item>&& first, Enumerator<Item>&& second) = delete; // write: a named inner enumerator

    MergeEnumerator(const MergeEnumerator&) = delete;
    MergeEnumerator& operator=(const MergeEnumerator&) = delete;

    void first() override
    {
        _first->first();
        _second->first();
        merge();
    }
    void next() override
    {
        if (_current.side != MergeSide::SECOND) {
            _first->next();
        }
        if (_current.side != MergeSide::FIRST) {
            _second->next();
        }
        merge();
    }
    bool end() const override { return _end; }
    Merged<Item> current() const override { return _current; }
    EndedBy endedBy() const override
    {
        if (!_end) {
            return EndedBy::NOT_ENDED;
        }
        if (failedAtEnd(*_first)) {
            return _first->endedBy();
        }
        return failedAtEnd(*_second) ? _second->endedBy() : EndedBy::END_OF_INPUT;
    }

    // The input whose malformed item or read error ended the walk (BOTH when
    // both had, and endedBy() tells the first's); none when no input failed.
    [[nodiscard]] std::optional<MergeSide> failedInput() const
    {
        const bool first = failedAtEnd(*_first);
        const bool second = failedAtEnd(*_second);
        if (!first && !second) {
            return std::nullopt;
        }
        return first && second ? MergeSide::BOTH : first ? MergeSide::FIRST : MergeSide::SECOND;
    }

protected:
    static bool failed(const Enumerator<Item>& input)
    {
        const EndedBy why = input.endedBy();
        return why == EndedBy::MALFORMED_ITEM || why == EndedBy::READ_ERROR;
    }
    // As the walk judges an input: what endedBy() says before its end counts for nothing.
    static bool failedAtEnd(const Enumerator<Item>& input) { return input.end() && failed(input); }
    void merge()
    {
        const bool firstEnded = _first->end();
        const bool secondEnded = _second->end();
        // Only an input at its end can have failed.
        _end = (firstEnded && (secondEnded || failed(*_first))) || (secondEnded && failed(*_second));
        if (_end) {
            return;
        }
        if (firstEnded) {
            _current = {MergeSide::SECOND, Item{}, _second->current()};
        } else if (secondEnded) {
            _current = {MergeSide::FIRST, _first->current(), Item{}};
        } else {
            Item a = _first->current();
            Item b = _second->current();
            const bool firstBefore = _less(a, b);
            const bool secondBefore = _less(b, a);
            if (firstBefore && secondBefore) {
                throw NONSTRICT_ORDER;
            }
            if (firstBefore) {
                _current = {MergeSide::FIRST, std::move(a), Item{}};
            } else if (secondBefore) {
                _current = {MergeSide::SECOND, Item{}, std::move(b)};
            } else {
                _current = {MergeSide::BOTH, std::move(a), std::move(b)};
            }
        }
    }

    Enumerator<Item>* _first;
    Enumerator<Item>* _second;
    Compare _less{};
    Merged<Item> _current;
    bool _end = true;
};
