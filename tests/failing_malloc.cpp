// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Loaded with LD_PRELOAD into the program under test: from the moment it opens
// adatok.txt, it counts the calls of malloc, calloc and realloc and makes
// the one numbered LEGHORGASZ_FAIL_ALLOCATION (from 1) fail with ENOMEM, or,
// with LEGHORGASZ_FAIL_FROM_THEN_ON set, that one and every one after it, as
// when memory runs out for good. Counting starts at the open so that the C++
// runtime's own start-up, which cannot report anything yet, is left alone.
// At exit it writes the number of calls it counted to the file that
// LEGHORGASZ_ALLOCATION_COUNT names, so that a test knows how many to try.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using MallocFn = void* (*)(std::size_t);
using CallocFn = void* (*)(std::size_t, std::size_t);
using ReallocFn = void* (*)(void*, std::size_t);
using FreeFn = void (*)(void*);
using FopenFn = std::FILE* (*)(const char*, const char*);

MallocFn realMalloc = nullptr;
CallocFn realCalloc = nullptr;
ReallocFn realRealloc = nullptr;
FreeFn realFree = nullptr;

// dlsym may allocate before the real functions are known: those few
// allocations come from here and are never freed.
alignas(std::max_align_t) char bootstrap[8192];
std::size_t bootstrapUsed = 0;

bool fromBootstrap(const void* p)
{
    return p >= static_cast<const void*>(bootstrap) && p < static_cast<const void*>(bootstrap + sizeof bootstrap);
}

void* bootstrapAllocate(std::size_t size)
{
    const std::size_t aligned =
        (size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    if (bootstrapUsed + aligned > sizeof bootstrap) {
        return nullptr;
    }
    void* p = bootstrap + bootstrapUsed;
    bootstrapUsed += aligned;
    return p;
}

bool counting = false;
long failAt = 0;
bool fromThenOn = false;
long calls = 0;

// Whether this allocation is the one, or one of those, that must fail.
bool failNow()
{
    if (!counting) {
        return false;
    }
    ++calls;
    if (failAt > 0 && (calls == failAt || (fromThenOn && calls > failAt))) {
        errno = ENOMEM;
        return true;
    }
    return false;
}

void resolve()
{
    if (realMalloc == nullptr) {
        realMalloc = reinterpret_cast<MallocFn>(dlsym(RTLD_NEXT, "malloc"));
        realCalloc = reinterpret_cast<CallocFn>(dlsym(RTLD_NEXT, "calloc"));
        realRealloc = reinterpret_cast<ReallocFn>(dlsym(RTLD_NEXT, "realloc"));
        realFree = reinterpret_cast<FreeFn>(dlsym(RTLD_NEXT, "free"));
    }
}

// Starts counting when the program opens its input.
std::FILE* openAndArm(const char* name, const char* path, const char* mode)
{
    auto real = reinterpret_cast<FopenFn>(dlsym(RTLD_NEXT, name));
    if (!counting && std::strcmp(path, "adatok.txt") == 0) {
        const char* n = std::getenv("LEGHORGASZ_FAIL_ALLOCATION");
        failAt = n != nullptr ? std::strtol(n, nullptr, 10) : 0;
        fromThenOn = std::getenv("LEGHORGASZ_FAIL_FROM_THEN_ON") != nullptr;
        counting = true;
    }
    return real(path, mode);
}

// Writes the count with system calls alone: nothing may allocate here.
__attribute__((destructor)) void reportCount()
{
    const char* path = std::getenv("LEGHORGASZ_ALLOCATION_COUNT");
    if (path == nullptr) {
        return;
    }
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%ld\n", calls);
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        if (write(fd, digits, static_cast<std::size_t>(length)) != length) {
            // Nothing to tell anyone: the test reads no count and fails.
        }
        close(fd);
    }
}

} // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc,hicpp-no-malloc,readability-inconsistent-declaration-parameter-name)
extern "C" {

void* malloc(std::size_t size)
{
    if (realMalloc == nullptr) {
        static bool resolving = false;
        if (resolving) {
            return bootstrapAllocate(size);
        }
        resolving = true;
        resolve();
        resolving = false;
    }
    return failNow() ? nullptr : realMalloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    if (realCalloc == nullptr) {
        // Bootstrap memory is static, so it is zero already.
        return bootstrapAllocate(count * size);
    }
    return failNow() ? nullptr : realCalloc(count, size);
}

void* realloc(void* p, std::size_t size)
{
    if (fromBootstrap(p)) {
        void* moved = malloc(size);
        if (moved != nullptr) {
            const auto left = static_cast<std::size_t>(bootstrap + sizeof bootstrap - static_cast<char*>(p));
            std::memcpy(moved, p, size < left ? size : left);
        }
        return moved;
    }
    if (realRealloc == nullptr) {
        resolve();
    }
    return failNow() ? nullptr : realRealloc(p, size);
}

void free(void* p)
{
    if (p == nullptr || fromBootstrap(p)) {
        return;
    }
    if (realFree == nullptr) {
        resolve();
    }
    realFree(p);
}

std::FILE* fopen(const char* path, const char* mode)
{
    return openAndArm("fopen", path, mode);
}

std::FILE* fopen64(const char* path, const char* mode)
{
    return openAndArm("fopen64", path, mode);
}

} // extern "C"
// NOLINTEND(cppcoreguidelines-no-malloc,hicpp-no-malloc,readability-inconsistent-declaration-parameter-name)
