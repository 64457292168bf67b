// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The cookbook's main(), recipe(), which a student copies for an exercise of
// their own: the arguments its usage names, and the line and status of each
// way a recipe gives no answer.

#include "examples/cookbook/recipe.hpp"

#include <functional>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/rangeenumerator.hpp"

namespace {

using Strings = std::vector<std::string>;

struct Outcome {
    int status;
    std::string err;
};

// recipe("p", usage, ...) on the command line "p" + arguments, with standard
// error captured.
Outcome runRecipe(const char* usage, Strings arguments, const std::function<void(const Strings&)>& solve)
{
    arguments.insert(arguments.begin(), "p");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::ostringstream err;
    std::streambuf* const old = std::cerr.rdbuf(err.rdbuf());
    const int status = recipe("p", usage, static_cast<int>(arguments.size()), argv.data(), solve);
    std::cerr.rdbuf(old);
    return {status, err.str()};
}

struct UsageCase {
    const char* usage;
    Strings arguments;
    const char* err; // "" when the recipe runs
};

TEST(Recipe, TakesOneArgumentAWordOfItsUsage)
{
    const std::vector<UsageCase> cases{
        {"", {}, ""},
        {"", {"a"}, "usage: p\n"},
        {"FILE", {}, "usage: p FILE\n"},
        {"FILE", {"a"}, ""},
        {"FILE", {"a", "b"}, "usage: p FILE\n"},
        {"FIRST SECOND", {"a"}, "usage: p FIRST SECOND\n"},
        {"FIRST SECOND", {"a", "b"}, ""},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.usage) + " on " + ::testing::PrintToString(c.arguments));
        Strings given{"not called"};
        const Outcome run = runRecipe(c.usage, c.arguments, [&given](const Strings& args) { given = args; });
        EXPECT_EQ(run.err, c.err);
        if (std::string(c.err).empty()) {
            EXPECT_EQ(run.status, ANSWERED);
            EXPECT_EQ(given, c.arguments);
        } else {
            EXPECT_EQ(run.status, USAGE);
            EXPECT_EQ(given, Strings{"not called"});
        }
    }
}

// A Failure thrown from a hook passes through run() to recipe().
class Refuses : public Counting<int> {
protected:
    bool cond(const int& e) const override
    {
        if (e < 0) {
            throw Failure{"in.txt", "a negative number", MALFORMED};
        }
        return true;
    }
};

TEST(Recipe, ReportsWhatTheSolutionThrows)
{
    const auto fromAHook = [](const Strings&) {
        const std::vector<int> values{1, -2};
        RangeEnumerator numbers(values);
        Refuses count;
        count.addEnumerator(&numbers);
        count.run();
    };
    const Outcome refused = runRecipe("FILE", {"in.txt"}, fromAHook);
    EXPECT_EQ(refused.status, MALFORMED);
    EXPECT_EQ(refused.err, "p: in.txt: a negative number\n");
    const Outcome exhausted = runRecipe("FILE", {"in.txt"}, [](const Strings&) { throw std::bad_alloc(); });
    EXPECT_EQ(exhausted.status, UNREADABLE);
    EXPECT_EQ(exhausted.err, "p: out of memory\n");
    const Outcome unexpected = runRecipe("FILE", {"in.txt"}, [](const Strings&) { throw 7; });
    EXPECT_EQ(unexpected.status, INTERNAL);
    EXPECT_EQ(unexpected.err, "p: internal error: an exception the recipe does not expect\n");
}

} // namespace
