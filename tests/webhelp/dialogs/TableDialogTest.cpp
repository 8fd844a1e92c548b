/*
 * Checks the dialog that writes the HTML of a table. The tests fill the form from a TableStart,
 * press OK through pressOK, and compare the generated code, option letters and numbers, or the
 * message and focus of a refused OK. Others cover which boxes are enabled, the layout of the
 * header frame, and the font dialog opened from within this one. The host and its recorded message
 * boxes are shared by the cases of a test, so they are cleared before a case that counts them.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using platform::Control;
using quarntest::DialogTestHost;

// Expected HTML written with "\n" for each CR LF.
QString crlf(const char* text)
{
    // The text passed in must use bare "\n": "</TR>\n" becomes "</TR>\r\n", but a "\r\n" already
    // there would end up with two carriage returns.
    return QString::fromLatin1(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The caller's start values of one table.
struct TableStart {
    // The defaults are a valid table of 2 by 2 with spacing 5 and padding 5, so a case names only
    // what it changes. Designated initialisers have to follow the order of these members.
    const char* rows = "2";
    const char* columns = "2";
    const char* spacing = "5";
    const char* padding = "5";
    bool fill = false;
    bool vertical = false;
    bool font = false;
    const char* fontText = "";
    bool blank = false;
    const char* blankText = "";
    bool noTable = false;
};

// Sets each input of the dialog, so nothing is left over from its own defaults. setText also works
// on a disabled box, which lets a case put a text into a box that its options switch off.
void fillTable(frmQuarn2011WebHelpTable& f, const TableStart& s)
{
    f.txtRows->setText(QString::fromLatin1(s.rows));
    f.txtColumns->setText(QString::fromLatin1(s.columns));
    f.txtSpacing->setText(QString::fromLatin1(s.spacing));
    f.txtPadding->setText(QString::fromLatin1(s.padding));
    f.chkFill->setChecked(s.fill);
    f.chkVertical->setChecked(s.vertical);
    f.chkFont->setChecked(s.font);
    f.txtFont->setText(QString::fromLatin1(s.fontText));
    (s.blank ? f.optBlank : f.optNormal)->setChecked(true);
    f.txtBlank->setText(QString::fromLatin1(s.blankText));
    f.chkNoTable->setChecked(s.noTable);
}

class TableDialogTest : public quarntest::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The captions of the error boxes are built from it, as "Presenter Error", and the font
        // dialog has to receive it too.
        host.ProgramName = QStringLiteral("Presenter");
    }

    // Shows the dialog with `start` and presses OK; what OK left behind.
    struct Outcome {
        // True if the dialog was still visible after OK, which means that OK refused the input.
        bool open = false;
        QString focus;
    };
    // The state is taken right after the click. A refused OK leaves the dialog open, so Cancel
    // closes it then; the Return fields seen by the caller are those of a cancelled dialog in that
    // case.
    Outcome pressOK(frmQuarn2011WebHelpTable& form, const TableStart& start)
    {
        Outcome outcome;
        host.show(
            form, [&](frmQuarn2011WebHelpTable& f) { fillTable(f, start); },
            [&](frmQuarn2011WebHelpTable& f) {
                f.cmdOK->click();
                outcome.open = f.isVisible();
                outcome.focus =
                    f.focusWidget() != nullptr ? f.focusWidget()->objectName() : QString();
                if (outcome.open) {
                    f.cmdCancel->click();
                }
            });
        return outcome;
    }

    DialogTestHost host;
};

TEST_F(TableDialogTest, OKBuildsTheTableLineByLine)
{
    // The options text has a letter for each setting: L for fill, F for the font, V for the
    // alignment, T for leaving out the table tags and B for blank spacing, with T before B. F is
    // there even if the font text is empty, although the cells then get no tag.
    static const struct {
        const char* name;
        TableStart start;
        const char* options;
        // With blank spacing, the table tag carries 0 for spacing and padding whatever was typed,
        // and spacers stand only between columns and between rows. A spacer row spans the columns
        // and the spacer cells: two columns give 2 + 1 = 3, one column gives 1.
        const char* html;
    } cases[] = {
        {"filled cells, spaced by the table tag",
         {.fill = true},
         "L",
         "<TABLE CELLSPACING=\"5\" CELLPADDING=\"5\" BORDER=\"0\">\n\n"
         "  <TR>\n    <TD>Row1Column1</TD>\n    <TD>Row1Column2</TD>\n  </TR>\n\n"
         "  <TR>\n    <TD>Row2Column1</TD>\n    <TD>Row2Column2</TD>\n  </TR>\n\n"
         "</TABLE>\n\n"},
        {"spaced by blank cells and rows",
         {.spacing = "7", .padding = "9", .fill = true, .blank = true, .blankText = "&nbsp;"},
         "LB",
         "<TABLE CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\">\n\n"
         "  <TR>\n    <TD>Row1Column1</TD>\n    <TD>&nbsp;</TD>\n    <TD>Row1Column2</TD>\n"
         "  </TR>\n\n"
         "  <TR>\n    <TD COLSPAN=\"3\">&nbsp;</TD>\n  </TR>\n\n"
         "  <TR>\n    <TD>Row2Column1</TD>\n    <TD>&nbsp;</TD>\n    <TD>Row2Column2</TD>\n"
         "  </TR>\n\n"
         "</TABLE>\n\n"},
        {"cells without the table tags",
         {.rows = "1", .noTable = true},
         "T",
         "  <TR>\n    <TD></TD>\n    <TD></TD>\n  </TR>\n\n"},
        {"no rows",
         {.rows = "0"},
         "",
         "<TABLE CELLSPACING=\"5\" CELLPADDING=\"5\" BORDER=\"0\">\n\n</TABLE>\n\n"},
        {"fewer than no rows, without the table tags", {.rows = "-1", .noTable = true}, "T", ""},
        {"the font asked for but empty",
         {.rows = "1", .columns = "1", .font = true},
         "F",
         "<TABLE CELLSPACING=\"5\" CELLPADDING=\"5\" BORDER=\"0\">\n\n"
         "  <TR>\n    <TD></TD>\n  </TR>\n\n</TABLE>\n\n"},
        {"the font in every cell, the alignment in the filled ones only",
         {.fill = true,
          .vertical = true,
          .font = true,
          .fontText = "<FONT FACE=\"Arial\">",
          .blank = true,
          .blankText = "x"},
         "LFVB",
         "<TABLE CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\">\n\n"
         "  <TR>\n"
         "    <TD VALIGN=\"TOP\"><FONT FACE=\"Arial\">Row1Column1</FONT></TD>\n"
         "    <TD><FONT FACE=\"Arial\">x</FONT></TD>\n"
         "    <TD VALIGN=\"TOP\"><FONT FACE=\"Arial\">Row1Column2</FONT></TD>\n"
         "  </TR>\n\n"
         "  <TR>\n    <TD COLSPAN=\"3\"><FONT FACE=\"Arial\">x</FONT></TD>\n  </TR>\n\n"
         "  <TR>\n"
         "    <TD VALIGN=\"TOP\"><FONT FACE=\"Arial\">Row2Column1</FONT></TD>\n"
         "    <TD><FONT FACE=\"Arial\">x</FONT></TD>\n"
         "    <TD VALIGN=\"TOP\"><FONT FACE=\"Arial\">Row2Column2</FONT></TD>\n"
         "  </TR>\n\n"
         "</TABLE>\n\n"},
        {"blank spacing around one column: no spacer cell",
         {.rows = "2", .columns = "1", .blank = true, .blankText = "-", .noTable = true},
         "TB",
         "  <TR>\n    <TD></TD>\n  </TR>\n\n"
         "  <TR>\n    <TD COLSPAN=\"1\">-</TD>\n  </TR>\n\n"
         "  <TR>\n    <TD></TD>\n  </TR>\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpTable form;
        // A closed dialog means that OK accepted the input, including zero and negative row
        // counts, which simply produce no rows.
        EXPECT_FALSE(pressOK(form, c.start).open);
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnTableOptions, QString::fromLatin1(c.options));
        EXPECT_EQ(form.ReturnTable, crlf(c.html));
        EXPECT_EQ(form.ReturnTableFont, QString::fromLatin1(c.start.fontText));
        EXPECT_EQ(form.ReturnTableBlank, QString::fromLatin1(c.start.blankText));
    }
}

TEST_F(TableDialogTest, TheNumbersAreTheLeadingNumbersRoundedHalfToEven)
{
    // Halves go to the even neighbour: "2.5" becomes 2 and "3.5" becomes 4, while 7.49 becomes 7.
    // Blanks around the number and a sign are accepted, and a negative padding is handed back as
    // it is.
    static const struct {
        const char* boxes[4]; // rows, columns, spacing, padding
        qint32 numbers[4];
    } cases[] = {
        {{" 3 ", "2.5", "3.5", "-1"}, {3, 2, 4, -1}},
        {{"10", "+4", "0", "7.49"}, {10, 4, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes[1]);
        frmQuarn2011WebHelpTable form;
        pressOK(form, {.rows = c.boxes[0],
                       .columns = c.boxes[1],
                       .spacing = c.boxes[2],
                       .padding = c.boxes[3]});
        EXPECT_TRUE(form.ReturnValue);
        // Compared as one array, so a failure shows the four numbers together.
        EXPECT_EQ((std::array{form.ReturnTableRows, form.ReturnTableColumns,
                              form.ReturnTableSpacing, form.ReturnTablePadding}),
                  (std::array{c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]}));
    }
}

TEST_F(TableDialogTest, OKChecksTheFourBoxesInOrderAndLeavesTheFocusInTheFirstBadOne)
{
    // The boxes are checked as rows, columns, spacing, padding, and each for being empty before
    // being numeric. Several cases have a second bad box further on, which must not be the one
    // reported. Blanks alone count as empty, and "3x" is refused although it begins with a number.
    static const struct {
        const char* name;
        TableStart start;
        const char* message;
        const char* focus; // "" where the box cannot take it
    } cases[] = {
        {"rows of blanks",
         {.rows = "   ", .columns = ""},
         "Must Enter the Number of Rows.",
         "txtRows"},
        {"rows no number", {.rows = "two"}, "Number of Rows must be Numeric.", "txtRows"},
        {"columns empty",
         {.rows = " 3 ", .columns = "", .spacing = ""},
         "Must Enter the Number of Columns.",
         "txtColumns"},
        {"columns no number",
         {.columns = "3x"},
         "Number of Columns must be Numeric.",
         "txtColumns"},
        {"spacing empty",
         {.spacing = " ", .padding = ""},
         "Must Enter the Spacing in Pixels.",
         "txtSpacing"},
        {"spacing no number", {.spacing = "a"}, "Spacing must be Numeric.", "txtSpacing"},
        {"padding empty", {.padding = ""}, "Must Enter the Padding in Pixels.", "txtPadding"},
        {"padding no number", {.padding = "1-"}, "Padding must be Numeric.", "txtPadding"},
        {"spacing checked while blank cells space the table",
         {.spacing = "", .blank = true, .blankText = "&nbsp;"},
         "Must Enter the Spacing in Pixels.",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpTable form;
        host.dialogs.messageBoxes.clear();
        const Outcome outcome = pressOK(form, c.start);
        EXPECT_TRUE(outcome.open);
        // Exactly one message, so the checks stop at the first bad box. The assertion also
        // protects the calls to first() below.
        ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(host.dialogs.messageBoxes.first().text, QString::fromLatin1(c.message));
        EXPECT_EQ(host.dialogs.messageBoxes.first().caption, QStringLiteral("Presenter Error"));
        if (*c.focus != '\0') {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        } else {
            // Blank spacing disables txtSpacing. Its content is still checked, but a disabled box
            // cannot take the focus.
            EXPECT_NE(outcome.focus, QStringLiteral("txtSpacing"));
        }
        // A refused OK must not leave part of its result behind, so the fields still have their
        // starting values.
        EXPECT_FALSE(form.ReturnValue);
        EXPECT_EQ(form.ReturnTable, QString());
        EXPECT_EQ(form.ReturnTableRows, 0);
        EXPECT_EQ(form.ReturnTableOptions, QString());
    }
}

TEST_F(TableDialogTest, ATableOfMoreThanAHundredThousandCellsIsRefused)
{
    // The limit itself is allowed: 1000 by 100 gives 100000 cells and passes, 1000 by 101 gives
    // 101000 and does not. A number over the limit is refused even if the product is not, as in
    // 100001 by 0 or -5 by 100001. The two eleven-digit numbers do not fit a qint32: the positive
    // one is refused, the negative one counts as no rows.
    static const struct {
        const char* rows;
        const char* columns;
        std::optional<qint32> cells; // nullopt: refused
    } cases[] = {
        {"1000", "100", 100000},
        {"100000", "1", 100000},
        {"1000", "101", std::nullopt},
        {"100001", "0", std::nullopt},
        {"0", "100001", std::nullopt},
        {"-5", "100001", std::nullopt},
        {"99999999999", "1", std::nullopt},
        {"-99999999999", "3", 0}, // below the range: no rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
        frmQuarn2011WebHelpTable form;
        host.dialogs.messageBoxes.clear();
        const Outcome outcome = pressOK(form, {.rows = c.rows, .columns = c.columns});
        EXPECT_EQ(form.ReturnValue, c.cells.has_value());
        if (c.cells) {
            // Counting plain "<TD>" works because these cases keep the default options, without
            // the alignment attribute or spacer cells that would change the count.
            EXPECT_EQ(form.ReturnTable.count(QStringLiteral("<TD>")), *c.cells);
            EXPECT_TRUE(host.dialogs.messageBoxes.isEmpty());
            continue;
        }
        EXPECT_TRUE(outcome.open);
        // The message concerns rows and columns together, but the focus always goes to the rows,
        // also when the columns are the larger number.
        EXPECT_EQ(outcome.focus, QStringLiteral("txtRows"));
        ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(host.dialogs.messageBoxes.first().text,
                  QStringLiteral("Rows times Columns must not be more than 100000."));
        EXPECT_EQ(form.ReturnTable, QString());
    }
}

TEST_F(TableDialogTest, TheBoxesAreEnabledByTheirOptionsFromTheFirstActivationOn)
{
    // cmdFont, txtFont, txtBlank, txtSpacing, txtPadding
    using States = std::array<bool, 5>;
    // Gives the states in the order of the list above; the expected arrays are matched to it by
    // position.
    const auto states = [](const frmQuarn2011WebHelpTable& f) {
        return States{f.cmdFont->isEnabled(), f.txtFont->isEnabled(), f.txtBlank->isEnabled(),
                      f.txtSpacing->isEnabled(), f.txtPadding->isEnabled()};
    };
    // The two font controls follow chkFont, txtBlank follows the blank option, and txtSpacing and
    // txtPadding follow its opposite. The switch changes both settings, so all five values flip,
    // and the two cases go through it in opposite directions.
    static const struct {
        const char* name;
        TableStart start;
        States first;
        States switched; // after chkFont and the spacing option are changed
    } cases[] = {
        {"no font, tag spacing",
         {},
         {false, false, false, true, true},
         {true, true, true, false, false}},
        {"font, blank spacing",
         {.font = true, .blank = true},
         {true, true, true, false, false},
         {false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpTable form;
        States first{};
        States switched{};
        host.show(
            form, [&](frmQuarn2011WebHelpTable& f) { fillTable(f, c.start); },
            [&](frmQuarn2011WebHelpTable& f) {
                // Taken before any click in the shown dialog, so the states must already fit the
                // start values.
                first = states(f);
                f.chkFont->click();
                (f.optBlank->isChecked() ? f.optNormal : f.optBlank)->click();
                switched = states(f);
                f.cmdCancel->click();
            });
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(switched, c.switched);
    }
}

TEST_F(TableDialogTest, TheHeaderNoteWrapsAndTheCheckBoxAndFrameFollowIt)
{
    frmQuarn2011WebHelpTable form;
    EXPECT_EQ(
        form.lblHeader->text(),
        QStringLiteral("Normally the HTML <TABLE>...</TABLE> Tags are put at the start and the "
                       "end of the Code Fragment generated.\r\n\r\nCheck the box below, if "
                       "you want to insert Cells into an existing Table."));
    const Control header(form.lblHeader);
    const Control noTable(form.chkNoTable);
    const Control frame(form.fraHeader);
    // Width gives an optional, and an empty one does not equal a number, so a missing width fails
    // here instead of counting as zero.
    EXPECT_EQ(header.Width(), frame.Width().value_or(0) - 240);
    // heightForWidth is the height that the wrapped text needs at the label's present width, so
    // the note is not cut off whatever font is in use.
    EXPECT_GE(form.lblHeader->height(), form.lblHeader->heightForWidth(form.lblHeader->width()));
    // The layout is a chain: the check box stands 120 twips below the note, and the frame ends 120
    // twips below the check box. A taller note therefore moves both.
    EXPECT_EQ(noTable.Top(), header.Top().value_or(0) + header.Height().value_or(0) + 120);
    EXPECT_EQ(frame.Height(), noTable.Top().value_or(0) + noTable.Height().value_or(0) + 120);
    EXPECT_EQ(Control(form.cmdFont).Height(), Control(form.txtFont).Height());
    // The font button begins exactly where its text box ends, without a gap, and has the same
    // height.
    EXPECT_EQ(Control(form.txtFont).Left().value_or(0) + Control(form.txtFont).Width().value_or(0),
              Control(form.cmdFont).Left());
}

TEST_F(TableDialogTest, TheFontButtonChangesTheFontOnlyAfterOKInTheFontDialog)
{
    // An icon with real pixels has a cache key other than 0. With an empty icon the key comparison
    // below would hold even if the icon were not passed on.
    QPixmap pixels(16, 16);
    pixels.fill(Qt::green);
    host.Icon = QIcon(pixels);
    host.DialogOnTop = true;
    // OK writes a new tag from the three values and drops the old text. An empty value gives no
    // attribute: with the size emptied, the tag has FACE and COLOR only. Cancel leaves both the
    // tag and the three fields as they were.
    static const struct {
        const char* name;
        bool ok;
        const char* font[3]; // what the user leaves in the font dialog
        const char* txtFont;
        const char* fields[3];
    } cases[] = {
        {"cancelled",
         false,
         {"Garamond", "", "#123456"},
         "<FONT hand typed>",
         {"Verdana", "+1", "red"}},
        {"OK replaces a tag typed by hand",
         true,
         {"Garamond", "", "#123456"},
         "<FONT FACE=\"Garamond\" COLOR=\"#123456\">",
         {"Garamond", "", "#123456"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpTable form;
        QStringList offered;
        QWidget* owner = nullptr;
        bool onTop = false;
        QString programName;
        qint64 iconKey = 0;
        std::pair<qint32, qint32> at;
        std::pair<qint32, qint32> expected;
        host.show(
            form,
            [](frmQuarn2011WebHelpTable& f) {
                // These fields are what the font dialog starts with. The text in txtFont says
                // something else on purpose: it is not read back into them.
                f.ReturnFontFace = QStringLiteral("Verdana");
                f.ReturnFontSize = QStringLiteral("+1");
                f.ReturnFontColour = QStringLiteral("red");
                f.chkFont->setChecked(true);
                f.txtFont->setText(QStringLiteral("<FONT hand typed>"));
            },
            [&](frmQuarn2011WebHelpTable& f) {
                // Placed under the button as if the button stood on the form.
                const Control button(f.cmdFont);
                // Top first, then left, in twips, the same order in which the font dialog's
                // position is noted below.
                expected = {qint32(float(f.Top()) + button.Top().value_or(0) +
                                   button.Height().value_or(0) +
                                   float(Quarn2011WebHelpHelperSubs::CaptionHeight()) + 120),
                            qint32(float(f.Left()) + button.Left().value_or(0) - 1200)};
                // Has to be set up before cmdFont is clicked, because that click opens the dialog
                // which this callback answers.
                quarntest::whenDialogShows<frmQuarn2011WebHelpFont>([&](frmQuarn2011WebHelpFont&
                                                                            font) {
                    // What the dialog offers is read before its boxes are overwritten with the
                    // values of the case.
                    offered = {font.txtFont->text(), font.txtSize->text(), font.txtColour->text()};
                    owner = font.parentWidget();
                    onTop = font.DialogOnTop;
                    programName = font.ProgramName;
                    iconKey = font.Icon().cacheKey();
                    at = {font.Top(), font.Left()};
                    font.txtFont->setText(QString::fromLatin1(c.font[0]));
                    font.txtSize->setText(QString::fromLatin1(c.font[1]));
                    font.txtColour->setText(QString::fromLatin1(c.font[2]));
                    (c.ok ? font.cmdOK : font.cmdCancel)->click();
                });
                f.cmdFont->click();
                f.cmdCancel->click();
            });
        EXPECT_EQ(offered, (QStringList{"Verdana", "+1", "red"}));
        EXPECT_EQ(owner, &form);
        EXPECT_TRUE(onTop);
        EXPECT_EQ(programName, QStringLiteral("Presenter"));
        EXPECT_EQ(iconKey, form.Icon().cacheKey());
        EXPECT_EQ(at, expected);
        EXPECT_EQ(form.txtFont->text(), QString::fromLatin1(c.txtFont));
        // After OK the fields hold the new values, with the size now empty; after Cancel they
        // still hold those set before the dialog was shown.
        EXPECT_EQ((QStringList{form.ReturnFontFace, form.ReturnFontSize, form.ReturnFontColour}),
                  (QStringList{c.fields[0], c.fields[1], c.fields[2]}));
        // The table dialog itself was cancelled: only the font fields changed.
        EXPECT_FALSE(form.ReturnValue);
        EXPECT_EQ(form.ReturnTableFont, QString());
    }
}

} // namespace
