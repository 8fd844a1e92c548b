/*
 * Feeds server text to the FtpListing parsers and compares what they return with values written
 * out by hand. A PWD reply gives a directory, a single MLSD or LIST line gives one record or a
 * result that tests as false, and parseListing turns a whole buffer of bytes into the records of
 * its lines, with its flag choosing the MLSD form over LIST. The tests share no state. The LIST
 * parsers are handed a fixed date instead of asking the clock, so the expected years stay right
 * whenever the tests run, and expected times are in UTC.
 */
#include "platform/internet/FtpListing.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <span>

using platform::Internet::FindAttribute::Directory;
using platform::Internet::FindAttribute::Normal;
namespace FtpListing = platform::Internet::FtpListing;

// A quoted path ends at the first quote that is not doubled, and each doubled quote inside it
// stands for one: "/a ""quoted"" name" becomes /a "quoted" name. Without quotes the path ends at
// the next blank, and without a closing quote the rest of the reply is taken.
TEST(FtpListing, ReadsTheDirectoryOfAPwdReply) {
    static const struct {
        const char* reply;
        const char* directory;
    } cases[] = {
        {R"(257 "/" is the current directory.)", "/"},
        {R"(257 "/home/quarn" is current directory)", "/home/quarn"},
        {R"(257 "/a ""quoted"" name" created)", R"(/a "quoted" name)"},
        {R"(257 "/with space/x")", "/with space/x"},
        {"257 /plain is the current directory", "/plain"},
        {R"(257 "/unterminated)", "/unterminated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(FtpListing::directoryOfPwdReply(QString::fromUtf8(c.reply)),
                  QString::fromUtf8(c.directory));
    }
}

TEST(FtpListing, ReadsMachineListingLines) {
    const auto file = FtpListing::parseMlsdLine(
        u"modify=20230506170500;perm=r;size=5368709120;type=file;unique=fe0; big file.bin");
    // An ASSERT, not an EXPECT, because the lines below dereference the result.
    ASSERT_TRUE(file);
    // The first blank divides the facts from the name, so later blanks belong to the name.
    EXPECT_EQ(file->name, "big file.bin");
    EXPECT_EQ(file->attributes, Normal);
    // 5368709120 is 5 * 2^30 and does not fit 32 bits, so a size that passes through an int
    // anywhere fails here.
    EXPECT_EQ(file->size, Q_INT64_C(5368709120));
    EXPECT_EQ(file->lastWriteTime, QDateTime(QDate(2023, 5, 6), QTime(17, 5), Qt::UTC));

    // Fact names match in any case, and the fraction of a second is dropped: .123 still compares
    // equal to exactly midnight.
    const auto folder = FtpListing::parseMlsdLine(u"Type=dir;Modify=20240101000000.123; docs");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->attributes, Directory);
    EXPECT_EQ(folder->lastWriteTime, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));

    // Entries for the listed folder and its parent are not content and give no record, whatever
    // name they carry. A line with no blank has no name to read.
    EXPECT_FALSE(FtpListing::parseMlsdLine(u"type=cdir;modify=20240101000000; /docs"));
    EXPECT_FALSE(FtpListing::parseMlsdLine(u"type=pdir; .."));
    EXPECT_FALSE(FtpListing::parseMlsdLine(u"nospace"));
    // A time the server gets wrong leaves the time unknown, not the entry.
    const auto odd = FtpListing::parseMlsdLine(u"type=file;modify=bad; x");
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->lastWriteTime.isValid());

    // A size the server gets wrong is unknown: never negative, never wrapped.
    static const struct {
        // A bad size gives 0 but keeps the entry. Twenty nines overflow qint64 and count as bad,
        // while 9223372036854775807, its largest value, is still read exactly. The sizd fact fills
        // the size too, and leading zeros do not make it octal: 0042 is 42.
        const char* line;
        qint64 size;
    } sizes[] = {
        {"type=file;size=-00115170500; a.txt", 0},
        {"type=file;size=-1; a.txt", 0},
        {"type=file;size=+5; a.txt", 0},
        {"type=file;size=5x; a.txt", 0},
        {"type=file;size=; a.txt", 0},
        {"type=file;size=99999999999999999999; a.txt", 0},
        {"type=file;size=9223372036854775807; a.txt", Q_INT64_C(9223372036854775807)},
        {"type=file;sizd=0042; a.txt", 42},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.line);
        const auto record = FtpListing::parseMlsdLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, QStringLiteral("a.txt"));
        EXPECT_EQ(record->size, c.size);
    }
}

TEST(FtpListing, ReadsUnixAndDosListLines) {
    // Supplies the year for lines that show a time instead: "Jan 15 17:05" becomes 2024-01-15
    // 17:05. 2024 is a leap year, so "Feb 29 23:59" stays in it.
    const QDate today(2024, 3, 10);
    // The rows vary what the columns may do. A line with a year instead of a time gets midnight, a
    // link loses its arrow and target, and the group column may be absent. In the DOS form the
    // year has two or four digits, 05:05PM is 17:05, 12:30AM is 0:30, and <DIR> stands where the
    // size would be, so the size is 0.
    static const struct {
        const char* line;
        const char* name;
        qint32 attributes;
        qint64 size;
        QDateTime written;
    } cases[] = {
        {"-rw-r--r--   1 quarn staff      1234 Jan 15 17:05 notes.txt", "notes.txt", Normal, 1234,
         QDateTime(QDate(2024, 1, 15), QTime(17, 5), Qt::UTC)},
        {"drwxr-xr-x   2 quarn staff      4096 Dec  1  2022 old docs", "old docs", Directory, 4096,
         QDateTime(QDate(2022, 12, 1), QTime(0, 0), Qt::UTC)},
        {"lrwxrwxrwx   1 quarn staff         7 Mar  9 08:00 latest -> v2.txt", "latest", Normal, 7,
         QDateTime(QDate(2024, 3, 9), QTime(8, 0), Qt::UTC)},
        {"-rw-r--r--   1 owner            5368709120 Feb 29 23:59 big.bin", "big.bin", Normal,
         Q_INT64_C(5368709120), QDateTime(QDate(2024, 2, 29), QTime(23, 59), Qt::UTC)},
        {"01-15-24  05:05PM                 1234 report.doc", "report.doc", Normal, 1234,
         QDateTime(QDate(2024, 1, 15), QTime(17, 5), Qt::UTC)},
        {"12-01-1999  12:30AM       <DIR>          Old Stuff", "Old Stuff", Directory, 0,
         QDateTime(QDate(1999, 12, 1), QTime(0, 30), Qt::UTC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto record = FtpListing::parseListLine(QString::fromUtf8(c.line), today);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, QString::fromUtf8(c.name));
        EXPECT_EQ(record->attributes, c.attributes);
        EXPECT_EQ(record->size, c.size);
        EXPECT_EQ(record->lastWriteTime, c.written);
    }
    // A date without a year in a year without 29 February: the last leap year's.
    const auto leapDay =
        FtpListing::parseListLine(u"-rw-r--r-- 1 u g 1 Feb 29 10:00 leap", QDate(2027, 1, 5));
    // Neither 2027, 2026 nor 2025 has the day, so the year found lies three before the one handed
    // in.
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->lastWriteTime, QDateTime(QDate(2024, 2, 29), QTime(10, 0), Qt::UTC));
    for (const char* line : {"total 12", "drwxr-xr-x 2 u g 4096 Jan 15 17:05 .",
                             "drwxr-xr-x 2 u g 4096 Jan 15 17:05 ..", "garbage"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(FtpListing::parseListLine(QString::fromUtf8(line), today));
    }
}

TEST(FtpListing, ReadsAWholeListingInEitherEncoding) {
    const QByteArray machine = "type=file;size=1; café.txt\r\ntype=cdir; .\r\n"
                               "type=dir; sub\r\n";
    const auto records = FtpListing::parseListing(machine, true, QDate(2024, 1, 1));
    // Three lines give two records, because the cdir line is dropped. The size must hold before
    // the records are indexed.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, QString::fromUtf8("café.txt"));
    EXPECT_EQ(records[1].name, "sub");

    // Not UTF-8: read as Windows-1252.
    const QByteArray list = "-rw-r--r-- 1 u g 3 Jan 1 10:00 caf\xE9.txt\n";
    // The byte 0xE9 would open a three-byte UTF-8 sequence, but a full stop follows it, so the
    // name cannot be UTF-8.
    const auto legacy = FtpListing::parseListing(list, false, QDate(2024, 1, 1));
    ASSERT_EQ(legacy.size(), 1u);
    EXPECT_EQ(legacy[0].name, QString::fromUtf8("café.txt"));
}

// One folder with names in UTF-8 and one in Latin-1, as a server that passes
// names through lists it: each name is read by itself and keeps its bytes.
TEST(FtpListing, ReadsEachNameOfAMixedListingByItself) {
    // Each listing mixes valid UTF-8 lines with one that is not. Choosing one encoding for the
    // whole buffer would fail: as Windows-1252 the two bytes of "ü" would come out as two
    // characters. In the Unix form the owner column of the odd line holds a Latin-1 byte as well.
    static const struct {
        const char* name;
        bool machine;
        QByteArray bytes;
    } listings[] = {
        {"MLSD", true,
         "type=file;size=5; grüße.txt\r\n"
         "type=dir;modify=20240101000000; ümlaut-dir\r\n"
         "type=file;size=4; caf\xE9.txt\r\n"
         "type=file;size=1; Åà x.txt\r\n"},
        {"LIST, Unix form", false,
         "-rw-r--r--   1 quarn staff 5 Jan 15 17:05 grüße.txt\r\n"
         "drwxr-xr-x   2 quarn staff 4096 Jan 15 17:05 ümlaut-dir\r\n"
         "-rw-r--r--   1 j\xF6rg staff 4 Jan 15 17:05 caf\xE9.txt\r\n"
         "-rw-r--r--   1 quarn staff 1 Jan 15 17:05 Åà x.txt\r\n"},
        {"LIST, DOS form", false,
         "01-15-24  05:05PM                    5 grüße.txt\r\n"
         "01-15-24  05:05PM       <DIR>          ümlaut-dir\r\n"
         "01-15-24  05:05PM                    4 caf\xE9.txt\r\n"
         "01-15-24  05:05PM                    1 Åà x.txt\r\n"},
    };
    // The last name holds the bytes 0x85 and 0xA0, blanks in other code pages.
    static const struct {
        // The name is the decoded text and the wire form the bytes as received; they differ in
        // encoding only for café.txt. Treating 0x85 or 0xA0 as a blank before decoding would break
        // the last name apart.
        const char* name;
        QByteArray wire;
        qint32 attributes;
    } expected[] = {
        {"grüße.txt", "grüße.txt", Normal},
        {"ümlaut-dir", "ümlaut-dir", Directory},
        {"café.txt", "caf\xE9.txt", Normal},
        {"Åà x.txt", "Åà x.txt", Normal},
    };
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing.name);
        const auto records =
            FtpListing::parseListing(listing.bytes, listing.machine, QDate(2024, 3, 10));
        // The loop below indexes the expected rows by the number of records, so the two must agree
        // first.
        ASSERT_EQ(records.size(), std::size(expected));
        for (size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(records[i].name, QString::fromUtf8(expected[i].name));
            EXPECT_EQ(records[i].wireName, expected[i].wire);
            EXPECT_EQ(records[i].attributes, expected[i].attributes);
        }
    }
}

// Whole listings as servers send them (CR LF), in either LIST form.
TEST(FtpListing, ReadsListingFixturesOfEitherForm) {
    struct Expected {
        const char* name;
        qint32 attributes;
        qint64 size;
        QDateTime written;
    };
    const auto at = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
    };
    // Dates without a year take today's; moving a future one back is the
    // find members' part.
    const QDate today(2024, 3, 10);
    // Names keep doubled blanks and a blank before the dot. 4294967296 is 2^32 and would wrap to 0
    // in 32 bits. The rows of October and November lie after today's 10 March and still expect
    // 2024.
    const Expected unix[] = {
        {"notes.txt", Normal, 1234, at(2024, 1, 15, 17, 5)},
        {"big backup.tar", Normal, Q_INT64_C(5368709120), at(2022, 12, 1, 0, 0)},
        {"old docs", Directory, 4096, at(2024, 2, 29, 0, 0)},
        {"two  blanks .txt", Normal, 0, at(2024, 3, 10, 23, 59)},
        {"latest", Normal, 9, at(2024, 11, 30, 12, 0)},
        {"exactly 4 GiB.bin", Normal, Q_INT64_C(4294967296), at(1999, 7, 4, 0, 0)},
        {"no group.txt", Normal, 12, at(2024, 10, 12, 9, 30)},
    };
    // Folders expect size 0 here, unlike the 4096 of the Unix form.
    const Expected dos[] = {
        {"Old Docs", Directory, 0, at(2024, 3, 9, 8, 0)},
        {"notes.txt", Normal, 1234, at(2024, 1, 15, 17, 5)},
        {"big backup.tar", Normal, Q_INT64_C(5368709120), at(2022, 12, 1, 0, 0)},
        {"exactly 4 GiB.bin", Normal, Q_INT64_C(4294967296), at(1999, 7, 4, 23, 59)},
        {"leap day.txt", Normal, 0, at(2024, 2, 29, 12, 30)},
    };
    // The spans only point into the two arrays above and carry their differing lengths.
    const struct {
        const char* fixture;
        std::span<const Expected> expected;
    } listings[] = {{"ftp/list-unix.txt", unix}, {"ftp/list-dos.txt", dos}};
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing.fixture);
        const QByteArray bytes = quarntest::readAll(quarntest::fixture(listing.fixture));
        // Guards the fixture itself: if its line ends were turned into plain LF, the test could
        // pass without ever meeting a CR.
        ASSERT_TRUE(bytes.contains("\r\n"));
        const auto records = FtpListing::parseListing(bytes, false, today);
        ASSERT_EQ(records.size(), listing.expected.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const Expected& e = listing.expected[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(records[i].name, QString::fromUtf8(e.name));
            EXPECT_EQ(records[i].attributes, e.attributes);
            EXPECT_EQ(records[i].size, e.size);
            EXPECT_EQ(records[i].lastWriteTime, e.written);
        }
    }
}
