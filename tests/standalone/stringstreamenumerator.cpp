// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, with every member instantiated.
#include "patterns/stringstreamenumerator.hpp"

template class StringStreamEnumerator<int>;
template class StringStreamEnumerator<char>;
template class StringStreamEnumerator<std::string>;
