// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// runs: how many runs of two or more equal neighbours a file of integers holds.
// usage: runs FILE
#include <cstddef>
#include <iostream>
#include <new>
#include <string>

#include <patterns/counting.hpp>
#include <patterns/enumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "runs";
} // namespace

// A run: equal neighbours, the value and how many of them stand in a row.
struct Run {
    int value = 0;
    std::size_t length = 0;
};

// Counts the elements equal to a value from where the enumerator stands: first()
// does nothing, so the walk goes on from the current element instead of starting
// over, and it stops on the first other element, leaving the enumerator on it.
class EqualsInARow : public Counting<int> {
public:
    void setValue(int value) { _value = value; }

protected:
    void first() override {}
    bool whileCond(const int& e) const override { return e == _value; }

private:
    int _value = 0;
};

// The runs of an enumeration of integers, one element a run. Read-ahead like the
// enumerator it wraps: first() and next() read a whole run, and stop on the first
// element of the next one. The runs end one step after the numbers do, since the
// last run is read when the numbers reach their end.
class Runs : public Enumerator<Run> {
public:
    explicit Runs(Enumerator<int>& numbers) : _numbers(numbers) { _inARow.addEnumerator(&numbers); }

    void first() override
    {
        _numbers.first();
        readRun();
    }
    void next() override { readRun(); }
    bool end() const override { return _end; }
    Run current() const override { return _run; }

private:
    void readRun()
    {
        _end = _numbers.end();
        if (_end) {
            return;
        }
        _run.value = _numbers.current();
        _inARow.setValue(_run.value);
        _inARow.run();
        _run.length = _inARow.result();
    }

    Enumerator<int>& _numbers;
    EqualsInARow _inARow;
    Run _run;
    bool _end = true;
};

class LongRuns : public Counting<Run> {
protected:
    bool cond(const Run& e) const override { return e.length >= 2; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        Runs runs(numbers);
        LongRuns longRuns;
        longRuns.addEnumerator(&runs);
        longRuns.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        std::cout << "runs of two or more " << longRuns.result() << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (Procedure<Run>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
