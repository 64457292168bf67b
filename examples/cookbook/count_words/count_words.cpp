// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// count_words: how many of the words of a text are palindromes.
// usage: count_words FILE
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// Counts the words that read the same backwards as forwards. A word is what
// >> reads into a std::string: a run of anything but whitespace, so "racecar,"
// with its comma is no palindrome.
class Palindromes : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return std::equal(e.begin(), e.end(), e.rbegin()); }
};

int main(int argc, char* argv[])
{
    return recipe("count_words", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto words = openFile<SeqInFileEnumerator<std::string>>(args[0]);
        Palindromes palindromes;
        palindromes.addEnumerator(&words);
        palindromes.run();
        finish(words, args[0]);
        std::cout << "palindromes " << palindromes.result() << '\n';
    });
}
