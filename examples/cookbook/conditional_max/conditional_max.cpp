// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// conditional_max: the largest even number in a file, or "none".
// usage: conditional_max FILE
#include <iostream>
#include <new>
#include <string>

#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "conditional_max";
} // namespace

// Only the even numbers take part in the search; the odd ones are passed over.
class LargestEven : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
    bool cond(const int& e) const override { return e % 2 == 0; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        LargestEven search;
        search.addEnumerator(&numbers);
        search.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        // opt() means something only when an even number was found.
        if (search.found()) {
            std::cout << "largest even " << search.opt() << '\n';
        } else {
            std::cout << "largest even none\n";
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
