// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// prime_in_file: whether a file of integers holds a prime, and the first one.
// usage: prime_in_file FILE
#include <cmath>
#include <iostream>
#include <new>
#include <string>

#include <patterns/intervalenumerator.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "prime_in_file";
} // namespace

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
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        FirstPrime search;
        search.addEnumerator(&numbers);
        search.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        if (search.found()) {
            std::cout << "prime " << search.elem() << '\n';
        } else {
            std::cout << "prime none\n";
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
