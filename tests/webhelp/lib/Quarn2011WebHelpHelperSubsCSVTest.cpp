/*
 * Checks how single values are quoted for a delimited text file and how a table of records is
 * written to disk as such a file. The value test compares strings; the file tests go through a
 * fixture that holds the path, the error text and the stop flag which each write takes. They cover
 * the layout, the backup of an older file, the refusals, and cancelling through the event loop
 * while records are being written.
 */
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/runtime/StringTable.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHelperSubs;
using quarntest::readAll;

namespace {

// A value is quoted only when it holds the delimiter, a quote, a return or a line feed; blanks
// alone do not cause it. Quotes inside are doubled, so a single quote character becomes four: two
// for itself and one at each end.
TEST(Quarn2011WebHelpHelperSubsCSV, ValueEncoding)
{
    const struct {
        const char* value;
        const char* delimiter;
        const char* expected;
    } rows[] = {
        {"", ",", ""},
        {"plain", ",", "plain"},
        {"   ", ",", "   "},
        {" a b ", ",", " a b "},
        {"a,b", ",", "\"a,b\""},
        {"\"", ",", "\"\"\"\""},
        {"say \"hi\"", ",", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", ",", "\"two\r\nlines\""},
        {"cr\ronly", ",", "\"cr\ronly\""},
        {"lf\nonly", ",", "\"lf\nonly\""},
        {"a,b", ";", "a,b"},
        {"a;b", ";", "\"a;b\""},
        // The delimiter is found without regard to case.
        {"taxi", "X", "\"taxi\""},
        {"a:b", "::", "a:b"},
        {"a::b", "::", "\"a::b\""},
        {"tab\there", "\t", "\"tab\there\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(WriteFileCSVValue(QString::fromUtf8(row.value), QString::fromUtf8(row.delimiter)),
                  QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(WriteFileCSVValue("a,b"), "\"a,b\"");
}

// Records (row, field) from (1, 1).
platform::StringTable records(const QList<QStringList>& rows)
{
    return quarntest::stringTable(rows);
}

// Each test gets a new fixture, and so an empty folder and fresh values. The folder is declared
// before the path because members are initialised in that order and the path is built from the
// folder.
class Quarn2011WebHelpHelperSubsCSVFile : public ::testing::Test {
protected:
    bool write(const QStringList& names, const platform::StringTable& values, qint32 records,
               qint32 fields, const QString& delimiter = QStringLiteral(","), bool backup = true)
    {
        return WriteFileFromCSVDatabase(QStringLiteral("Demo"), m_path, names, values, records,
                                        fields, m_error, m_stop, delimiter, backup);
    }

    quarntest::TempDir m_dir;
    QString m_path = m_dir.file("out.csv");
    // Starts with a text of its own, so that a successful write has to clear it.
    QString m_error = QStringLiteral("stale");
    bool m_stop = false;
};

TEST_F(Quarn2011WebHelpHelperSubsCSVFile, WritesTheLayout)
{
    // Names count from 1 like the table's rows and fields, so the first list entry is a filler
    // that does not reach the file.
    EXPECT_TRUE(write({"", "Name", "Note"}, records({{"a,b", "x"}}), 1, 2));
    EXPECT_EQ(m_error, "");
    EXPECT_EQ(readAll(m_path), "Name,Note\r\n\"a,b\",x\r\n");

    // Every line has the count's values; names and cells beyond the arrays are
    // empty, and so is an empty value, quoted or not.
    m_stop = true; // cleared at the start
    // Three records of four fields are asked for, but the table holds two of three and the list
    // names two fields. The third record is thus four empty values, written as three delimiters.
    EXPECT_TRUE(write({"", "Id", "Say; \"it\""},
                      records({{"1", " padded ", ""}, {"", "two\r\nlines", "a;b"}}), 3, 4,
                      QStringLiteral(";")));
    EXPECT_FALSE(m_stop);
    EXPECT_EQ(readAll(m_path), "Id;\"Say; \"\"it\"\"\";;\r\n"
                               "1; padded ;;\r\n"
                               ";\"two\r\nlines\";\"a;b\";\r\n"
                               ";;;\r\n");

    // A line of one empty value is no empty line, which a reader would skip.
    EXPECT_TRUE(write({"", ""}, records({{"1"}, {""}, {"3"}}), 3, 1));
    EXPECT_EQ(readAll(m_path), "\"\"\r\n1\r\n\"\"\r\n3\r\n");
}

TEST_F(Quarn2011WebHelpHelperSubsCSVFile, ReplacesAnOldFileWithOrWithoutABackup)
{
    const platform::StringTable one = records({{"1"}});
    ASSERT_TRUE(write({"", "N"}, one, 1, 1));
    ASSERT_TRUE(write({"", "M"}, one, 1, 1));
    EXPECT_EQ(readAll(m_path), "M\r\n1\r\n");
    // The backup takes the file's name with the extension bak and holds the text from before the
    // latest write that made one.
    EXPECT_EQ(readAll(m_dir.file("out.bak")), "N\r\n1\r\n");
    ASSERT_TRUE(write({"", "L"}, one, 1, 1, QStringLiteral(","), false));
    EXPECT_EQ(readAll(m_path), "L\r\n1\r\n");
    EXPECT_EQ(readAll(m_dir.file("out.bak")), "N\r\n1\r\n");
}

TEST_F(Quarn2011WebHelpHelperSubsCSVFile, RefusalsAndWriterErrors)
{
    const platform::StringTable one = records({{"1"}});
    // The checks run in a fixed order: with both counts wrong, the records are reported first.
    const struct {
        const char* name;
        QString path;
        qint32 records;
        qint32 fields;
        QString delimiter;
        QString expected;
    } rows[] = {
        {"no records", m_path, 0, 1, ",", "No Records to write."},
        {"negative records, no fields", m_path, -1, 0, ",", "No Records to write."},
        {"no fields", m_path, 1, 0, ",", "No Fields to write."},
        {"no delimiter", m_path, 1, 1, "", "Delimiter has not been defined."},
        {"relative path", "out.csv", 1, 1, ",", "Path [out.csv] is not a full one."},
        {"missing folder", m_dir.file("none/out.csv"), 1, 1, ",",
         "Directory [" + m_dir.path() + "/none/] does not exist."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_path = row.path;
        EXPECT_FALSE(write({"", "N"}, one, row.records, row.fields, row.delimiter));
        EXPECT_EQ(m_error, row.expected);
    }
    // A refusal comes before anything is created, so the folder is still empty after all rows.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// 199 records never yield; 200 yield once, after the last, and a stop set
// during that yield still cancels the write.
TEST_F(Quarn2011WebHelpHelperSubsCSVFile, StopsAtTheYieldEvery200Records)
{
    platform::StringTable many(400, 1);
    for (qint32 r = 1; r <= 400; ++r) {
        many.setValue(r, 1, QString::number(r));
    }
    const QStringList names{"", "N"};
    // The write clears the flag at its start, so a stop has to arrive while it runs. A zero timer
    // fires only when events are processed, which makes it go off at the first yield.
    const auto stopAtTheNextYield = [this] { QTimer::singleShot(0, [this] { m_stop = true; }); };

    stopAtTheNextYield();
    EXPECT_TRUE(write(names, many, 199, 1));
    EXPECT_TRUE(readAll(m_path).endsWith("\r\n199\r\n"));
    EXPECT_FALSE(m_stop);
    // The timer is still waiting after 199 records. Running it here proves that it works and keeps
    // it from firing in the next write.
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_stop);

    stopAtTheNextYield();
    EXPECT_FALSE(write(names, many, 200, 1));
    EXPECT_EQ(m_error, "Write Interrupted.");
    // Nothing is written: the old file stays, without a backup made.
    EXPECT_TRUE(readAll(m_path).endsWith("\r\n199\r\n"));
    EXPECT_FALSE(QFile::exists(m_dir.file("out.bak")));

    // Without a stop the yields change nothing.
    EXPECT_TRUE(write(names, many, 400, 1));
    EXPECT_TRUE(readAll(m_path).endsWith("\r\n399\r\n400\r\n"));
    // One line for the names and 400 for the records make 401 line ends.
    EXPECT_EQ(readAll(m_path).count("\r\n"), 401);
}

} // namespace
