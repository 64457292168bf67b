// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// in_both: the smallest number that stands in both of two files of integers,
// each sorted in increasing order.
// usage: in_both FIRST_FILE SECOND_FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/linearsearch.hpp>
#include <patterns/mergeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// The merge hands out the numbers in increasing order, so the first that
// stands in both files is the smallest.
class FirstInBoth : public LinearSearch<Merged<int>> {
protected:
    bool cond(const Merged<int>& e) const override { return e.side == MergeSide::BOTH; }
};

int main(int argc, char* argv[])
{
    return recipe("in_both", "FIRST_FILE SECOND_FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto first = openFile<SeqInFileEnumerator<int>>(args[0]);
        auto second = openFile<SeqInFileEnumerator<int>>(args[1]);
        MergeEnumerator merged(first, second); // in the order of std::less, trusted, not checked
        FirstInBoth search;
        search.addEnumerator(&merged);
        search.run();
        readToEnd(merged); // on through both files, after the match
        // The merge stops where either file stops early; each says whether it did.
        finish(first, args[0]);
        finish(second, args[1]);
        if (search.found()) {
            std::cout << "smallest in both " << search.elem().first << '\n';
        } else {
            std::cout << "in both none\n";
        }
    });
}
