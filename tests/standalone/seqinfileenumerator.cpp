// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, with every member instantiated.
#include "patterns/seqinfileenumerator.hpp"

template class SeqInFileEnumerator<int>;
template class SeqInFileEnumerator<char>;
template class SeqInFileEnumerator<std::string>;
