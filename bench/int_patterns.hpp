// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// The four patterns over ints and the workload they walk, shared by the
// Google Benchmark suite and the instruction-count drivers so that both
// measure the same code on the same data. Each pattern's answer() folds its
// result into one number that the caller keeps alive.

#include <cstddef>
#include <random>
#include <vector>

#include "patterns/counting.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/summation.hpp"

// A value no generated int takes.
inline constexpr int absent = 2000000;

// n ints drawn uniformly from [-1000000, 1000000] with a fixed seed: the same
// sequence on every run with the same standard library.
inline std::vector<int> randomInts(std::size_t n)
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> value(-1000000, 1000000);
    static_assert(absent > 1000000);
    std::vector<int> v(n);
    for (int& x : v) {
        x = value(rng);
    }
    return v;
}

class IntMax : public MaxSearch<int, int> {
public:
    long long answer() const { return opt(); }

protected:
    int func(const int& e) const override { return e; }
};

class IntSum : public Summation<int, long long> {
public:
    long long answer() const { return result(); }

protected:
    void init() override { *_result = 0; }
    void add(const int& e) override { *_result += e; }
};

class IntCount : public Counting<int> {
public:
    long long answer() const { return static_cast<long long>(result()); }

protected:
    bool cond(const int& e) const override { return e % 2 == 0; }
};

// Looks for a value the random ints never take, so every search walks to the end.
class IntFind : public LinearSearch<int> {
public:
    long long answer() const { return found() ? elem() : 0; }

protected:
    bool cond(const int& e) const override { return e == absent; }
};
