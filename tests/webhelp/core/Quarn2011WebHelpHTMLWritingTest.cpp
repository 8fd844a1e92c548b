/*
 * Checks the HTML the control's writing members produce, first as plain forwarding of arguments
 * and then with the control's settings mixed in. Members either return finished HTML or extend a
 * string passed by reference, so their results can be nested or built up in steps. Settings such
 * as the help directory, test switches, help font and decimal delimiter have to be set before the
 * call they are to affect.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/WebHelpControlFixture.h"

#include "platform/runtime/StringTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Quarn2011WebHelpHTMLWritingTest = quarntest::WebHelpControlFixture;

// The members hand their arguments on, output arguments included, and give
// the procedures' results; the control's own entity table is in use.
TEST_F(Quarn2011WebHelpHTMLWritingTest, MembersWriteTheProceduresHTML)
{
    // The tag is left open on purpose: the attribute is appended to it, and an empty value writes
    // the bare name without an equals sign.
    QString tag = QStringLiteral("<TD");
    control->AddHTMLTag(tag, QStringLiteral("NOWRAP"), QString());
    EXPECT_EQ(tag, "<TD NOWRAP");
    QString row;
    // The count of pending blank cells is an in-out argument. All four become one cell spanning
    // four columns, and the count returns to 0 so that they are not written twice.
    qint32 blanks = 4;
    control->CreateTableAddBlanks(row, blanks);
    EXPECT_EQ(row, "<TD COLSPAN=\"4\"></TD>\r\n");
    EXPECT_EQ(blanks, 0);

    EXPECT_EQ(control->CreateParagraphsFromText(QStringLiteral("A & B\r\n\r\nC")),
              "<P>A &amp; B</P>\r\n\r\n<P>C</P>");
    // Letters become upper case behind an "X-" prefix, and the run of blank, ampersand and blank
    // collapses into one hyphen. The full stop stays.
    EXPECT_EQ(control->CreateAnchorName(QStringLiteral("1. Getting started & more")),
              "X-1.-GETTING-STARTED-MORE");
    EXPECT_EQ(control->CreateLine(), "<HR HEIGHT=\"4\" WIDTH=\"100%\">");
    // The cell adds the closing FONT tag for the opening one it is handed.
    EXPECT_EQ(control->CreateTableCell(QStringLiteral("ALIGN=\"right\""),
                                       control->CreateFontStart(QString(), QStringLiteral("2")),
                                       QStringLiteral("7")),
              "<TD ALIGN=\"right\"><FONT SIZE=\"2\">7</FONT></TD>");
    // The limit is 11 characters: "aaaa bbbb" takes 9, and the third word would make it 14, so the
    // line breaks before it. The hyphen ends the broken line and the hard blank starts the next.
    EXPECT_EQ(control->FormatCell(QStringLiteral("aaaa bbbb cccc"), 11, QStringLiteral("-"),
                                  QStringLiteral("&nbsp;")),
              "aaaa bbbb-<BR>&nbsp;cccc");
}

// The missing-file events come only with their switch on, and only for
// local targets; the table's font defaults to the help font.
TEST_F(Quarn2011WebHelpHTMLWritingTest, MembersAddTheControlsSettings)
{
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("here.gif"), "GIF89a");
    // The directory is given with its closing slash; relative targets are looked up below it.
    control->setDirectoryHelp(dir.path() + QLatin1Char('/'));
    QStringList missing;
    QObject::connect(control.get(), &Quarn2011WebHelp::ImageMissing, control.get(),
                     [&](const QString& path) { missing << QStringLiteral("image ") + path; });
    QObject::connect(control.get(), &Quarn2011WebHelp::HyperlinkMissing, control.get(),
                     [&](const QString& path) { missing << QStringLiteral("link ") + path; });

    // Both targets are missing, but the switches are still off, so nothing may be raised.
    control->CreateImage(QStringLiteral("gone.gif"));
    control->CreateLink(QStringLiteral("gone.html"), QStringLiteral("x"));
    EXPECT_TRUE(missing.isEmpty());

    control->setTestImage(true);
    control->setTestHyperlink(true);
    // The event only reports; the tag is written in full even though the file is missing.
    EXPECT_EQ(control->CreateImage(QStringLiteral("gone.gif")), "<IMG SRC=\"gone.gif\" BORDER=\"0\">");
    control->CreateImage(QStringLiteral("here.gif"));
    control->CreateImage(QStringLiteral("http://example.invalid/a.gif"));
    control->CreateLinkTitle(QStringLiteral("gone.html"), QStringLiteral("x"), QString());
    control->CreateLink(QStringLiteral("mailto:a@b"), QStringLiteral("x"));
    // Two events out of five calls: here.gif exists, and the http and mailto targets are not local
    // files.
    EXPECT_EQ(missing, (QStringList{QStringLiteral("image ") + dir.file("gone.gif"),
                                    QStringLiteral("link ") + dir.file("gone.html")}));

    control->setHelpFont(QStringLiteral("<FONT FACE=\"Arial\">"));
    platform::StringTable values(1, 1);
    values.setValue(1, 1, QStringLiteral("v"));
    const QString table = control->CreateTable(1, 1, values, platform::StringTable(1, 1));
    EXPECT_TRUE(table.contains(QStringLiteral("<FONT FACE=\"Arial\">v</FONT>"))) << table.toStdString();
    // The delimiter decides what counts as zero: with a comma "0,00" is blanked, while "0,01" is
    // kept as it was.
    control->setDecimalDelimiter(QStringLiteral(","));
    EXPECT_EQ(control->CreateZeroBlank(QStringLiteral("0,00")), "");
    EXPECT_EQ(control->CreateZeroBlank(QStringLiteral("0,01")), "0,01");
}

} // namespace
