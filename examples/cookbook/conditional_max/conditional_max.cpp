// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// conditional_max: the largest even number in a file, or "none".
// usage: conditional_max FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// Only the even numbers take part in the search; the odd ones are passed over.
class LargestEven : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
    bool cond(const int& e) const override { return e % 2 == 0; }
};

int main(int argc, char* argv[])
{
    return recipe("conditional_max", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<int>>(args[0]);
        LargestEven search;
        search.addEnumerator(&numbers);
        search.run();
        finish(numbers, args[0]);
        // opt() means something only when an even number was found.
        if (search.found()) {
            std::cout << "largest even " << search.opt() << '\n';
        } else {
            std::cout << "largest even none\n";
        }
    });
}
