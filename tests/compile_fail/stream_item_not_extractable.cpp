// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A stream enumerator over a type that >> cannot fill.
#include "patterns/seqinfileenumerator.hpp"

struct NoInput {};

int main()
{
    SeqInFileEnumerator<NoInput> en("adatok.txt");
}
