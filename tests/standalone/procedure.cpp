// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a pattern can be derived from it.
#include "patterns/procedure.hpp"

namespace {
class Nothing : public Procedure<int> {
protected:
    void init() override {}
    void body(const int& /*e*/) override {}
};
[[maybe_unused]] void use()
{
    Nothing n;
    n.run();
}
} // namespace
