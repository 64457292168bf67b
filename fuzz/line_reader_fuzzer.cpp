// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The line reader against the reference model: every record that >> reads
// from a string stream holding the input must be the model's record for that
// line, name carry-over of blank lines included, and there must be as many.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/horgasz.hpp"
#include "tests/model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<model::Record> want = model::records(bytes);
    std::istringstream in(bytes);
    horgasz h;
    std::size_t read = 0;
    while (in >> h) {
        if (read >= want.size() || h.Nev != want[read].name || h.Fogasok != want[read].catches) {
            __builtin_trap();
        }
        ++read;
    }
    if (read != want.size() || in.bad() || !h.Fogasok.empty()) {
        __builtin_trap();
    }
    return 0;
}
