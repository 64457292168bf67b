// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// early_stop: the first negative number of a file of integers.
// usage: early_stop FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

class FirstNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

int main(int argc, char* argv[])
{
    return recipe("early_stop", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<int>>(args[0]);
        FirstNegative search;
        search.addEnumerator(&numbers);
        search.run();
        // The search stopped on the match and read nothing after it: readToEnd()
        // reads the rest and says what ended it, so that finish() speaks for
        // the whole file.
        finish(readToEnd(numbers), args[0]);
        if (search.found()) {
            std::cout << "first negative " << search.elem() << '\n';
        } else {
            std::cout << "first negative none\n";
        }
    });
}
