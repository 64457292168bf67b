// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "enumerator.hpp"

// A GroupEnumerator's rule by key: called on an element, it gives the key
// that the consecutive elements of one group share.
template <typename Rule, typename Item>
concept GroupKeyRule = std::copy_constructible<Rule> && std::invocable<Rule&, const Item&> &&
    !std::invocable<Rule&, const Item&, const Item&>;

// Its rule by relation: called on an element and the next, whether the next
// belongs to the group of the element.
template <typename Rule, typename Item>
concept GroupRelationRule = std::copy_constructible<Rule> && std::predicate<Rule&, const Item&, const Item&>;

template <std::copy_constructible Item, std::copyable Key = Item>
class GroupEnumerator;

namespace patterns::detail {
template <typename T>
inline constexpr bool isCharacterPointer = false;
template <typename T>
inline constexpr bool isCharacterPointer<T*> = isCharacter<std::remove_cv_t<T>>;

// The last serial of a group of any GroupEnumerator: never reused, so that an
// adapter made where another stood does not take over its groups.
inline std::atomic<std::size_t> groupSerial{0};
} // namespace patterns::detail

// A key that views what it was computed from, which for a rule by key is an
// element the adapter lets go as it reads on: refused for such a rule.
template <typename Key>
concept GroupKeyView = std::ranges::view<Key> || patterns::detail::isCharacterPointer<Key>;

// One group of a GroupEnumerator: copies of its key and of its first element,
// and the way to walk its elements, which reads them from the adapter's input.
template <typename Item, typename Key = Item>
class Group {
public:
    // The group's elements, read once, in step with the adapter's input:
    // first() stands on the element already read. A second pattern over the
    // same walk goes on from where the first stopped; first() throws
    // GroupEnumerator<Item, Key>::WALKED_GROUP on a group read to its end,
    // and on a new walk of a group that another walk has read into. Once the
    // adapter has moved on, each call throws STALE_GROUP.
    class Elements : public Enumerator<Item> {
    public:
        void first() override
        {
            const GroupEnumerator<Item, Key>& adapter = from();
            if (!adapter._inGroup || (!_started && adapter._readInto)) {
                throw GroupEnumerator<Item, Key>::WALKED_GROUP;
            }
            _started = true;
        }
        void next() override { from().advanceInGroup(); }
        bool end() const override { return !from()._inGroup; }
        Item current() const override { return from()._inner->current(); }
        EndedBy endedBy() const override { return from().groupEndedBy(); }

    private:
        friend class Group;
        Elements(GroupEnumerator<Item, Key>* adapter, std::size_t serial) : _adapter(adapter), _serial(serial) {}

        GroupEnumerator<Item, Key>& from() const
        {
            if (_adapter == nullptr || _adapter->_serial != _serial) {
                throw GroupEnumerator<Item, Key>::STALE_GROUP;
            }
            return *_adapter;
        }

        GroupEnumerator<Item, Key>* _adapter;
        std::size_t _serial;
        bool _started = false;
    };

    // Value-initialises the key and the element; its walk throws STALE_GROUP.
    Group() requires std::default_initializable<Key> && std::default_initializable<Item> : key(), first() {}

    Key key;
    Item first;

    // Walks the group: valid while the adapter stands on it, and not after.
    [[nodiscard]] Elements elements() const { return Elements(_adapter, _serial); }

private:
    friend class GroupEnumerator<Item, Key>;
    Group(Key k, Item f, GroupEnumerator<Item, Key>* adapter, std::size_t serial)
        : key(std::move(k)),
          first(std::move(f)),
          _adapter(adapter),
          _serial(serial)
    {
    }

    GroupEnumerator<Item, Key>* _adapter = nullptr;
    std::size_t _serial = 0;
};

// Hands out the maximal groups of consecutive elements of another enumerator
// that belong together by a rule: equal elements, elements of equal keys, or
// each element in a relation to the one before it (the key is then the first
// element). No group is buffered: its elements are read as a pattern walks
// it, and next() reads past what was left. first() calls the inner first(): a
// RangeEnumerator starts over, a stream enumerator reads on. It refers to the
// inner enumerator, which must outlive it and every walk of a group.
template <std::copy_constructible Item, std::copyable Key>
class GroupEnumerator : public Enumerator<Group<Item, Key>> {
public:
    // Thrown by value by a group's walk (see Group::Elements).
    enum Exceptions { STALE_GROUP, WALKED_GROUP };

    explicit GroupEnumerator(Enumerator<Item>& inner) requires std::same_as<Key, Item> && std::equality_comparable<Item>
        : _inner(&inner), _keyOf(identity)
    {
    }
    template <GroupKeyRule<Item> Rule>
    requires std::convertible_to<std::invoke_result_t<Rule&, const Item&>, Key> && std::equality_comparable<Key>
    GroupEnumerator(Enumerator<Item>& inner, Rule keyOf) : _inner(&inner),
                                                           _keyOf(std::move(keyOf))
    {
    }
    template <GroupKeyRule<Item> Rule>
    requires std::convertible_to<std::invoke_result_t<Rule&, const Item&>, Key> && std::equality_comparable<Key>
    // clang-format off
    GroupEnumerator(Enumerator<Item>&, Rule) requires GroupKeyView<Key> = delete; // write: a key rule that returns a std::string
    // clang-format on
    template <GroupRelationRule<Item> Rule>
    requires std::same_as<Key, Item> GroupEnumerator(Enumerator<Item>& inner, Rule related)
        : _inner(&inner),
          _keyOf(identity),
          _related(std::move(related))
    {
    }
    explicit GroupEnumerator(Enumerator<Item>&& inner) = delete; // write: a named inner enumerator
    template <typename Rule>
    GroupEnumerator(Enumerator<Item>&& inner, Rule rule) = delete; // write: a named inner enumerator

    GroupEnumerator(const GroupEnumerator&) = delete;
    GroupEnumerator& operator=(const GroupEnumerator&) = delete;

    void first() override
    {
        _nextKey.reset();
        _inner->first();
        startGroup();
    }
    void next() override
    {
        while (_inGroup) {
            advanceInGroup();
        }
        startGroup();
    }
    bool end() const override { return _end; }
    // The group refers to this adapter, which its walk advances.
    Group<Item, Key> current() const override { return {*_key, *_first, const_cast<GroupEnumerator*>(this), _serial}; }
    EndedBy endedBy() const override { return _end ? _inner->endedBy() : EndedBy::NOT_ENDED; }

protected:
    friend class Group<Item, Key>::Elements;

    static Key identity(const Item& e) requires std::same_as<Key, Item> { return e; }

    void startGroup()
    {
        _serial = patterns::detail::groupSerial.fetch_add(1, std::memory_order_relaxed) + 1;
        _end = _inner->end();
        _inGroup = !_end;
        _readInto = false;
        if (!_end) {
            _first.emplace(_inner->current());
            _key = _nextKey ? std::move(*_nextKey) : _keyOf(*_first);
        }
        _nextKey.reset();
    }
    void advanceInGroup()
    {
        if (!_inGroup) {
            return;
        }
        _readInto = true;
        if (_related) {
            _previous.emplace(_inner->current());
            _inner->next();
            _inGroup = !_inner->end() && _related(*_previous, _inner->current());
        } else if constexpr (std::equality_comparable<Key>) {
            _inner->next();
            _inGroup = false;
            if (!_inner->end()) {
                _nextKey = _keyOf(_inner->current());
                _inGroup = *_nextKey == *_key;
            }
        }
    }
    EndedBy groupEndedBy() const
    {
        if (_inGroup) {
            return EndedBy::NOT_ENDED;
        }
        return _inner->end() ? _inner->endedBy() : EndedBy::END_OF_INPUT;
    }

    Enumerator<Item>* _inner;
    std::function<Key(const Item&)> _keyOf;
    std::function<bool(const Item&, const Item&)> _related;
    std::size_t _serial = 0;
    bool _end = true;
    bool _inGroup = false;
    // A walk has read past the group's first element.
    bool _readInto = false;
    std::optional<Key> _key;
    std::optional<Item> _first;
    std::optional<Item> _previous;
    // The key of the element the input stands on, once a rule by key left a group there.
    std::optional<Key> _nextKey;
};

// GroupEnumerator g(e, rule) deduces Key from what a rule by key returns.
template <typename Item, GroupKeyRule<Item> Rule>
GroupEnumerator(Enumerator<Item>&, Rule)
    -> GroupEnumerator<Item, std::decay_t<std::invoke_result_t<Rule&, const Item&>>>;
template <typename Item, GroupRelationRule<Item> Rule>
GroupEnumerator(Enumerator<Item>&, Rule) -> GroupEnumerator<Item>;
