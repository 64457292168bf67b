// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// An interval of truth values. (Named explicitly: when the type is deduced,
// Clang does not name the concept.)
#include "patterns/intervalenumerator.hpp"

int main()
{
    IntervalEnumerator<bool> e(false, true);
}
