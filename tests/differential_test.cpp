// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Runs the real program on seeded random catch logs and compares it, byte for
// byte, with the reference model. LEGHORGASZ_SEED=n replays one file alone;
// LEGHORGASZ_FILES=n sets how many files are compared.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "generator.hpp"
#include "model.hpp"
#include "program.hpp"

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoull(value, nullptr, 10) : fallback;
}

constexpr std::uint64_t shards = 6;

// The seeds 1..LEGHORGASZ_FILES are dealt out to the shards in turn, so that
// CTest compares them in parallel and every requested file is compared once.
class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, ProgramAgreesWithTheModelOnRandomFiles)
{
    const auto shard = static_cast<std::uint64_t>(GetParam());
    std::uint64_t first = 1 + shard;
    std::uint64_t last = envNumber("LEGHORGASZ_FILES", 3000);
    std::uint64_t step = shards;
    if (std::getenv("LEGHORGASZ_SEED") != nullptr) {
        if (shard != 0) {
            GTEST_SKIP() << "replaying one seed in shard 0";
        }
        first = last = envNumber("LEGHORGASZ_SEED", 0);
        step = 1;
    } else if (last == 0) {
        FAIL() << "LEGHORGASZ_FILES asks for no file: a run that compares nothing proves nothing";
    } else if (first > last) {
        GTEST_SKIP() << "fewer files than shards: shard " << shard << " has none";
    }
    int compared = 0;
    int mismatches = 0;
    for (std::uint64_t seed = first; seed <= last && mismatches < 3; seed += step) {
        const std::string bytes = generator::CatchLog(seed).file();
        const std::string difference = mismatchWithModel(bytes);
        ++compared;
        if (!difference.empty()) {
            ++mismatches;
            ADD_FAILURE() << "seed " << seed << " (replay: LEGHORGASZ_SEED=" << seed << ")\n"
                          << "file: \"" << model::escaped(bytes) << "\"\n"
                          << difference;
        }
    }
    RecordProperty("files_compared", compared);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Differential, ::testing::Range(0, static_cast<int>(shards)));

TEST(Model, AgreesWithTheHandWorkedRules)
{
    EXPECT_EQ(model::rank("").status, 1);
    EXPECT_EQ(model::rank("\n").out, " 0\n");
    EXPECT_EQ(model::rank("A a\nB a b\r\nC a b").out, "B 2\n");
    EXPECT_EQ(model::rank("A a\n\n \t\nB\n").out, "A 1\n");
    EXPECT_EQ(model::records("A x\n\nB\n").at(1).name, "A");
    EXPECT_EQ(model::records("A\n").size(), 1U);
    EXPECT_EQ(model::records("A\n\n").size(), 2U);
    EXPECT_EQ(model::rank(std::string("\x85\x1c a\0 b", 7)).out, std::string("\x85\x1c 2\n", 5));
}

} // namespace
