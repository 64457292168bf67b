// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <fstream>
#include <ios>
#include <string>

#include "enumerator.hpp"
#include "seqinfileenumerator.hpp"

// Enumerates the lines of a file, byte for byte: a line is everything before
// a line feed, a carriage return included. A last line without a line feed
// is a line; an empty file has none. Read-ahead, like SeqInFileEnumerator.
class LineEnumerator : public Enumerator<std::string> {
public:
    // Thrown by value.
    enum Exceptions { OPEN_ERROR };

    // Opens the path as given, in binary mode; throws OPEN_ERROR when that
    // fails (errno as openInputFile() leaves it). Nothing is read before
    // first(). The file stays open until the enumerator is destroyed.
    explicit LineEnumerator(const std::string& path)
    {
        if (!openInputFile(_f, path, std::ios_base::in | std::ios_base::binary)) {
            throw OPEN_ERROR;
        }
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { LineEnumerator::next(); }
    // Running out of memory is a read error, with errno ENOMEM.
    void next() override { std::getline(_f, _df); }
    bool end() const override { return _f.fail(); }
    std::string current() const override { return _df; }
    EndedBy endedBy() const override { return ::endedBy(_f); }

    // A failed read, or memory running out (the stream's bad bit). libc++
    // reports a failed read as the end of the file.
    [[nodiscard]] bool readError() const { return _f.bad(); }

protected:
    std::ifstream _f;
    std::string _df;
};
