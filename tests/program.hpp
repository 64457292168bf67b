#pragma once

// Runs the built leghorgasz (LEGHORGASZ_EXE) as a child process and captures
// what it writes and how it ends.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

inline std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with args in workdir; addressSpace, when non-zero, caps the
// child's virtual memory so that running out of it can be provoked.
inline Outcome runProgram(const std::filesystem::path& workdir, const std::vector<std::string>& args, Stdout mode,
                          rlim_t addressSpace = 0)
{
    const TempDir capture;
    const std::string outFile = (capture.path() / "stdout").string();
    const std::string errFile = (capture.path() / "stderr").string();
    std::vector<std::string> argStrings{LEGHORGASZ_EXE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argStrings.size() + 1);
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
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
        execv(argv[0], argv.data());
        _exit(127);
    }

    Outcome result;
    int wstatus = 0;
    if (pid < 0 || waitpid(pid, &wstatus, 0) != pid) {
        ADD_FAILURE() << "could not run " << LEGHORGASZ_EXE;
        return result;
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    return result;
}

// Runs the program in a fresh directory whose adatok.txt holds exactly bytes.
inline Outcome runOn(const std::string& bytes)
{
    const TempDir work;
    work.write("adatok.txt", bytes);
    return runProgram(work.path(), {}, Stdout::Captured);
}

// Runs the program on bytes and compares it with the model: empty when they
// agree, otherwise both outcomes, escaped and cut short, for the failure message.
inline std::string mismatchWithModel(const std::string& bytes)
{
    const model::Expected want = model::rank(bytes);
    const Outcome got = runOn(bytes);
    if (got.out == want.out && got.err == want.err && got.status == want.status) {
        return {};
    }
    return "expected status " + std::to_string(want.status) + ", stdout \"" + model::escaped(want.out) +
           "\", stderr \"" + model::escaped(want.err) + "\"\ngot      status " + std::to_string(got.status) +
           ", stdout \"" + model::escaped(got.out) + "\", stderr \"" + model::escaped(got.err) + '"';
}
