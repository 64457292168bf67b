// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Every hook that the framework declares const, defined by a derived class.
// Built as it stands, each hook has its const and the program must compile
// clean under every warning and print 2, the even numbers of 1..5. Built
// with -DWITHOUT_CONST=<n>, only class n is compiled, its hook without the
// const: it would hide the framework's hook and the pattern would call its
// own default, so it must not compile.
#include <iostream>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/enumerator.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/procedure.hpp>
#include <patterns/rangeenumerator.hpp>

#ifdef WITHOUT_CONST
#define CONST
#define ONLY(n) (WITHOUT_CONST == (n))
#else
#define CONST const override
#define ONLY(n) 1
#endif

#if ONLY(1)
// Summation's and so Counting's cond().
class Evens : public Counting<int> {
protected:
    bool cond(const int& e) CONST { return e % 2 == 0; }
};
#endif

#if ONLY(2)
class StopAtZero : public Procedure<int> {
protected:
    void init() override {}
    void body(const int& /*e*/) override {}
    bool whileCond(const int& current) CONST { return current != 0; }
};
#endif

#if ONLY(3)
class NoLoop : public Procedure<int> {
protected:
    void init() override {}
    void body(const int& /*e*/) override {}
    bool loopCond() CONST { return false; }
};
#endif

#if ONLY(4)
class Largest : public MaxSearch<int, int> {
protected:
    int func(const int& e) CONST { return e; }
};
#endif

#if ONLY(5)
class LargestOdd : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
    bool cond(const int& e) CONST { return e % 2 != 0; }
};
#endif

#if ONLY(6)
class FirstNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) CONST { return e < 0; }
};
#endif

#if ONLY(7)
class Nothing : public Enumerator<int> {
public:
    void first() override {}
    void next() override {}
    bool end() CONST { return true; }
    int current() const override { return 0; }
};
#endif

#if ONLY(8)
class Zeros : public Enumerator<int> {
public:
    void first() override {}
    void next() override {}
    bool end() const override { return false; }
    int current() CONST { return 0; }
};
#endif

#ifndef WITHOUT_CONST
int main()
{
    std::vector<int> numbers{1, 2, 3, 4, 5};
    RangeEnumerator e(numbers);
    Evens evens;
    evens.addEnumerator(&e);
    evens.run();
    std::cout << evens.result() << '\n';
}
#endif
