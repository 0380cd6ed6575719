/*
 * Checks ReadRegularFile on real files: contents come back whole up to a byte limit, and refusals
 * come back as an error code with no bytes. Opened tells the two kinds of refusal apart, being
 * true for a file over the limit and false for one that is missing or not regular.
 */
#include "core/RegularFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "FileKinds.h"
#include "TempDir.h"
#include "core/FileError.h"

namespace tavrok {
namespace {

// Null Bytes gives an empty string, just as an empty file does, so callers check Bytes for null
// first.
std::string BytesOf(const FileContents& file) {
    return file.Bytes ? std::string(reinterpret_cast<const char*>(file.Bytes.get()), file.Size)
                      : std::string();
}

TEST(ReadRegularFile, ReadsTheWholeFileUpToTheLimit) {
    test::TempDir dir;
    struct Case {
        std::size_t size;
        std::size_t limit;
        bool read;
    };
    // The limit is inclusive: 16 bytes pass a limit of 16, while 17 give EFBIG.
    for (const Case c :
         {Case{0, 16, true}, Case{1, 16, true}, Case{16, 16, true}, Case{17, 16, false},
          Case{70000, 1 << 20, true}, Case{70000, 69999, false}}) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        std::string bytes(c.size, 'x');
        // As 7 is odd, the values repeat only after 256 bytes (byte 37 holds 259 - 256 = 3), so a
        // smaller shift shows.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
        const FileContents file = ReadRegularFile(dir.Write("f.bin", bytes), c.limit);
        EXPECT_TRUE(file.Opened);
        if (c.read) {
            EXPECT_EQ(file.Error, 0);
            ASSERT_NE(file.Bytes, nullptr);
            EXPECT_EQ(BytesOf(file), bytes);
        } else {
            EXPECT_EQ(file.Bytes, nullptr);
            EXPECT_EQ(file.Error, EFBIG);
        }
    }
}

// A file whose size says nothing of what it holds (the system's own status files give 0) is
// read on to its end.
TEST(ReadRegularFile, AFileOfSizeZeroIsReadToItsEnd) {
    const FileContents file = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_NE(file.Bytes, nullptr) << file.Error;
    EXPECT_NE(BytesOf(file).find("Pid:"), std::string::npos);
}

TEST(ReadRegularFile, RefusesWhatOpenRegularFileRefuses) {
    test::TempDir dir;
    const FileContents missing = ReadRegularFile(dir.File("missing"), 16);
    EXPECT_FALSE(missing.Opened);
    EXPECT_EQ(missing.Error, ENOENT);
    for (const test::FileKind kind : test::NonRegularKinds) {
        SCOPED_TRACE(kind);
        test::MakeNonRegular(dir.Path("odd"), kind);
        const FileContents file = ReadRegularFile(dir.File("odd"), 16);
        EXPECT_FALSE(file.Opened);
        EXPECT_EQ(file.Bytes, nullptr);
        EXPECT_EQ(file.Error, kind == test::FileKind::Directory ? EISDIR : NotRegularFileError);
    }
    // The explicit length keeps the NUL; from the literal alone the string would end at "a".
    const FileContents withNul = ReadRegularFile(std::string("a\0b", 3), 16);
    EXPECT_EQ(withNul.Error, EINVAL);
}

}  // namespace
}  // namespace tavrok
