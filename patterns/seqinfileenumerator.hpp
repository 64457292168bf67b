// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <system_error>
#include <type_traits>

#include "enumerator.hpp"

// Opens path into f for reading with mode, as both file enumerators open
// their files; a file that f held open is closed first, whatever follows.
// False, with f closed and failed (!f), when the open fails, with errno as the
// failed open set it, and for a directory, with errno EISDIR on every system:
// POSIX opens a directory like a file, to fail at the first read (which
// libc++ reports as the end of the file, an empty input instead of an error),
// and Windows refuses it with EACCES.
[[nodiscard]] inline bool openInputFile(std::ifstream& f, const std::string& path, std::ios_base::openmode mode)
{
    if (f.is_open()) {
        f.close();
    }
    f.open(path, mode);
    const bool opened = !f.fail();
    const int openErrno = errno;
    if (std::error_code ec; std::filesystem::is_directory(path, ec)) {
        f.close();
        f.setstate(std::ios_base::failbit);
        errno = EISDIR;
        return false;
    }
    if (!opened) {
        errno = openErrno;
    }
    return opened;
}

// Enumerates the Items that operator>> extracts one after another from a text
// file. Read-ahead: first() and next() each extract once (readItem()), and
// the enumeration ends as soon as the file stream fails: at the end of the
// input, at input that >> cannot read and at a read error alike.
// formatError() and readError() tell the last two apart from the end.
template <StreamItem Item>
class SeqInFileEnumerator : public Enumerator<Item> {
public:
    // Thrown by value; a distinct type for every Item.
    enum Exceptions { OPEN_ERROR };

    // Opens the path as given, for reading in binary mode, so that the items
    // are read from the bytes as they are on every platform (Windows' text
    // mode would end the file at a Ctrl-Z byte without a word, and turn CR LF
    // into a line feed); throws OPEN_ERROR when that fails, leaving errno as
    // the failed open set it, and for a directory, with errno EISDIR. The
    // file stays open until the enumerator is destroyed.
    explicit SeqInFileEnumerator(const std::string& str)
    {
        if (!openInputFile(_f, str, std::ios_base::in | std::ios_base::binary)) {
            throw OPEN_ERROR;
        }
        if constexpr (std::is_same_v<Item, char>) {
            _f.unsetf(std::ios_base::skipws);
        }
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { SeqInFileEnumerator::next(); }
    void next() override { ::readItem(_f, _df); }
    bool end() const override { return _f.fail(); }
    Item current() const override { return _df; }

    // True when the stream reported a loss of integrity (its bad bit), as a
    // failing read does with libstdc++; the plain end of the input never sets
    // it. libc++'s file buffer reports a failed read as the end of the file,
    // so with libc++ this stays false.
    [[nodiscard]] bool readError() const { return _f.bad(); }

    // True when the walk ended on an item that could not be read: the stream
    // failed and is not at its end (see readItem() and markMalformed()). For
    // a number, that is one that >> cannot read, also at the end of the file
    // ("3 17 -"), or that is not a whole word ("5-3"); an Item's own >> says
    // so with markMalformed(). False at the plain end of the input (only
    // whitespace left) and after a read error.
    [[nodiscard]] bool formatError() const { return _f.fail() && !_f.eof() && !_f.bad(); }

protected:
    std::ifstream _f;
    Item _df{};
};
