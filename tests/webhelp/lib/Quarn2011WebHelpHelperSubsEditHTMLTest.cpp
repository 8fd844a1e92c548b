/*
 * Checks the functions that edit the META tags and the title of an HTML file on disk. The fixture
 * places a page and sets its modification time far back, then calls the editor with a reader
 * callback; the tests compare the changed flag, the error text, the file's bytes and its time. An
 * unchanged time shows that the file was not written at all, which comparing the bytes could not
 * prove. The last test goes through the refusals and a write that runs out of room.
 */
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHelperSubs;
using quarntest::readAll;
using quarntest::writeAll;

namespace {

// A fixed time in UTC, so the comparison does not depend on the machine's time zone.
const QDateTime LongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// The reader handed to the edit functions. It has no way to pass an error on, so the error text of
// the read is dropped.
QString readText(const QString& path)
{
    QString error;
    return ReadFile(path, 0, error);
}

// One HTML file of a test, dated long ago, so that a rewrite shows.
class Quarn2011WebHelpHelperSubsEditHTML : public ::testing::Test {
protected:
    void place(const QByteArray& text)
    {
        writeAll(m_path, text);
        // The time is set after the text is written, since writing would move it forward again.
        // QFile can set a file time only while the file is open.
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(LongAgo, QFileDevice::FileModificationTime));
    }
    bool rewritten() const { return QFileInfo(m_path).lastModified() != LongAgo; }
    bool meta(const QString& name, const QString& content)
    {
        return EditHTMLFileAddMetaTag(m_path, name, content, m_changed, m_error, m_remain,
                                      readText);
    }
    bool title(const QString& text)
    {
        return EditHTMLFileAddTitle(m_path, text, m_changed, m_error, m_remain, readText);
    }

    quarntest::TempDir m_dir;
    QString m_path = m_dir.file("page.html");
    // These three start with values that a call has to replace, so an output left untouched shows
    // up.
    bool m_changed = true;
    QString m_error = QStringLiteral("stale");
    QString m_remain = QStringLiteral("stale");
};

const char* const ContentType =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">";

TEST_F(Quarn2011WebHelpHelperSubsEditHTML, MetaTagAddedReplacedOrRemoved)
{
    // The page has three META tags: one with HTTP-EQUIV and no NAME, one in lower case and one in
    // capitals. Replacing must hit the tag of the right name, and adding must go after the last.
    const QByteArray withMeta = QByteArray("<HTML><HEAD>\r\n") + ContentType +
                                "\r\n<meta name=\"keywords\" content=\"old, words\">\r\n"
                                "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n</HEAD>"
                                "<BODY></BODY></HTML>";
    const struct {
        const char* name;
        QByteArray file;
        const char* metaName;
        // An empty content means removal. A content that differs from the old one only in letter
        // case counts as equal, so nothing is written.
        const char* content;
        QByteArray expected; // empty: the file stays as it was
    } rows[] = {
        {"no META: before the head's end",
         "<HTML><HEAD><TITLE>t</TITLE></head><BODY></BODY></HTML>", "Keywords", "a,b",
         "<HTML><HEAD><TITLE>t</TITLE><META NAME=\"Keywords\" CONTENT=\"a,b\">\r\n\r\n</HEAD>"
         "<BODY></BODY></HTML>"},
        {"no META and no head's end", "<HTML><BODY>x</BODY></HTML>", "Keywords", "a", ""},
        {"after the last META", withMeta, "Description", "About",
         QByteArray("<HTML><HEAD>\r\n") + ContentType +
             "\r\n<meta name=\"keywords\" content=\"old, words\">\r\n"
             "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n"
             "<META NAME=\"Description\" CONTENT=\"About\">\r\n</HEAD>"
             "<BODY></BODY></HTML>"},
        {"replaced, names in any case", withMeta, "KEYWORDS", "new",
         QByteArray("<HTML><HEAD>\r\n") + ContentType +
             "\r\n<META NAME=\"KEYWORDS\" CONTENT=\"new\">\r\n"
             "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n</HEAD>"
             "<BODY></BODY></HTML>"},
        {"the same content in another case", withMeta, "Keywords", "OLD, Words", ""},
        {"removed", withMeta, "Author", "",
         QByteArray("<HTML><HEAD>\r\n") + ContentType +
             "\r\n<meta name=\"keywords\" content=\"old, words\">\r\n\r\n</HEAD>"
             "<BODY></BODY></HTML>"},
        {"removing what is not there", withMeta, "Robots", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        place(row.file);
        // Set to true before each row, so that a row without a change proves the call sets it to
        // false.
        m_changed = true;
        EXPECT_TRUE(meta(QString::fromUtf8(row.metaName), QString::fromUtf8(row.content)));
        EXPECT_EQ(m_error, "");
        // No row expects an empty file, so an empty expected text is free to mean no change.
        const bool changes = !row.expected.isEmpty();
        EXPECT_EQ(m_changed, changes);
        EXPECT_EQ(rewritten(), changes);
        EXPECT_EQ(readAll(m_path), changes ? row.expected : row.file);
    }
    // The walk goes through the extraction remainder.
    EXPECT_NE(m_remain, "stale");
}

// Titles are compared with their outer blanks removed but with letter case counting, unlike the
// contents of META tags. A replaced title is written with its tags in capitals, and a missing one
// goes in before the head's end.
TEST_F(Quarn2011WebHelpHelperSubsEditHTML, TitleSetOrAdded)
{
    const struct {
        const char* name;
        QByteArray file;
        const char* title;
        QByteArray expected; // empty: the file stays as it was
    } rows[] = {
        {"another title", "<HTML><HEAD><TITLE>Old</TITLE></HEAD></HTML>", "New",
         "<HTML><HEAD><TITLE>New</TITLE></HEAD></HTML>"},
        {"element in lower case", "<html><head><title> Old </title></head></html>", "New",
         "<html><head><TITLE>New</TITLE></head></html>"},
        {"the same title", "<HTML><HEAD><TITLE>New</TITLE></HEAD></HTML>", "New", ""},
        {"the same title between blanks", "<HTML><HEAD><TITLE>  New </TITLE></HEAD></HTML>", "New",
         ""},
        {"letter case counts", "<HTML><HEAD><TITLE>new</TITLE></HEAD></HTML>", "New",
         "<HTML><HEAD><TITLE>New</TITLE></HEAD></HTML>"},
        {"no title", "<HTML><HEAD>\r\n</head><BODY></BODY></HTML>", "New",
         "<HTML><HEAD>\r\n<TITLE>New</TITLE>\r\n\r\n</HEAD><BODY></BODY></HTML>"},
        // A head end the replacement does not find: written all the same.
        {"head end with a blank", "<HTML><HEAD></HEAD ></HTML>", "New",
         "<HTML><HEAD></HEAD ></HTML>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        place(row.file);
        m_changed = true;
        EXPECT_TRUE(title(QString::fromUtf8(row.title)));
        EXPECT_EQ(m_error, "");
        const bool changes = !row.expected.isEmpty();
        // The row with a blank in its head end expects the same bytes as before, yet the flag and
        // the file time must both show a write.
        EXPECT_EQ(m_changed, changes);
        EXPECT_EQ(rewritten(), changes);
        EXPECT_EQ(readAll(m_path), changes ? row.expected : row.file);
    }
}

TEST_F(Quarn2011WebHelpHelperSubsEditHTML, Failures)
{
    // The path is this deep so that a shortened form would differ from it and fail the comparison.
    const QString missing = m_dir.file("some/deeper/folders/for/a/long/path/gone.html");
    EXPECT_FALSE(EditHTMLFileAddTitle(missing, "t", m_changed, m_error, m_remain, readText));
    EXPECT_FALSE(m_changed);
    // The path whole, not shortened.
    EXPECT_EQ(m_error, "File [" + missing + "] does not exist.");
    EXPECT_FALSE(
        EditHTMLFileAddMetaTag(missing, "Keywords", "k", m_changed, m_error, m_remain, readText));
    // A successful or failed call replaces the error text, but both functions give the same words
    // here, so this repeats the check for the second one.
    EXPECT_EQ(m_error, "File [" + missing + "] does not exist.");

    // Deep enough to be shortened.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("a/b/c/d"));
    const QString plain = m_dir.file("a/b/c/d/plain.html");
    writeAll(plain, "<P>no page</P>");
    m_changed = true;
    EXPECT_FALSE(
        EditHTMLFileAddMetaTag(plain, "Keywords", "k", m_changed, m_error, m_remain, readText));
    EXPECT_FALSE(m_changed);
    EXPECT_EQ(m_error, "File [" + FilePathShorten(plain) + "]  is not HTML");
    // Guards the comparison above: if shortening left this path alone, that check could not tell
    // the two forms apart.
    EXPECT_NE(FilePathShorten(plain), plain);

    place("<HTML><BODY>x</BODY></HTML>");
    m_changed = true;
    // A title needs a HEAD to go into, so this fails, whereas a META tag for a page without a
    // head's end succeeds and changes nothing.
    EXPECT_FALSE(title("t"));
    EXPECT_FALSE(m_changed);
    EXPECT_EQ(m_error, "No <HEAD> in File [" + FilePathShorten(m_path) + "].");
    EXPECT_FALSE(rewritten());

    // A write that fails leaves the file as it was.
    const QByteArray page = "<HTML><HEAD></HEAD>" + QByteArray(1000, 'x') + "</HTML>";
    // The page has 19 + 1000 + 7 = 1026 bytes. It is placed before the limit of 1024 is set, and
    // any longer text written later goes over that limit.
    place(page);
    {
        quarntest::FileSizeLimit limit(1024);
        EXPECT_FALSE(meta("Description", QString(100, QLatin1Char('d'))));
    }
    EXPECT_FALSE(m_changed);
    EXPECT_EQ(m_error, "Can't Save File [" + FilePathShorten(m_path) + "].\r\n\r\n[Disk full]");
    {
        // A second limit in a block of its own. The page is not placed again, because the failed
        // write before must have left it whole.
        quarntest::FileSizeLimit limit(1024);
        EXPECT_FALSE(title(QString(100, QLatin1Char('t'))));
    }
    EXPECT_FALSE(m_changed);
    EXPECT_EQ(m_error, "Can't Save File [" + FilePathShorten(m_path) + "].\r\n\r\n[Disk full]");
    EXPECT_EQ(readAll(m_path), page);
}

} // namespace
