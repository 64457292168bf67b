// The header alone compiles, with every member instantiated.
#include "patterns/seqinfileenumerator.hpp"

template class SeqInFileEnumerator<int>;
template class SeqInFileEnumerator<char>;
template class SeqInFileEnumerator<std::string>;
