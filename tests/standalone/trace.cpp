// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with a traced pattern of each kind, and
// Traceable refuses what it cannot trace.
#include "patterns/trace.hpp"

#include <cstddef>
#include <iostream>
#include <type_traits>

#include "patterns/counting.hpp"

namespace check {
class Evens : public Counting<int> {
protected:
    // Comparing with 0 holds for negative items too: -4 % 2 is 0, while -3 % 2 is -1, not 1.
    bool cond(const int& e) const override { return e % 2 == 0; }
};
class Largest : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
};
class Negative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};
class Total : public Procedure<long> {
protected:
    void init() override { _sum = 0; }
    void body(const long& e) override { _sum += e; }
    long _sum = 0;
};
// Differs from Largest only in leaving func() without an override, and that is enough for
// Traceable to refuse it.
class NoFunc : public MaxSearch<int, int> {};
// Adds nothing to Counting<int>, which is accepted below, except final, which forbids deriving
// from it.
class Sealed final : public Counting<int> {};
struct NoPattern {};
} // namespace check

static_assert(Traceable<check::Evens> && Traceable<check::Largest> && Traceable<check::Negative>);
static_assert(Traceable<check::Total> && Traceable<Counting<int>>);
static_assert(!Traceable<check::NoFunc> && !Traceable<check::Sealed> && !Traceable<check::NoPattern>);
// Procedure<int> is refused where Counting<int> passes, and a type that is already Traced cannot
// be traced again.
static_assert(!Traceable<int> && !Traceable<Procedure<int>> && !Traceable<Traced<check::Evens>>);
static_assert(!std::is_copy_constructible_v<Traced<check::Total>>);

namespace {
[[maybe_unused]] std::size_t use()
{
    // The inner braces make one argument out of the stream and the 3; the other three pass the
    // stream alone.
    Traced<check::Evens> evens({std::clog, 3});
    evens.run();
    Traced<check::Largest> largest(std::clog);
    largest.run();
    Traced<check::Negative> negative(std::clog);
    negative.run();
    Traced<check::Total> total(std::clog);
    total.run();
    return evens.result() + static_cast<std::size_t>(largest.opt()) + (negative.found() ? 1U : 0U);
}
} // namespace
