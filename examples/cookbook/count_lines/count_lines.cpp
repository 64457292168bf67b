// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// count_lines: how many lines of a file are blank.
// usage: count_lines FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/textlineenumerator.hpp>

#include "recipe.hpp"

// isBlank() is true for a line of nothing but whitespace; TextLineEnumerator
// drops the carriage return of a Windows line end ("\r\n"), so that a Windows
// file counts as its Linux twin does.
class BlankLines : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return isBlank(e); }
};

int main(int argc, char* argv[])
{
    return recipe("count_lines", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto lines = openFile<TextLineEnumerator>(args[0]);
        BlankLines blank;
        blank.addEnumerator(&lines);
        blank.run();
        finish(lines, args[0]);
        std::cout << "blank " << blank.result() << '\n';
    });
}
