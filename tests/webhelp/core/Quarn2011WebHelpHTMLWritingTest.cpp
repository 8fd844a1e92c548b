#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <gtest/gtest.h>

namespace {

using Quarn2011WebHelpHTMLWritingTest = quarntest::WebHelpControlFixture;

// The members hand their arguments on, output arguments included, and give
// the procedures' results; the control's own entity table is in use.
TEST_F(Quarn2011WebHelpHTMLWritingTest, MembersWriteTheProceduresHTML)
{
    QString tag = QStringLiteral("<TD");
    control->AddHTMLTag(tag, QStringLiteral("NOWRAP"), QString());
    EXPECT_EQ(tag, "<TD NOWRAP");
    QString row;
    qint32 blanks = 4;
    control->CreateTableAddBlanks(row, blanks);
    EXPECT_EQ(row, "<TD COLSPAN=\"4\"></TD>\r\n");
    EXPECT_EQ(blanks, 0);

    EXPECT_EQ(control->CreateParagraphsFromText(QStringLiteral("A & B\r\n\r\nC")),
              "<P>A &amp; B</P>\r\n\r\n<P>C</P>");
    EXPECT_EQ(control->CreateAnchorName(QStringLiteral("1. Getting started & more")),
              "X-1.-GETTING-STARTED-MORE");
    EXPECT_EQ(control->CreateLine(), "<HR HEIGHT=\"4\" WIDTH=\"100%\">");
    EXPECT_EQ(control->CreateTableCell(QStringLiteral("ALIGN=\"right\""),
                                       control->CreateFontStart(QString(), QStringLiteral("2")),
                                       QStringLiteral("7")),
              "<TD ALIGN=\"right\"><FONT SIZE=\"2\">7</FONT></TD>");
    EXPECT_EQ(control->FormatCell(QStringLiteral("aaaa bbbb cccc"), 11, QStringLiteral("-"),
                                  QStringLiteral("&nbsp;")),
              "aaaa bbbb-<BR>&nbsp;cccc");
}

} // namespace
