// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// What every recipe of the cookbook shares: its main(), which checks the
// command line and turns every failure into one line "<program>: <what>:
// <reason>" on standard error and an exit status, and the few calls that
// open a file and check a walk.

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <patterns/enumerator.hpp>

// The exit statuses, the same in every recipe.
enum Status {
    ANSWERED = 0,   // the answer is on standard output
    MALFORMED = 1,  // the input holds something the recipe cannot read
    UNREADABLE = 2, // a file cannot be opened or read, or memory ran out
    USAGE = 3,      // the command line is not what the recipe takes
    INTERNAL = 4,   // the recipe itself is wrong: an exception it did not expect
};

// Why a recipe gives no answer: thrown by the calls below, or by a recipe
// itself, and reported by recipe() as "<program>: <what>: <reason>".
struct Failure {
    std::string what;
    std::string reason;
    Status status;
};

// A file that cannot be opened or read, for the reason err gives: errno, read
// before an allocation may change it (throw makes one before unreadable() runs).
inline Failure unreadable(const std::string& path, int err)
{
    if (err == ENOMEM) {
        throw std::bad_alloc();
    }
    return {path, err != 0 ? std::strerror(err) : "read error", UNREADABLE};
}

// The file enumerator on path: SeqInFileEnumerator<int> numbers =
// openFile<SeqInFileEnumerator<int>>(path). Throws the Failure for a file
// that cannot be opened.
template <typename FileEnumerator>
FileEnumerator openFile(const std::string& path)
{
    try {
        return FileEnumerator(path);
    } catch (typename FileEnumerator::Exceptions) {
        const int err = errno;
        throw unreadable(path, err);
    }
}

// After a walk: throws the Failure for the read error or the malformed item
// that ended it early, which would look like a shorter file to the pattern.
// what names the file in the messages.
inline void finish(EndedBy ended, const std::string& what)
{
    if (ended == EndedBy::READ_ERROR) {
        const int err = errno;
        throw unreadable(what, err);
    }
    if (ended == EndedBy::MALFORMED_ITEM) {
        throw Failure{what, "malformed input", MALFORMED};
    }
}

template <typename Item>
void finish(const Enumerator<Item>& walked, const std::string& what)
{
    finish(walked.endedBy(), what);
}

// The same for a file of records one a line, where a malformed one is named
// by the file and its line: "<file>:<line>".
template <typename Item>
void finish(const Enumerator<Item>& walked, const std::string& path, std::size_t line)
{
    const EndedBy ended = walked.endedBy();
    if (ended == EndedBy::MALFORMED_ITEM) {
        finish(ended, path + ":" + std::to_string(line));
    }
    finish(ended, path); // no copy of path before a read error's errno is read
}

// A double in the fewest digits that read back as the same double (3.6,
// 1234568, 1e+300), where << would round it to 6 significant digits.
inline std::string decimal(double value)
{
    std::array<char, 32> digits{}; // the longest is 24: -1.7976931348623157e+308
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), written.ptr};
}

// A recipe's whole main(): return recipe("sum_average", "FILE", argc, argv,
// solve). usage names the arguments, one word each, "" for none; with another
// number of them it prints "usage: <program> <usage>". solve(arguments)
// prints the answer, or throws a Failure; what else it throws is reported too.
template <typename Solve>
int recipe(const char* program, const char* usage, int argc, char* argv[], Solve solve)
{
    const std::string words = usage;
    if (argc - 1 != std::count(words.begin(), words.end(), ' ') + (words.empty() ? 0 : 1)) {
        std::cerr << "usage: " << program << (words.empty() ? "" : " ") << usage << '\n';
        return USAGE;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        solve(arguments);
        return ANSWERED;
    } catch (const Failure& failure) {
        std::cerr << program << ": " << failure.what << ": " << failure.reason << '\n';
        return failure.status;
    } catch (const std::bad_alloc&) {
        std::cerr << program << ": out of memory\n";
        return UNREADABLE;
    } catch (...) {
        std::cerr << program << ": internal error: an exception the recipe does not expect\n";
        return INTERNAL;
    }
}
