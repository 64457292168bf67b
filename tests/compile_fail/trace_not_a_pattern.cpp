// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Traced traces a class derived from one of the framework's patterns; any
// other class is refused by the concept Traceable.
#include <iostream>

#include "patterns/trace.hpp"

namespace {
struct Tally {
    void run() {}
};
} // namespace

int main()
{
    Traced<Tally> tally(std::clog);
    tally.run();
    return 0;
}
