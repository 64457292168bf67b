// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A stream enumerator over a type it cannot default-construct.
#include <istream>

#include "patterns/stringstreamenumerator.hpp"

struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
};

std::istream& operator>>(std::istream& in, NoDefault& n)
{
    return in >> n.value;
}

int main()
{
    std::stringstream ss("1 2");
    StringStreamEnumerator<NoDefault> en(ss);
}
