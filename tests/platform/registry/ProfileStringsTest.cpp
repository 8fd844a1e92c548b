/*
 * Runs the profile string functions on small INI files and checks both what they return and the
 * exact bytes they leave on disk. Reading hands back the text through its result argument and the
 * text's length as return value, while writing and deleting return a status that tests as true on
 * success. Each test works in a temporary directory of its own, so none depends on the files of
 * another. Within a test the order can matter, as later steps change the file that earlier ones
 * wrote.
 */
#include "platform/registry/ProfileStrings.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;
using quarntest::readAll;
using quarntest::writeAll;

namespace {

// Written by hand: CR LF, odd case, blanks and tabs, comments, duplicates.
const QByteArray kHandWritten = "; settings of the program\r\n"
                                "orphan=before any section\r\n"
                                "[Startup]\r\n"
                                "Left=2400\r\n"
                                "  Top  =  1800  \r\n"
                                "\tWidth\t=\t9000\t\r\n"
                                "Empty=\r\n"
                                "Blank=   \r\n"
                                ";Hidden=1\r\n"
                                "no equals sign\r\n"
                                "left=second left\r\n"
                                "Path=C:\\a=b\r\n"
                                "\r\n"
                                "[  Odd Case  ]\r\n"
                                "KEY=Value With Case\r\n"
                                "[startup]\r\n"
                                "Height=never read\r\n"
                                "[Open\r\n"
                                "k=open section\r\n";

} // namespace

// Section and key names match in any case, and the first match wins for both. "left=second left"
// is therefore not reached, and Height under the second [startup] is not found, because the search
// does not go on past the first section of that name.
TEST(ProfileStrings, ReadsAsTheProfileFunctionsDo)
{
    quarntest::TempDir dir;
    const QString path = dir.file(u"hand.ini"_s);
    writeAll(path, kHandWritten);
    struct Row {
        const char* name;
        QString section, key, defaultValue;
        QString expected;
        // Counts the characters of the result, whether it came from the file or from the default:
        // "Value With Case" gives 15.
        qint32 count;
    };
    // The default serves only when the key is absent. "Empty=" is present, so it gives empty text
    // and 0, not "d". Values from the file lose the blanks around them, while a default keeps its
    // own: " d " comes back with 3 characters.
    const Row rows[] = {
        {"plain", u"Startup"_s, u"Left"_s, u"d"_s, u"2400"_s, 4},
        {"names in another case", u"STARTUP"_s, u"LEFT"_s, u"d"_s, u"2400"_s, 4},
        {"blanks around name and value", u"Startup"_s, u"Top"_s, u"d"_s, u"1800"_s, 4},
        {"tabs around name and value", u"Startup"_s, u"Width"_s, u"d"_s, u"9000"_s, 4},
        {"key= gives nothing", u"Startup"_s, u"Empty"_s, u"d"_s, QString(), 0},
        {"blank value gives nothing", u"Startup"_s, u"Blank"_s, u"d"_s, QString(), 0},
        {"missing key gives the default as handed in", u"Startup"_s, u"Nope"_s, u" d "_s, u" d "_s,
         3},
        {"missing key, empty default", u"Startup"_s, u"Nope"_s, QString(), QString(), 0},
        {"missing section", u"Elsewhere"_s, u"Left"_s, u"d"_s, u"d"_s, 1},
        {"comment is no key", u"Startup"_s, u";Hidden"_s, u"d"_s, u"d"_s, 1},
        {"line without equals is no key", u"Startup"_s, u"no equals sign"_s, u"d"_s, u"d"_s, 1},
        {"value keeps later equals signs", u"Startup"_s, u"Path"_s, u"d"_s, u"C:\\a=b"_s, 6},
        {"section name trimmed", u"odd case"_s, u"key"_s, u"d"_s, u"Value With Case"_s, 15},
        {"first section wins", u"startup"_s, u"Height"_s, u"d"_s, u"d"_s, 1},
        {"section without its bracket", u"open"_s, u"K"_s, u"d"_s, u"open section"_s, 12},
        {"nothing before the first section", QString(), u"orphan"_s, u"d"_s, u"d"_s, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from other text shows that the result is overwritten even when the answer is
        // empty.
        QString result = u"junk"_s;
        EXPECT_EQ(readProfileString(path, row.section, row.key, row.defaultValue, result),
                  row.count);
        EXPECT_EQ(result, row.expected);
    }

    QString result;
    // A file that does not exist reads like a missing key and is no error.
    EXPECT_EQ(readProfileString(dir.file(u"missing.ini"_s), u"S"_s, u"K"_s, u"dflt"_s, result), 4);
    EXPECT_EQ(result, u"dflt"_s);
}

TEST(ProfileStrings, ReadsAtMostTheBuffer)
{
    quarntest::TempDir dir;
    const QString path = dir.file(u"long.ini"_s);
    const QString longValue(2000, QLatin1Char('v'));
    ASSERT_TRUE(writeProfileString(path, u"S"_s, u"K"_s, longValue));
    QString result;
    // With no size given at most 1023 characters come back, though the value written has 2000.
    EXPECT_EQ(readProfileString(path, u"S"_s, u"K"_s, QString(), result), 1023);
    EXPECT_EQ(result, longValue.left(1023));
    // The size counts one place more than the text can fill, so 10 gives 9 characters. The limit
    // cuts a default in the same way as a value from the file.
    EXPECT_EQ(readProfileString(path, u"S"_s, u"Missing"_s, longValue, result, 10), 9);
    EXPECT_EQ(result, longValue.left(9));
    // A size of 0 must give empty text and 0, not the -1 that taking one off would give.
    EXPECT_EQ(readProfileString(path, u"S"_s, u"K"_s, QString(), result, 0), 0);
    EXPECT_EQ(result, QString());
}

TEST(ProfileStrings, WritesKeepUntouchedLines)
{
    quarntest::TempDir dir;
    const QString path = dir.file(u"hand.ini"_s);
    writeAll(path, "; mine\r\n"
                   "[Startup]\r\n"
                   "  Top  =  1800  \r\n"
                   "Unix=lf only\n"
                   "\r\n"
                   "[Other]\r\n"
                   "x=1");
    // Replaces the line where it stands. The key keeps the spelling of the file, "Top", not the
    // caller's "TOP", and the blanks around name and value go.
    ASSERT_TRUE(writeProfileString(path, u"startup"_s, u"TOP"_s, u"99"_s));
    // A new key goes after the last line of its section that is not blank, so the empty line
    // before [Other] still parts the sections.
    ASSERT_TRUE(writeProfileString(path, u"Startup"_s, u"Left"_s, u"2400"_s));
    // The file ends in "x=1" without a line end, so one must be added first or the two keys would
    // run together as "x=1y=2".
    ASSERT_TRUE(writeProfileString(path, u"Other"_s, u"y"_s, u"2"_s));
    // An unknown section is added at the end of the file, with its key below it.
    ASSERT_TRUE(writeProfileString(path, u"New"_s, u"z"_s, u"3"_s));
    const QByteArray written = "; mine\r\n"
                               "[Startup]\r\n"
                               "Top=99\r\n"
                               "Unix=lf only\n"
                               "Left=2400\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "x=1\r\n"
                               "y=2\r\n"
                               "[New]\r\n"
                               "z=3\r\n";
    // Comparing bytes also proves that the line ending in a lone LF keeps it between lines ending
    // in CR LF.
    EXPECT_EQ(readAll(path), written);

    ASSERT_TRUE(deleteProfileKey(path, u"STARTUP"_s, u"unix"_s));
    // Deleting a key or a section that is not there succeeds and changes nothing, so only the Unix
    // line is gone afterwards.
    ASSERT_TRUE(deleteProfileKey(path, u"Startup"_s, u"Missing"_s));
    ASSERT_TRUE(deleteProfileKey(path, u"Missing"_s, u"x"_s));
    EXPECT_EQ(readAll(path), QByteArray(written).replace("Unix=lf only\n", ""));

    const QString fresh = dir.file(u"fresh.ini"_s);
    // Deleting from a file that does not exist succeeds too, and must not create it. The write
    // that follows does create it.
    ASSERT_TRUE(deleteProfileKey(fresh, u"S"_s, u"K"_s));
    EXPECT_FALSE(QFile::exists(fresh));
    ASSERT_TRUE(writeProfileString(fresh, u"Section"_s, u"Key"_s, u"Value"_s));
    EXPECT_EQ(readAll(fresh), QByteArray("[Section]\r\nKey=Value\r\n"));
}

TEST(ProfileStrings, RefusesWhatWouldNotReadBack)
{
    quarntest::TempDir dir;
    const QString path = dir.file(u"refused.ini"_s);
    writeAll(path, "[S]\r\nK=1\r\n");
    struct Row {
        const char* name;
        QString section, key, value;
    };
    // Each row would change meaning once on disk. A value "a\nb" would read back as "a" with a
    // stray line "b" below it, a key "K=2" as key K with the value "2=v", and " ;K" as a comment,
    // since blanks before the semicolon do not count.
    const Row rows[] = {
        {"LF in the value", u"S"_s, u"K"_s, u"a\nb"_s},
        {"CR in the value", u"S"_s, u"K"_s, u"a\rb"_s},
        {"line break in the key", u"S"_s, u"K\r\nX"_s, u"v"_s},
        {"line break in the section", u"S\n[T]"_s, u"K"_s, u"v"_s},
        {"bracket in the section", u"S]x"_s, u"K"_s, u"v"_s},
        {"equals sign in the key", u"S"_s, u"K=2"_s, u"v"_s},
        {"key looking like a section", u"S"_s, u"[T]"_s, u"v"_s},
        {"key looking like a comment", u"S"_s, u" ;K"_s, u"v"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(writeProfileString(path, row.section, row.key, row.value).number,
                  SystemError::InvalidParameter);
    }
    // Checked once after all the rows: a refused write must leave the file as it was.
    EXPECT_EQ(readAll(path), QByteArray("[S]\r\nK=1\r\n"));
    EXPECT_FALSE(writeProfileString(QString(), u"S"_s, u"K"_s, u"v"_s));
}

TEST(ProfileStrings, KeepsTheFileEncoding)
{
    quarntest::TempDir dir;
    struct Row {
        const char* name;
        // Empty means that the file does not exist before the write.
        QByteArray before;
        QString value;
        QByteArray after;
    };
    // A new file takes Windows-1252 if the text fits, so é is the single byte E9, and UTF-8 if
    // not, so Ω is CE A9. An existing file decides by its own content: the same è is written as C3
    // A8 into the UTF-8 file and as E8 into the other.
    const Row rows[] = {
        {"new text fitting Windows-1252", QByteArray(), u"caf\u00E9"_s, "[S]\r\nK=caf\xE9\r\n"},
        {"new text beyond Windows-1252", QByteArray(), u"\u03A9"_s, "[S]\r\nK=\xCE\xA9\r\n"},
        {"a UTF-8 file stays UTF-8", "[S]\r\nA=\xC3\xA9\r\n", u"\u00E8"_s,
         "[S]\r\nA=\xC3\xA9\r\nK=\xC3\xA8\r\n"},
        {"a Windows-1252 file stays so", "[S]\r\nA=\xE9\r\n", u"\u00E8"_s,
         "[S]\r\nA=\xE9\r\nK=\xE8\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(QString::fromLatin1(row.name) + u".ini"_s);
        if (!row.before.isEmpty()) {
            writeAll(path, row.before);
        }
        ASSERT_TRUE(writeProfileString(path, u"S"_s, u"K"_s, row.value));
        EXPECT_EQ(readAll(path), row.after);
        // Reading back shows that the reader recognises the encoding from the bytes alone, as no
        // call names it.
        QString result;
        readProfileString(path, u"S"_s, u"K"_s, QString(), result);
        EXPECT_EQ(result, row.value);
    }
}
