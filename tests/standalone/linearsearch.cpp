// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a search can be derived from it.
#include "patterns/linearsearch.hpp"

namespace {
class Zero : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e == 0; }
};
[[maybe_unused]] int use()
{
    Zero z;
    z.run();
    return z.found() ? z.elem() : -1;
}
} // namespace
