// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// records: the student with the best average, from lines "name score score ...".
// usage: records FILE
#include <cstddef>
#include <ios>
#include <iostream>
#include <istream>
#include <new>
#include <sstream>
#include <string>
#include <utility>

#include <patterns/enumerator.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/stringstreamenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "records";
} // namespace

// What a line's scores add up to: their sum, and how many there are.
struct Scores {
    long sum = 0;
    std::size_t count = 0;
};

class AddScores : public Summation<int, Scores> {
protected:
    void init() override { *_result = Scores{}; }
    void add(const int& e) override
    {
        _result->sum += e;
        ++_result->count;
    }
};

// One line of the file: a name and at least one score.
struct Student {
    std::string name;
    double average = 0;
};

// Reads one line into s. A line without a name, without a score, or with
// anything but whole numbers after the name is malformed: markMalformed()
// says so, also for a last line without a line feed, where getline has
// already reached the end of the file.
std::istream& operator>>(std::istream& in, Student& s)
{
    std::string line;
    if (!std::getline(in, line)) {
        return in;
    }
    std::stringstream fields(std::move(line));
    // A name too long for memory must not read as a line without a name: the
    // string extractor rethrows bad_alloc only under this mask.
    fields.exceptions(std::ios_base::badbit);
    if (!(fields >> s.name)) {
        markMalformed(in);
        return in;
    }
    StringStreamEnumerator<int> scores(fields);
    AddScores add;
    add.addEnumerator(&scores);
    add.run();
    const Scores total = add.result();
    if (scores.formatError() || total.count == 0) {
        markMalformed(in);
        return in;
    }
    s.average = static_cast<double>(total.sum) / static_cast<double>(total.count);
    return in;
}

// The first student with the best average, and how many lines were read well:
// a walk that ends early ends on the line after them.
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
    double func(const Student& e) const override { return e.average; }

private:
    std::size_t _lines = 0;
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<Student> students(path);
        BestAverage best;
        best.addEnumerator(&students);
        best.run();
        if (students.formatError()) {
            return fail(program, path + ":" + std::to_string(best.lines() + 1), "malformed input", MALFORMED);
        }
        if (const int status = checkRead(program, path, students); status != ANSWERED) {
            return status;
        }
        if (best.found()) {
            std::cout << best.optElem().name << ' ' << decimal(best.opt()) << '\n';
        } else {
            std::cout << "no students\n";
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<Student>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<Student>::Exceptions) {
        return withoutEnumerator(program);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
