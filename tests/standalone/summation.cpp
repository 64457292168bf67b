// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a summation can be derived from it.
#include "patterns/summation.hpp"

namespace {
class Total : public Summation<int, long> {
protected:
    void init() override { *_result = 0; }
    void add(const int& e) override { *_result += e; }
};
[[maybe_unused]] long use()
{
    Total t;
    t.run();
    return t.result();
}
} // namespace
