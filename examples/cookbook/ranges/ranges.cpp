// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// ranges: the words of a file, how many are used once, and the most frequent.
// usage: ranges FILE
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/enumeratorrange.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// What a RangeEnumerator over the map yields: a copy of an entry, whose key is const.
using Entry = std::pair<const std::string, std::size_t>;

class UsedOnce : public Counting<Entry> {
protected:
    bool cond(const Entry& e) const override { return e.second == 1; }
};

int main(int argc, char* argv[])
{
    return recipe("ranges", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto words = openFile<SeqInFileEnumerator<std::string>>(args[0]);
        std::map<std::string, std::size_t> frequency;
        for (const std::string& word : EnumeratorRange(words)) {
            ++frequency[word];
        }
        finish(words, args[0]);
        RangeEnumerator entries(frequency);
        UsedOnce once;
        once.addEnumerator(&entries);
        once.run();
        std::cout << "different words " << frequency.size() << '\n';
        std::cout << "used once " << once.result() << '\n';
        // The first of the most frequent, in the map's order: max_element keeps
        // an iterator, where MaxSearch would have to assign an entry.
        const auto most = std::ranges::max_element(frequency, std::less<>{}, &Entry::second);
        if (most == frequency.end()) {
            std::cout << "most frequent none\n";
        } else {
            std::cout << "most frequent " << most->first << ' ' << most->second << '\n';
        }
    });
}
