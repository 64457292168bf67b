// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <fstream>
#include <ios>
#include <string>

#include "enumerator.hpp"
#include "seqinfileenumerator.hpp"

// Enumerates the lines of a file, read as bytes: a line is everything before
// a line feed, without it. Every other byte stays in the line as it is, a
// carriage return before the line feed included, so Windows line ends are
// not removed. A last line without a line feed is a line; a line feed that
// ends the file starts no empty line after it; an empty file has no lines.
// Read-ahead, like SeqInFileEnumerator: first() and next() each read one
// line, and the enumeration ends as soon as the file stream fails, at the end
// of the input and at a read error alike; readError() tells the two apart.
class LineEnumerator : public Enumerator<std::string> {
public:
    // Thrown by value.
    enum Exceptions { OPEN_ERROR };

    // Opens the path as given, in binary mode so that the bytes reach the
    // lines unchanged on every platform; throws OPEN_ERROR when that fails,
    // leaving errno as the failed open set it, and for a directory, with
    // errno EISDIR (openInputFile()). The file stays open until the
    // enumerator is destroyed. Nothing is read before first(): until then
    // end() is false and current() is the empty string.
    explicit LineEnumerator(const std::string& path)
    {
        if (!openInputFile(_f, path, std::ios_base::in | std::ios_base::binary)) {
            throw OPEN_ERROR;
        }
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { LineEnumerator::next(); }
    // Running out of memory inside getline sets the bad bit, as it does in
    // SeqInFileEnumerator's own extraction: the walk ends, readError() is
    // true, and errno is ENOMEM (glibc's allocator sets it).
    void next() override { std::getline(_f, _df); }
    bool end() const override { return _f.fail(); }
    // A copy of the last line read.
    std::string current() const override { return _df; }

    // True when the stream reported a loss of integrity (its bad bit), as a
    // failing read does with libstdc++, and running out of memory does with
    // either library; the plain end of the input never sets it. libc++'s file
    // buffer reports a failed read as the end of the file, so with libc++ a
    // failed read leaves this false.
    [[nodiscard]] bool readError() const { return _f.bad(); }

protected:
    std::ifstream _f;
    std::string _df;
};
