// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The memory of a GroupEnumerator over a file whose one group is N elements
// long: writes N equal ints to group.txt in the working directory, walks its
// groups (a Counting over them whose cond() walks each with a Counting), and
// prints the groups, the elements and the process's peak resident set size
// in KiB (getrusage: Linux and other POSIX systems). Exit status 2 on a bad N
// or a file that cannot be written or read.
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "patterns/counting.hpp"
#include "patterns/groupenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"

namespace {
std::size_t longest = 0;

class Groups : public Counting<Group<int>> {
protected:
    bool cond(const Group<int>& e) const override
    {
        auto elements = e.elements();
        Counting<int> length;
        length.addEnumerator(&elements);
        length.run();
        longest = std::max(longest, length.result());
        return true;
    }
};
} // namespace

int main(int argc, char** argv)
{
    char* rest = nullptr;
    const unsigned long n = argc == 2 ? std::strtoul(argv[1], &rest, 10) : 0;
    if (n == 0 || *rest != '\0') {
        std::cerr << "usage: group_memory N (elements of the one group, N > 0)\n";
        return 2;
    }
    const char* const path = "group.txt";
    {
        std::ofstream out(path);
        for (unsigned long i = 0; i < n; ++i) {
            out << "7\n";
        }
        if (!out.flush()) {
            std::cerr << path << ": cannot write\n";
            return 2;
        }
    }
    try {
        SeqInFileEnumerator<int> file(path);
        GroupEnumerator groups(file);
        Groups count;
        count.addEnumerator(&groups);
        count.run();
        if (file.endedBy() != EndedBy::END_OF_INPUT) {
            std::cerr << path << ": not read to its end\n";
            return 2;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << "groups " << count.result() << " elements " << longest << " peak_rss_kib " << usage.ru_maxrss
                  << '\n';
        return 0;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        std::cerr << path << ": cannot open\n";
        return 2;
    } catch (...) {
        std::cerr << "group_memory: the walk failed\n";
        return 2;
    }
}
