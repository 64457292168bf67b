// Runs the built program in a temporary working directory and checks its
// standard output byte for byte, its standard error and its exit status.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support.hpp"

namespace {

namespace fs = std::filesystem;

enum class Input { File, Missing, Directory };
enum class Stdout { Captured, DevFull, Closed };

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with args in workdir; addressSpace, when non-zero, caps the
// child's virtual memory so that running out of it can be provoked.
Outcome runProgram(const fs::path& workdir, const std::vector<std::string>& args, Stdout mode,
                   rlim_t addressSpace = 0)
{
    const TempDir capture;
    const std::string outFile = (capture.path() / "stdout").string();
    const std::string errFile = (capture.path() / "stderr").string();
    std::vector<std::string> argStrings{LEGHORGASZ_EXE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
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

struct Row {
    const char* name;
    Input input;
    std::string adatok;  // the file's bytes, when input is File
    std::string out;
    std::string err;
    int status;
    Stdout stdoutMode = Stdout::Captured;
    std::vector<std::string> args = {};
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Row& c, std::ostream* os) { *os << c.name; }

class Program : public ::testing::TestWithParam<Row> {};

TEST_P(Program, PrintsTheExpectedBytesAndStatus)
{
    const Row& row = GetParam();
    const TempDir work;
    if (row.input == Input::File) {
        work.write("adatok.txt", row.adatok);
    } else if (row.input == Input::Directory) {
        fs::create_directory(work.path() / "adatok.txt");
    }
    const Outcome got = runProgram(work.path(), row.args, row.stdoutMode);
    EXPECT_EQ(got.out, row.out);
    EXPECT_EQ(got.err, row.err);
    EXPECT_EQ(got.status, row.status);
}

// Failures first, then the ranking rules.
INSTANTIATE_TEST_SUITE_P(Table, Program,
    ::testing::Values(
        Row{"MissingFile", Input::Missing, "", "", "leghorgasz: adatok.txt: No such file or directory\n", 2},
        Row{"FileIsADirectory", Input::Directory, "", "", "leghorgasz: adatok.txt: Is a directory\n", 2},
        Row{"EmptyFile", Input::File, "", "", "leghorgasz: adatok.txt: no anglers\n", 1},
        Row{"StdoutFull", Input::File, "A x\n", "", "leghorgasz: write error: No space left on device\n", 2,
            Stdout::DevFull},
        Row{"StdoutClosed", Input::File, "A x\n", "", "leghorgasz: write error: Bad file descriptor\n", 2,
            Stdout::Closed},

        Row{"SecondOfThree", Input::File, "A a b\nB a b c d\nC a b c\n", "B 4\n", "", 0},
        Row{"TieGoesToTheEarlierLine", Input::File, "A x\nB x y\nC x y\n", "B 2\n", "", 0},
        Row{"AllZeroPrintsTheFirst", Input::File, "Ada\nBob\n", "Ada 0\n", "", 0},
        Row{"OneAnglerNoLineBreak", Input::File, "Solo p q r", "Solo 3\n", "", 0},
        Row{"FirstLineBlankNoCatches", Input::File, "\nA\nB\n", " 0\n", "", 0},
        Row{"FirstLineWhitespaceOnlyNoCatches", Input::File, " \t \nA\n", " 0\n", "", 0},
        Row{"OnlyABlankLine", Input::File, "\n", " 0\n", "", 0},
        Row{"FirstLineBlankLosesToACatch", Input::File, "\nA x\n", "A 1\n", "", 0},
        Row{"LaterBlankLinesChangeNothing", Input::File, "A x y\n\n   \nB x\n\n", "A 2\n", "", 0},
        Row{"SameNameIsNotMerged", Input::File, "N a b\nM a\nN a b c\n", "N 3\n", "", 0},
        Row{"ExtraBlanksAndTabs", Input::File, "  A\t\ta   b \t\nB  a\n", "A 2\n", "", 0},
        Row{"CrlfFile", Input::File, "A a\r\nB a b\r\n", "B 2\n", "", 0},
        Row{"AccentedName", Input::File, "Lőrinc ponty\nÁgnes süllő csuka\n", "Ágnes 2\n", "", 0},
        Row{"RawBytesInTheName", Input::File, std::string("\xFF\0\x85N a\n", 7), std::string("\xFF\0\x85N 1\n", 7), "",
            0},
        Row{"ArgumentsAreIgnored", Input::File, "A x\n", "A 1\n", "", 0, Stdout::Captured,
            {"--help", "other.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Program, UnreadableFileReportsTheReason)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their mode";
    }
    const TempDir work;
    const fs::path file = work.write("adatok.txt", "A x\n");
    fs::permissions(file, fs::perms::none);
    const Outcome got = runProgram(work.path(), {}, Stdout::Captured);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "leghorgasz: adatok.txt: Permission denied\n");
    EXPECT_EQ(got.status, 2);
}

TEST(Program, RunningOutOfMemoryIsReported)
{
    const rlim_t limit = rlim_t{64} << 20;
    const TempDir work;
    work.write("adatok.txt", "A x\n" + std::string(std::size_t{96} << 20, 'n') + " y z\n");
    const Outcome got = runProgram(work.path(), {}, Stdout::Captured, limit);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "leghorgasz: out of memory\n");
    EXPECT_EQ(got.status, 2);
}

TEST(Program, BundledExampleNamesTheFirstOfThreeTiedLeaders)
{
    const Outcome got = runProgram(LEGHORGASZ_EXAMPLES, {}, Stdout::Captured);
    EXPECT_EQ(got.out, "Csenge 6\n");
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

} // namespace
