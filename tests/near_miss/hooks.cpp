// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Every hook a derived class writes, each in a class of its own (hooks.cmake
// lists them). Built as it stands, each hook is written right and the
// program must compile clean under every warning and print 2, the even
// numbers of 1..5. Built with -DNEAR_MISS=<n>, only class n is compiled,
// with its hook off its signature (without its const, with a const it must
// not have, taking its element by value or by a reference without its const,
// or two of these at once): it would declare a function the framework never
// calls, so it must not compile. With
// -DNEAR_MISS=0 every class is compiled with its near miss.
#include <cstddef>
#include <iostream>
#include <vector>

#include <patterns/collecting.hpp>
#include <patterns/counting.hpp>
#include <patterns/enumerator.hpp>
#include <patterns/intervalenumerator.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/procedure.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/summation.hpp>

#ifdef NEAR_MISS
#define ONLY(n) (NEAR_MISS == 0 || NEAR_MISS == (n))
#define MISS(n) ONLY(n)
#define CONST
#else
#define ONLY(n) 1
#define MISS(n) 0
#define CONST const override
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

// The element taken by value, const or not.
#if ONLY(9)
class EvensByValue : public Counting<int> {
protected:
#if MISS(9)
    bool cond(int e) const
    {
        return e % 2 == 0;
    }
#else
    bool cond(const int& e) const override
    {
        return e % 2 == 0;
    }
#endif
};
#endif

#if ONLY(10)
class EvensByConstValue : public Counting<int> {
protected:
#if MISS(10)
    bool cond(const int e) const
    {
        return e % 2 == 0;
    }
#else
    bool cond(const int& e) const override
    {
        return e % 2 == 0;
    }
#endif
};
#endif

#if ONLY(11)
class CountToZero : public Counting<int> {
protected:
#if MISS(11)
    bool whileCond(int current) const
    {
        return current != 0;
    }
#else
    bool whileCond(const int& current) const override
    {
        return current != 0;
    }
#endif
};
#endif

#if ONLY(12)
class CountInBody : public Counting<int> {
public:
    int seen = 0;

protected:
#if MISS(12)
    void body(int /*e*/)
    {
        ++seen;
    }
#else
    void body(const int& e) override
    {
        ++seen;
        Counting<int>::body(e);
    }
#endif
};
#endif

#if ONLY(13)
class Total : public Summation<int, long> {
protected:
    void init() override { *_result = 0; }
#if MISS(13)
    void add(int e)
    {
        *_result += e;
    }
#else
    void add(const int& e) override
    {
        *_result += e;
    }
#endif
};
#endif

#if ONLY(14)
class LargestByValue : public MaxSearch<int, int> {
protected:
#if MISS(14)
    int func(int e) const
    {
        return e;
    }
#else
    int func(const int& e) const override
    {
        return e;
    }
#endif
};
#endif

#if ONLY(15)
class LargestOddByValue : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
#if MISS(15)
    bool cond(int e) const
    {
        return e % 2 != 0;
    }
#else
    bool cond(const int& e) const override
    {
        return e % 2 != 0;
    }
#endif
};
#endif

#if ONLY(16)
class FirstNegativeByValue : public LinearSearch<int> {
protected:
#if MISS(16)
    bool cond(int e) const
    {
        return e < 0;
    }
#else
    bool cond(const int& e) const override
    {
        return e < 0;
    }
#endif
};
#endif

// A const added to a hook that has none.
#if ONLY(17)
class CountOn : public Counting<int> {
protected:
#if MISS(17)
    void first() const {}
#else
    void first() override {}
#endif
};
#endif

#if ONLY(18)
class LargestOn : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
#if MISS(18)
    void first() const {}
#else
    void first() override {}
#endif
};
#endif

#if ONLY(19)
class CountInConstBody : public Counting<int> {
protected:
#if MISS(19)
    void body(const int& /*e*/) const {}
#else
    void body(const int& e) override
    {
        Counting<int>::body(e);
    }
#endif
};
#endif

#if ONLY(20)
class Step : public IntervalEnumerator<int> {
public:
    Step() : IntervalEnumerator<int>(1, 5) {}
#if MISS(20)
    void next() const {}
#else
    void next() override
    {
        IntervalEnumerator<int>::next();
    }
#endif
};
#endif

#if ONLY(21)
class LargestFromZero : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
#if MISS(21)
    void init() const {}
#else
    void init() override
    {
        MaxSearch<int, int>::init();
    }
#endif
};
#endif

#if ONLY(22)
class TotalConst : public Summation<int, long> {
protected:
    void init() override { *_result = 0; }
#if MISS(22)
    void add(const int& /*e*/) const {}
#else
    void add(const int& e) override
    {
        *_result += e;
    }
#endif
};
#endif

#if ONLY(23)
class Ones : public Enumerator<int> {
public:
#if MISS(23)
    void first() const {}
#else
    void first() override
    {
        _left = 3;
    }
#endif
    void next() override
    {
        --_left;
    }
    bool end() const override
    {
        return _left == 0;
    }
    int current() const override
    {
        return 1;
    }

private:
    int _left = 3;
};
#endif

#if ONLY(24)
class OwnInit : public Procedure<int> {
protected:
#if MISS(24)
    void init() const {}
#else
    void init() override {}
#endif
    void body(const int& /*e*/) override {}
};
#endif

// The element taken by value or by a reference without its const, and the
// hook's const wrong besides.
#if ONLY(25)
class EvensByValueWithoutConst : public Counting<int> {
protected:
#if MISS(25)
    bool cond(int e)
#else
    bool cond(const int& e) const override
#endif
    {
        return e % 2 == 0;
    }
};
#endif

#if ONLY(26)
class CountToZeroWithoutConst : public Counting<int> {
protected:
#if MISS(26)
    bool whileCond(int current)
#else
    bool whileCond(const int& current) const override
#endif
    {
        return current != 0;
    }
};
#endif

#if ONLY(27)
class CountInConstBodyByValue : public Counting<int> {
protected:
#if MISS(27)
    void body(int /*e*/) const {}
#else
    void body(const int& e) override
    {
        Counting<int>::body(e);
    }
#endif
};
#endif

#if ONLY(28)
class CollectConstByValue : public Collecting<int> {
protected:
#if MISS(28)
    void add(int /*e*/) const {}
#else
    void add(const int& e) override
    {
        Collecting<int>::add(e);
    }
#endif
};
#endif

#if ONLY(29)
class LargestOddWithoutConst : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
#if MISS(29)
    bool cond(int e)
#else
    bool cond(const int& e) const override
#endif
    {
        return e % 2 != 0;
    }
};
#endif

#if ONLY(30)
class FirstNegativeByReference : public LinearSearch<int> {
protected:
#if MISS(30)
    bool cond(int& e) const
#else
    bool cond(const int& e) const override
#endif
    {
        return e < 0;
    }
};
#endif

#if ONLY(31)
class EvensByReferenceWithoutConst : public Counting<int> {
protected:
#if MISS(31)
    bool cond(int& e)
#else
    bool cond(const int& e) const override
#endif
    {
        return e % 2 == 0;
    }
};
#endif

#if ONLY(32)
class CountInBodyByReference : public Counting<int> {
protected:
#if MISS(32)
    void body(int& /*e*/) {}
#else
    void body(const int& e) override
    {
        Counting<int>::body(e);
    }
#endif
};
#endif

#if ONLY(33)
class StepEndedBy : public IntervalEnumerator<int> {
public:
    StepEndedBy() : IntervalEnumerator<int>(1, 5) {}
#if MISS(33)
    EndedBy endedBy()
#else
    EndedBy endedBy() const override
#endif
    {
        return EndedBy::END_OF_INPUT;
    }
};
#endif

// An Item that is a reference: its const Item& is the reference itself, and a
// copy is the near miss.
class Refs : public Enumerator<int&> {
public:
    explicit Refs(std::vector<int>& v) : _v(&v) {}
    void first() override { _i = 0; }
    void next() override { ++_i; }
    bool end() const override { return _i == _v->size(); }
    int& current() const override { return (*_v)[_i]; }

private:
    std::vector<int>* _v;
    std::size_t _i = 0;
};

#if ONLY(34)
class EvensOfReferences : public Counting<int&> {
protected:
#if MISS(34)
    bool cond(int e) const
#else
    bool cond(int& e) const override
#endif
    {
        return e % 2 == 0;
    }
};
#endif

// A class that calls its own hooks from its own members: its declarations
// hide the framework's overloads, so the calls are not ambiguous.
#if !defined(NEAR_MISS)
class Kept : public Counting<int> {
public:
    bool kept(int e) const { return cond(e); }
    bool keptByBase(int e) const { return Counting<int>::cond(e); }

protected:
    bool cond(const int& e) const override { return e % 2 == 0; }
    void body(const int& e) override { Counting<int>::body(e); }
};

int main()
{
    std::vector<int> numbers{1, 2, 3, 4, 5};
    RangeEnumerator e(numbers);
    Evens evens;
    evens.addEnumerator(&e);
    evens.run();
    Kept kept;
    kept.addEnumerator(&e);
    kept.run();
    Refs refs(numbers);
    EvensOfReferences evensOfReferences;
    evensOfReferences.addEnumerator(&refs);
    evensOfReferences.run();
    if (kept.result() != evens.result() || !kept.kept(4) || !kept.keptByBase(3) ||
        evensOfReferences.result() != evens.result()) {
        return 1;
    }
    std::cout << evens.result() << '\n';
}
#endif
