// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a text line enumerator can be made and
// walked (this translation unit is compiled, never run).
#include "patterns/textlineenumerator.hpp"

#include <concepts>

static_assert(std::derived_from<TextLineEnumerator, Enumerator<std::string>>);

namespace {
[[maybe_unused]] std::string use(const std::string& path)
{
    TextLineEnumerator lines(path);
    lines.first();
    return lines.end() || lines.endedBy() != EndedBy::NOT_ENDED ? std::string() : lines.current();
}
} // namespace
