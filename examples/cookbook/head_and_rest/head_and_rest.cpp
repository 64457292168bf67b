// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// head_and_rest: how many numbers of a file are multiples of its first one, k.
// usage: head_and_rest FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/restenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// A multiple of k is k times some integer: of 0, only 0. In long long, so
// that INT_MIN % -1 does not overflow.
class Multiples : public Counting<int> {
public:
    explicit Multiples(int k) : _k(k) {}

protected:
    bool cond(const int& e) const override { return _k == 0 ? e == 0 : e % _k == 0; }

private:
    long long _k;
};

int main(int argc, char* argv[])
{
    return recipe("head_and_rest", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        // The head is k; the count walks the rest, from the number after it.
        RestEnumerator numbers(file, 1);
        if (numbers.head().empty()) {
            finish(numbers, args[0]);
            throw Failure{args[0], "no number", MALFORMED};
        }
        const int k = numbers.head()[0];
        Multiples multiples(k);
        multiples.addEnumerator(&numbers);
        multiples.run();
        finish(numbers, args[0]);
        std::cout << "multiples of " << k << ": " << multiples.result() << '\n';
    });
}
