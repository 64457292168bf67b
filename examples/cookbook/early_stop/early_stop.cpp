// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// early_stop: the first negative number of a file of integers.
// usage: early_stop FILE
#include <iostream>
#include <new>
#include <string>

#include <patterns/counting.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "early_stop";
} // namespace

class FirstNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        FirstNegative search;
        search.addEnumerator(&numbers);
        search.run();
        // The search stopped on the match and read nothing after it. The rest of
        // the file is read too, by a count that goes on from there (first() does
        // not rewind a file), so that checkRead speaks for the whole file.
        Counting<int> rest;
        rest.addEnumerator(&numbers);
        rest.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        if (search.found()) {
            std::cout << "first negative " << search.elem() << '\n';
        } else {
            std::cout << "first negative none\n";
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
