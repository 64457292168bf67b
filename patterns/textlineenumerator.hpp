// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "lineenumerator.hpp"

// LineEnumerator's lines less the carriage return before each line feed
// (readLine()), so a CR LF file reads as its LF twin. It opens and throws alike.
class TextLineEnumerator : public LineEnumerator {
public:
    explicit TextLineEnumerator(const std::string& path) : LineEnumerator(path) {}

    void first() override { TextLineEnumerator::next(); }
    void next() override { readLine(_f, _df); }
};
