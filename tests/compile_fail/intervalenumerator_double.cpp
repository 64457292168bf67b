// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// An interval of floating-point numbers, which have no next value to step
// to. (Named explicitly: when the type is deduced, Clang does not name the
// concept.)
#include "patterns/intervalenumerator.hpp"

int main()
{
    IntervalEnumerator<double> e(0.0, 1.0);
}
