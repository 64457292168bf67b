// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// What every recipe of the cookbook shares: the exit statuses, and the way a
// failure is reported, one line "<program>: <what>: <reason>" on standard
// error. Each recipe's main() catches what the framework throws and checks
// its file enumerators with these.

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

// The exit statuses, the same in every recipe.
enum Status {
    ANSWERED = 0,   // the answer is on standard output
    MALFORMED = 1,  // the input holds something the recipe cannot read
    UNREADABLE = 2, // a file cannot be opened or read, or memory ran out
    USAGE = 3,      // the command line is not what the recipe takes
    INTERNAL = 4,   // the recipe itself is wrong: a pattern ran without an enumerator
};

// Writes "<program>: <what>: <reason>" to standard error; returns status.
inline int fail(const char* program, const std::string& what, const std::string& reason, Status status)
{
    std::cerr << program << ": " << what << ": " << reason << '\n';
    return status;
}

// Memory ran out (std::bad_alloc, or a read that failed with ENOMEM).
inline int outOfMemory(const char* program)
{
    std::cerr << program << ": out of memory\n";
    return UNREADABLE;
}

// A file that cannot be opened or read, for the reason errno gives. ENOMEM is
// memory running out, not the file.
inline int unreadable(const char* program, const std::string& path)
{
    const int err = errno;
    if (err == ENOMEM) {
        return outOfMemory(program);
    }
    return fail(program, path, err != 0 ? std::strerror(err) : "read error", UNREADABLE);
}

// A double in the fewest digits that read back as the same double (3.6,
// 1234568, 1e+300), where << would round it to 6 significant digits.
inline std::string decimal(double value)
{
    std::array<char, 32> digits{}; // the longest is 24: -1.7976931348623157e+308
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return {digits.data(), written.ptr};
}

// The answer to MISSING_ENUMERATOR, which only a mistake in the recipe throws.
inline int withoutEnumerator(const char* program)
{
    return fail(program, "internal error", "a pattern ran without an enumerator", INTERNAL);
}

// "usage: <program> <arguments>" on standard error.
inline int usage(const char* program, const char* arguments)
{
    std::cerr << "usage: " << program << ' ' << arguments << '\n';
    return USAGE;
}

// After a walk over a file enumerator: ANSWERED when the walk reached the
// end of the file, otherwise the message and the status for the read error
// or the malformed item that ended it early. A walk that ended early looks
// like a shorter file to the pattern, so no answer is printed before this.
template <typename FileEnumerator>
int checkRead(const char* program, const std::string& path, const FileEnumerator& file)
{
    if (file.readError()) {
        return unreadable(program, path);
    }
    if constexpr (requires { file.formatError(); }) {
        if (file.formatError()) {
            return fail(program, path, "malformed input", MALFORMED);
        }
    }
    return ANSWERED;
}
