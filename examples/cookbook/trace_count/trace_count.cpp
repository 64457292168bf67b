// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// trace_count: how many marks of a file reach its pass mark, the first number;
// counted by a pattern with a fault in its first(), then by the fixed one,
// each traced on standard output.
// usage: trace_count FILE
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/trace.hpp>

#include "recipe.hpp"

// Counts the marks that reach the pass mark, which first() reads.
class Passing : public Counting<int> {
protected:
    bool cond(const int& e) const override { return e >= _passMark; }
    int _passMark = 0;
};

// The fault: first() reads the pass mark and stays on it, so the walk begins
// on the pass mark, which reaches itself: one too many.
class StaysOnThePassMark : public Passing {
protected:
    void first() override
    {
        _enor->first();
        if (!_enor->end()) {
            _passMark = _enor->current();
        }
    }
};

// The fix: first() reads the pass mark and steps past it.
class StepsPastThePassMark : public Passing {
protected:
    void first() override
    {
        _enor->first();
        if (!_enor->end()) {
            _passMark = _enor->current();
            _enor->next();
        }
    }
};

// Counts the file with Count, tracing the first two elements of the walk.
template <typename Count>
std::size_t tracedCount(const std::string& path)
{
    auto marks = openFile<SeqInFileEnumerator<int>>(path);
    Traced<Count> count({std::cout, 2}); // untraced: Count count;
    count.addEnumerator(&marks);
    count.run();
    finish(marks, path);
    return count.result();
}

int main(int argc, char* argv[])
{
    return recipe("trace_count", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        const std::size_t faulty = tracedCount<StaysOnThePassMark>(args[0]);
        std::cout << "faulty: passed " << faulty << '\n';
        const std::size_t passed = tracedCount<StepsPastThePassMark>(args[0]);
        std::cout << "passed " << passed << '\n';
    });
}
