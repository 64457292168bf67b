// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// best_worst: the greatest and the least value of f(i) = i * (11 - i) over
// i = 1..n, each with the first i that gives it.
// usage: best_worst N
#include <charconv>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <patterns/intervalenumerator.hpp>
#include <patterns/maxsearch.hpp>

#include "recipe.hpp"

namespace {
// Rises to its top at 5 and 6 and falls after them, so that both searches
// meet a tie: f(5) == f(6) and f(1) == f(10). In long long, so that no i of
// an int overflows it.
long long f(int i)
{
    return static_cast<long long>(i) * (11 - i);
}

// The whole of text as an int; false for "10x", "", "ten" and numbers out of range.
bool readInt(std::string_view text, int& n)
{
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, n);
    return error == std::errc{} && end == last;
}
} // namespace

// The first i with the greatest f(i).
class Best : public MaxSearch<int, long long> {
protected:
    long long func(const int& e) const override { return f(e); }
};

// With std::less the maximum search finds the first i with the least f(i).
class Worst : public MaxSearch<int, long long, std::less<long long>> {
protected:
    long long func(const int& e) const override { return f(e); }
};

int main(int argc, char* argv[])
{
    return recipe("best_worst", "N", argc, argv, [](const std::vector<std::string>& args) {
        int n = 0;
        if (!readInt(args[0], n)) {
            throw Failure{args[0], "not a number", MALFORMED};
        }
        // first() starts the interval over, so one enumerator serves both searches.
        IntervalEnumerator<int> interval(1, n);
        Best best;
        best.addEnumerator(&interval);
        best.run();
        Worst worst;
        worst.addEnumerator(&interval);
        worst.run();
        if (best.found() && worst.found()) {
            std::cout << "best " << best.opt() << " at " << best.optElem() << '\n';
            std::cout << "worst " << worst.opt() << " at " << worst.optElem() << '\n';
        } else {
            std::cout << "none: 1.." << n << " is empty\n";
        }
    });
}
