// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// longest_run: the first longest run of equal neighbours in a file of integers,
// and where it starts.
// usage: longest_run FILE
#include <cstddef>
#include <iostream>
#include <new>
#include <string>

#include <patterns/procedure.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "longest_run";
} // namespace

// A run of equal neighbours: its value, the position of its first element
// (counted from 1) and its length.
struct Run {
    int value = 0;
    std::size_t start = 0;
    std::size_t length = 0;
};

// A loop of its own shape: body() follows the run the current element belongs
// to, and keeps it as the longest as soon as it is longer than the longest so
// far, so that the last run counts too, with no element after it.
class LongestRun : public Procedure<int> {
public:
    [[nodiscard]] bool found() const { return _longest.length > 0; }
    [[nodiscard]] Run longest() const { return _longest; }

protected:
    void init() override
    {
        _position = 0;
        _current = Run{};
        _longest = Run{};
    }
    void body(const int& e) override
    {
        ++_position;
        if (_current.length > 0 && e == _current.value) {
            ++_current.length;
        } else {
            _current = Run{e, _position, 1};
        }
        if (_current.length > _longest.length) {
            _longest = _current;
        }
    }

private:
    std::size_t _position = 0;
    Run _current;
    Run _longest;
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        LongestRun search;
        search.addEnumerator(&numbers);
        search.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        if (!search.found()) {
            std::cout << "no numbers\n";
            return ANSWERED;
        }
        const Run run = search.longest();
        std::cout << run.length << " times " << run.value << " from position " << run.start << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
