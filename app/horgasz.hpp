// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <istream>
#include <string>
#include <vector>

// One angler: the first token of a line and the tokens after it.
class horgasz {
public:
    std::string Nev;
    std::vector<std::string> Fogasok;
};

// Reads one line of istr into st: Fogasok becomes the tokens after the first,
// and Nev the first token only when the line holds one (a blank line keeps the
// previous name). istr fails only when no line was left to read.
std::istream& operator>>(std::istream& istr, horgasz& st);
