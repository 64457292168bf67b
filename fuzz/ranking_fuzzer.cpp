// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The whole search, as the program runs it over adatok.txt, against the
// reference model: the same winner line, or nothing found exactly when the
// model finds no angler.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/horgasz.hpp"
#include "app/leghorgasz.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "tests/model.hpp"

namespace {

std::string inputPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    char name[] = "/tmp/leghorgasz-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        std::perror("mkstemp");
        std::abort();
    }
    close(fd);
    inputPath = name;
    std::atexit([] { std::remove(inputPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(inputPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) {
            std::abort();
        }
    }
    leghorgasz search;
    SeqInFileEnumerator<horgasz> adatok(inputPath);
    search.addEnumerator(&adatok);
    search.run();

    const model::Expected want = model::rank(std::string(reinterpret_cast<const char*>(data), size));
    std::string got;
    if (search.found()) {
        got = search.optElem().Nev + " " + std::to_string(search.opt()) + "\n";
    }
    if (adatok.readError() || got != want.out || search.found() != (want.status == 0)) {
        __builtin_trap();
    }
    return 0;
}
