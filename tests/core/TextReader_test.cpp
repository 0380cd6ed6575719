/*
 * Checks how TextReader walks through a text: where a line ends, how much of it is returned, how a
 * number is taken from it and when the text is over. ReadLine and ReadNumber move one shared
 * position, so a test often judges one call by what the next one returns. Most line cases go
 * through AllLines, which reads until AtEnd. The free functions LeadingNumber and ReadWholeFile
 * are tested last, the latter with real files in a temporary directory.
 */
#include "core/TextReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TempDir.h"

namespace tavrok {
namespace {

// AtEnd is asked before each read, so a closing line end adds no extra empty line: "" gives no
// lines, "\n" gives one.
std::vector<std::string> AllLines(std::string_view text) {
    TextReader reader(text);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
    return lines;
}

TEST(TextReader, LinesEndWithLfOrCrLf) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(AllLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(AllLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(AllLines("a\rb\r\n"), (Lines{"a\rb"}));  // a lone CR is no line end
    EXPECT_EQ(AllLines("last\r"), (Lines{"last"}));
    EXPECT_EQ(AllLines(""), Lines{});
    EXPECT_EQ(AllLines("\n"), (Lines{""}));
}

TEST(TextReader, LinesAreCutAt255AndTheRestSkipped) {
    // The first 255 characters are returned; the other 45 are dropped together with the CR LF, so
    // the second read starts at "next".
    const std::string text = std::string(300, 'x') + "\r\nnext";
    TextReader reader(text);
    EXPECT_EQ(reader.ReadLine(), std::string(255, 'x'));
    EXPECT_EQ(reader.ReadLine(), "next");
}

TEST(TextReader, AtTheEndLinesAreEmptyAndNumbersMissing) {
    TextReader reader("only\r\n");
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadNumber(), std::nullopt);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextReader, CtrlZEndsTheText) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(AllLines("a\r\nb\r\n\x1a"
                       "garbage\r\n"),
              (Lines{"a", "b"}));
    // The literal is in two pieces because "\x1a5" would be taken as a single hex escape.
    TextReader reader(
        "\x1a"
        "5");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextReader, NumbersSkipBlanksAndLineEndsThenTheRestOfTheirLine) {
    // A number uses up its whole line: "  12 feet high" gives 12 and leaves "next". Too many
    // digits give the nearest limit of long, not a missing number.
    const struct {
        const char* text;
        std::optional<long> number;
        const char* nextLine;  // what the following ReadLine gives
        bool atEnd;            // whether the reader stands at the end afterwards
    } cases[] = {
        {"3\r\nnext", 3, "next", false},
        {"  12 feet high\r\nnext", 12, "next", false},
        {"12ft\r\nnext", 12, "next", false},
        {"\r\n\r\n \t 7\r\nnext", 7, "next", false},
        {"-15\nnext", -15, "next", false},
        {"+4\nnext", 4, "next", false},
        {"two\r\n2\r\n", std::nullopt, "2", false},  // a non-number line is passed, never re-read
        {"-\r\nnext", std::nullopt, "next", false},
        {"- 5\r\nnext", std::nullopt, "next", false},
        {"", std::nullopt, "", true},
        {" \r\n\t\r\n", std::nullopt, "", true},
        {"9", 9, "", true},
        {"99999999999999999999999\nnext", LONG_MAX, "next", false},
        {"-99999999999999999999999\nnext", LONG_MIN, "next", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextReader reader(c.text);
        EXPECT_EQ(reader.ReadNumber(), c.number);
        // Must come before ReadLine, which would move the reader past the "next" it still has to
        // hold here.
        EXPECT_EQ(reader.AtEnd(), c.atEnd);
        EXPECT_EQ(reader.ReadLine(), c.nextLine);
    }
}

TEST(TextReader, KnowsItsLine) {
    TextReader reader("a\nb\r\nc");
    EXPECT_EQ(reader.LineNumber(), 1);
    reader.ReadLine();
    reader.ReadLine();
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_EQ(reader.Rest(), "c");
    // Both bytes of the CR LF count: a, LF, b, CR and LF take offsets 0 to 4.
    EXPECT_EQ(reader.Position(), 5u);
}

TEST(LeadingNumber, NumberAtTheStartOfALine) {
    EXPECT_EQ(LeadingNumber("175"), 175);
    EXPECT_EQ(LeadingNumber("  -3 units"), -3);
    EXPECT_EQ(LeadingNumber("\t200x"), 200);
    EXPECT_EQ(LeadingNumber(""), std::nullopt);
    EXPECT_EQ(LeadingNumber("high"), std::nullopt);
    EXPECT_EQ(LeadingNumber("+"), std::nullopt);
}

TEST(ReadWholeFile, ReadsOrTellsWhy) {
    test::TempDir dir;
    // The length is given because the bytes include a NUL, where a plain C string would stop.
    const std::string bytes("a\0b\xfa\r\n", 6);
    // Starts as a failure, so the None below shows that success sets it too.
    FileReadError error = FileReadError::ReadFailed;
    EXPECT_EQ(ReadWholeFile(dir.Write("f.bin", bytes), &error), bytes);
    EXPECT_EQ(error, FileReadError::None);
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), &error), std::nullopt);
    EXPECT_EQ(error, FileReadError::CannotOpen);
    EXPECT_EQ(ReadWholeFile(dir.Dir(), &error), std::nullopt);
    EXPECT_EQ(error, FileReadError::ReadFailed);
}

}  // namespace
}  // namespace tavrok
