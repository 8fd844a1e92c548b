/*
 * Drives the control's delimited-text readers and its whole-file members with small files written
 * to a temporary folder. Three readers are compared: one fills a table, one only measures rows and
 * columns, and one takes the first line as field names and stores a window of records. The fixture
 * records the progress signals in order and can run a hook inside them, which is how the tests
 * cancel a read or start a second one. Later tests change the file between the measuring pass and
 * the read, and compare the byte and decoded routes.
 */
#include "register/Quarn2011Register.h"

#include "common/Paths.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Event = std::pair<QString, qint32>;
using Events = std::vector<Event>;

// Turns the message literals into QString so that they can be joined to file names and compared
// with recorded events.
QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// Rows of a table as lists of cells, from row 1 and column 1.
using Cells = QList<QStringList>;

// Walks the table to its last row and column rather than to the rows read, so a cell written
// outside the expected area shows up in the comparison too.
Cells cellsOf(const platform::StringTable& table) {
    Cells cells;
    for (qint32 r = 1; r <= table.lastRow(); ++r) {
        QStringList row;
        for (qint32 c = 1; c <= table.lastColumn(); ++c) {
            row.append(table.value(r, c));
        }
        cells.append(row);
    }
    return cells;
}

// The values of a table of `columns` columns, "" where a row gives none.
Cells padded(const Cells& rows, qint32 tableRows, qint32 columns) {
    Cells cells;
    for (qint32 r = 0; r < tableRows; ++r) {
        QStringList row = r < rows.size() ? rows[r] : QStringList();
        // Fills short rows with "": padded({{"a"}}, 2, 2) gives {"a", ""} and {"", ""}. A row
        // longer than the column count is not cut, so it would fail the comparison.
        while (row.size() < columns) {
            row.append(QString());
        }
        cells.append(row);
    }
    return cells;
}

// Gives each test a fresh control, folder and event list. The events are the shared state: a test
// that makes several reads clears them in between, or its comparison would include those of the
// read before.
class Quarn2011RegisterTextFiles : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&m_control, &Quarn2011Register::ReadWriteProgress, &m_control,
                         [this](const QString& message, qint32 records) {
                             // Recorded before the hook runs, so a hook that cancels or looks at
                             // the list already finds the event it was called for at the end.
                             m_events.emplace_back(message, records);
                             if (m_onProgress) {
                                 m_onProgress(message, records);
                             }
                         });
    }

    // Replaces a file of the same name from an earlier row and returns the full path for the
    // readers.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.file(name);
        quarntest::writeAll(path, bytes);
        return path;
    }

    // The values of ReadFileToArray's "Extracting Values" progress points.
    std::vector<qint32> countsOf(const char* message) const {
        std::vector<qint32> counts;
        // Picks out the message it is given, keeping order and repeats; an event that came twice
        // is counted twice.
        for (const Event& event : m_events) {
            if (event.first == QLatin1String(message)) {
                counts.push_back(event.second);
            }
        }
        return counts;
    }

    quarntest::TempDir m_dir;
    Quarn2011Register m_control;
    Events m_events;
    // Runs inside the signal, while the reader is still at work. A hook that captures locals by
    // reference must be replaced before a read that follows the end of those locals.
    std::function<void(const QString&, qint32)> m_onProgress;
};

// numberedLines(2) gives "r1,v1" and "r2,v2", each closed by the line end, so the last line is
// ended as well. The row number in both fields shows which row a stored value came from.
QByteArray numberedLines(int count, const char* lineEnd = "\r\n") {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += "r" + QByteArray::number(i) + ",v" + QByteArray::number(i) + lineEnd;
    }
    return bytes;
}

} // namespace

TEST_F(Quarn2011RegisterTextFiles, ReadFileToArrayStoresWithinItsLimits) {
    struct Row {
        const char* name;
        QByteArray bytes;
        // The limits passed to the reader are separate from the size of the table below, so either
        // one can be the smaller.
        qint32 maxRows, maxColumns;
        qint32 tableRows, tableColumns;
        bool trim;
        // Returned rows stop at the limit while actual rows count on: five lines with a limit of 2
        // give 2 and 5. Actual columns do not count on in this way: "a,b,c" with a limit of 2
        // gives 2 for both column counts.
        qint32 returnedRows, returnedColumns, actualRows, actualColumns;
        Cells cells;
    };
    const Cells abc = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
    // In the last row the limits allow 10 by 10 but the table holds 2 by 2. The counts still say 3
    // rows and 3 columns, and the values that do not fit are dropped, so a caller must not take
    // the returned counts as the extent of its table.
    const Row rows[] = {
        {"CR LF", "a,b\r\nc,d\r\ne,f", 10, 5, 10, 5, true, 3, 2, 3, 2, abc},
        {"LF only", "a,b\nc,d\ne,f\n", 10, 5, 10, 5, true, 3, 2, 3, 2, abc},
        {"CR only", "a,b\rc,d\re,f\r", 10, 5, 10, 5, true, 3, 2, 3, 2, abc},
        {"empty lines skipped", "a,b\r\n\r\nc,d\r\n\r\n\r\ne,f\r\n", 10, 5, 10, 5, true, 3, 2, 3, 2,
         abc},
        {"single character last line",
         "a,b\r\nc",
         10,
         5,
         10,
         5,
         true,
         2,
         2,
         2,
         2,
         {{"a", "b"}, {"c"}}},
        {"more rows than MaxRows",
         "1\r\n2\r\n3\r\n4\r\n5\r\n",
         2,
         5,
         10,
         5,
         true,
         2,
         1,
         5,
         1,
         {{"1"}, {"2"}}},
        {"more columns than MaxColumns",
         "a,b,c\r\nd\r\n",
         10,
         2,
         10,
         5,
         true,
         2,
         2,
         2,
         2,
         {{"a", "b"}, {"d"}}},
        {"widest stored row",
         "a\r\nb,c,d\r\ne,f\r\n",
         10,
         5,
         10,
         5,
         true,
         3,
         3,
         3,
         3,
         {{"a"}, {"b", "c", "d"}, {"e", "f"}}},
        {"no rows asked for", "a,b\r\n", -1, 5, 10, 5, true, 0, 0, 1, 0, {}},
        {"values trimmed", " a , b \r\n", 10, 5, 10, 5, true, 1, 2, 1, 2, {{"a", "b"}}},
        {"values kept", " a , b \r\n", 10, 5, 10, 5, false, 1, 2, 1, 2, {{" a ", " b "}}},
        {"quoted value over two lines is one row",
         "\"x\r\ny\",z\r\nw\r\n",
         10,
         5,
         10,
         5,
         true,
         2,
         2,
         2,
         2,
         {{"x\r\ny", "z"}, {"w"}}},
        {"table smaller than the limits",
         "a,b,c\r\nd,e,f\r\ng\r\n",
         10,
         10,
         2,
         2,
         true,
         3,
         3,
         3,
         3,
         {{"a", "b"}, {"d", "e"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = write("array.csv", row.bytes);
        platform::StringTable table(row.tableRows, row.tableColumns);
        // Values no successful read gives, and an error text left over from before: the reader has
        // to set the counts and empty the error itself.
        qint32 returnedRows = -1, returnedColumns = -1, actualRows = -1, actualColumns = -1;
        QString error = "stale";
        EXPECT_TRUE(m_control.ReadFileToArray(path, table, row.maxRows, row.maxColumns,
                                              returnedRows, returnedColumns, actualRows,
                                              actualColumns, error, ",", row.trim));
        EXPECT_EQ(error, "");
        EXPECT_EQ(returnedRows, row.returnedRows);
        EXPECT_EQ(returnedColumns, row.returnedColumns);
        EXPECT_EQ(actualRows, row.actualRows);
        EXPECT_EQ(actualColumns, row.actualColumns);
        EXPECT_EQ(cellsOf(table), padded(row.cells, row.tableRows, row.tableColumns));
    }
}

TEST_F(Quarn2011RegisterTextFiles, FileOfEmptyLinesReadsNothing) {
    // Three line ends and no text: the file has data, so the empty-file error does not apply, yet
    // it holds no row.
    const QString path = write("blank.csv", "\r\n\r\n\n");
    platform::StringTable table(5, 5);
    qint32 returnedRows = -1, returnedColumns = -7, actualRows = -1, actualColumns = -1;
    QString error = "stale";
    // The result is false although the error is empty, so a caller cannot judge by the error text
    // alone whether anything was read.
    EXPECT_FALSE(m_control.ReadFileToArray(path, table, 5, 5, returnedRows, returnedColumns,
                                           actualRows, actualColumns, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(returnedRows, 0);
    EXPECT_EQ(returnedColumns, -7); // left as it was
    EXPECT_EQ(actualRows, 0);
    EXPECT_EQ(m_events.back(), Event("Read Complete", 0));

    m_events.clear();
    // The measuring pass differs here: for the same file it succeeds, with 0 rows.
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, actualRows, actualColumns, error));
    EXPECT_EQ(actualRows, 0);
    EXPECT_EQ(m_events.back(), Event("Test Complete", 0));
}

TEST_F(Quarn2011RegisterTextFiles, ReadersPassOnTheFileErrorsAndEndAtOnce) {
    write("empty.csv", "");
    const QString good = write("good.csv", "a,b\r\n");
    // The trailing slash is kept because the expected message names the folder with it.
    const QString missingDir = m_dir.file("nowhere") + "/";
    struct Row {
        const char* name;
        QString path;
        const char* delimiter;
        QString error;
        bool openingEvent; // the first event is raised before the file is read
    };
    const Row rows[] = {
        {"no path", "", ",", "File Path has not been defined.", true},
        {"missing folder", missingDir + "x.csv", ",",
         common::ErrorMessageDoesNotExist("Directory", missingDir), true},
        {"missing file", m_dir.file("none.csv"), ",",
         common::ErrorMessageDoesNotExist("File", m_dir.file("none.csv")), true},
        {"empty file", m_dir.file("empty.csv"), ",", "File does not contain any data.", true},
        {"empty delimiter", good, "", "Delimiter has not been defined.", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = common::FileName(row.path);
        const auto expectEvents = [&](const char* opening) {
            // The whole list is compared: one opening event and nothing after it, neither a start
            // nor a completion. An empty delimiter is refused before even that event is raised.
            const Events expected = row.openingEvent ? Events{{text(opening) + name, 0}} : Events{};
            EXPECT_EQ(m_events, expected);
            m_events.clear();
        };
        platform::StringTable table(2, 2);
        QStringList names(3);
        // Four different values, so the check at the end also notices a count written to the wrong
        // variable.
        qint32 a = -1, b = -2, c = -3, d = -4;
        QString error = "stale";
        EXPECT_FALSE(
            m_control.ReadFileToArray(row.path, table, 2, 2, a, b, c, d, error, row.delimiter));
        EXPECT_EQ(error, row.error);
        expectEvents("Reading File - ");
        EXPECT_FALSE(m_control.ReadFileToArrayGetSize(row.path, c, d, error, row.delimiter));
        EXPECT_EQ(error, row.error);
        expectEvents("Testing File - ");
        EXPECT_FALSE(m_control.ReadFileToCSVDatabase(row.path, names, table, 1, 2, 1, 2, a, b,
                                                     error, row.delimiter));
        EXPECT_EQ(error, row.error);
        expectEvents("Reading File - ");
        // After three failed calls the counts, like the table, are as the caller left them; only
        // the error was written.
        EXPECT_EQ(std::vector<qint32>({a, b, c, d}), std::vector<qint32>({-1, -2, -3, -4}));
        EXPECT_EQ(cellsOf(table), padded({}, 2, 2));
    }
}

TEST_F(Quarn2011RegisterTextFiles, EachReaderRaisesItsProgressSequence) {
    // Three lines: three rows for the array reader and the measuring pass, but two records for the
    // database reader, which takes the first line as names.
    const QString path = write("three.csv", "Name,Note\r\n x ,y\r\nz,w\r\n");
    platform::StringTable table(5, 5);
    QStringList names(6);
    qint32 a = 0, b = 0, c = 0, d = 0;
    QString error;

    EXPECT_TRUE(m_control.ReadFileToArray(path, table, 5, 5, a, b, c, d, error));
    // A pass opens with a 0 before its first row and then reports each row. Trimming is a second
    // pass over the stored rows, so its numbers begin again at 0 after the last value has been
    // extracted.
    EXPECT_EQ(m_events, (Events{{"Reading File - three.csv", 0},
                                {"Reading File Starting", 0},
                                {"Extracting Values", 0},
                                {"Extracting Values", 1},
                                {"Extracting Values", 2},
                                {"Extracting Values", 3},
                                {"Triming Values", 0},
                                {"Triming Values", 1},
                                {"Triming Values", 2},
                                {"Triming Values", 3},
                                {"Read Complete", 3}}));

    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, c, d, error));
    EXPECT_EQ(m_events, (Events{{"Testing File - three.csv", 0},
                                {"Testing File Starting", 0},
                                {"Testing Values", 0},
                                {"Testing Values", 1},
                                {"Testing Values", 2},
                                {"Testing Values", 3},
                                {"Test Complete", 3}}));

    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToCSVDatabase(path, names, table, 1, 10, 1, 10, a, b, error));
    // Extracting gives 0 twice, once for the start of the pass and once for the names line, which
    // is index 0. Trimming covers the records alone and has a single 0.
    EXPECT_EQ(m_events, (Events{{"Reading File - three.csv", 0},
                                {"Reading File Starting", 0},
                                {"Extracting Values", 0},
                                {"Extracting Values", 0},
                                {"Extracting Values", 1},
                                {"Extracting Values", 2},
                                {"Triming Values", 0},
                                {"Triming Values", 1},
                                {"Triming Values", 2},
                                {"Read Complete", 2}}));

    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToArray(path, table, 5, 5, a, b, c, d, error, ",", false));
    // With trimming off the pass is left out altogether, including its opening 0.
    EXPECT_TRUE(countsOf("Triming Values").empty());
    EXPECT_EQ(m_events.back(), Event("Read Complete", 3));
}

TEST_F(Quarn2011RegisterTextFiles, ReadWriteIncrementSetsTheProgressPoints) {
    const QString path = write("many.csv", numberedLines(250));
    platform::StringTable table(300, 2);
    QStringList names(3);
    qint32 a = 0, b = 0, c = 0, d = 0;
    QString error;
    m_control.setReadWriteIncrement(100);

    EXPECT_TRUE(m_control.ReadFileToArray(path, table, 300, 2, a, b, c, d, error));
    // Of 250 lines the multiples of 100 are reported, 100 and 200, after the opening 0. The end of
    // the file at 250 adds no point of its own; the total comes with "Read Complete".
    EXPECT_EQ(countsOf("Extracting Values"), std::vector<qint32>({0, 100, 200}));
    EXPECT_EQ(countsOf("Triming Values"), std::vector<qint32>({0, 100, 200}));

    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, c, d, error));
    EXPECT_EQ(countsOf("Testing Values"), std::vector<qint32>({0, 100, 200}));

    // The names line has the record index 0, a multiple of every increment.
    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToCSVDatabase(path, names, table, 1, 300, 1, 2, a, b, error));
    EXPECT_EQ(countsOf("Extracting Values"), std::vector<qint32>({0, 0, 100, 200}));
    EXPECT_EQ(a, 249);
    EXPECT_EQ(m_events.back(), Event("Read Complete", 249));

    m_control.setReadWriteIncrement(0);
    m_events.clear();
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, c, d, error));
    // An increment of 0 reports every line: 250 of them and the opening 0 make 251.
    EXPECT_EQ(countsOf("Testing Values").size(), 251u);
}

TEST_F(Quarn2011RegisterTextFiles, CancelFromAHandlerEndsTheRead) {
    // The blanks around the values show how far trimming got before the cancel.
    const QString path = write("cancel.csv", "n1, n2 \r\n a , b \r\n c , d \r\n e , f \r\n");
    struct Row {
        const char* name;
        const char* cancelAt;
        qint32 count;
    };
    // The count is the event at which the hook cancels: after two rows while extracting or
    // testing, after one row while trimming.
    const Row rows[] = {
        {"while extracting", "Extracting Values", 2},
        {"while testing", "Testing Values", 2},
        {"while trimming", "Triming Values", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, since it refers to that row's message and count. The cancel is
        // called from within the reader's own signal and not between two reads.
        m_onProgress = [&](const QString& message, qint32 records) {
            if (message == QLatin1String(row.cancelAt) && records == row.count) {
                m_control.ReadWriteCancel();
            }
        };
        const bool trimming = QLatin1String(row.cancelAt) == QLatin1String("Triming Values");
        const bool testing = QLatin1String(row.cancelAt) == QLatin1String("Testing Values");
        const QString cancelText = testing ? "Test Interrupted." : "Read Interrupted.";

        m_events.clear();
        platform::StringTable table(5, 2);
        qint32 returnedRows = -7, returnedColumns = -7, actualRows = -1, actualColumns = -1;
        QString error;
        bool result =
            testing ? m_control.ReadFileToArrayGetSize(path, actualRows, actualColumns, error)
                    : m_control.ReadFileToArray(path, table, 5, 2, returnedRows, returnedColumns,
                                                actualRows, actualColumns, error);
        EXPECT_EQ(result, trimming); // a cancelled trim pass has read every value
        EXPECT_EQ(error, cancelText);
        // The event that cancelled is the last one, so a cancelled read never reports completion.
        EXPECT_EQ(m_events.back(), Event(row.cancelAt, row.count));
        if (trimming) {
            EXPECT_EQ(actualRows, 4);
            EXPECT_EQ(returnedRows, 4);
            // The cancel came at row 1 of the trim pass. " n2 " has become "n2", while rows 2 to 4
            // are stored in full but still have their blanks.
            EXPECT_EQ(cellsOf(table),
                      padded({{"n1", "n2"}, {" a ", " b "}, {" c ", " d "}, {" e ", " f "}}, 5, 2));
        } else {
            // Rows handled before the cancel are counted, and stay in the table, though the
            // returned counts are not written.
            EXPECT_EQ(actualRows, 2);
            EXPECT_EQ(returnedRows, -7); // left as it was
            EXPECT_EQ(returnedColumns, -7);
            if (!testing) {
                EXPECT_EQ(cellsOf(table), padded({{"n1", " n2 "}, {" a ", " b "}}, 5, 2));
            }
        }

        // The database reader raises no "Testing Values", so the hook would not fire and there is
        // nothing to compare.
        if (testing) {
            continue;
        }
        m_events.clear();
        QStringList names(3);
        platform::StringTable values(5, 2);
        qint32 numberRecords = -1, numberFields = -1;
        result = m_control.ReadFileToCSVDatabase(path, names, values, 1, 5, 1, 2, numberRecords,
                                                 numberFields, error);
        EXPECT_EQ(result, trimming);
        EXPECT_EQ(error, cancelText);
        EXPECT_EQ(m_events.back(), Event(row.cancelAt, row.count));
        EXPECT_EQ(numberFields, 2);
        // The four lines are one of names and three records. A cancel while trimming has all 3,
        // one while extracting has the 2 reported so far.
        EXPECT_EQ(numberRecords, trimming ? 3 : 2); // the counts so far
        // Record 1 has been trimmed only when the trim pass was the one cancelled; record 2 keeps
        // its blanks either way.
        EXPECT_EQ(values.value(1, 1), trimming ? "a" : " a ");
        EXPECT_EQ(values.value(2, 1), " c ");
    }
}

TEST_F(Quarn2011RegisterTextFiles, CancelBeforeAReaderStartsHasNoEffect) {
    const QString path = write("cancel.csv", numberedLines(3));
    // No read is running, so the request must not be kept for the next one; otherwise the pass
    // below would end with an interruption.
    m_control.ReadWriteCancel();
    qint32 actualRows = 0, actualColumns = 0;
    QString error;
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, actualRows, actualColumns, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(actualRows, 3);
}

// The readers yield at their progress points, so a host's timer runs during a
// read; with ReadWriteIncrement 0 the event loop runs at the first point and
// then at an interval.
TEST_F(Quarn2011RegisterTextFiles, CancelFromATimerDuringARead) {
    const QString path = write("long.csv", numberedLines(1000, "\n"));
    struct Row {
        const char* name;
        qint32 increment;
        qint32 rowsRead;
    };
    // With increment 0 the read stops after row 1. With 100 there is no point at which to stop
    // before row 100, so a large increment also makes a cancel slower to take effect.
    const Row rows[] = {
        {"every line", 0, 1},
        {"every hundredth line", 100, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_control.setReadWriteIncrement(row.increment);
        // A timer of 0 fires only when events are processed. The test runs no event loop itself,
        // so the cancel can arrive only because the reader yields.
        QTimer::singleShot(0, &m_control, [this] { m_control.ReadWriteCancel(); });
        platform::StringTable table(1000, 2);
        qint32 returnedRows = -1, returnedColumns = -1, actualRows = -1, actualColumns = -1;
        QString error;
        EXPECT_FALSE(m_control.ReadFileToArray(path, table, 1000, 2, returnedRows, returnedColumns,
                                               actualRows, actualColumns, error));
        EXPECT_EQ(error, "Read Interrupted.");
        EXPECT_EQ(actualRows, row.rowsRead);
        // The row at which the read stopped is stored completely, up to its second column: "v1" or
        // "v100".
        EXPECT_EQ(table.value(row.rowsRead, 2), "v" + QString::number(row.rowsRead));
    }
}

TEST_F(Quarn2011RegisterTextFiles, ASecondReaderDuringAReadIsRefused) {
    const QString path = write("outer.csv", "Name,Note\r\na,b\r\nc,d\r\n");
    const QString other = write("other.csv", "x,y\r\n");
    Events nested;
    std::vector<QString> nestedErrors;
    // Tries all three readers on another file while the outer read is under way. It runs inside
    // that read, so it keeps its own table, names and counts, and adds its errors to the shared
    // list.
    const auto startOthers = [&] {
        // Taken before the attempts, so events the outer read has already raised do not count
        // against them.
        const Events before = m_events;
        platform::StringTable table(2, 2);
        QStringList names(3);
        qint32 a = -1, b = -1, c = -1, d = -1;
        QString error;
        EXPECT_FALSE(m_control.ReadFileToArray(other, table, 2, 2, a, b, c, d, error));
        nestedErrors.push_back(error);
        EXPECT_FALSE(m_control.ReadFileToArrayGetSize(other, c, d, error));
        nestedErrors.push_back(error);
        EXPECT_FALSE(m_control.ReadFileToCSVDatabase(other, names, table, 1, 2, 1, 2, a, b, error));
        nestedErrors.push_back(error);
        // A refused reader leaves its caller's counts and table alone, just as one that fails on
        // its path does.
        EXPECT_EQ(std::vector<qint32>({a, b, c, d}), std::vector<qint32>(4, -1));
        EXPECT_EQ(cellsOf(table), padded({}, 2, 2));
        EXPECT_EQ(m_events, before); // the refused readers raise nothing
    };

    struct Row {
        const char* name;
        bool fromTimer;
    };
    const Row rows[] = {{"from a progress handler", false}, {"from a timer", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        nestedErrors.clear();
        m_events.clear();
        if (row.fromTimer) {
            // The hook of the row before would otherwise run as well and double the number of
            // refusals.
            m_onProgress = nullptr;
            QTimer::singleShot(0, &m_control, startOthers);
        } else {
            m_onProgress = [&](const QString& message, qint32 records) {
                // Record 1 is reported once while extracting, so the others are started exactly
                // once in this read.
                if (message == QLatin1String("Extracting Values") && records == 1) {
                    startOthers();
                }
            };
        }
        QStringList names(3);
        platform::StringTable values(5, 2);
        qint32 numberRecords = -1, numberFields = -1;
        QString error;
        EXPECT_TRUE(m_control.ReadFileToCSVDatabase(path, names, values, 1, 5, 1, 2, numberRecords,
                                                    numberFields, error));
        EXPECT_EQ(error, "");
        // Exactly three refusals: the others ran once, inside the read. For the timer row this
        // also proves that the reader yielded, since an unfired timer would leave the list empty.
        EXPECT_EQ(nestedErrors, std::vector<QString>(3, "Read already running."));
        EXPECT_EQ(names, QStringList({"", "Name", "Note"}));
        // The outer read ends with its own file's values; the "x" and "y" of the other file must
        // not appear.
        EXPECT_EQ(cellsOf(values), padded({{"a", "b"}, {"c", "d"}}, 5, 2));
        EXPECT_EQ(numberRecords, 2);
        EXPECT_EQ(m_events.back(), Event("Read Complete", 2));
    }

    // Once a reader has ended, on success or on an error, the next one runs.
    m_onProgress = nullptr;
    qint32 rows2 = 0, columns = 0;
    QString error;
    // A failing reader has to give up the running state too, or the call after it would be
    // refused.
    EXPECT_FALSE(m_control.ReadFileToArrayGetSize(m_dir.file("none.csv"), rows2, columns, error));
    EXPECT_TRUE(m_control.ReadFileToArrayGetSize(other, rows2, columns, error));
    EXPECT_EQ(rows2, 1);
    EXPECT_EQ(columns, 2);
}

TEST_F(Quarn2011RegisterTextFiles, ReadFileToArrayGetSizeMeasuresTheLinesAfterTestRows) {
    // Five lines of text but four rows, because the quoted value "h", line end, "i" spans two
    // lines. The widest row is "b,c,d,e" with 4 fields.
    const QString path = write("size.csv", "a\r\nb,c,d,e\r\nf,g\r\n\"h\r\ni\",j,k\r\n");
    struct Row {
        const char* name;
        qint32 testRows;
        qint32 actualRows, actualColumns;
    };
    // Skipped lines are counted but not measured. After the first two, "f,g" and the quoted row
    // remain, so the width is 3. After the first four, the text from "i" on is a line of its own,
    // which makes 5 rows. After all five nothing is measured and the width is 0.
    const Row rows[] = {
        {"every line", 0, 4, 4},
        {"negative is every line", -3, 4, 4},
        {"after the first two", 2, 4, 3},
        // Lines that are not parsed do not join a quoted value over two lines.
        {"after the first four", 4, 5, 3},
        {"after every line", 5, 5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qint32 actualRows = -1, actualColumns = -1;
        QString error;
        EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, actualRows, actualColumns, error, ",",
                                                     row.testRows));
        EXPECT_EQ(actualRows, row.actualRows);
        EXPECT_EQ(actualColumns, row.actualColumns);
    }
}

TEST_F(Quarn2011RegisterTextFiles, ReadFileToCSVDatabaseStoresItsWindow) {
    const QString six = write("six.csv", "A,B,C,D\r\n"
                                         "1a,1b,1c,1d\r\n2a,2b,2c,2d\r\n3a,3b,3c,3d\r\n"
                                         "4a,4b,4c,4d\r\n5a,5b,5c,5d\r\n6a,6b,6c,6d\r\n");
    const QString four = write("four.csv", "A,B,C,D\r\n"
                                           "1a,1b,1c,1d\r\n2a,2b,2c,2d\r\n3a,3b,3c,3d\r\n"
                                           "4a,4b,4c,4d\r\n");
    const QString quoted = write("quoted.csv", "Plain,\"Quoted, name\",\"\"\"Q\"\"\"\r\nx,y,z\r\n");
    struct Row {
        const char* name;
        QString path;
        // Both ranges include their ends and count from 1; the names line is not a record.
        qint32 firstRecord, lastRecord, firstField, lastField;
        qint32 numberRecords, numberFields;
        QStringList names; // from index 1
        Cells values;
    };
    // The window is moved to the start of the table: records 3 to 5 land in rows 1 to 3, and
    // fields 2 to 3 in columns 1 and 2. Ends past the file shorten the window, so fields 3 to 10
    // of four give 2. When the first field lies past the file, the record is still counted, with 0
    // fields.
    const Row rows[] = {
        {"whole file",
         six,
         1,
         6,
         1,
         4,
         6,
         4,
         {"A", "B", "C", "D"},
         {{"1a", "1b", "1c", "1d"},
          {"2a", "2b", "2c", "2d"},
          {"3a", "3b", "3c", "3d"},
          {"4a", "4b", "4c", "4d"},
          {"5a", "5b", "5c", "5d"},
          {"6a", "6b", "6c", "6d"}}},
        {"records 3 to 5",
         six,
         3,
         5,
         1,
         4,
         3,
         4,
         {"A", "B", "C", "D"},
         {{"3a", "3b", "3c", "3d"}, {"4a", "4b", "4c", "4d"}, {"5a", "5b", "5c", "5d"}}},
        {"records 3 to 5 of four",
         four,
         3,
         5,
         1,
         4,
         2,
         4,
         {"A", "B", "C", "D"},
         {{"3a", "3b", "3c", "3d"}, {"4a", "4b", "4c", "4d"}}},
        {"first record 0 is 1",
         six,
         0,
         2,
         1,
         4,
         2,
         4,
         {"A", "B", "C", "D"},
         {{"1a", "1b", "1c", "1d"}, {"2a", "2b", "2c", "2d"}}},
        {"names only", six, 1, 0, 1, 4, 0, 4, {"A", "B", "C", "D"}, {}},
        {"first record after the last", six, 5, 3, 1, 4, 0, 4, {"A", "B", "C", "D"}, {}},
        {"first field 0 is 1", six, 1, 1, 0, 3, 1, 3, {"A", "B", "C"}, {{"1a", "1b", "1c"}}},
        {"fields 2 to 3", six, 1, 2, 2, 3, 2, 2, {"B", "C"}, {{"1b", "1c"}, {"2b", "2c"}}},
        {"last field beyond the file", six, 6, 6, 3, 10, 1, 2, {"C", "D"}, {{"6c", "6d"}}},
        {"first field beyond the file", six, 1, 1, 5, 8, 1, 0, {}, {}},
        {"quoted names",
         quoted,
         1,
         1,
         1,
         3,
         1,
         3,
         {"Plain", "Quoted, name", "\"Q\""},
         {{"x", "y", "z"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Index 0 stays unused, which leaves room for five names.
        QStringList names(6);
        platform::StringTable values(6, 6);
        qint32 numberRecords = -1, numberFields = -1;
        QString error = "stale";
        m_events.clear();
        EXPECT_TRUE(m_control.ReadFileToCSVDatabase(row.path, names, values, row.firstRecord,
                                                    row.lastRecord, row.firstField, row.lastField,
                                                    numberRecords, numberFields, error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(numberRecords, row.numberRecords);
        EXPECT_EQ(numberFields, row.numberFields);
        EXPECT_EQ(names.mid(1, row.names.size()), row.names);
        // The places after the expected names must still be empty: for fields 2 to 3, "B" and "C"
        // are at 1 and 2, and 3 to 5 hold nothing.
        EXPECT_EQ(names.mid(1 + row.names.size()), QStringList(5 - row.names.size()));
        EXPECT_EQ(cellsOf(values), padded(row.values, 6, 6));
        // One trim event for each stored record plus the opening 0. Records outside the window are
        // neither trimmed nor reported.
        EXPECT_EQ(countsOf("Triming Values").size(), size_t(row.numberRecords + 1));
        EXPECT_EQ(m_events.back(), Event("Read Complete", row.numberRecords));
    }
}

// The size pass keeps the text it read for the read that follows; what that
// read gives is the file as it is when the read runs.
TEST_F(Quarn2011RegisterTextFiles, AReadAfterTheSizePassReadsTheFileAsItIsThen) {
    const QByteArray first = "Name,Note\r\na,b\r\nc,d\r\n";
    // The equal size matters: a check of the file's length alone could not tell this text from the
    // first.
    const QByteArray second = "Name,Memo\r\nx,y\r\nz,w\r\n"; // of the same size
    const QString path = m_dir.file("records.csv");
    const QString other = m_dir.file("other.csv");
    // Writes a new file and renames it to the old path, so the path and size stay the same while
    // the file behind them is another one. A failed ASSERT leaves only this lambda, not the test.
    const auto replace = [&](const QByteArray& bytes) {
        const QString next = m_dir.file("next.csv");
        quarntest::writeAll(next, bytes);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(next, path));
    };
    const auto rewriteInPlace = [&](const QByteArray& bytes) {
        QFile file(path);
        // ReadWrite keeps the existing content, unlike WriteOnly, which truncates. The new bytes
        // have the same length and cover the old ones completely.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
        // As a later write, however coarse the file system's clock.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    };
    struct Row {
        const char* name;
        std::function<void()> change;
        // Reads the other file after measuring this one, which must not be given the text kept
        // from the first.
        bool readOther;
        QStringList names;
        Cells values;
        QString error;
    };
    const QStringList firstNames = {"Name", "Note"};
    const Cells firstValues = {{"a", "b"}, {"c", "d"}};
    const QStringList secondNames = {"Name", "Memo"};
    const Cells secondValues = {{"x", "y"}, {"z", "w"}};
    // The first row is the case where the kept text still matches the file. In the others the text
    // kept by the size pass is no longer the right one, through a change of path, content, length
    // or existence.
    const Row rows[] = {
        {"unchanged", [] {}, false, firstNames, firstValues, ""},
        {"another file read", [] {}, true, secondNames, secondValues, ""},
        {"rewritten in place, same size", [&] { rewriteInPlace(second); }, false, secondNames,
         secondValues, ""},
        {"replaced by a file of the same size", [&] { replace(second); }, false, secondNames,
         secondValues, ""},
        {"grown", [&] { quarntest::writeAll(path, first + "e,f\r\n"); }, false, firstNames,
         {{"a", "b"}, {"c", "d"}, {"e", "f"}}, ""},
        {"emptied", [&] { quarntest::writeAll(path, ""); }, false, {"", ""}, {},
         "File does not contain any data."},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, false, {"", ""}, {},
         common::ErrorMessageDoesNotExist("File", path)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both files are written again for each row, because the row before may have changed,
        // emptied or removed the first.
        quarntest::writeAll(path, first);
        quarntest::writeAll(other, second);
        qint32 actualRows = 0, actualColumns = 0;
        QString error;
        // Asserted, because without a successful size pass there is no kept text and the row would
        // test nothing.
        ASSERT_TRUE(m_control.ReadFileToArrayGetSize(path, actualRows, actualColumns, error));
        EXPECT_EQ(actualRows, 3);
        EXPECT_EQ(actualColumns, 2);
        row.change();

        const QString target = row.readOther ? other : path;
        QStringList names(3);
        platform::StringTable values(4, 2);
        qint32 numberRecords = -1, numberFields = -1;
        // Drops the size pass's events, so that the list kept below holds those of the read alone.
        m_events.clear();
        EXPECT_EQ(m_control.ReadFileToCSVDatabase(target, names, values, 1, 4, 1, 2,
                                                  numberRecords, numberFields, error),
                  row.error.isEmpty());
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(names.mid(1), row.names);
        EXPECT_EQ(cellsOf(values), padded(row.values, 4, 2));
        // On an error the counts are not written, and a second read would only repeat the failure.
        if (!row.error.isEmpty()) {
            continue;
        }
        EXPECT_EQ(numberRecords, row.values.size());

        // The same read once more, from the file alone: the same values and events.
        const Events kept = m_events;
        m_events.clear();
        QStringList againNames(3);
        platform::StringTable again(4, 2);
        EXPECT_TRUE(m_control.ReadFileToCSVDatabase(target, againNames, again, 1, 4, 1, 2,
                                                     numberRecords, numberFields, error));
        EXPECT_EQ(againNames, names);
        EXPECT_EQ(again, values);
        EXPECT_EQ(m_events, kept);
    }

    // ReadFileToArray takes the size pass's text as well.
    quarntest::writeAll(path, first);
    qint32 a = 0, b = 0, c = 0, d = 0;
    QString error;
    ASSERT_TRUE(m_control.ReadFileToArrayGetSize(path, c, d, error));
    platform::StringTable table(c, d);
    // c and d go in as the limits, 3 rows and 2 columns from the size pass, and come back as the
    // actual counts.
    EXPECT_TRUE(m_control.ReadFileToArray(path, table, c, d, a, b, c, d, error));
    EXPECT_EQ(cellsOf(table), (Cells{{"Name", "Note"}, {"a", "b"}, {"c", "d"}}));
}

// A file that is ASCII throughout is split as its bytes, without decoding;
// any other file after its decoding. Both give the same rows, fields, counts
// and events: the same text with a UTF-8 byte-order mark in front, which
// makes the file one to decode, reads the same.
TEST_F(Quarn2011RegisterTextFiles, AsciiFilesReadAsTheirDecodedTextReads) {
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"CR LF, last line without", "a,b\r\nc,d\r\ne,f"},
        {"LF only", "a,b\nc,d\ne,f\n"},
        {"CR only", "a,b\rc,d\re,f\r"},
        {"mixed and doubled line ends", "a\r\n\r\nb\n\rc\r\r\nd\n\n\re"},
        {"empty fields and a delimiter at the end", "x,,y\r\nx,\r\n,\r\n;;\r\n\t\t\r\n"},
        {"quoted fields", "\"x\",\r\n\"a\",b,\r\n\"\"\"q\"\"\",\"a,b\",c\r\n"},
        {"text and blanks after a closing quote", "\"ab\"cd,ef\r\n\"ab\" ,ef\r\n\"ab\";x\r\n"},
        {"empty quoted values and a quote inside a field",
         "\"\",\"\"\r\n\"\"\"\"\r\na\"b,c,\r\na\"b;c;\r\n"},
        {"values over several lines", "\"a\r\nb\",c\r\nnext\r\n\"a\nb\"\nx\r\n\"a\r\n\r\nb\"\r\n"
                                      "y,\"1\n2\r3\",z\r\n"},
        {"open quote at the end of the text", "p,q\r\nx,\"abc"},
        {"open quote before a final line end", "p\r\n\"abc\r\n"},
        {"other delimiters in the text", "a;b,c\r\nd\te;f\r\n\"g;h\"\ti\r\n"},
        {"blanks", " a , b \r\n\" a \", b \r\n\t c\t;\t\r\n"},
    };
    // Everything a caller can observe of one text. The defaulted comparison covers every field, so
    // a field added here is compared without further code.
    struct Read {
        qint32 returnedRows = -1, returnedColumns = -1, actualRows = -1, actualColumns = -1;
        qint32 sizeRows = -1, sizeColumns = -1, laterRows = -1, laterColumns = -1;
        Cells cells;
        Events events;
        bool operator==(const Read&) const = default;
    };
    const auto read = [&](const QByteArray& bytes, const QString& delimiter, bool trim) {
        // The same file name for both variants, since the opening events contain it and would
        // otherwise differ.
        const QString path = write("both.csv", bytes);
        Read result;
        platform::StringTable table(20, 6);
        QString error = "stale";
        m_events.clear();
        EXPECT_TRUE(m_control.ReadFileToArray(path, table, 20, 6, result.returnedRows,
                                              result.returnedColumns, result.actualRows,
                                              result.actualColumns, error, delimiter, trim));
        EXPECT_EQ(error, "");
        EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, result.sizeRows, result.sizeColumns,
                                                     error, delimiter));
        // Starts measuring after two lines, where a quoted value over several lines may be cut, so
        // that both routes are also compared on that path.
        EXPECT_TRUE(m_control.ReadFileToArrayGetSize(path, result.laterRows,
                                                     result.laterColumns, error, delimiter, 2));
        result.cells = cellsOf(table);
        result.events = m_events;
        return result;
    };
    for (const Row& row : rows) {
        // Each text is split by all three delimiters, not just its own, so the other two also have
        // to pass through as plain characters.
        for (const char* delimiter : {",", ";", "\t"}) {
            for (const bool trim : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + ", delimiter " + delimiter +
                             (trim ? ", trimmed" : ""));
                const Read ascii = read(row.bytes, QString::fromLatin1(delimiter), trim);
                const Read decoded =
                    read("\xEF\xBB\xBF" + row.bytes, QString::fromLatin1(delimiter), trim);
                // Keeps the comparison from passing on two reads that both found nothing.
                EXPECT_GT(ascii.actualRows, 0);
                EXPECT_EQ(ascii, decoded);
            }
        }
    }
}

// The values of a read share their memory in blocks; to a host each is a text
// of its own, ended as every text is, and changing one changes no other.
TEST_F(Quarn2011RegisterTextFiles, StoredValuesAreTextsOfTheirOwn) {
    // Enough records of five fields that the values do not all fit in one block.
    constexpr qint32 kRecords = 400;
    QByteArray bytes = "Plain,Quoted,Doubled,Lines,Empty\r\n";
    Cells expected;
    for (qint32 r = 1; r <= kRecords; ++r) {
        const QByteArray n = QByteArray::number(r);
        // One value longer than a block of values, on its own.
        const QByteArray plain = r == 123 ? QByteArray(5000, 'L') : "plain " + n;
        // Record 2 reads: plain 2, then "quoted, 2" in quotes, "said ""2""" with its quotes
        // doubled, a quoted value over two lines, and a last field left empty by the closing
        // comma.
        bytes += plain + ",\"quoted, " + n + "\",\"said \"\"" + n + "\"\"\",\"line " + n +
                 "\r\nnext\",\r\n";
        // Record r is at index r - 1, so the long value of record 123 is found at expected[122]
        // below.
        expected.append({QString::fromLatin1(plain), "quoted, " + QString::number(r),
                         "said \"" + QString::number(r) + "\"",
                         "line " + QString::number(r) + "\r\nnext", ""});
    }
    const QString path = m_dir.file("values.csv");

    struct Reader {
        const char* name;
        // Fills a table that has record 1 in row 1, whichever reader is behind it, so that one set
        // of checks serves both.
        std::function<bool(platform::StringTable&, QString&)> read;
    };
    const Reader readers[] = {
        {"ReadFileToCSVDatabase",
         [&](platform::StringTable& table, QString& error) {
             // Five names and the unused index 0.
             QStringList names(6);
             qint32 records = 0, fields = 0;
             return m_control.ReadFileToCSVDatabase(path, names, table, 1, kRecords, 1, 5,
                                                    records, fields, error, ",", false);
         }},
        {"ReadFileToArray after its size pass",
         [&](platform::StringTable& table, QString& error) {
             qint32 rows = 0, columns = 0, a = 0, b = 0;
             // Run first on purpose: the read that follows can then take its values from the text
             // kept by this pass.
             if (!m_control.ReadFileToArrayGetSize(path, rows, columns, error)) {
                 return false;
             }
             // The names line is row 1 here: the records from row 2.
             platform::StringTable all(kRecords + 1, 5);
             const bool read = m_control.ReadFileToArray(path, all, kRecords + 1, 5, a, b, rows,
                                                         columns, error, ",", false);
             for (qint32 r = 1; r <= kRecords; ++r) {
                 for (qint32 c = 1; c <= 5; ++c) {
                     // Moves each value up one row. The stored value must also survive the end of
                     // the larger table, which goes out of scope on return.
                     table.setValue(r, c, all.at(r + 1, c));
                 }
             }
             return read;
         }},
    };
    // ASCII, read as its bytes, and the same after a byte-order mark, decoded.
    for (const Reader& reader : readers) {
        for (const bool decoded : {false, true}) {
            SCOPED_TRACE(std::string(reader.name) + (decoded ? ", decoded" : ""));
            const QByteArray mark = decoded ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            quarntest::writeAll(path, mark + bytes);
            // Declared outside the inner block so that its values outlive the table they were
            // taken from.
            QList<QString> kept;
            {
                platform::StringTable table(kRecords, 5);
                QString error;
                ASSERT_TRUE(reader.read(table, error));
                EXPECT_EQ(error, "");
                ASSERT_EQ(cellsOf(table), expected);
                for (qint32 r = 1; r <= kRecords; ++r) {
                    for (qint32 c = 1; c <= 5; ++c) {
                        const QString& value = table.at(r, c);
                        // utf16() promises a terminating 0 after the last character. A value that
                        // is only a slice of a shared block would have its neighbour's text there.
                        ASSERT_EQ(value.utf16()[value.size()], 0) << r << "," << c;
                    }
                }

                // The copy is lengthened and its first letter overwritten. The cell it came from,
                // the next field and the next record are then checked, as these could share memory
                // with it.
                QString copy = table.value(2, 1);
                copy.append(QStringLiteral(" changed"));
                copy[0] = QLatin1Char('P');
                EXPECT_EQ(copy, "Plain 2 changed");
                EXPECT_EQ(table.value(2, 1), "plain 2");
                EXPECT_EQ(table.value(2, 2), "quoted, 2");
                EXPECT_EQ(table.value(3, 1), "plain 3");

                // The first record, the one longer than a block, and the last.
                for (qint32 r : {1, 123, kRecords}) {
                    kept.append(table.value(r, 1));
                }
            }
            // The table is gone; the values kept hold their texts, also as they grow.
            ASSERT_EQ(kept, (QList<QString>{"plain 1", expected[122][0], "plain 400"}));
            for (QString& value : kept) {
                const QString before = value;
                // Growing by 3000 characters and then inserting in front has to move the text into
                // memory of its own, without losing the part that came from the table.
                value.append(QString(3000, QLatin1Char('x')));
                value.prepend(QStringLiteral(">"));
                EXPECT_EQ(value, QStringLiteral(">") + before + QString(3000, QLatin1Char('x')));
                // After the cut, "plain 1" has become ">pla" and the long value ">LLL"; the
                // terminator must have moved to the new end.
                value.truncate(4);
                EXPECT_EQ(value, (QStringLiteral(">") + before).left(4));
                EXPECT_EQ(value.utf16()[value.size()], 0);
            }
        }
    }
}

// The layout the web-help control's CSV writer produces reads back value for
// value, as long as the values are not trimmed.
TEST_F(Quarn2011RegisterTextFiles, RecordFileReadsBackAsWritten) {
    // Three names and the unused index 0.
    QStringList names(4);
    platform::StringTable values(6, 3);
    qint32 numberRecords = 0, numberFields = 0;
    QString error;
    // Trimming is off, since values such as "  leading blanks" would otherwise lose the blanks
    // they were written with.
    ASSERT_TRUE(m_control.ReadFileToCSVDatabase(quarntest::fixture("csv/records.csv"), names,
                                                values, 1, 6, 1, 3, numberRecords, numberFields,
                                                error, ",", false));
    EXPECT_EQ(error, "");
    EXPECT_EQ(numberRecords, 6);
    EXPECT_EQ(numberFields, 3);
    EXPECT_EQ(names, QStringList({"", "Name", "Note", "Amount"}));
    const Cells expected = {
        {"Smith, John", "He said \"hi\"", "12"},
        {"  leading blanks", "trailing  ", "\"quoted\""},
        {"two\r\nlines", "", "x"},
        // An LF inside a value comes back as CR LF.
        {"lf\r\nonly", "semi;colon", "a,b"},
        // The empty last value after a quoted one yields no field: the cell
        // keeps the "" it had.
        {QStringLiteral("Caf\u00E9"), "\"", ""},
        {"", "", "last"},
    };
    EXPECT_EQ(cellsOf(values), expected);

    // A one-field record whose value is empty is an empty line, which the
    // reader skips: the next record takes its place.
    const QString single = write("single.csv", "Only\r\nfirst\r\n\r\nthird\r\n");
    QStringList one(2);
    platform::StringTable oneValues(3, 1);
    ASSERT_TRUE(m_control.ReadFileToCSVDatabase(single, one, oneValues, 1, 3, 1, 1, numberRecords,
                                                numberFields, error, ",", false));
    EXPECT_EQ(numberRecords, 2);
    EXPECT_EQ(cellsOf(oneValues), (Cells{{"first"}, {"third"}, {""}}));
}

TEST_F(Quarn2011RegisterTextFiles, WholeFileMembers) {
    QString error = "stale";
    const QString page = m_dir.file("page.html");
    // U+03B1 is 945 in decimal, so the letter is written as "&#945;".
    EXPECT_TRUE(m_control.WriteFile(page, QStringLiteral("<P>\u03B1</P>"), error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(quarntest::readAll(page), "<P>&#945;</P>");
    // Reading does not turn the reference back into the letter, so a text with such characters
    // does not come back as it was passed to WriteFile.
    EXPECT_EQ(m_control.ReadFile(page), "<P>&#945;</P>");

    m_control.setDirectoryRun(m_dir.path() + "/");
    // The bare name is completed with the run folder, whose trailing slash was supplied by the
    // caller above.
    EXPECT_EQ(m_control.ReadFileFull("page.html", error), "<P>&#945;</P>");
    EXPECT_EQ(error, "");
    EXPECT_EQ(m_control.ReadFileFull("none.html", error), "");
    EXPECT_EQ(error, common::ErrorMessageDoesNotExist("File", m_dir.file("none.html")));
    // This member has no error to report through, so a missing file looks the same as an empty
    // one; ReadFileFull tells them apart.
    EXPECT_EQ(m_control.ReadFile(m_dir.file("none.html")), "");

    // No such file was written: a true answer says nothing about whether the file exists.
    EXPECT_TRUE(m_control.FileTestAscii(m_dir.file("none.TXT")));
    EXPECT_FALSE(m_control.FileTestAscii(page));
    // Neither file exists and they still count as identical, so a caller that needs them present
    // has to check that itself.
    EXPECT_TRUE(m_control.FileTestIdentical(m_dir.file("x"), m_dir.file("y")));
    EXPECT_TRUE(m_control.FileTestIdentical(page, page, true, true, true));
}
