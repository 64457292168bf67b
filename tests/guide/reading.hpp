// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <istream>
#include <sstream>
#include <string>

#include <patterns/readers.hpp>

struct Reading {
    std::string name;
    int value = 0;
};

// One line, "name value"; blank lines are read past, anything else is malformed.
std::istream& operator>>(std::istream& in, Reading& r)
{
    std::string line;
    if (!readNonBlankLine(in, line)) {
        return in; // the end: nothing to mark
    }
    std::istringstream fields(line);
    std::string rest;
    if (!readFields(fields, r.name, r.value) || fields >> rest) {
        markMalformed(in); // formatError() is now true
    }
    return in;
}
