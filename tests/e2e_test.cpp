// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Runs the built program in a temporary working directory and checks its
// standard output byte for byte, its standard error and its exit status.

// What a test needs of the platform: POSIX (file modes, symbolic links, named
// pipes, descriptors) or Linux itself. Where it is missing the test is left
// out, and tests/CMakeLists.txt lists it with its reason.
#if defined(__unix__) || defined(__APPLE__)
#define LEGHORGASZ_POSIX 1
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model.hpp"
#include "program.hpp"
#include "support.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define LEGHORGASZ_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEGHORGASZ_UNDER_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

// FailingRead: adatok.txt is a link to /proc/self/mem, which fails its first
// read with EIO (address 0 is never mapped).
enum class Input { File, Missing, Directory, DanglingSymlink, FailingRead };
struct Row {
    const char* name;
    Input input;
    std::string adatok; // the file's bytes, when input is File
    std::string out;
    std::string err;
    int status;
    Stdout stdoutMode = Stdout::Captured;
    std::vector<std::string> args = {};
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Row& c, std::ostream* os)
{
    *os << c.name;
}

class Program : public ::testing::TestWithParam<Row> {};

TEST_P(Program, PrintsTheExpectedBytesAndStatus)
{
    const Row& row = GetParam();
    const TempDir work;
    if (row.input == Input::File) {
        work.write("adatok.txt", row.adatok);
    } else if (row.input == Input::Directory) {
        fs::create_directory(work.path() / "adatok.txt");
    } else if (row.input == Input::DanglingSymlink) {
        fs::create_symlink(work.path() / "gone.txt", work.path() / "adatok.txt");
    } else if (row.input == Input::FailingRead) {
        fs::create_symlink("/proc/self/mem", work.path() / "adatok.txt");
    }
    const Outcome got = runProgram(work.path(), row.args, row.stdoutMode);
    EXPECT_EQ(got.out, row.out);
    EXPECT_EQ(got.err, row.err);
    EXPECT_EQ(got.status, row.status);
}

#ifdef __linux__
#ifdef _LIBCPP_VERSION
// libc++'s file buffer reports the failed read as the end of the file: read
// errors are detected only with libstdc++.
const Row failingRead{"ReadFails", Input::FailingRead, "", "", "leghorgasz: adatok.txt: no anglers\n", 1};
#else
const Row failingRead{"ReadFails", Input::FailingRead, "", "", "leghorgasz: adatok.txt: Input/output error\n", 2};
#endif
#endif

// The table, failures first, then the ranking rules. Rows that only POSIX
// or only Linux can express are left out elsewhere (tests/CMakeLists.txt
// says why).
std::vector<Row> table()
{
    return {
        Row{"MissingFile", Input::Missing, "", "", "leghorgasz: adatok.txt: No such file or directory\n", 2},
#ifdef LEGHORGASZ_POSIX
        Row{"DanglingSymlink", Input::DanglingSymlink, "", "", "leghorgasz: adatok.txt: No such file or directory\n",
            2},
#endif
        Row{"FileIsADirectory", Input::Directory, "", "", "leghorgasz: adatok.txt: Is a directory\n", 2},
#ifdef __linux__
        failingRead, // differs with libc++, above
#endif
        Row{"EmptyFile", Input::File, "", "", "leghorgasz: adatok.txt: no anglers\n", 1},
#ifdef __linux__
        Row{"StdoutFull", Input::File, "A x\n", "", "leghorgasz: write error: No space left on device\n", 2,
            Stdout::DevFull},
#endif
#ifdef LEGHORGASZ_POSIX
        // With descriptor 1 closed, the open of adatok.txt is given descriptor 1,
        // so the result goes to a descriptor open for reading only.
        Row{"StdoutIsTheReadOnlyInputFile", Input::File, "A x\n", "", "leghorgasz: write error: Bad file descriptor\n",
            2, Stdout::Closed},
#endif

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
        // A Ctrl-Z byte is a byte of a catch, on Windows too, where a file
        // read in text mode would end there.
        Row{"ControlZIsAByte", Input::File, "Anna a b\x1a c d\nBela x y z\n", "Anna 4\n", "", 0},
        Row{"AccentedName", Input::File, "Lőrinc ponty\nÁgnes süllő csuka\n", "Ágnes 2\n", "", 0},
        Row{"RawBytesInTheName", Input::File, std::string("\xFF\0\x85N a\n", 7), std::string("\xFF\0\x85N 1\n", 7), "",
            0},
        Row{"ArgumentsAreIgnored", Input::File, "A x\n", "A 1\n", "", 0, Stdout::Captured, {"--help", "other.txt"}}};
}

INSTANTIATE_TEST_SUITE_P(Table, Program, ::testing::ValuesIn(table()),
                         [](const auto& info) { return std::string(info.param.name); });

// File modes and named pipes are POSIX's; an address-space cap that the
// kernel enforces (macOS does not) and a preloaded allocator are Linux's.
#ifdef LEGHORGASZ_POSIX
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
#endif

#ifdef __linux__
TEST(Program, RunningOutOfMemoryIsReported)
{
#ifdef LEGHORGASZ_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the cap allows";
#endif
    const rlim_t limit = rlim_t{64} << 20;
    const TempDir work;
    work.write("adatok.txt", "A x\n" + std::string(std::size_t{96} << 20, 'n') + " y z\n");
    const Outcome got = runProgram(work.path(), {}, Stdout::Captured, limit);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "leghorgasz: out of memory\n");
    EXPECT_EQ(got.status, 2);
}

// What every run that runs out of memory must end in.
const model::Expected outOfMemory{"", "leghorgasz: out of memory\n", 2};

// Wherever memory runs out inside a line, the run ends in the out-of-memory
// message: never in an answer computed from a line cut short. From 32 MiB of
// address space up, in steps of 8 MiB, every cell is either the model's line
// or that message, until every shape fits. (Steps of 16 MiB would step over
// the window in which a long name once read as a line without a name.)
TEST(Program, RunningOutOfMemoryInsideALineIsNeverAnAnswer)
{
#ifdef LEGHORGASZ_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the caps allow";
#endif
    struct Shape {
        const char* name;
        std::string bytes;
    };
    const std::string big(std::size_t{24} << 20, 'q');
    std::string many = "A x y\nB";
    for (int i = 0; i < (512 << 10); ++i) {
        many += " c";
    }
    const std::vector<Shape> shapes{{"LongCatch", "A x y\nB " + big + " c d e\n"},
                                    {"LongName", "A x y\n" + big + " c d e f\n"},
                                    {"ManyShortCatches", many + "\n"}};
    std::vector<std::unique_ptr<TempDir>> dirs;
    std::vector<model::Expected> answers;
    for (const Shape& shape : shapes) {
        dirs.push_back(std::make_unique<TempDir>());
        dirs.back()->write("adatok.txt", shape.bytes);
        answers.push_back(model::rank(shape.bytes));
    }

    // Every shape must run out at some limit, or its cells prove nothing.
    std::vector<bool> ranOut(shapes.size(), false);
    constexpr rlim_t mib = rlim_t{1} << 20;
    for (rlim_t limit = 32; limit <= 1024; limit += 8) {
        // The shapes of one limit run side by side.
        std::vector<Child> children;
        children.reserve(dirs.size());
        for (const auto& dir : dirs) {
            children.push_back(startProgram(dir->path(), {}, Stdout::Captured, limit * mib));
        }
        bool everyShapeFits = true;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Outcome got = finish(children[i]);
            EXPECT_TRUE(got == answers[i] || got == outOfMemory)
                << shapes[i].name << " under " << limit << " MiB: " << describe(got.out, got.err, got.status);
            everyShapeFits = everyShapeFits && got == answers[i];
            ranOut[i] = ranOut[i] || got == outOfMemory;
        }
        if (everyShapeFits) {
            RecordProperty("every_shape_fits_at_mib", static_cast<int>(limit));
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                EXPECT_TRUE(ranOut[i]) << shapes[i].name << " never ran out of memory: make it larger";
            }
            return;
        }
    }
    ADD_FAILURE() << "some shape still runs out of memory under 1024 MiB";
}

// Every allocation from the open of adatok.txt on fails in turn, alone or with
// all the ones after it: each run prints the model's line or says that memory
// ran out, and nothing else.
TEST(Program, AnAllocationFailingAnywhereIsReportedAsOutOfMemory)
{
#ifdef LEGHORGASZ_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer's allocator cannot be replaced by a preloaded one";
#endif
    const TempDir work;
    std::string bytes = "A x y\nB " + std::string(300, 'q') + " c d\n\nC";
    for (int i = 0; i < 40; ++i) {
        bytes += " p";
    }
    work.write("adatok.txt", bytes + "\n");
    const model::Expected want = model::rank(bytes);
    const std::string countFile = (work.path() / "allocations").string();
    const std::string preload = std::string("LD_PRELOAD=") + LEGHORGASZ_FAILING_MALLOC;
    const std::string report = "LEGHORGASZ_ALLOCATION_COUNT=" + countFile;

    const Outcome unhindered = runProgram(work.path(), {}, Stdout::Captured, 0, {preload, report});
    ASSERT_TRUE(unhindered == want) << describe(unhindered.out, unhindered.err, unhindered.status);
    const long allocations = std::stol(slurp(countFile));
    ASSERT_GT(allocations, 0);

    for (const bool fromThenOn : {false, true}) {
        int ranOut = 0;
        for (long n = 1; n <= allocations; ++n) {
            std::vector<std::string> env{preload, "LEGHORGASZ_FAIL_ALLOCATION=" + std::to_string(n)};
            if (fromThenOn) {
                env.emplace_back("LEGHORGASZ_FAIL_FROM_THEN_ON=1");
            }
            const Outcome got = runProgram(work.path(), {}, Stdout::Captured, 0, env);
            EXPECT_TRUE(got == want || got == outOfMemory)
                << "allocation " << n << (fromThenOn ? " and every one after it" : " alone")
                << " failed: " << describe(got.out, got.err, got.status);
            ranOut += got == outOfMemory ? 1 : 0;
        }
        EXPECT_GT(ranOut, 0) << "no failed allocation was reported";
    }
}
#endif

#ifdef LEGHORGASZ_POSIX
TEST(Program, ReadsAFifoThatDeliversSlowly)
{
    const TempDir work;
    const fs::path fifo = work.path() / "adatok.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = open(fifo.c_str(), O_WRONLY);
        for (const char* chunk : {"Anna a b\n", "Bea a", " b c\n", "Cili a\n"}) {
            usleep(50000);
            if (fd < 0 || write(fd, chunk, strlen(chunk)) < 0) {
                _exit(1);
            }
        }
        _exit(0);
    }
    const Outcome got = runProgram(work.path(), {}, Stdout::Captured);
    int wstatus = 0;
    waitpid(writer, &wstatus, 0);
    EXPECT_EQ(got.out, "Bea 3\n");
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
}

#endif

TEST(Program, BundledExampleNamesTheFirstOfThreeTiedLeaders)
{
    const Outcome got = runProgram(LEGHORGASZ_EXAMPLES, {}, Stdout::Captured);
    EXPECT_EQ(got.out, "Csenge 6\n");
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

} // namespace
