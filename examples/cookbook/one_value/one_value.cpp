// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// one_value: how many catches weigh at least the limit, the one number of a file.
// usage: one_value LIMIT_FILE CATCHES_FILE
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/restenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// One catch: a name, then a weight in whole grams.
struct Catch {
    std::string name;
    unsigned weight = 0;
};

// Both fields, in order: a catch that breaks off after its name, or whose
// weight is not a whole number, is malformed.
std::istream& operator>>(std::istream& in, Catch& c)
{
    return readFields(in, c.name, c.weight);
}

class AtLeast : public Counting<Catch> {
public:
    explicit AtLeast(unsigned limit) : _limit(limit) {}

protected:
    bool cond(const Catch& e) const override { return e.weight >= _limit; }

private:
    unsigned _limit;
};

// The one number of the file at path. The head of one number is read with
// one ahead, so that what follows it, a number or a malformed word, shows.
unsigned readLimit(const std::string& path)
{
    auto file = openFile<SeqInFileEnumerator<unsigned>>(path);
    RestEnumerator limit(file, 1);
    finish(limit, path);
    if (limit.head().empty()) {
        throw Failure{path, "no number", MALFORMED};
    }
    if (!limit.nothingFollows()) {
        throw Failure{path, "more than one number", MALFORMED};
    }
    return limit.head()[0];
}

int main(int argc, char* argv[])
{
    return recipe("one_value", "LIMIT_FILE CATCHES_FILE", argc, argv, [](const std::vector<std::string>& args) {
        const unsigned limit = readLimit(args[0]);
        auto catches = openFile<SeqInFileEnumerator<Catch>>(args[1]);
        AtLeast heavy(limit);
        heavy.addEnumerator(&catches);
        heavy.run();
        finish(catches, args[1]);
        std::cout << "at least " << limit << ": " << heavy.result() << '\n';
    });
}
