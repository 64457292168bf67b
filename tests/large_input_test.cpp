// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Whole runs on large inputs (label "slow"); each must print the model's answer.

#include <cstddef>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model.hpp"
#include "program.hpp"

namespace {

// Outputs can be megabytes long, so a failure shows them escaped and cut short.
void expectModelAnswer(const std::string& bytes)
{
    EXPECT_EQ(mismatchWithModel(bytes), "");
}

TEST(LargeInput, AMillionLines)
{
    std::string bytes;
    bytes.reserve(std::size_t{20} << 20);
    for (int i = 0; i < 1000000; ++i) {
        bytes += "angler" + std::to_string(i);
        // Catch counts cycle 0..9, with one 10 late in the file and a tie after it.
        const int catches = (i == 765432 || i == 900000) ? 10 : i % 10;
        for (int c = 0; c < catches; ++c) {
            bytes += " p";
        }
        bytes += '\n';
    }
    ASSERT_EQ(model::rank(bytes).out, "angler765432 10\n");
    expectModelAnswer(bytes);
}

TEST(LargeInput, OneLineOfAMillionCatches)
{
    std::string bytes = "Sok";
    for (int c = 0; c < 1000000; ++c) {
        bytes += c % 3 == 0 ? "\tponty" : " keszeg";
    }
    bytes += "\nKeves a b\n";
    ASSERT_EQ(model::rank(bytes).out, "Sok 1000000\n");
    expectModelAnswer(bytes);
}

TEST(LargeInput, AFiftyMegabyteToken)
{
    const std::string token(std::size_t{50} << 20, 'x');
    expectModelAnswer("A a\n" + token + " b c\nB a\n");
    expectModelAnswer("A " + token + "\n");
}

TEST(LargeInput, RandomBinaryData)
{
    std::mt19937_64 rng(20261220);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const std::size_t size : {std::size_t{1} << 10, std::size_t{1} << 20, std::size_t{8} << 20}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(byte(rng));
        }
        expectModelAnswer(bytes);
    }
}

} // namespace
