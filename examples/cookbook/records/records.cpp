// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// records: the student with the best average, from lines "name score score ...".
// usage: records FILE
#include <cstddef>
#include <iostream>
#include <istream>
#include <numeric>
#include <string>
#include <vector>

#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// One line of the file: a name and its scores. A blank line is kept, as a
// Student without a name, so that every line is one Student.
struct Student {
    std::string name;
    std::vector<int> scores;
};

// Reads one line into s, every field: the enumerator reads every line into
// its one stored Student, so a field left as it was would be the last line's.
// A line without a score, or with anything but whole numbers after the name,
// is malformed.
std::istream& operator>>(std::istream& in, Student& s)
{
    if (readNumberLine(in, s.name, s.scores, OnBlankLine::KEEP) && !s.name.empty() && s.scores.empty()) {
        markMalformed(in);
    }
    return in;
}

// The first student with the best average, and how many lines were read well:
// a walk that ends early ends on the line after them. cond() leaves the blank
// lines out of the search; func() is called on them too, and must not divide
// by their count of 0.
class BestAverage : public MaxSearch<Student, double> {
public:
    [[nodiscard]] std::size_t lines() const { return _lines; }

protected:
    void init() override
    {
        MaxSearch<Student, double>::init();
        _lines = 0;
    }
    void body(const Student& e) override
    {
        ++_lines;
        MaxSearch<Student, double>::body(e);
    }
    double func(const Student& e) const override
    {
        const long sum = std::accumulate(e.scores.begin(), e.scores.end(), 0L);
        return e.scores.empty() ? 0 : static_cast<double>(sum) / static_cast<double>(e.scores.size());
    }
    bool cond(const Student& e) const override { return !e.name.empty(); }

private:
    std::size_t _lines = 0;
};

int main(int argc, char* argv[])
{
    return recipe("records", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto students = openFile<SeqInFileEnumerator<Student>>(args[0]);
        BestAverage best;
        best.addEnumerator(&students);
        best.run();
        finish(students, args[0], best.lines() + 1);
        if (best.found()) {
            std::cout << best.optElem().name << ' ' << decimal(best.opt()) << '\n';
        } else {
            std::cout << "no students\n";
        }
    });
}
