// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// first_match: the first negative number in a file, and its position, counted from 1.
// usage: first_match FILE
#include <cstddef>
#include <iostream>
#include <new>
#include <string>

#include <patterns/linearsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "first_match";
} // namespace

// Finds the first negative number. body() sees exactly the numbers before the
// match, so counting them gives its position.
class FirstNegative : public LinearSearch<int> {
public:
    // The position of the match, counted from 1; meaningful only when found().
    [[nodiscard]] std::size_t position() const { return _before + 1; }

protected:
    void init() override
    {
        LinearSearch<int>::init(); // forgets the last run's match
        _before = 0;
    }
    void body(const int& /*e*/) override { ++_before; }
    bool cond(const int& e) const override { return e < 0; }

private:
    std::size_t _before = 0;
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> numbers(path);
        FirstNegative search;
        search.addEnumerator(&numbers);
        search.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        if (search.found()) {
            std::cout << "first negative " << search.elem() << " at " << search.position() << '\n';
        } else {
            std::cout << "first negative none\n";
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
