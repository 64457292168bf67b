// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Traced calls each hook of the class it traces, which it cannot do for a
// hook declared private, as the program's own leghorgasz declares func().
#include <iostream>

#include "app/leghorgasz.hpp"
#include "patterns/trace.hpp"

int main()
{
    Traced<leghorgasz> search(std::clog);
    search.run();
    return search.found() ? 0 : 1;
}
