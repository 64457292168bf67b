// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A program may name its own things as the framework's helpers are named,
// after every header: the helpers are in patterns::detail.
#include "patterns/collecting.hpp"
#include "patterns/counting.hpp"
#include "patterns/enumeratorrange.hpp"
#include "patterns/groupenumerator.hpp"
#include "patterns/intervalenumerator.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/lineenumerator.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/mergeenumerator.hpp"
#include "patterns/neighbourenumerator.hpp"
#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/restenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "patterns/textlineenumerator.hpp"
#include "patterns/trace.hpp"

bool isCharacter(char c);
bool isCharacter(char c)
{
    return c != ' ';
}
constexpr int isInitializerList = 0;
struct NumberItem {
    int value = 0;
};
void ConvertsTemporaryIntoView();
// The trace's helpers.
struct Printable {};
int describe(int v);
void className();
// The groups' helper.
int groupSerial(int serial);
void classNameIn();
const char* signature();
[[maybe_unused]] constexpr bool isA = false;
void appendEscaped();
// The readers' helpers.
struct Traits {};
using Int = long;
void peekBuffer();
// The near misses' bases and types, also inside a class derived from a pattern.
struct Copy {
    int n = 0;
};
template <typename T>
using Mutable = T&;
struct NotAnItem {};
class ProcedureMisses {};
class Positive : public Counting<int> {
protected:
    bool cond(const int& e) const override
    {
        Copy c{e};
        Mutable<Copy> same = c;
        return same.n > 0;
    }
};
namespace detail {
[[maybe_unused]] constexpr int own = isInitializerList;
} // namespace detail
