// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concept gives the right answer with
// nothing else included (a concept's answer is fixed for the whole
// translation unit the first time it is asked).
#include "patterns/enumerator.hpp"

namespace check {
struct NoInput {};
struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
    friend std::istream& operator>>(std::istream& in, NoDefault& n) { return in >> n.value; }
};
} // namespace check

static_assert(StreamItem<int>);
static_assert(StreamItem<char>);
static_assert(!StreamItem<check::NoInput>);
static_assert(!StreamItem<check::NoDefault>);

// The Items whose malformed last number readItem() tells from the end.
static_assert(patterns::detail::NumberItem<int>);
static_assert(patterns::detail::NumberItem<unsigned long long>);
static_assert(patterns::detail::NumberItem<double>);
static_assert(patterns::detail::NumberItem<bool>);
static_assert(!patterns::detail::NumberItem<char>);
static_assert(!patterns::detail::NumberItem<signed char>);
static_assert(!patterns::detail::NumberItem<unsigned char>);
static_assert(!patterns::detail::NumberItem<check::NoInput>);

namespace {
struct Own {
    int value = 0;
    friend std::istream& operator>>(std::istream& in, Own& o) { return in >> o.value; }
};

[[maybe_unused]] void readBoth(std::istream& in, int& number, Own& own)
{
    readItem(in, number);
    readItem(in, own);
    markMalformed(in);
}

[[maybe_unused]] std::istream& readRecord(std::istream& in, int& number, Own& own, unsigned& count)
{
    return readFields(in, number, own, count);
}
} // namespace
