// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// any_every: whether any number in a file is positive, and whether every one is.
// usage: any_every FILE
#include <iostream>
#include <new>
#include <string>

#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "any_every";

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
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        // Each search stops where it finds its answer and a file enumerator
        // never rewinds, so each search reads the file through one of its own.
        SeqInFileEnumerator<int> forAny(path);
        Positive positive;
        positive.addEnumerator(&forAny);
        positive.run();
        SeqInFileEnumerator<int> forEvery(path);
        NotPositive notPositive;
        notPositive.addEnumerator(&forEvery);
        notPositive.run();
        if (const int status = checkRead(program, path, forAny); status != ANSWERED) {
            return status;
        }
        if (const int status = checkRead(program, path, forEvery); status != ANSWERED) {
            return status;
        }
        std::cout << "any positive " << yesNo(positive.found()) << '\n';
        std::cout << "every positive " << yesNo(!notPositive.found()) << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
