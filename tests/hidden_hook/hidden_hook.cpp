// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A hook without its const: it hides Counting's cond() instead of overriding
// it, so the pattern would count every element. A program on the framework
// must be warned, whichever way it finds the headers.
#include <patterns/counting.hpp>

class Evens : public Counting<int> {
protected:
    bool cond(const int& e) { return e % 2 == 0; }
};

void makeEvens()
{
    Evens evens;
}
