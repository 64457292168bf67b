// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// An open whose result is dropped: the file may not be open at all. The
// warning is made an error here, as -Werror makes it in a build that uses it.
#include <fstream>
#include <ios>

#include "patterns/seqinfileenumerator.hpp"

#pragma GCC diagnostic error "-Wunused-result"

int main()
{
    std::ifstream f;
    openInputFile(f, "adatok.txt", std::ios_base::in);
}
