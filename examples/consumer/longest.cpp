// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// longest: prints the first longest word of a file and its length.
// usage: longest FILE
// Exit status: 0 printed, 1 the file holds no word, 2 it could not be read.

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

// A word's value is its length; MaxSearch keeps the first of the longest.
class LongestWord : public MaxSearch<std::string, std::size_t> {
protected:
    std::size_t func(const std::string& e) const override { return e.size(); }
};

namespace {

// Says why path could not be opened or read, from errno; returns the status.
// ENOMEM is memory running out, not the file.
int unreadable(const char* path)
{
    if (errno == ENOMEM) {
        std::cerr << "longest: out of memory\n";
    } else {
        std::cerr << "longest: " << path << ": " << std::strerror(errno) << '\n';
    }
    return 2;
}

} // namespace

// run() throws MISSING_ENUMERATOR only without an enumerator, and it has one.
int main(int argc, char* argv[]) // NOLINT(bugprone-exception-escape)
{
    if (argc != 2) {
        std::cerr << "usage: longest FILE\n";
        return 2;
    }
    const char* const path = argv[1];
    try {
        LongestWord search;
        SeqInFileEnumerator<std::string> words(path);
        search.addEnumerator(&words);
        search.run();
        // A bad_alloc inside the file stream's own extraction ends the walk as
        // a read error.
        if (words.readError()) {
            return unreadable(path);
        }
        // A word is any run of non-blanks, so >> never rejects one; a program
        // whose items can be malformed must check this to trust its result.
        if (words.formatError()) {
            std::cerr << "longest: " << path << ": not a word list\n";
            return 2;
        }
        if (!search.found()) {
            std::cerr << "longest: " << path << ": no words\n";
            return 1;
        }
        std::cout << search.optElem() << ' ' << search.opt() << '\n';
        return 0;
    } catch (SeqInFileEnumerator<std::string>::Exceptions) {
        return unreadable(path);
    } catch (const std::bad_alloc&) {
        std::cerr << "longest: out of memory\n";
        return 2;
    }
}
