// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "lineenumerator.hpp"

// The lines of a file as LineEnumerator reads them, each through readLine():
// the carriage return before a line feed is dropped, so a CR LF file reads as
// its LF twin. Read-ahead; nothing is rewound: a second first() reads on.
class TextLineEnumerator : public LineEnumerator {
public:
    // Opens the path as LineEnumerator does; throws its OPEN_ERROR.
    explicit TextLineEnumerator(const std::string& path) : LineEnumerator(path) {}

    void first() override { TextLineEnumerator::next(); }
    void next() override { readLine(_f, _df); }
};
