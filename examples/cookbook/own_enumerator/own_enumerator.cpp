// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// own_enumerator: the digit sum and the largest digit of a number.
// usage: own_enumerator NUMBER
#include <charconv>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <patterns/enumerator.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

// The decimal digits of a number, from the last one to the first; 0 has one
// digit, 0. first() starts over on every call, so any number of patterns can
// walk it, one after another. current() only looks: run() asks for it twice
// per digit.
class Digits : public Enumerator<int> {
public:
    explicit Digits(unsigned long long number) : _number(number), _rest(number) {}

    void first() override
    {
        _rest = _number;
        _end = false;
    }
    void next() override
    {
        _rest /= 10;
        _end = _rest == 0;
    }
    bool end() const override { return _end; }
    int current() const override { return static_cast<int>(_rest % 10); }

private:
    unsigned long long _number;
    unsigned long long _rest;
    bool _end = false;
};

class DigitSum : public Summation<int, int> {
protected:
    void init() override { *_result = 0; }
    void add(const int& e) override { *_result += e; }
};

class Largest : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
};

int main(int argc, char* argv[])
{
    return recipe("own_enumerator", "NUMBER", argc, argv, [](const std::vector<std::string>& args) {
        const std::string& argument = args[0];
        // Digits only: from_chars takes no sign, no space and nothing after them.
        unsigned long long number = 0;
        const char* const last = argument.data() + argument.size();
        const auto [end, error] = std::from_chars(argument.data(), last, number);
        if (error == std::errc::result_out_of_range) {
            throw Failure{argument, "out of range", MALFORMED};
        }
        if (error != std::errc{} || end != last) {
            throw Failure{argument, "not a number", MALFORMED};
        }
        Digits digits(number);
        DigitSum sum;
        sum.addEnumerator(&digits);
        sum.run();
        Largest largest;
        largest.addEnumerator(&digits);
        largest.run();
        // Every number has a digit: a walk that found none is a wrong Digits.
        if (!largest.found()) {
            throw Failure{"internal error", "a number without digits", INTERNAL};
        }
        std::cout << "digit sum " << sum.result() << '\n';
        std::cout << "largest digit " << largest.opt() << '\n';
    });
}
