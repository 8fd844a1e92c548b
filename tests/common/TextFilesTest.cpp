/*
 * Covers the way of a text from bytes on disk to fields and back. LineReader hands out one line at
 * a time, and ParseFields splits such a line but takes more from the same reader while a quoted
 * value is open, so the two share one reading position. The file tests put raw bytes into a
 * temporary folder, call the common functions and compare texts, bytes and messages. Reading and
 * writing report failure through an error text, which is empty after a success.
 */
#include "common/TextFiles.h"

#include "common/Paths.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>

#include <optional>

#include <gtest/gtest.h>

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(text(item));
    }
    return list;
}

// Every line the reader gives, the last one (which sets the end flag) included.
QStringList allLines(const QString& input) {
    common::LineReader reader;
    reader.start(input);
    QStringList lines;
    // The end flag goes up together with the last line, so a line is taken before the flag is
    // tested. Even an empty text gives one line, an empty one.
    do {
        lines.append(reader.ReadNextLine().toString());
    } while (!reader.atEnd());
    return lines;
}

struct Parsed {
    QStringList fields;
    // This is the return value of ParseFields, kept apart from the number of fields collected so
    // that the two can be compared.
    qint32 count = 0;
    QString nextLine; // what the line reader gives after the parse
};

// Parses from the first line on and then reads once more. That extra read shows where ParseFields
// left the reader, which matters when a quoted value took several lines.
Parsed parseFirstLine(const QString& input, const QString& delimiter) {
    common::LineReader reader;
    reader.start(input);
    Parsed parsed;
    const QStringView line = reader.ReadNextLine();
    parsed.count = common::ParseFields(reader, line, delimiter, [&](qint32 column, QStringView v) {
        // Columns are numbered from 1 and must arrive in order, so each number is one more than
        // the fields collected so far.
        EXPECT_EQ(column, parsed.fields.size() + 1);
        // The field is only a view, so it is copied instead of relying on how long the characters
        // behind it last.
        parsed.fields.append(v.toString());
    });
    // The marker tells the end of the text from an empty line that follows.
    parsed.nextLine = reader.atEnd() ? QStringLiteral("<end>") : reader.ReadNextLine().toString();
    return parsed;
}

// setFileTime needs an open file. ReadWrite leaves the content alone, while WriteOnly by itself
// would empty the file.
void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

TEST(LineReader, SplitsLinesAtEveryKindOfLineEnd) {
    struct Row {
        const char* name;
        const char* input;
        QStringList lines;
    };
    // The order of the characters matters: CR LF LF is one line end, but LF CR LF gives an extra
    // empty line. A line end at the very end closes the last line without starting another, so
    // "a\r\n\r\n" is "a" and one empty line.
    const Row rows[] = {
        {"CR LF", "a\r\nb\r\nc", texts({"a", "b", "c"})},
        {"LF only", "a\nb\nc", texts({"a", "b", "c"})},
        {"CR only", "a\rb\rc", texts({"a", "b", "c"})},
        {"LF CR", "a\n\rb\n\rc", texts({"a", "b", "c"})},
        {"final line end adds no line", "a\r\nb\r\n", texts({"a", "b"})},
        {"final LF adds no line", "a\nb\n", texts({"a", "b"})},
        {"single character last line", "ab\r\nc", texts({"ab", "c"})},
        {"single character file", "c", texts({"c"})},
        {"doubled line end is an empty line", "a\r\n\r\nb\r\nc", texts({"a", "", "b", "c"})},
        {"doubled LF", "a\n\nb", texts({"a", "", "b"})},
        {"CR LF LF is one line end", "a\r\n\nb", texts({"a", "b"})},
        {"LF CR LF: a line end and an empty line", "a\n\r\nb", texts({"a", "", "b"})},
        {"leading empty lines", "\n\na", texts({"", "", "a"})},
        {"line ends only", "\r\n", texts({""})},
        {"doubled final line end", "a\r\n\r\n", texts({"a", ""})},
        {"empty text", "", texts({""})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(allLines(text(row.input)), row.lines);
    }
}

// A file with one kind of line end only must not be searched to its end for
// the other kind on every line: 400 000 lines take well under a second.
TEST(LineReader, TakesLinearTimeOnAFileWithoutCarriageReturns) {
    QString input;
    for (int i = 0; i < 400000; ++i) {
        input += QStringLiteral("line of text\n");
    }
    common::LineReader reader;
    reader.start(input);
    QElapsedTimer clock;
    clock.start();
    qint64 lines = 0;
    while (!reader.atEnd()) {
        // Only lines with text are counted, so a lost or joined line lowers the total.
        lines += reader.ReadNextLine().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(lines, 400000);
    // The text has 400 000 * 13 = 5.2 million characters. One pass over it is far below this
    // limit, while a search to the end from each line would take about 10^12 steps and be far
    // above it.
    EXPECT_LT(clock.elapsed(), 5000);
}

// A quotation mark anywhere in the line switches to other rules. Without one, the delimiter
// matches regardless of case and a delimiter at the end adds an empty field: "x," gives "x" and
// "". With one, the case must match and that last empty field is left out: "\"a\",b," gives "a"
// and "b".
TEST(ParseFields, SplitsQuotedAndPlainFields) {
    struct Row {
        const char* name;
        const char* input;
        const char* delimiter;
        QStringList fields;
        const char* nextLine;
    };
    // Only one character is consumed between fields, whatever it is. With "::" as the delimiter,
    // "a::b" leaves ":b" as the second field. After a closing quotation mark the next character is
    // skipped unseen: "\"ab\"cd,ef" loses the c and gives "d" as a field of its own.
    const Row rows[] = {
        // Without a quotation mark in the line.
        {"two commas", "x,,y", ",", texts({"x", "", "y"}), "<end>"},
        {"delimiter at the end", "x,", ",", texts({"x", ""}), "<end>"},
        {"one field", "abc", ",", texts({"abc"}), "<end>"},
        {"blanks are kept", " a , b ", ",", texts({" a ", " b "}), "<end>"},
        {"other delimiter", "a;b,c", ";", texts({"a", "b,c"}), "<end>"},
        {"letters without regard to case", "1x2X3", "x", texts({"1", "2", "3"}), "<end>"},
        {"longer delimiter: first character consumed", "a::b", "::", texts({"a", ":b"}), "<end>"},
        {"empty delimiter splits nothing", "a,b", "", texts({"a,b"}), "<end>"},
        // With one.
        {"quoted field then delimiter at the end", "\"x\",", ",", texts({"x"}), "<end>"},
        {"quoted field at the end of a line", "a,\"b\"", ",", texts({"a", "b"}), "<end>"},
        {"no trailing empty field in a quoted line", "\"a\",b,", ",", texts({"a", "b"}), "<end>"},
        {"doubled quotation marks", "\"\"\"quoted\"\"\"", ",", texts({"\"quoted\""}), "<end>"},
        {"delimiter inside quotes", "\"a,b\",c", ",", texts({"a,b", "c"}), "<end>"},
        {"text after the closing quote", "\"ab\"cd,ef", ",", texts({"ab", "d", "ef"}), "<end>"},
        {"blank after the closing quote", "\"ab\" ,ef", ",", texts({"ab", "", "ef"}), "<end>"},
        {"empty quoted fields", "\"\",\"\"", ",", texts({"", ""}), "<end>"},
        {"one quotation mark", "\"\"\"\"", ",", texts({"\""}), "<end>"},
        {"quoted line compares the delimiter exactly", "\"q\"xaXb", "x", texts({"q", "aXb"}),
         "<end>"},
        {"quoted blanks are kept", "\" a \", b ", ",", texts({" a ", " b "}), "<end>"},
        {"quotation mark inside a field", "a\"b,c,", ",", texts({"a\"b", "c"}), "<end>"},
        {"same with a letter delimiter", "a\"bxcx", "x", texts({"a\"b", "c"}), "<end>"},
        // Quoted values over several lines.
        {"line break in a value", "\"a\r\nb\",c\r\nnext", ",", texts({"a\r\nb", "c"}), "next"},
        {"LF in a value comes back as CR LF", "\"a\nb\"\nnext", ",", texts({"a\r\nb"}), "next"},
        {"empty line in a value adds a CR LF", "\"a\r\n\r\nb\"", ",", texts({"a\r\n\r\nb"}),
         "<end>"},
        {"value over three lines", "x,\"1\n2\n3\",y", ",", texts({"x", "1\r\n2\r\n3", "y"}),
         "<end>"},
        {"open quote at the end of the text", "x,\"abc", ",", texts({"x", "abc\r\n"}), "<end>"},
        {"open quote before a final line end", "\"abc\r\n", ",", texts({"abc\r\n"}), "<end>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A value still open at the end of a line goes on with the next line, joined by CR LF
        // whatever the input used. If the text ends first, that CR LF is still added, so "x,\"abc"
        // gives "abc\r\n".
        const Parsed parsed = parseFirstLine(text(row.input), text(row.delimiter));
        EXPECT_EQ(parsed.fields, row.fields);
        EXPECT_EQ(parsed.count, row.fields.size());
        EXPECT_EQ(parsed.nextLine, text(row.nextLine));
    }
}

TEST(TextFiles, ReadFileReadsWholeOrTheFirstCharacters) {
    quarntest::TempDir dir;
    const QString path = dir.file("a.txt");
    // The single byte E9 is not valid UTF-8 here. It has to be read as the Windows-1252 character
    // U+00E9.
    quarntest::writeAll(path, "caf\xE9\r\nline two");
    const QString whole = QStringLiteral("caf\u00E9\r\nline two");
    struct Row {
        const char* name;
        qint32 maxCharacters;
        QString expected;
    };
    const Row rows[] = {
        {"whole file", 0, whole},
        {"negative is the whole file", -1, whole},
        {"first characters", 4, whole.left(4)},
        {"more than the file", 100, whole},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old text shows that a successful read clears the message.
        QString error = QStringLiteral("stale");
        EXPECT_EQ(common::ReadFile(path, error, row.maxCharacters), row.expected);
        EXPECT_EQ(error, "");
    }

    QString error;
    EXPECT_EQ(common::ReadFile(dir.file("missing.txt"), error), "");
    EXPECT_EQ(error, "File not found");
    // An empty file and a missing one both return an empty text, so only the error tells them
    // apart.
    quarntest::writeAll(dir.file("empty.txt"), "");
    EXPECT_EQ(common::ReadFile(dir.file("empty.txt"), error), "");
    EXPECT_EQ(error, "");
}

TEST(TextFiles, ReadFileFullReportsInItsOrder) {
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("empty.csv"), "");
    quarntest::writeAll(dir.file("data.csv"), "a,b\r\n");
    // A leading dot hides the folder on Unix, and the check for its existence must still find it.
    QDir(dir.path()).mkdir(".hidden");
    quarntest::writeAll(dir.file(".hidden/data.csv"), "h\r\n");
    struct Row {
        const char* name;
        QString runDirectory;
        QString path;
        QString error;
        QString text;
    };
    // The slash at the end belongs to the expected message, which names the folder in that form.
    const QString missingDir = dir.file("nowhere") + "/";
    // The failing rows follow the order of the checks: path given, folder there, file there, file
    // not empty. Each of them passes the checks before its own. A bare file name is looked up in
    // the run folder.
    const Row rows[] = {
        {"no path", {}, {}, "File Path has not been defined.", {}},
        {"missing folder",
         {},
         missingDir + "data.csv",
         common::ErrorMessageDoesNotExist("Directory", missingDir),
         {}},
        {"missing file",
         {},
         dir.file("none.csv"),
         common::ErrorMessageDoesNotExist("File", dir.file("none.csv")),
         {}},
        {"empty file", {}, dir.file("empty.csv"), "File does not contain any data.", {}},
        {"file", {}, dir.file("data.csv"), {}, "a,b\r\n"},
        {"bare name from the run folder", dir.path(), "data.csv", {}, "a,b\r\n"},
        {"file in a hidden folder", {}, dir.file(".hidden/data.csv"), {}, "h\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString error = QStringLiteral("stale");
        QString readError;
        EXPECT_EQ(common::ReadFileFull(row.runDirectory, row.path, error, readError), row.text);
        EXPECT_EQ(error, row.error);
    }
}

TEST(TextFiles, WriteFileWritesExactlyAndReferencesWhatHtmlCannotHold) {
    quarntest::TempDir dir;
    struct Row {
        const char* name;
        const char* file;
        QString output;
        QByteArray bytes;
        QString readBack;
    };
    // The arrow U+2192 has no place in Windows-1252, so it forces one of the two other ways of
    // writing.
    const QString arrow = QStringLiteral("a \u2192 b");
    // Text that fits Windows-1252 is written with one byte for each character. Other text becomes
    // UTF-8, except in HTML, where the character turns into a numeric reference: 0x2192 is 8594,
    // so "&#8594;". Reading does not turn the reference back, so that row returns different text
    // from what was written.
    const Row rows[] = {
        {"no line end added", "a.txt", "one\r\ntwo", "one\r\ntwo", "one\r\ntwo"},
        {"Windows-1252 text", "b.txt", QStringLiteral("caf\u00E9"), "caf\xE9",
         QStringLiteral("caf\u00E9")},
        {"other text as UTF-8", "c.txt", arrow, "a \xE2\x86\x92 b", arrow},
        {"HTML with references", "d.html", arrow, "a &#8594; b", "a &#8594; b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(row.file);
        QString error = QStringLiteral("stale");
        EXPECT_TRUE(common::WriteFile(path, row.output, error));
        EXPECT_EQ(error, "");
        // The raw bytes are compared because reading back through ReadFile alone could hide a
        // changed line end or encoding.
        EXPECT_EQ(quarntest::readAll(path), row.bytes);
        QString readError;
        EXPECT_EQ(common::ReadFile(path, readError), row.readBack);
    }

    QString error;
    // The missing folder is not created, and the message speaks of the path, not of the file.
    EXPECT_FALSE(common::WriteFile(dir.file("nowhere/x.txt"), "x", error));
    EXPECT_EQ(error, "Path not found");
}

TEST(TextFiles, FileTestAscii) {
    quarntest::TempDir dir;
    QByteArray longText(3000, 'a');
    // The early line end is what makes this count as text. The NUL further on would turn the
    // answer around if it were seen.
    longText[100] = '\n';
    longText[2500] = '\0'; // beyond the part that is looked at
    struct Row {
        const char* name;
        const char* file;
        std::optional<QByteArray> bytes; // nullopt: no such file
        bool expected;
    };
    // An existing file is judged by its content alone: it needs a line end and no NUL in the part
    // looked at, so "c.txt" fails and "a.bin" passes. A missing file is judged by its extension,
    // regardless of case. The NUL row passes its length of 9, since the array would otherwise end
    // at the NUL.
    const Row rows[] = {
        {"text with line ends", "a.bin", QByteArray("one\r\ntwo"), true},
        {"LF only", "b.bin", QByteArray("one\ntwo"), true},
        {"no line end", "c.txt", QByteArray("one line"), false},
        {"NUL byte", "d.txt", QByteArray("one\r\n\0two", 9), false},
        {"NUL after the first 2048 bytes", "e.txt", longText, true},
        {"empty file", "f.txt", QByteArray(), false},
        {"missing TXT in capitals", "g.TXT", std::nullopt, true},
        {"missing csv", "h.csv", std::nullopt, true},
        {"missing shtml", "i.shtml", std::nullopt, true},
        {"missing htm", "j.htm", std::nullopt, true},
        {"missing pdf", "k.pdf", std::nullopt, false},
        {"missing without extension", "readme", std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(row.file);
        if (row.bytes) {
            quarntest::writeAll(path, *row.bytes);
        }
        EXPECT_EQ(common::FileTestAscii(path), row.expected);
    }
}

TEST(TextFiles, FileTestIdentical) {
    quarntest::TempDir dir;
    const QString a = dir.file("a.txt");
    const QString b = dir.file("b.txt");
    const QDateTime base(QDate(2011, 5, 4), QTime(10, 0, 0), QTimeZone::systemTimeZone());
    struct Row {
        const char* name;
        QByteArray bytesA;
        QByteArray bytesB;
        QTime timeA;
        QTime timeB;
        bool testDates;
        bool testSizes;
        bool testData;
        // This is a limit on the size of the first file, not the length of a part to compare. With
        // a limit of 3, "same" and "sane" count as identical although they differ in their third
        // byte, because the first file has 4 bytes and its data is not compared.
        qint32 testDataBytes;
        bool expected;
    };
    // Times are compared by the minute they fall in, not by their distance. 10:00:00 and 10:00:59
    // match, while 10:00:59 and 10:01:00 do not, though they are one second apart.
    const QTime t1000(10, 0, 0);
    const QTime t1059(10, 0, 59);
    const QTime t1001(10, 1, 0);
    // The last row turns dates and sizes off, so only the data can decide. The bytes differ
    // although both files hold the same text, so the comparison is made without decoding.
    const Row rows[] = {
        {"copies in one minute", "same", "same", t1000, t1059, true, true, true, 100, true},
        {"across a minute boundary", "same", "same", t1059, t1001, true, true, false, 100, false},
        {"dates not tested", "same", "same", t1059, t1001, false, true, false, 100, true},
        {"sizes differ", "same", "longer", t1000, t1000, true, true, false, 100, false},
        {"sizes not tested", "same", "longer", t1000, t1000, true, false, false, 100, true},
        {"same size, other bytes", "same", "sane", t1000, t1000, true, true, true, 100, false},
        {"other bytes, data not tested", "same", "sane", t1000, t1000, true, true, false, 100,
         true},
        {"first file longer than compared", "same", "sane", t1000, t1000, true, true, true, 3,
         true},
        {"same text in other encodings", "caf\xE9", "caf\xC3\xA9", t1000, t1000, false, false, true,
         100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        quarntest::writeAll(a, row.bytesA);
        quarntest::writeAll(b, row.bytesB);
        // The times are set after both files are written, because writing changes them.
        setModified(a, QDateTime(base.date(), row.timeA, base.timeZone()));
        setModified(b, QDateTime(base.date(), row.timeB, base.timeZone()));
        EXPECT_EQ(common::FileTestIdentical(a, b, row.testDates, row.testSizes, row.testData,
                                            row.testDataBytes),
                  row.expected);
    }

    // Two missing files count as identical, but a missing and an existing one do not, on either
    // side. File a is still there from the last row.
    EXPECT_TRUE(common::FileTestIdentical(dir.file("x"), dir.file("y")));
    EXPECT_FALSE(common::FileTestIdentical(a, dir.file("y")));
    EXPECT_FALSE(common::FileTestIdentical(dir.file("x"), a));
}
