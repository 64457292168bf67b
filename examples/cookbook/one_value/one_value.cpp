// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// one_value: how many catches weigh at least the limit, the one number of a file.
// usage: one_value LIMIT_FILE CATCHES_FILE
#include <iostream>
#include <istream>
#include <new>
#include <string>

#include <patterns/counting.hpp>
#include <patterns/enumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "one_value";
} // namespace

// One catch: a name, then a weight in whole grams.
struct Catch {
    std::string name;
    unsigned weight = 0;
};

// Both fields, in order: a catch that breaks off after its name, or whose
// weight is not a whole number, is malformed.
std::istream& operator>>(std::istream& in, Catch& c)
{
    return readFields(in, c.name, c.weight);
}

class AtLeast : public Counting<Catch> {
public:
    explicit AtLeast(unsigned limit) : _limit(limit) {}

protected:
    bool cond(const Catch& e) const override { return e.weight >= _limit; }

private:
    unsigned _limit;
};

// The one number of the file at path, into limit: ANSWERED, or the status
// and the message for a file that holds no number, more than one, or
// something else.
int readLimit(const std::string& path, unsigned& limit)
{
    try {
        SeqInFileEnumerator<unsigned> file(path);
        file.first();
        if (file.end()) {
            if (const int status = checkRead(program, path, file); status != ANSWERED) {
                return status;
            }
            return fail(program, path, "no number", MALFORMED);
        }
        limit = file.current();
        // Only the plain end may follow the number.
        file.next();
        if (const int status = checkRead(program, path, file); status != ANSWERED) {
            return status;
        }
        if (!file.end()) {
            return fail(program, path, "more than one number", MALFORMED);
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<unsigned>::Exceptions) {
        return unreadable(program, path);
    }
}

int main(int argc, char* argv[])
{
    if (argc != 3) {
        return usage(program, "LIMIT_FILE CATCHES_FILE");
    }
    const std::string limitPath = argv[1];
    const std::string path = argv[2];
    try {
        unsigned limit = 0;
        if (const int status = readLimit(limitPath, limit); status != ANSWERED) {
            return status;
        }
        SeqInFileEnumerator<Catch> catches(path);
        AtLeast heavy(limit);
        heavy.addEnumerator(&catches);
        heavy.run();
        if (const int status = checkRead(program, path, catches); status != ANSWERED) {
            return status;
        }
        std::cout << "at least " << limit << ": " << heavy.result() << '\n';
        return ANSWERED;
    } catch (SeqInFileEnumerator<Catch>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<Catch>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
