// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// first_match: the first negative number in a file, and its position, counted from 1.
// usage: first_match FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/linearsearch.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// Finds the first negative number among the numbered ones: the match carries
// its position with it.
class FirstNegative : public LinearSearch<Numbered<int>> {
protected:
    bool cond(const Numbered<int>& e) const override { return e.item < 0; }
};

int main(int argc, char* argv[])
{
    return recipe("first_match", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<int>>(args[0]);
        NumberedEnumerator numbered(numbers, 1); // the first number is at 1
        FirstNegative search;
        search.addEnumerator(&numbered);
        search.run();
        // The rest of the file, after the match, is checked too.
        finish(readToEnd(numbers), args[0]);
        if (search.found()) {
            const Numbered<int> match = search.elem();
            std::cout << "first negative " << match.item << " at " << match.position << '\n';
        } else {
            std::cout << "first negative none\n";
        }
    });
}
