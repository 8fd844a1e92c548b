/*
 * Exercises FileStream against real files in a temporary folder, using separate helpers to prepare
 * and reread the bytes, so the stream is not checked only against itself. The tests cover writing
 * over an existing file, discarding a newly made one, reading up to and past the end, and failed
 * opens. Failures come back as a Status whose number and description are compared.
 */
#include "platform/files/FileStream.h"

#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::FileStream;
namespace RuntimeError = platform::RuntimeError;
using quarntest::readAll;
using quarntest::writeAll;

TEST(FileStream, WritesInPlaceAndKeepsTheOldBytesUntilTruncated) {
    quarntest::TempDir dir;
    const QString path = dir.file("part.bin");
    writeAll(path, "old content");
    {
        FileStream file;
        ASSERT_TRUE(file.open(path, FileStream::Mode::Write).ok());
        EXPECT_FALSE(file.created());
        EXPECT_EQ(readAll(path), "old content");
        // Opening for write leaves the 11 old bytes in place, so the cut is a separate step.
        // Without it, the 9 bytes written below would leave the old tail "nt" behind them.
        ASSERT_TRUE(file.truncate().ok());
        ASSERT_TRUE(file.write("new").ok());
        ASSERT_TRUE(file.write(" bytes").ok());
        EXPECT_TRUE(file.close().ok());
    }
    EXPECT_EQ(readAll(path), "new bytes");

    // A file the stream made goes again when discarded; one that was there stays.
    FileStream made;
    ASSERT_TRUE(made.open(dir.file("made.bin"), FileStream::Mode::Write).ok());
    EXPECT_TRUE(made.created());
    made.discardCreated();
    EXPECT_FALSE(QFile::exists(dir.file("made.bin")));
    FileStream kept;
    ASSERT_TRUE(kept.open(path, FileStream::Mode::Write).ok());
    kept.discardCreated();
    EXPECT_EQ(readAll(path), "new bytes");
}

TEST(FileStream, ReadsExactlyTheBytesAskedOrSaysTheFileEnded) {
    quarntest::TempDir dir;
    const QString path = dir.file("in.bin");
    writeAll(path, "0123456789");
    FileStream file;
    ASSERT_TRUE(file.open(path, FileStream::Mode::Read).ok());
    EXPECT_EQ(file.size(), 10);
    QByteArray bytes;
    ASSERT_TRUE(file.read(bytes, 4).ok());
    EXPECT_EQ(bytes, "0123");
    // Only 6 of the 10 bytes remain after the first read. The call reports the end of file yet
    // still delivers those 6, replacing the earlier "0123" in the buffer.
    const platform::Status past = file.read(bytes, 10);
    EXPECT_EQ(past.number, RuntimeError::InputPastEnd);
    EXPECT_EQ(past.description, "Input past end of file");
    EXPECT_EQ(bytes, "456789");
}

TEST(FileStream, FailuresNameTheirCause) {
    quarntest::TempDir dir;
    static const struct {
        const char* name;
        const char* path;
        FileStream::Mode mode;
        qint32 number;
        const char* description;
    } cases[] = {
        {"missing file", "none.bin", FileStream::Mode::Read, RuntimeError::FileNotFound,
         "File not found"},
        {"missing folder", "none/x.bin", FileStream::Mode::Write, RuntimeError::PathNotFound,
         "Path not found"},
        {"a folder, read", "", FileStream::Mode::Read, RuntimeError::PathFileAccessError, nullptr},
        {"a folder, written", "", FileStream::Mode::Write, RuntimeError::PathFileAccessError,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileStream file;
        const platform::Status status = file.open(dir.file(QString::fromUtf8(c.path)), c.mode);
        EXPECT_EQ(status.number, c.number);
        // A null description in the table means only the error number is checked.
        if (c.description != nullptr) {
            EXPECT_EQ(status.description, c.description);
        }
        // A failed open must leave the stream closed.
        EXPECT_FALSE(file.isOpen());
    }
}
