// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// count_lines: how many lines of a file are blank.
// usage: count_lines FILE
#include <iostream>
#include <new>
#include <string>

#include <patterns/counting.hpp>
#include <patterns/lineenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "count_lines";
} // namespace

// A line is blank when it holds nothing but spaces and tabs. LineEnumerator
// keeps the carriage return of a Windows line end ("\r\n"), so that counts as
// blank too: the blank lines of a Windows file are "\r", not "".
class BlankLines : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return e.find_first_not_of(" \t\r") == std::string::npos; }
};

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        LineEnumerator lines(path);
        BlankLines blank;
        blank.addEnumerator(&lines);
        blank.run();
        if (const int status = checkRead(program, path, lines); status != ANSWERED) {
            return status;
        }
        std::cout << "blank " << blank.result() << '\n';
        return ANSWERED;
    } catch (LineEnumerator::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<std::string>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
