// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "patterns/enumerator.hpp"

// Calls made on an enumerator or a procedure, in order, by name.
using CallLog = std::vector<std::string>;

inline std::ptrdiff_t countCalls(const CallLog& log, const std::string& name)
{
    return std::count(log.begin(), log.end(), name);
}

// An element that remembers its position, so a test can tell equal values apart.
struct Tagged {
    int value = 0;
    int id = -1;
};

// The values, each tagged with its position.
inline std::vector<Tagged> tagged(const std::vector<int>& values)
{
    std::vector<Tagged> out;
    out.reserve(values.size());
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        out.push_back({values[i], i});
    }
    return out;
}

// Walks a copy of a vector, logging every interface call when given a log.
// current() past the end throws std::out_of_range, so a walk that reads an
// exhausted enumerator fails loudly instead of reading garbage.
template <typename Item>
class VectorEnumerator : public Enumerator<Item> {
public:
    explicit VectorEnumerator(std::vector<Item> items, CallLog* log = nullptr) : _items(std::move(items)), _log(log) {}

    void first() override
    {
        record("first");
        _i = 0;
    }
    void next() override
    {
        record("next");
        ++_i;
    }
    bool end() const override
    {
        record("end");
        return _i >= _items.size();
    }
    Item current() const override
    {
        record("current");
        return _items.at(_i);
    }

private:
    void record(const char* call) const
    {
        if (_log != nullptr) {
            _log->push_back(call);
        }
    }

    std::vector<Item> _items;
    std::size_t _i = 0;
    CallLog* _log;
};

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object dies. Its name is random, and it is made
// only where nothing of that name was, so runs side by side never share one.
class TempDir {
public:
    TempDir()
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const unsigned long long name = (static_cast<unsigned long long>(random()) << 32U) ^ random();
            std::filesystem::path candidate = base / ("leghorgasz-test-" + std::to_string(name));
            if (std::filesystem::create_directory(candidate)) {
                _path = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("cannot make a directory in " + base.string());
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes bytes exactly as given (binary mode) to name inside the directory.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::path file = _path / name;
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file;
    }

private:
    std::filesystem::path _path;
};

// Every element from first() to end(), as a plain loop of the test's own.
template <typename Item>
std::vector<Item> drain(Enumerator<Item>& en)
{
    std::vector<Item> out;
    for (en.first(); !en.end(); en.next()) {
        out.push_back(en.current());
    }
    return out;
}

// Walks a copy of a vector, as VectorEnumerator does, and then says that its
// walk ended by the reason given: a stand-in for a stream enumerator that
// stops on a malformed item or a read error, on any platform.
template <typename Item>
class EndingEnumerator : public VectorEnumerator<Item> {
public:
    EndingEnumerator(std::vector<Item> items, EndedBy why) : VectorEnumerator<Item>(std::move(items)), _why(why) {}

    EndedBy endedBy() const override { return this->end() ? _why : EndedBy::NOT_ENDED; }

private:
    EndedBy _why;
};

// "0", "1", ..., each followed by end: the bytes of n numbered lines.
inline std::string numberedLines(int n, const char* end = "\n")
{
    std::string bytes;
    for (int i = 0; i < n; ++i) {
        bytes += std::to_string(i) + end;
    }
    return bytes;
}

// The lines numberedLines() writes, without their ends.
inline std::vector<std::string> numberStrings(int n)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        out.push_back(std::to_string(i));
    }
    return out;
}
