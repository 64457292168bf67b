// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// count_words: how many of the words of a text are palindromes.
// usage: count_words FILE
#include <algorithm>
#include <iostream>
#include <new>
#include <string>

#include <patterns/counting.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "count_words";
} // namespace

// Counts the words that read the same backwards as forwards. A word is what
// >> reads into a std::string: a run of anything but whitespace, so "racecar,"
// with its comma is no palindrome.
class Palindromes : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return std::equal(e.begin(), e.end(), e.rbegin()); }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<std::string> words(path);
        Palindromes palindromes;
        palindromes.addEnumerator(&words);
        palindromes.run();
        if (const int status = checkRead(program, path, words); status != ANSWERED) {
            return status;
        }
        std::cout << "palindromes " << palindromes.result() << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<std::string>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<std::string>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
