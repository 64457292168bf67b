// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// any_every: whether any number in a file is positive, and whether every one is.
// usage: any_every FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* yesNo(bool answer)
{
    return answer ? "yes" : "no";
}
} // namespace

// Some number is positive when a search for one finds it.
class Positive : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e > 0; }
};

// Every number is positive when a search for one that is not finds none.
class NotPositive : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e <= 0; }
};

int main(int argc, char* argv[])
{
    return recipe("any_every", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        // Each search stops where it finds its answer and a file enumerator
        // never rewinds, so each search reads the file through one of its own.
        auto forAny = openFile<SeqInFileEnumerator<int>>(args[0]);
        Positive positive;
        positive.addEnumerator(&forAny);
        positive.run();
        auto forEvery = openFile<SeqInFileEnumerator<int>>(args[0]);
        NotPositive notPositive;
        notPositive.addEnumerator(&forEvery);
        notPositive.run();
        // Neither search read past its answer: the rest of the file is checked too.
        finish(readToEnd(forAny), args[0]);
        finish(forEvery, args[0]);
        std::cout << "any positive " << yesNo(positive.found()) << '\n';
        std::cout << "every positive " << yesNo(!notPositive.found()) << '\n';
    });
}
