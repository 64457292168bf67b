// A stream enumerator over a type that >> cannot fill.
#include "patterns/seqinfileenumerator.hpp"

struct NoInput {};

int main()
{
    SeqInFileEnumerator<NoInput> en("adatok.txt");
}
