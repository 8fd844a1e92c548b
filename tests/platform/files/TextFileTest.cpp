/*
 * Checks how text turns into bytes and back, first in memory and then through files. Reading tries
 * UTF-8 and falls back to Windows-1252. Writing chooses by the charset a page declares, by the
 * file already there, and by whether the text fits Windows-1252 and would read back as itself. The
 * tests therefore compare the raw bytes on disk as well as the text that readText returns, and a
 * file left over from an earlier write can change the result of the next one.
 */
#include "platform/files/TextFile.h"
#include "platform/registry/ProfileStrings.h"
#include "platform/files/Windows1252.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using quarntest::readAll;
using quarntest::writeAll;

TEST(Windows1252, RoundTripsAllBytes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
    }
    // Each byte becomes exactly one character, so the text can be indexed by byte value below.
    const QString text = Windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    // Windows-1252 assigns no character to these five bytes. They become the control characters of
    // the same number, which is what lets all 256 values survive the way there and back.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(text[b], QChar(char16_t(b))) << b;
    }
    EXPECT_TRUE(Windows1252::fits(text));
    EXPECT_EQ(Windows1252::encode(text), all);

    // A character outside the code page wherever it stands in a text, runs
    // of plain characters around it.
    struct Row {
        const char* name;
        QString text;
        bool fits;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"plain", QStringLiteral("plain text of some length"), true, "plain text of some length"},
        {"accent after a run", QStringLiteral("plain text \u00E9t\u00E9"), true,
         "plain text \xE9t\xE9"},
        {"omega after a run", QStringLiteral("plain text \u03A9 end"), false, "plain text ? end"},
        {"omega first", QStringLiteral("\u03A9 and plain text after"), false,
         "? and plain text after"},
        {"euro at the end", QStringLiteral("plain text \u20AC"), true, "plain text \x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Windows1252::fits(row.text), row.fits);
        EXPECT_EQ(Windows1252::encode(row.text), row.bytes);
    }

    EXPECT_FALSE(Windows1252::contains(QChar(0x03A9)));
    // Omega is 0x3A9 = 937. The last character takes two UTF-16 units but must give one reference,
    // 0x1F600 = 128512, and not one for each half.
    EXPECT_EQ(Windows1252::encodeWithReferences(u"\u03A9 \u20AC \U0001F600"),
              QByteArray("&#937; \x80 &#128512;"));
    // ASCII runs of every length around the other characters.
    const struct {
        const char16_t* text;
        // Some literals below are split after a \x escape because the escape takes in every hex
        // digit that follows: the "f" of "fghij" would become part of \xE9.
        QByteArray bytes;
    } runs[] = {
        {u"", QByteArray()},
        {u"abcdefghi", QByteArray("abcdefghi")},
        {u"abcde\u00E9fghij\u03A9", QByteArray("abcde\xE9"
                                               "fghij&#937;")},
        {u"\u20ACab\u20AC<TD>x</TD>\u03A9abc", QByteArray("\x80"
                                                          "ab\x80<TD>x</TD>&#937;abc")},
    };
    // Markup passes through as it is: "<TD>" keeps its brackets, and only characters that the code
    // page lacks turn into references.
    for (const auto& row : runs) {
        EXPECT_EQ(Windows1252::encodeWithReferences(QStringView(row.text)), row.bytes);
    }
}

TEST(TextFile, DetectsUtf8AndFallsBackToWindows1252)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        QString text;
        TextFile::Encoding encoding;
    };
    // Plain ASCII has the same bytes in both encodings and is reported as Windows-1252. For UTF-8,
    // all sequences must be well formed: a lone C3 at the end or the overlong C0 AF makes the
    // whole file Windows-1252, where the bytes are read as the letters À, Ã and the like.
    const Row rows[] = {
        {"ascii", "plain", QStringLiteral("plain"), TextFile::Encoding::Windows1252},
        {"utf-8", "caf\xC3\xA9", QStringLiteral("caf\u00E9"), TextFile::Encoding::Utf8},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         QStringLiteral("caf\u00E9"), TextFile::Encoding::Utf8},
        {"a second mark is text",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "caf\xC3\xA9",
         QStringLiteral("\uFEFFcaf\u00E9"), TextFile::Encoding::Utf8},
        {"windows-1252", "caf\xE9 \x80", QStringLiteral("caf\u00E9 \u20AC"),
         TextFile::Encoding::Windows1252},
        {"truncated utf-8", "caf\xC3", QStringLiteral("caf\u00C3"),
         TextFile::Encoding::Windows1252},
        {"overlong utf-8", "\xC0\xAF", QStringLiteral("\u00C0\u00AF"),
         TextFile::Encoding::Windows1252},
        // Beyond the first eight bytes, where whole words are tested at once.
        {"windows-1252 in a later word", "plain text \x80 and more",
         QStringLiteral("plain text \u20AC and more"), TextFile::Encoding::Windows1252},
        {"utf-8 at the very end", "sixteen letters caf\xC3\xA9",
         QStringLiteral("sixteen letters caf\u00E9"), TextFile::Encoding::Utf8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TextFile::Decoded decoded = TextFile::decode(row.bytes);
        EXPECT_EQ(decoded.text, row.text);
        EXPECT_EQ(decoded.encoding, row.encoding);
    }
}

// Each read-modify-write used to drop one more of the marks.
TEST(TextFile, RewritesKeepEveryMarkButTheFirstAsText)
{
    const QByteArray bytes = readAll(quarntest::fixture("faults/utf8-two-byte-order-marks.ini"));
    // Makes sure that the fixture still has both marks; without them the rest of the test would
    // prove nothing.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF\xEF\xBB\xBF["));
    const TextFile::Decoded decoded = TextFile::decode(bytes);
    EXPECT_EQ(decoded.text, QStringLiteral("\uFEFF[Startup]\r\nLeft=2400\r\n"));
    // The first mark is not in the text, only in this flag. The second one has become the
    // character U+FEFF at the start of the text.
    EXPECT_TRUE(decoded.byteOrderMark);

    quarntest::TempDir dir;
    const QString path = dir.file("two-marks.ini");
    writeAll(path, bytes);
    QString text;
    ASSERT_TRUE(TextFile::readText(path, text).ok());
    // writeText is given only the text, without the first mark. To get the same bytes again, it
    // has to take that mark from the file it replaces.
    ASSERT_TRUE(TextFile::writeText(path, text).ok());
    EXPECT_EQ(readAll(path), bytes);
    // The first round adds the section and the key, the second changes the value. Each round reads
    // and rewrites the whole file, so a mark lost per round would show up.
    for (const char* value : {"1", "2"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(writeProfileString(path, "Other", "Key", value).ok());
        EXPECT_TRUE(readAll(path).startsWith("\xEF\xBB\xBF\xEF\xBB\xBF[Startup]\r\nLeft=2400\r\n"));
    }
}

TEST(TextFile, ChoosesTheEncodingOfAWrite)
{
    quarntest::TempDir dir;
    const QString utf8Page = QStringLiteral(
        "<HTML><HEAD><meta charset=\"UTF-8\"></HEAD><BODY>\u00E9 \u03A9</BODY></HTML>");
    const QString ansiPage =
        QStringLiteral("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                       "charset=windows-1252\"></HEAD><BODY>\u00E9 \u03A9</BODY></HTML>");

    // A page in the charset it declares.
    ASSERT_TRUE(TextFile::writeText(dir.file("u.html"), utf8Page).ok());
    // The bytes are exactly the UTF-8 form of the text, so no byte order mark is put in front of a
    // new page.
    EXPECT_EQ(readAll(dir.file("u.html")), utf8Page.toUtf8());
    ASSERT_TRUE(TextFile::writeText(dir.file("a.htm"), ansiPage).ok());
    const QByteArray ansi = readAll(dir.file("a.htm"));
    // Declared as Windows-1252, the page gets é as the single byte E9, and omega, which the code
    // page lacks, as a reference.
    EXPECT_TRUE(ansi.contains("<BODY>\xE9 &#937;</BODY>"));
    QString back;
    ASSERT_TRUE(TextFile::readText(dir.file("a.htm"), back).ok());
    // Reading does not turn references back into characters, so such a page comes back with
    // "&#937;" where the omega was.
    EXPECT_TRUE(back.contains(QStringLiteral("\u00E9 &#937;")));

    // Plain text: Windows-1252 when it fits, else UTF-8.
    ASSERT_TRUE(TextFile::writeText(dir.file("t.txt"), u"caf\u00E9").ok());
    EXPECT_EQ(readAll(dir.file("t.txt")), QByteArray("caf\xE9"));
    ASSERT_TRUE(TextFile::writeText(dir.file("o.txt"), u"\u03A9").ok());
    EXPECT_EQ(readAll(dir.file("o.txt")), QByteArray("\xCE\xA9"));

    // An existing UTF-8 file with non-ASCII text stays UTF-8.
    writeAll(dir.file("k.txt"), "caf\xC3\xA9");
    // "naïve" would fit Windows-1252 and give the single byte EF in a new file. Here the old
    // content decides.
    ASSERT_TRUE(TextFile::writeText(dir.file("k.txt"), u"na\u00EFve").ok());
    EXPECT_EQ(readAll(dir.file("k.txt")), QByteArray("na\xC3\xAFve"));

    // An undeclared HTML page that does not fit gets references, not UTF-8.
    ASSERT_TRUE(TextFile::writeText(dir.file("n.html"), u"<P>\u03A9</P>").ok());
    EXPECT_EQ(readAll(dir.file("n.html")), QByteArray("<P>&#937;</P>"));
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    quarntest::TempDir dir;
    const QString path = dir.file("keep.txt");
    writeAll(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0444);
    // Root may write despite the mode, so the refusal can only be tested as another user.
    if (::geteuid() != 0) {
        // Replacing a file by renaming a temporary one needs permission on the folder only. The
        // refusal therefore has to come from the mode of the target itself.
        const Status status = TextFile::writeText(path, u"new");
        EXPECT_EQ(status.number, RuntimeError::PermissionDenied);
        EXPECT_EQ(status.description, "Permission denied");
        EXPECT_EQ(readAll(path), "old");
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);

    // A folder that cannot take the temporary file: nothing is lost either.
    const QString sub = dir.file("ro");
    ASSERT_EQ(::mkdir(QFile::encodeName(sub).constData(), 0755), 0);
    // The file has to be there before the folder loses its write bit. The folder gets the bit back
    // afterwards, or its content could not be removed at the end.
    writeAll(sub + "/f.txt", "old");
    ::chmod(QFile::encodeName(sub).constData(), 0555);
    if (::geteuid() != 0) {
        EXPECT_FALSE(TextFile::writeText(sub + "/f.txt", u"new").ok());
        EXPECT_EQ(readAll(sub + "/f.txt"), "old");
    }
    ::chmod(QFile::encodeName(sub).constData(), 0755);

    // A write that runs out of room (a file-size limit works for root too).
    {
        writeAll(path, "old");
        Status status;
        {
            // The inner block ends the limit before the results are read and the later writes
            // happen. The text is 4096 bytes long, four times the limit, so the write fails
            // partway and "old" must still be there.
            quarntest::FileSizeLimit limit(1024);
            status = TextFile::writeText(path, QString(4096, QLatin1Char('x')));
        }
        EXPECT_EQ(status.number, RuntimeError::DiskFull);
        EXPECT_EQ(status.description, "Disk full");
        EXPECT_EQ(readAll(path), "old");
    }

    // A missing folder is a missing path; a missing file in a folder is a missing file.
    QByteArray bytes;
    EXPECT_EQ(TextFile::readBytes(dir.file("none/x.txt"), bytes).number,
              RuntimeError::PathNotFound);
    EXPECT_EQ(TextFile::readBytes(dir.file("x.txt"), bytes).number, RuntimeError::FileNotFound);
    // The same failure as in the line before, but reported with the number from SystemError that
    // the last argument asks for.
    EXPECT_EQ(TextFile::readBytes(dir.file("x.txt"), bytes, ErrorKind::System).number,
              SystemError::FileNotFound);
    EXPECT_EQ(TextFile::writeText(dir.file("none/x.txt"), u"x").number, RuntimeError::PathNotFound);
    // The target is the folder itself: the path exists, but is nothing that can be written as a
    // file.
    EXPECT_EQ(TextFile::writeText(dir.path(), u"x").number, RuntimeError::PathFileAccessError);
    // No temporary file is left behind by any of it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
}

TEST(TextFile, ReplacingKeepsPermissionsAndFollowsLinks)
{
    quarntest::TempDir dir;
    const QString path = dir.file("p.txt");
    writeAll(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_TRUE(TextFile::writeText(path, u"new").ok());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // 0640 is not what a new file usually gets, so the mode was carried over from the file that
    // was replaced.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const QString link = dir.file("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(TextFile::writeText(link, u"through").ok());
    // The link must still be a link, and the new text must be in its target. Replacing the link
    // itself would leave "new" in p.txt.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(path), "through");
}

TEST(TextFile, AppendsInAReadableEncoding)
{
    quarntest::TempDir dir;
    const QString path = dir.file("log.txt");
    // The first append creates the file. The second has to keep to the encoding found there, or
    // one file would hold two.
    ASSERT_TRUE(TextFile::appendText(path, u"caf\u00E9").ok());
    ASSERT_TRUE(TextFile::appendText(path, u" cr\u00E8me").ok());
    EXPECT_EQ(readAll(path), QByteArray("caf\xE9 cr\xE8me"));
    // Characters that Windows-1252 lacks turn the whole file into UTF-8.
    ASSERT_TRUE(TextFile::appendText(path, u" \u03A9").ok());
    QString text;
    ASSERT_TRUE(TextFile::readText(path, text).ok());
    // Only the text is compared, so the test leaves open whether the converted file starts with a
    // byte order mark.
    EXPECT_EQ(text, QStringLiteral("caf\u00E9 cr\u00E8me \u03A9"));
}

// Windows-1252 bytes stay unless, every sequence in them well formed, they
// read as UTF-8: a first misfit settles it, wherever it stands and
// whichever rule it breaks.
TEST(TextFile, KeepsWindows1252BytesThatDoNotReadAsUtf8)
{
    const struct {
        const char* name;
        // The bad forms break different rules of UTF-8. C0 A9 spells U+0029 in two bytes where one
        // is enough, ED A0 80 would be the surrogate U+D800, F4 A0 80 80 would be U+120000, beyond
        // the last code point U+10FFFF, and A9 can only continue a sequence, not start one.
        QByteArray bytes;
        bool readAsUtf8;
    } cases[] = {
        {"two bytes", "caf\xC3\xA9", true},
        {"three bytes", "price \xE2\x82\xAC 5", true},
        {"four bytes", "\xF0\x9F\x98\x80!", true},
        {"forms of every length", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"a letter alone", "caf\xE9 t", false},
        {"overlong two", "\xC0\xA9 x", false},
        {"overlong three", "\xE0\x80\x80", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond the last code point", "\xF4\xA0\x80\x80", false},
        {"no such start", "\xF5\x80\x80\x80", false},
        {"continuation first", "\xA9\xC3\xA9", false},
        {"cut off at the end", "caf\xC3", false},
        {"a misfit after good forms", "\xC3\xA9\xE2\x82\xAC \xE9", false},
    };
    quarntest::TempDir dir;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A file of its own: one that holds UTF-8 already stays UTF-8.
        const QString path = dir.file(QString::fromLatin1(row.name) + QStringLiteral(".txt"));
        // A text made this way fits Windows-1252 and would be written as the same bytes. C3 A9
        // becomes "Ã©", but those two bytes would read back as "é", so the file must hold C3 83 C2
        // A9 instead. Where the bytes are not valid UTF-8, they can stay as they are.
        const QString text = Windows1252::decode(row.bytes);
        ASSERT_TRUE(TextFile::writeText(path, text).ok());
        EXPECT_EQ(readAll(path), row.readAsUtf8 ? text.toUtf8() : row.bytes);
        QString back;
        ASSERT_TRUE(TextFile::readText(path, back).ok());
        EXPECT_EQ(back, text);
    }
}

// A file holds a text exactly when it reads as that text: in every encoding
// a file may have, for the text itself and for texts one character off.
TEST(TextFile, HoldsTheTextItReadsAs)
{
    const struct {
        const char* name;
        // The last row is 49001 bytes long, and its only byte beyond ASCII stands at offset 40000.
        // A comparison that goes through the file in pieces learns only then that it is not UTF-8.
        QByteArray bytes;
    } files[] = {
        {"ascii", "<P>plain</P>\r\n"},
        {"windows-1252", "caf\xE9 \x80 cr\xE8me"},
        {"utf-8", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"mark and ascii", "\xEF\xBB\xBFplain"},
        {"mark and utf-8", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"},
        {"mark on windows-1252", QByteArray("\xEF\xBB\xBF") + "caf\xE9"},
        {"windows-1252 like utf-8", "\xC3\xA9t\xC3\xA9 \xE9"},
        {"empty", ""},
        {"longer than a piece", QByteArray(40000, 'x') + "\xE9" + QByteArray(9000, 'y')},
    };
    quarntest::TempDir dir;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.file(QString::fromLatin1(file.name) + QStringLiteral(".htm"));
        writeAll(path, file.bytes);
        QString read;
        ASSERT_TRUE(TextFile::readText(path, read).ok());
        QString changedLast = read;
        if (!changedLast.isEmpty()) {
            // Flipping the lowest bit gives another character without changing the length, "n"
            // becoming "o" for example, so the difference shows only at the very end. back() needs
            // a text that is not empty, hence the test above.
            changedLast.back() = QChar(changedLast.back().unicode() ^ 1);
        }
        const QString variants[] = {read, read + QStringLiteral("x"),
                                    read.chopped(read.isEmpty() ? 0 : 1), changedLast,
                                    QStringLiteral("x") + read};
        for (const QString& text : variants) {
            // Starts as the wrong answer, so a call that leaves it untouched fails. For the empty
            // file some variants equal the text read, which is why the expectation is worked out
            // and not fixed per variant.
            bool holds = !(text == read);
            ASSERT_TRUE(TextFile::holdsText(path, text, holds).ok());
            EXPECT_EQ(holds, text == read) << text.left(40).toStdString();
        }
    }
    // Starts as true to show that a failed call sets it to false.
    bool holds = true;
    EXPECT_FALSE(TextFile::holdsText(dir.file("missing.htm"), QString(), holds).ok());
    EXPECT_FALSE(holds);
}

TEST(TextFile, MakesCrLfLineEnds)
{
    // A lone \n, a lone \r and a \r\n each count as one line end. The pair is not doubled, and the
    // two \n at the end stay two.
    EXPECT_EQ(TextFile::toCrLf(u"a\nb\r\nc\rd\n\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(TextFile::toCrLf(u""), "");
}

// Windows-1252 bytes that happen to be valid UTF-8 would read back as other
// text; such texts are written so that they read back as themselves.
TEST(TextFile, TextWhoseWindows1252BytesLookLikeUtf8ReadsBackTheSame)
{
    quarntest::TempDir dir;
    const QString tricky = QStringLiteral("\u00C3\u00A9t\u00C3\u00A9"); // C3 A9 74 C3 A9 in 1252
    QString back;

    ASSERT_TRUE(TextFile::writeText(dir.file("t.txt"), tricky).ok());
    ASSERT_TRUE(TextFile::readText(dir.file("t.txt"), back).ok());
    EXPECT_EQ(back, tricky);

    // Mixed with a character whose 1252 byte is not UTF-8, 1252 stays.
    ASSERT_TRUE(TextFile::writeText(dir.file("m.txt"), tricky + QStringLiteral(" \u00E9")).ok());
    // The final E9 would have to start a sequence of three bytes, but nothing follows it. The
    // bytes cannot be taken for UTF-8, so no change of encoding is needed.
    EXPECT_EQ(readAll(dir.file("m.txt")), QByteArray("\xC3\xA9t\xC3\xA9 \xE9"));

    // A page that declares Windows-1252 keeps its declaration true.
    const QString page =
        QStringLiteral("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                       "charset=windows-1252\"></HEAD><BODY>\u00C3\u00A9</BODY></HTML>");
    ASSERT_TRUE(TextFile::writeText(dir.file("p.html"), page).ok());
    ASSERT_TRUE(TextFile::readText(dir.file("p.html"), back).ok());
    // Changing to UTF-8 would make the declaration wrong, so the two characters are written as
    // references: 0xC3 = 195 and 0xA9 = 169.
    EXPECT_TRUE(back.contains(QStringLiteral("<BODY>&#195;&#169;</BODY>"))) << back.toStdString();

    // An append after plain ASCII text.
    writeAll(dir.file("a.txt"), "ascii ");
    // The ASCII text already there is valid in both encodings and settles nothing. The appended
    // bytes alone would turn the file into something that reads as UTF-8, so the choice has to
    // look at old and new text together.
    ASSERT_TRUE(TextFile::appendText(dir.file("a.txt"), tricky).ok());
    ASSERT_TRUE(TextFile::readText(dir.file("a.txt"), back).ok());
    EXPECT_EQ(back, QStringLiteral("ascii ") + tricky);
}
