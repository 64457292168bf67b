// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// count_lines: how many lines of a file are blank.
// usage: count_lines FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/lineenumerator.hpp>

#include "recipe.hpp"

// A line is blank when it holds nothing but spaces and tabs. LineEnumerator
// keeps the carriage return of a Windows line end ("\r\n"), so that counts as
// blank too: the blank lines of a Windows file are "\r", not "".
class BlankLines : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return e.find_first_not_of(" \t\r") == std::string::npos; }
};

int main(int argc, char* argv[])
{
    return recipe("count_lines", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto lines = openFile<LineEnumerator>(args[0]);
        BlankLines blank;
        blank.addEnumerator(&lines);
        blank.run();
        finish(lines, args[0]);
        std::cout << "blank " << blank.result() << '\n';
    });
}
