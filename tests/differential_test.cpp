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

constexpr int shards = 6;

// The seeds are split into shards so that CTest can compare them in parallel.
class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, ProgramAgreesWithTheModelOnRandomFiles)
{
    const std::uint64_t perShard = envNumber("LEGHORGASZ_FILES", 3000) / shards;
    std::uint64_t first = 1 + static_cast<std::uint64_t>(GetParam()) * perShard;
    std::uint64_t count = perShard;
    if (std::getenv("LEGHORGASZ_SEED") != nullptr) {
        if (GetParam() != 0) {
            GTEST_SKIP() << "replaying one seed in shard 0";
        }
        first = envNumber("LEGHORGASZ_SEED", 0);
        count = 1;
    }
    int mismatches = 0;
    for (std::uint64_t seed = first; seed < first + count && mismatches < 3; ++seed) {
        const std::string bytes = generator::CatchLog(seed).file();
        const std::string mismatch = mismatchWithModel(bytes);
        if (!mismatch.empty()) {
            ++mismatches;
            ADD_FAILURE() << "seed " << seed << " (replay: LEGHORGASZ_SEED=" << seed << ")\n"
                          << "file: \"" << model::escaped(bytes) << "\"\n"
                          << mismatch;
        }
    }
    RecordProperty("files_compared", static_cast<int>(count));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Differential, ::testing::Range(0, shards));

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
