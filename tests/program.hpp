// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// Runs leghorgasz as a child process and captures what it writes and how it
// ends. The program is the one this build made (LEGHORGASZ_EXE), or the one
// the environment variable LEGHORGASZ_PROGRAM names, so that the same tests
// can check another build of it, such as the shipped Release binary. A row
// whose outcome depends on the standard library follows the one these tests
// are built with, so the other build must use the same one. On Windows the
// child is started with CreateProcess, and only with its output captured, no
// address-space cap and no variables added; what it writes is given back with
// the text mode's CR LF line ends as the line feeds that the program wrote.

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
// macOS's <unistd.h> declares no environ.
#include <crt_externs.h>
#endif
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model.hpp"
#include "support.hpp"

enum class Stdout { Captured, DevFull, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1; // exit status, or 128 + signal number
};

// The program under test.
inline std::string programPath()
{
    const char* chosen = std::getenv("LEGHORGASZ_PROGRAM");
    return chosen != nullptr && *chosen != '\0' ? chosen : LEGHORGASZ_EXE;
}

inline std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in.peek() != std::ifstream::traits_type::eof()) {
        bytes << in.rdbuf();
    }
    return std::move(bytes).str();
}

#ifdef _WIN32
// Windows has no address-space cap for a child; the argument must be 0.
using AddressSpace = unsigned long long;
#else
using AddressSpace = rlim_t;
#endif

// A started run of the program: where its output goes and whom to wait for.
class Child {
public:
    std::unique_ptr<TempDir> capture = std::make_unique<TempDir>();
#ifdef _WIN32
    HANDLE process = nullptr;
    // GetLastError() of the failed start, when process is null.
    unsigned long error = 0;
#else
    pid_t pid = -1;
#endif
    std::string program;

    std::string outFile() const
    {
        return (capture->path() / "stdout").string();
    }
    std::string errFile() const
    {
        return (capture->path() / "stderr").string();
    }
};

#ifdef _WIN32
// arg quoted for a Windows command line, as the C runtime splits one: a
// quote is escaped with a backslash, and so are the backslashes before one.
inline std::string quotedArgument(const std::string& arg)
{
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    return out + '"';
}

// Text mode writes each line feed as CR LF: undone exactly, CR LF for LF,
// and a line feed without its CR, which text mode cannot write, is a failure.
inline std::string writtenInTextMode(const std::string& bytes, const char* stream)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\n') {
            if (out.empty() || out.back() != '\r') {
                ADD_FAILURE() << stream << " holds a line feed without a carriage return before it";
            } else {
                out.pop_back();
            }
        }
        out += c;
    }
    return out;
}

// Starts the program with args in workdir, its standard output and error
// each written to a file of its own, its standard input the null device.
inline Child startProgram(const std::filesystem::path& workdir, const std::vector<std::string>& args, Stdout mode,
                          AddressSpace addressSpace = 0, const std::vector<std::string>& env = {})
{
    Child child;
    child.program = std::filesystem::absolute(programPath()).string();
    if (mode != Stdout::Captured || addressSpace != 0 || !env.empty()) {
        ADD_FAILURE() << "only a captured standard output is run on Windows";
        return child;
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto create = [&inherited](const std::string& path, DWORD access, DWORD disposition) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE in = create("NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE out = create(child.outFile(), GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = create(child.errFile(), GENERIC_WRITE, CREATE_ALWAYS);
    std::string commandLine = quotedArgument(child.program);
    for (const std::string& a : args) {
        commandLine += ' ' + quotedArgument(a);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION started{};
    const std::string directory = std::filesystem::absolute(workdir).string();
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        child.error = GetLastError();
    } else {
        // wine, on a loaded machine, may fail a start now and then: a few
        // more tries before the run counts as failed.
        for (int attempt = 0; attempt < 5 && child.process == nullptr; ++attempt) {
            if (CreateProcessA(child.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               directory.c_str(), &startup, &started)) {
                CloseHandle(started.hThread);
                child.process = started.hProcess;
            } else {
                child.error = GetLastError();
                Sleep(200);
            }
        }
    }
    for (HANDLE h : {in, out, err}) {
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    return child;
}

// Waits for a started run and collects what it wrote and how it ended.
inline Outcome finish(const Child& child)
{
    Outcome result;
    DWORD code = 0;
    const bool ended = child.process != nullptr && WaitForSingleObject(child.process, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(child.process, &code);
    if (child.process != nullptr) {
        CloseHandle(child.process);
    }
    if (!ended) {
        ADD_FAILURE() << "could not run " << child.program << " (Windows error " << child.error << ")";
        return result;
    }
    result.status = static_cast<int>(code);
    result.out = writtenInTextMode(slurp(child.outFile()), "standard output");
    result.err = writtenInTextMode(slurp(child.errFile()), "standard error");
    return result;
}
#else
// Starts the program with args in workdir; addressSpace, when non-zero, caps
// the child's virtual memory so that running out of it can be provoked.
// env holds NAME=value settings added to the test's own environment.
inline Child startProgram(const std::filesystem::path& workdir, const std::vector<std::string>& args, Stdout mode,
                          AddressSpace addressSpace = 0, const std::vector<std::string>& env = {})
{
    Child child;
    child.program = programPath();
    const std::string outFile = child.outFile();
    const std::string errFile = child.errFile();
    std::vector<std::string> argStrings{child.program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argStrings.size() + 1);
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(env);
    std::vector<char*> envp;
#ifdef __APPLE__
    char** const environment = *_NSGetEnviron();
#else
    char** const environment = environ;
#endif
    for (char** e = environment; *e != nullptr; ++e) {
        envp.push_back(*e);
    }
    for (std::string& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    child.pid = fork();
    if (child.pid == 0) {
        if (chdir(workdir.c_str()) != 0) {
            _exit(125);
        }
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int out = -1;
        if (mode == Stdout::Captured) {
            out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else if (mode == Stdout::DevFull) {
            out = open("/dev/full", O_WRONLY);
        }
        if (err < 0 || dup2(err, STDERR_FILENO) < 0) {
            _exit(125);
        }
        if (mode == Stdout::Closed) {
            close(STDOUT_FILENO);
        } else if (out < 0 || dup2(out, STDOUT_FILENO) < 0) {
            _exit(125);
        }
        if (addressSpace != 0) {
            const rlimit limit{addressSpace, addressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                _exit(125);
            }
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

// Waits for a started run and collects what it wrote and how it ended.
inline Outcome finish(const Child& child)
{
    Outcome result;
    int wstatus = 0;
    if (child.pid < 0 || waitpid(child.pid, &wstatus, 0) != child.pid) {
        ADD_FAILURE() << "could not run " << child.program;
        return result;
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = slurp(child.outFile());
    result.err = slurp(child.errFile());
    return result;
}
#endif

inline Outcome runProgram(const std::filesystem::path& workdir, const std::vector<std::string>& args, Stdout mode,
                          AddressSpace addressSpace = 0, const std::vector<std::string>& env = {})
{
    return finish(startProgram(workdir, args, mode, addressSpace, env));
}

// Runs the program in a fresh directory whose adatok.txt holds exactly bytes.
inline Outcome runOn(const std::string& bytes)
{
    const TempDir work;
    work.write("adatok.txt", bytes);
    return runProgram(work.path(), {}, Stdout::Captured);
}

// An outcome as one line for a failure message: escaped and cut short, since
// an output can be megabytes long.
inline std::string describe(const std::string& out, const std::string& err, int status)
{
    return "status " + std::to_string(status) + ", stdout \"" + model::escaped(out) + "\", stderr \"" +
           model::escaped(err) + '"';
}

inline bool operator==(const Outcome& got, const model::Expected& want)
{
    return got.out == want.out && got.err == want.err && got.status == want.status;
}

// Empty when got is what the model expects, otherwise both outcomes.
inline std::string mismatch(const Outcome& got, const model::Expected& want)
{
    if (got == want) {
        return {};
    }
    return "expected " + describe(want.out, want.err, want.status) + "\ngot      " +
           describe(got.out, got.err, got.status);
}

// Runs the program on bytes and compares it with the model.
inline std::string mismatchWithModel(const std::string& bytes)
{
    return mismatch(runOn(bytes), model::rank(bytes));
}
