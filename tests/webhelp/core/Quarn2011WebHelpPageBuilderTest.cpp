// The control's page builder, index, HTML file editing and CSV writer: the
// members read the control's own settings and state.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include "platform/runtime/StringTable.h"
#include "register/Quarn2011Register.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Quarn2011WebHelpPageBuilderTest = quarntest::WebHelpControlFixture;

// Settings flow from the control into the header and body, and CreatePage joins the two. The
// header is kept in a variable because the whole page must contain the same text.
TEST_F(Quarn2011WebHelpPageBuilderTest, PagesFromTheControlsTemplate)
{
    control->setProgramName("Demo");
    control->setHelpTitle("Help");
    control->setHelpKeywords("k");
    control->setHelpRefresh(5);
    control->setHelpRefreshURL("next.html");
    control->setHelpLinkColour("blue");
    control->setHelpFont("<FONT FACE=\"Arial\">");
    control->setPageBodyPrefix("<H1>Top</H1>");
    control->setPageBodySuffix("<P>End</P>");

    const QString head = control->CreateHeader();
    EXPECT_EQ(head, "<HEAD>\r\n\r\n<TITLE>Help</TITLE>\r\n\r\n"
                    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"
                    "\r\n<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5;URL='next.html'\">"
                    "<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n"
                    "<META NAME=\"Keywords\" CONTENT=\"k\">\r\n\r\n</HEAD>");
    // A title passed in replaces the help title for this call.
    EXPECT_TRUE(control->CreateHeader("Other").contains("<TITLE>Other</TITLE>"));
    // The page prefix and suffix are absent here; they are added by CreatePage, as the longer body
    // below shows.
    EXPECT_EQ(control->CreateBody("Hi", QString(), "#ffffff"),
              "<BODY BGCOLOR=\"#ffffff\" LINK=\"blue\">\r\n\r\n<FONT FACE=\"Arial\">\r\n\r\n"
              "Hi\r\n\r\n</FONT>\r\n\r\n</BODY>");

    QStringList raised;
    // The handler takes the body by reference and numbers its changes, so the text in PageBody
    // shows which call it came from.
    QObject::connect(control.get(), &Quarn2011WebHelp::PageCreateBody, control.get(),
                     [&](QString& Body) {
                         raised << Body;
                         Body = QStringLiteral("changed ") + QString::number(raised.size());
                     });
    const QString body = "<BODY LINK=\"blue\">\r\n\r\n<FONT FACE=\"Arial\">\r\n\r\n"
                         "<H1>Top</H1>\r\n\r\n<P>x</P><P>End</P>\r\n\r\n</FONT>\r\n\r\n</BODY>";
    EXPECT_EQ(control->CreatePage("<P>x</P>"),
              "<HTML>\r\n\r\n" + head + "\r\n\r\n" + body + "\r\n\r\n</HTML>");
    // The page was made before the event: the handler's change reaches
    // PageBody, and only while it is empty.
    EXPECT_EQ(raised, QStringList{body});
    EXPECT_EQ(control->PageBody(), "changed 1");
    control->CreatePage("<P>y</P>");
    EXPECT_EQ(raised.size(), 2);
    EXPECT_EQ(control->PageBody(), "changed 1");

    // Text that brings its own BODY tag is not wrapped in the template, and no event is raised for
    // it.
    EXPECT_EQ(control->CreatePage("<BODY>mine</BODY>"), "<BODY>mine</BODY>");
    EXPECT_EQ(raised.size(), 2);
    // With a page width set the text gains a closing line end, even though its 17 characters fit
    // into 40.
    control->setHelpPageWidth(40);
    EXPECT_EQ(control->CreatePage("<BODY>mine</BODY>"), "<BODY>mine</BODY>\r\n");

    EXPECT_EQ(control->CurrentCreatePage(), "");
}

TEST_F(Quarn2011WebHelpPageBuilderTest, IndexOfTheControlsEntries)
{
    EXPECT_EQ(control->CreateIndex(), "");
    // Three kinds of entry: one with a link, one without a link but indented and carrying an
    // anchor name, and a plain one.
    control->IndexAdd("apple.html", "Apple");
    control->IndexAdd("", "Avocado", true, "avo");
    control->IndexAdd("", "Banana");
    control->setHelpFont("<FONT SIZE=\"2\">");
    const QString index = control->CreateIndex();
    // Letters with entries link to their section, while C has none and is only bold.
    EXPECT_TRUE(index.startsWith("<P><FONT SIZE=\"2\"><A HREF=\"#A\"><B>A</B></A> "
                                 "<A HREF=\"#B\"><B>B</B></A> <B>C</B>"));
    EXPECT_TRUE(
        index.contains("<TD><FONT SIZE=\"2\"><A HREF=\"apple.html\">Apple</A></FONT></TD>"));
    // The indented entry puts its anchor in a cell of its own before the text, so that other pages
    // can jump to it.
    EXPECT_TRUE(index.contains("<TD COLSPAN=\"2\"><FONT SIZE=\"1\"><A NAME=\"avo\">&nbsp;</FONT>"
                               "</TD>\r\n<TD><FONT SIZE=\"2\"> &nbsp; &nbsp;Avocado</FONT></TD>"));
    EXPECT_TRUE(index.endsWith("<FONT SIZE=\"2\">Banana</FONT></TD></TR>\r\n\r\n</TABLE>"));
    // The font passed in takes the place of the help font for this call alone.
    EXPECT_EQ(
        control->CreateIndex("<FONT SIZE=\"5\">", true, QString(), QString(), QString(), false)
            .count("<FONT SIZE=\"5\">"),
        5);

    // The link test of the control applies to the entries.
    QStringList missing;
    QObject::connect(control.get(), &Quarn2011WebHelp::HyperlinkMissing, control.get(),
                     [&](const QString& path) { missing << path; });
    quarntest::TempDir help;
    control->setDirectoryHelp(help.path() + "/");
    control->setTestHyperlink(true);
    control->CreateIndex();
    // Only Apple has a target, so the two entries without one raise nothing.
    EXPECT_EQ(missing, QStringList{help.path() + "/apple.html"});

    control->IndexClear();
    EXPECT_EQ(control->CreateIndex(), "");
}

// Cancel (or the Stop button) during the yields ends the index after the
// current entry; a stop asked for before the start does not count.
TEST_F(Quarn2011WebHelpPageBuilderTest, IndexStopsAndRefusesASecondBuild)
{
    for (const char* name : {"Apple", "Banana", "Cherry"}) {
        control->IndexAdd("", name);
    }
    // Sets the flag with no build running. The full index two lines below shows that a build
    // clears it at its start.
    control->Cancel();
    ASSERT_TRUE(Quarn2011WebHelpTestAccess::stopFlag(*control));
    EXPECT_TRUE(control->CreateIndex().contains("Cherry"));

    // The preset text tells a refused call, which gives an empty string, from a timer that never
    // fired.
    QString nested = QStringLiteral("not called");
    // A zero timer fires only when events are processed, which here happens while CreateIndex
    // yields. The nested build is therefore attempted in the middle of the outer one, and the
    // cancel that follows hits the outer one.
    QTimer::singleShot(0, control.get(), [&] {
        nested = control->CreateIndex();
        control->Cancel();
    });
    const QString index = control->CreateIndex();
    EXPECT_EQ(nested, "");
    EXPECT_TRUE(index.contains("Apple"));
    EXPECT_FALSE(index.contains("Banana"));
    // A stopped index is still closed properly, so what was built so far remains a complete table.
    EXPECT_TRUE(index.endsWith("</TABLE>"));
    // The refused and the stopped build leave nothing behind that blocks the next one.
    EXPECT_TRUE(control->CreateIndex().contains("Cherry"));
}

TEST_F(Quarn2011WebHelpPageBuilderTest, HTMLFileEditing)
{
    quarntest::TempDir dir;
    const QString page = dir.file("page.html");
    quarntest::writeAll(page, "<HTML><HEAD></HEAD><BODY></BODY></HTML>");
    bool changed = false;
    QString error = QStringLiteral("stale");

    // The edits build on each other in the same file, so their order fixes the expected text: the
    // title comes first and each META line goes behind those already there.
    EXPECT_TRUE(control->EditHTMLFileAddTitle(page, "T", changed, error));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(control->EditHTMLFileAddDescription(page, "About", changed, error));
    EXPECT_TRUE(control->EditHTMLFileAddKeywords(page, "a, b", changed, error));
    EXPECT_TRUE(control->EditHTMLFileAddMetaTag(page, "Author", "Ann", changed, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(quarntest::readAll(page),
              "<HTML><HEAD><TITLE>T</TITLE>\r\n\r\n"
              "<META NAME=\"Description\" CONTENT=\"About\">\r\n"
              "<META NAME=\"Keywords\" CONTENT=\"a, b\">\r\n"
              "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n\r\n</HEAD><BODY></BODY></HTML>");
    // The page already holds "a, b", and the same words in capitals do not alter it. The call
    // still succeeds, so a host has to look at the changed flag to know whether the page was
    // edited.
    EXPECT_TRUE(control->EditHTMLFileAddKeywords(page, "A, B", changed, error));
    EXPECT_FALSE(changed);
    // The searches leave the control's extraction remainder changed.
    EXPECT_EQ(control->ExtractRemain(), "\r\n<META NAME=\"Author\" CONTENT=\"Ann\">\r\n\r\n"
                                        "</HEAD><BODY></BODY></HTML>");

    // A missing file gives false and an error text; it is not created.
    EXPECT_FALSE(control->EditHTMLFileAddTitle(dir.file("gone.html"), "T", changed, error));
    EXPECT_EQ(error, "File [" + dir.file("gone.html") + "] does not exist.");
}

// What the web-help control writes, the register control reads back.
TEST_F(Quarn2011WebHelpPageBuilderTest, CSVFileReadBackByTheRegisterControl)
{
    // Entry 0 is unused, as fields count from 1. The names themselves need care in CSV: outer
    // blanks, quotes and a comma.
    const QStringList names{"", "Name", " Note ", "Say \"x\", y", "Last"};
    // Each row is a hazard for the format: separators and quotes, outer blanks, line breaks inside
    // a value, empty fields at either end. The Greek letters are not in windows-1252, so they
    // would be lost if the file were limited to that character set.
    const QList<QStringList> rows = {
        {"plain", "a,b", "\"quoted\"", ""},
        {"  leading", "trailing  ", " both ", "\" "},
        {"two\r\nlines", "three\r\n\r\nlines", "caf\u00e9 \u20ac", "\u03b1\u03b2"},
        {"", "", "", "end"},
        {",", ",,", "\"\"", "x"},
        // Single line breaks come back as CR LF.
        {"lf\nonly", "cr\ronly", "", ""},
    };
    const platform::StringTable values = quarntest::stringTable(rows);
    quarntest::TempDir dir;
    const QString path = dir.file("records.csv");
    QString error;
    // The counts are passed separately from the table: 6 records and 4 fields, the latter one less
    // than the array because of the unused entry 0.
    ASSERT_TRUE(control->WriteFileFromCSVDatabase(path, names, values, qint32(rows.size()),
                                                  qint32(names.size() - 1), error));
    // Quoting depends on the separator passed in: a semicolon forces quotes only because it is the
    // separator here.
    EXPECT_EQ(control->WriteFileCSVValue("a;b", ";"), "\"a;b\"");

    Quarn2011Register reader;
    // The reader fills arrays sized by the caller, again with entry 0 left over in the names.
    QStringList readNames(names.size());
    platform::StringTable readValues(rows.size(), names.size() - 1);
    qint32 records = 0;
    qint32 fields = 0;
    ASSERT_TRUE(reader.ReadFileToCSVDatabase(path, readNames, readValues, 1, 100, 1, 100, records,
                                             fields, error, ",", false))
        << error.toStdString();
    EXPECT_EQ(records, rows.size());
    EXPECT_EQ(fields, names.size() - 1);
    EXPECT_EQ(readNames, names);
    // The input is copied and only record 6 adjusted, since its lone LF and lone CR are the two
    // values that do not come back exactly as written.
    platform::StringTable expected = values;
    expected.setValue(6, 1, "lf\r\nonly");
    expected.setValue(6, 2, "cr\r\nonly");
    for (qsizetype r = 1; r <= rows.size(); ++r) {
        for (qsizetype f = 1; f < names.size(); ++f) {
            SCOPED_TRACE(QStringLiteral("record %1, field %2").arg(r).arg(f).toStdString());
            EXPECT_EQ(readValues.value(r, f), expected.value(r, f));
        }
    }
}

TEST_F(Quarn2011WebHelpPageBuilderTest, CSVWriteStopsAndRefusesASecondWrite)
{
    // Enough records for the write to yield before it is done, which gives the timer its chance to
    // run.
    platform::StringTable values(400, 1);
    const QStringList names{"", "N"};
    quarntest::TempDir dir;
    QString error;
    QString nestedError;
    // Starts as true so that the later check proves the nested write was refused rather than never
    // tried.
    bool nested = true;
    QTimer::singleShot(0, control.get(), [&] {
        // The refused write reports through its own error argument and leaves the running one
        // untouched; the cancel after it is what stops the outer write.
        nested = control->WriteFileFromCSVDatabase(dir.file("other.csv"), names, values, 1, 1,
                                                   nestedError);
        control->Cancel();
    });
    EXPECT_FALSE(
        control->WriteFileFromCSVDatabase(dir.file("out.csv"), names, values, 400, 1, error));
    EXPECT_EQ(error, "Write Interrupted.");
    EXPECT_FALSE(nested);
    EXPECT_EQ(nestedError, "Write already running.");
    // An interrupted write leaves no partial file, and the refused one did not create its file at
    // all.
    EXPECT_FALSE(QFile::exists(dir.file("out.csv")));
    EXPECT_FALSE(QFile::exists(dir.file("other.csv")));

    // The stop flag is cleared at the start of the next write.
    EXPECT_TRUE(
        control->WriteFileFromCSVDatabase(dir.file("out.csv"), names, values, 400, 1, error));
    EXPECT_EQ(error, "");
}

} // namespace
