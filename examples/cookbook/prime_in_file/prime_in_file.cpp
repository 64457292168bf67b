// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// prime_in_file: whether a file of integers holds a prime, and the first one.
// usage: prime_in_file FILE
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/intervalenumerator.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// Finds a divisor of n among the numbers it is given.
class Divisor : public LinearSearch<int> {
public:
    explicit Divisor(int n) : _n(n) {}

protected:
    bool cond(const int& e) const override { return _n % e == 0; }

private:
    int _n;
};

// Finds the first prime. A number is prime when it is at least 2 and the
// inner search finds no divisor of it in 2..sqrt(e): a divisor greater than
// the root goes with one less than it. cond() is const, so the inner search
// and its interval are made anew for every number.
class FirstPrime : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override
    {
        if (e < 2) {
            return false;
        }
        IntervalEnumerator<int> candidates(2, static_cast<int>(std::sqrt(e)));
        Divisor divisor(e);
        divisor.addEnumerator(&candidates);
        divisor.run();
        return !divisor.found();
    }
};

int main(int argc, char* argv[])
{
    return recipe("prime_in_file", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<int>>(args[0]);
        FirstPrime search;
        search.addEnumerator(&numbers);
        search.run();
        finish(readToEnd(numbers), args[0]); // the numbers after the prime too
        if (search.found()) {
            std::cout << "prime " << search.elem() << '\n';
        } else {
            std::cout << "prime none\n";
        }
    });
}
