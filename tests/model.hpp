// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// An independent, deliberately plain statement of the ranking rule, used as
// the oracle of the differential test and the fuzzers: bytes in, expected
// records and expected program output out. No framework class, no stream.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Record {
    std::string name;
    std::vector<std::string> catches;
};

struct Expected {
    std::string out;
    std::string err;
    int status;
};

// The bytes that separate tokens; every other byte, NUL and 128..255
// included, belongs to a token.
inline bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

inline std::vector<std::string> tokens(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSeparator(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) {
            ++i;
        }
        out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// One record per line. A line ends at a line feed or at the end of the bytes;
// nothing after the last line feed is no line. A line without tokens has no
// catches and keeps the name of the record before it (empty at the start).
inline std::vector<Record> records(std::string_view bytes)
{
    std::vector<Record> out;
    std::string name;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = bytes.size();
        }
        std::vector<std::string> words = tokens(bytes.substr(pos, eol - pos));
        pos = eol + 1;
        Record r;
        if (!words.empty()) {
            name = words.front();
            r.catches.assign(words.begin() + 1, words.end());
        }
        r.name = name;
        out.push_back(std::move(r));
    }
    return out;
}

// The first record with the most catches, as the program must print it.
inline Expected rank(std::string_view bytes)
{
    const std::vector<Record> all = records(bytes);
    if (all.empty()) {
        return {"", "leghorgasz: adatok.txt: no anglers\n", 1};
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].catches.size() > all[best].catches.size()) {
            best = i;
        }
    }
    return {all[best].name + " " + std::to_string(all[best].catches.size()) + "\n", "", 0};
}

// Printable form of arbitrary bytes, as a C string literal body, for replay;
// past limit bytes it stops and says how many there were.
inline std::string escaped(std::string_view bytes, std::size_t limit = 4096)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes.substr(0, limit)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
            out += "\"\""; // so that a following hex digit is not swallowed
        }
    }
    if (bytes.size() > limit) {
        out += "\" ... (" + std::to_string(bytes.size()) + " bytes in all)";
    }
    return out;
}

} // namespace model
