// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// Seeded random catch logs built to break line and token parsers.

#include <cstdint>
#include <random>
#include <string>

namespace generator {

class CatchLog {
public:
    explicit CatchLog(std::uint64_t seed) : _rng(seed) {}

    // One whole file: sometimes empty, usually a few dozen lines.
    std::string file()
    {
        if (chance(4)) {
            return "";
        }
        std::string out;
        const bool crlf = chance(20);
        const int lines = pick(1, chance(10) ? 400 : 25);
        for (int i = 0; i < lines; ++i) {
            out += line();
            if (crlf) {
                out += '\r';
            }
            out += '\n';
        }
        if (chance(30)) {
            out.pop_back(); // no line feed after the last line
        }
        return out;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }
    // True with probability percent/100.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    std::string whitespace()
    {
        static const char blanks[] = {' ', '\t', '\v', '\f', '\r'};
        std::string out;
        const int n = chance(70) ? 1 : pick(1, 6);
        for (int i = 0; i < n; ++i) {
            out += blanks[pick(0, 4)];
        }
        return out;
    }

    char tokenByte()
    {
        switch (pick(0, 9)) {
        case 0:
            return '\0';
        case 1:
            return static_cast<char>(pick(0x80, 0xff)); // high bytes, mostly invalid UTF-8
        case 2:
            return static_cast<char>(chance(50) ? 0x85 : 0x1c); // spaces in some locales, not here
        case 3:
            return static_cast<char>(pick(1, 8)); // other control bytes
        default:
            return static_cast<char>(pick('a', 'e')); // few letters: repeated tokens and names
        }
    }

    std::string token(bool mayBeLong)
    {
        int length = pick(1, 4);
        if (mayBeLong && chance(1)) {
            length = pick(1000, 100000);
        }
        std::string out;
        for (int i = 0; i < length; ++i) {
            out += tokenByte();
        }
        return out;
    }

    std::string line()
    {
        std::string out;
        if (chance(15)) { // blank or whitespace-only
            return chance(50) ? out : whitespace();
        }
        if (chance(30)) {
            out += whitespace();
        }
        // Small counts make ties common; now and then a line of thousands.
        const bool many = chance(2);
        const int words = many ? pick(1000, 5000) : pick(1, 6);
        for (int i = 0; i < words; ++i) {
            if (i > 0) {
                out += whitespace();
            }
            out += token(!many);
        }
        if (chance(30)) {
            out += whitespace();
        }
        return out;
    }

    std::mt19937_64 _rng;
};

} // namespace generator
