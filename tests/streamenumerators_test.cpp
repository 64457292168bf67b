#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Strings = std::vector<std::string>;

TEST(SeqInFileEnumerator, MissingFileThrowsOpenError)
{
    TempDir dir;
    const std::string path = (dir.path() / "absent.txt").string();
    try {
        SeqInFileEnumerator<std::string> en(path);
        FAIL() << "opened a file that does not exist";
    } catch (SeqInFileEnumerator<std::string>::Exceptions e) {
        EXPECT_EQ(e, SeqInFileEnumerator<std::string>::OPEN_ERROR);
    }
}

TEST(SeqInFileEnumerator, EmptyFileEndsRightAfterFirst)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("empty.txt", "").string());
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.readError());
}

TEST(SeqInFileEnumerator, EnumeratesTokensAndEndsWithoutReadError)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("t.txt", "  alpha\tbeta\n\ngamma").string());
    EXPECT_EQ(drain(en), (Strings{"alpha", "beta", "gamma"}));
    EXPECT_FALSE(en.readError());
}

TEST(SeqInFileEnumerator, MalformedInputEndsTheEnumerationQuietly)
{
    TempDir dir;
    SeqInFileEnumerator<int> en(dir.write("n.txt", "3 -5 x 7\n").string());
    EXPECT_EQ(drain(en), (std::vector<int>{3, -5}));
    EXPECT_FALSE(en.readError());
}

TEST(SeqInFileEnumerator, CurrentDoesNotAdvanceAndFirstDoesNotRewind)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("t.txt", "a b c").string());
    en.first();
    EXPECT_EQ(en.current(), "a");
    EXPECT_EQ(en.current(), "a");
    en.first();
    EXPECT_EQ(en.current(), "b");
}

TEST(SeqInFileEnumerator, CharItemsIncludeWhitespace)
{
    TempDir dir;
    SeqInFileEnumerator<char> en(dir.write("c.txt", "a b\n").string());
    EXPECT_EQ(drain(en), (std::vector<char>{'a', ' ', 'b', '\n'}));
}

TEST(SeqInFileEnumerator, SignedCharItemsStillSkipWhitespace)
{
    TempDir dir;
    SeqInFileEnumerator<signed char> en(dir.write("c.txt", "a b\n").string());
    EXPECT_EQ(drain(en), (std::vector<signed char>{'a', 'b'}));
}

TEST(SeqInFileEnumerator, ReadingADirectoryIsAReadErrorNotAnEnd)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.path().string());
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_TRUE(en.readError());
}

struct TokenCase {
    const char* name;
    std::string unread;
    Strings tokens;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class StringStreamTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(StringStreamTokens, EnumeratesTheWhitespaceSeparatedTokens)
{
    std::stringstream source(GetParam().unread);
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(drain(en), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringStreamTokens,
    ::testing::Values(TokenCase{"Nothing", "", {}}, TokenCase{"OnlyWhitespace", " \t\v\f\r ", {}},
                      TokenCase{"One", "x", {"x"}},
                      TokenCase{"RunsOfBlanks", "  \t one \t\t two   three \t ", {"one", "two", "three"}},
                      TokenCase{"RawBytes",
                                std::string("\xC3\xA1 a\0b \x85\x1C", 9),
                                {"\xC3\xA1", std::string("a\0b", 3), "\x85\x1C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringStreamEnumerator, TakesOnlyTheUnreadRestAndLeavesTheSourceFlags)
{
    std::stringstream source("name a b");
    std::string name;
    source >> name;
    const auto flags = source.rdstate();
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(source.rdstate(), flags);
    EXPECT_EQ(source.rdbuf()->sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(drain(en), (Strings{"a", "b"}));
}

TEST(StringStreamEnumerator, FailedSourceWithUnreadTokensIsStillEnumerated)
{
    std::stringstream source("p q");
    source.setstate(std::ios::failbit);
    StringStreamEnumerator<std::string> en(source);
    EXPECT_TRUE(source.fail());
    EXPECT_EQ(drain(en), (Strings{"p", "q"}));
}

TEST(StringStreamEnumerator, ExhaustedSourceIsAtItsEndFromTheStart)
{
    std::stringstream source("");
    StringStreamEnumerator<std::string> en(source);
    EXPECT_TRUE(en.end());
    en.first();
    EXPECT_TRUE(en.end());
}

TEST(StringStreamEnumerator, CharItemsIncludeBlanksAndLineBreaks)
{
    std::stringstream source("a \nb");
    StringStreamEnumerator<char> en(source);
    EXPECT_EQ(drain(en), (std::vector<char>{'a', ' ', '\n', 'b'}));
}

} // namespace
