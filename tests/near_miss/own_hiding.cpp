// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Every framework header, then a class of the program's own that hides an
// overload of its base's: -Woverloaded-virtual must still warn here, so no
// header may leave the warning switched off behind it.
#include <patterns/collecting.hpp>
#include <patterns/counting.hpp>
#include <patterns/enumerator.hpp>
#include <patterns/enumeratorrange.hpp>
#include <patterns/groupenumerator.hpp>
#include <patterns/intervalenumerator.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/lineenumerator.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/mergeenumerator.hpp>
#include <patterns/neighbourenumerator.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/procedure.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/readers.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/stringstreamenumerator.hpp>
#include <patterns/summation.hpp>
#include <patterns/trace.hpp>

class Shape {
public:
    virtual ~Shape() = default;
    virtual int area(int scale) const { return scale; }
    virtual int area(double scale) const { return static_cast<int>(scale); }
};

class Square : public Shape {
public:
    int area(int scale) const override { return scale * scale; }
    int area(long scale) const { return static_cast<int>(scale); }
};

int main()
{
    return Square().area(1) == 1 ? 0 : 1;
}
