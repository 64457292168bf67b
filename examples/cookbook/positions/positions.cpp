// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// positions: the warmest day of a file of daily temperatures, counted from 1,
// and the first and the last of equally warm days.
// usage: positions FILE
#include <functional>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <patterns/maxsearch.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "positions";
} // namespace

// Collects the temperatures, in order, into the vector it owns.
class ReadAll : public Summation<int, std::vector<int>> {
protected:
    void init() override { _result->clear(); }
    void add(const int& e) override { _result->push_back(e); }
};

// The warmest of the numbered days: a day's value is its temperature. With
// Greater the first of equally warm days wins, with std::greater_equal the last.
template <typename Compare>
class Warmest : public MaxSearch<Numbered<int>, int, Compare> {
protected:
    int func(const Numbered<int>& e) const override { return e.item; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<int> file(path);
        ReadAll read;
        read.addEnumerator(&file);
        read.run();
        if (const int status = checkRead(program, path, file); status != ANSWERED) {
            return status;
        }
        const std::vector<int> temperatures = read.result();
        RangeEnumerator inOrder(temperatures);
        NumberedEnumerator days(inOrder, 1); // the first day is day 1
        Warmest<Greater<int>> first;
        first.addEnumerator(&days);
        first.run();
        Warmest<std::greater_equal<int>> last;
        last.addEnumerator(&days); // its first() numbers the days from 1 again
        last.run();
        if (!first.found()) {
            std::cout << "warmest none\n";
            return ANSWERED;
        }
        std::cout << "warmest " << first.opt() << '\n';
        std::cout << "first on day " << first.optElem().position << '\n';
        std::cout << "last on day " << last.optElem().position << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (Procedure<Numbered<int>>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
