// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// leghorgasz: prints the first angler of ./adatok.txt with the most catches.
// Exit status: 0 printed, 1 no angler in the file, 2 the file could not be
// read, the result could not be written, or memory ran out.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "app/horgasz.hpp"
#include "app/leghorgasz.hpp"
#include "patterns/seqinfileenumerator.hpp"

using namespace std;

namespace {

const char* const inputFile = "adatok.txt";

// Writes "leghorgasz: <what>: <reason>" to standard error; returns status.
// Allocates nothing, so it is safe in a handler for bad_alloc.
int report(const char* what, const char* reason, int status)
{
    cerr << "leghorgasz: " << what << ": " << reason << '\n';
    return status;
}

int reportOutOfMemory()
{
    cerr << "leghorgasz: out of memory\n";
    return 2;
}

// The text of err, or fallback when no error number was left behind.
const char* reasonOf(int err, const char* fallback)
{
    return err != 0 ? strerror(err) : fallback;
}

} // namespace

// run() throws MISSING_ENUMERATOR only without an enumerator, and it has one.
int main() // NOLINT(bugprone-exception-escape)
{
    try {
        leghorgasz leghorgasz_test;
        errno = 0;
        SeqInFileEnumerator<horgasz> adatok(inputFile);
        leghorgasz_test.addEnumerator(&adatok);
        errno = 0;
        leghorgasz_test.run();

        // The walk ends alike at the end of the file and at a failed read; only
        // the first is a result. A failed read leaves its error number behind,
        // and a line too long for memory shows up the same way.
        if (adatok.readError()) {
            const int err = errno;
            if (err == ENOMEM) {
                return reportOutOfMemory();
            }
            return report(inputFile, reasonOf(err, "read error"), 2);
        }
        if (!leghorgasz_test.found()) {
            return report(inputFile, "no anglers", 1);
        }

        const int best = leghorgasz_test.opt();
        const horgasz winner = leghorgasz_test.optElem();
        errno = 0;
        cout << winner.Nev << ' ' << best << endl;
        if (!cout) {
            return report("write error", reasonOf(errno, "output failed"), 2);
        }
        return 0;
    } catch (SeqInFileEnumerator<horgasz>::Exceptions) {
        // Unwinding a failed construction frees nothing, so errno is the
        // open's; ENOMEM there is memory running out, not the file.
        const int err = errno;
        if (err == ENOMEM) {
            return reportOutOfMemory();
        }
        return report(inputFile, reasonOf(err, "cannot open"), 2);
    } catch (const bad_alloc&) {
        return reportOutOfMemory();
    }
}
