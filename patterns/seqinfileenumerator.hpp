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

// Opens path into f for reading with mode, closing any file f held first.
// False, with f closed and failed, when the open fails (errno as the open
// set it) and for a directory (errno EISDIR on every system).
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

// Enumerates the Items that readItem() extracts one after another from a
// file, read as bytes. Read-ahead: first() and next() each extract once, and
// the walk ends when the stream fails; endedBy() says why.
template <StreamItem Item>
class SeqInFileEnumerator : public Enumerator<Item> {
public:
    // Thrown by value; a distinct type for every Item.
    enum Exceptions { OPEN_ERROR };

    // Opens the path as given, in binary mode; throws OPEN_ERROR when that
    // fails (errno as openInputFile() leaves it). The file stays open until
    // the enumerator is destroyed.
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
    EndedBy endedBy() const override { return ::endedBy(_f); }

    // A failed read (the stream's bad bit). libc++ reports one as the end of
    // the file, so with libc++ this stays false.
    [[nodiscard]] bool readError() const { return _f.bad(); }
    // The walk ended on an item that could not be read (see readItem()).
    [[nodiscard]] bool formatError() const { return _f.fail() && !_f.eof() && !_f.bad(); }

protected:
    std::ifstream _f;
    Item _df{};
};
