// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// readItem()'s own parse of the integers against >>: the input is read as
// integers of each type until the walk ends, once in the classic locale,
// where readItem() parses them itself, and once in a copy of it that differs
// only in identity, where it goes through >>. Both walks must read the same
// numbers and end in the same state.

#include <cstddef>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

#include "patterns/enumerator.hpp"

namespace {

template <typename Int>
void compareWalks(const std::string& bytes)
{
    static const std::locale lookalike(std::locale::classic(), new std::numpunct<char>);
    std::istringstream parsed(bytes);
    std::istringstream extracted(bytes);
    extracted.imbue(lookalike);
    for (;;) {
        Int a{};
        Int b{};
        readItem(parsed, a);
        readItem(extracted, b);
        if (parsed.rdstate() != extracted.rdstate()) {
            __builtin_trap();
        }
        if (parsed.fail()) {
            return;
        }
        if (a != b) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    compareWalks<short>(bytes);
    compareWalks<unsigned short>(bytes);
    compareWalks<int>(bytes);
    compareWalks<unsigned>(bytes);
    compareWalks<long long>(bytes);
    compareWalks<unsigned long long>(bytes);
    return 0;
}
