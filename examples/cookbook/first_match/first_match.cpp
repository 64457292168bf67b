// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// first_match: the first negative number in a file, and its position, counted from 1.
// usage: first_match FILE
#include <iostream>
#include <new>
#include <string>

#include <patterns/linearsearch.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "first_match";
} // namespace

// Finds the first negative number among the numbered ones: the match carries
// its position with it.
class FirstNegative : public LinearSearch<Numbered<int>> {
protected:
    bool cond(const Numbered<int>& e) const override { return e.item < 0; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        NumberedEnumerator numbered(numbers, 1); // the first number is at 1
        FirstNegative search;
        search.addEnumerator(&numbered);
        search.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        if (search.found()) {
            const Numbered<int> match = search.elem();
            std::cout << "first negative " << match.item << " at " << match.position << '\n';
        } else {
            std::cout << "first negative none\n";
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<Numbered<int>>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
