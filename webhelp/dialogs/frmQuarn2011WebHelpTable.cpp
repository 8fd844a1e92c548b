/*
 * Builds the HTML of an empty or sample-filled table, spaced either by attributes of the TABLE tag
 * or by extra blank cells and rows. Form_Load sets the defaults and arranges the frames; the
 * caller then adjusts the controls, and the first activation brings the enabled states into line
 * with them. OK validates the four numbers, copies the input to the ReturnTable members and only
 * then calls BuildTable, which reads both those members and the check boxes. The font text can be
 * typed or composed in a nested font dialog, whose last three values are kept for its next
 * opening.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpTable.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <optional>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;
namespace Helper = Quarn2011WebHelpHelperSubs;

// The frames are 600 twips wider than designed, and the number and spacer
// boxes stand further right, so that the captions fit the wider fonts of the
// desktop.
constexpr qint32 kFrameWidth = 5412;
// Leaves a margin of 120 on either side: 5412 - 240 = 5172.
constexpr qint32 kInnerWidth = kFrameWidth - 240;
// The left edge of the buttons: the frame's left 120, its width and a gap of 228, together 5760.
constexpr qint32 kButtons = 120 + kFrameWidth + 228;

// Right edges are derived from the frame width, so the blank cell box (1800 + 3492) and the font
// button (4920 + 372) both end at 5292, the margin's edge. The header label has neither text nor
// height here; Form_Load supplies the text and moves what stands below it.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraTable", "Rows, Columns and Cells", 120, 120, kFrameWidth, 2052},
    {ControlKind::Label, "lblRows", "Rows:", 120, 360, 0, 0, -1, "", "fraTable"},
    {ControlKind::TextBox, "txtRows", "", 1080, 360, 372, 288, 0, "", "fraTable"},
    {ControlKind::Label, "lblColumns", "Columns:", 1680, 360, 0, 0, -1, "", "fraTable"},
    {ControlKind::TextBox, "txtColumns", "", 2520, 360, 372, 288, 1, "", "fraTable"},
    {ControlKind::CheckBox, "chkFill", "Fill Each Cell with Row1Column1, Row1Column2 etc.", 120,
     840, kInnerWidth, 252, 2, "", "fraTable"},
    {ControlKind::CheckBox, "chkVertical", "Add a VALIGN=\"TOP\" Tag to Each Cell", 120, 1080,
     kInnerWidth, 252, 3, "", "fraTable"},
    {ControlKind::CheckBox, "chkFont", "Add the Font Shown Below to Each Cell", 120, 1320,
     kInnerWidth, 252, 4, "", "fraTable"},
    {ControlKind::TextBox, "txtFont", "", 120, 1680, 4812, 288, 5, "", "fraTable"},
    {ControlKind::CommandButton, "cmdFont", "...", kFrameWidth - 492, 1680, 372, 252, -1,
     "Choose a font.", "fraTable"},
    {ControlKind::Frame, "fraSpacing", "Cell Spacing and Padding", 120, 2280, kFrameWidth, 1932},
    {ControlKind::OptionButton, "optNormal", "Use Tags in <TABLE> to Space Cells", 120, 360,
     kInnerWidth, 252, 6, "", "fraSpacing"},
    {ControlKind::Label, "lblSpacing", "Spacing:", 120, 720, 0, 0, -1, "", "fraSpacing"},
    {ControlKind::TextBox, "txtSpacing", "", 1080, 720, 372, 288, 7, "", "fraSpacing"},
    {ControlKind::Label, "lblPadding", "Padding:", 1560, 720, 0, 0, -1, "", "fraSpacing"},
    {ControlKind::TextBox, "txtPadding", "", 2520, 720, 372, 288, 8, "", "fraSpacing"},
    {ControlKind::OptionButton, "optBlank", "Use Blank Rows and Columns to Space Cells", 120, 1200,
     kInnerWidth, 252, 9, "", "fraSpacing"},
    {ControlKind::Label, "lblBlank", "Blank Cell HTML:", 120, 1560, 0, 0, -1, "", "fraSpacing"},
    {ControlKind::TextBox, "txtBlank", "", 1800, 1560, kInnerWidth + 120 - 1800, 288, 10, "",
     "fraSpacing"},
    {ControlKind::Frame, "fraHeader", "Table Header", 120, 4320, kFrameWidth, 1452},
    {ControlKind::Label, "lblHeader", "", 120, 360, kInnerWidth, 0, -1, "", "fraHeader",
     platform::WordWrap | platform::AutoSize},
    {ControlKind::CheckBox, "chkNoTable", "Don't Put <TABLE>...</TABLE> in the HTML", 120, 1080,
     kInnerWidth, 252, 11, "", "fraHeader"},
    DialogProtocol::OKButtonRow(kButtons, "Create the HTML for the table."),
    DialogProtocol::CancelButtonRow(kButtons),
};

// The gap under the header note and under the check box that follows it.
constexpr qint32 kBelow = 120;

// One check of OK: the box and its two messages.
struct NumberCheck {
    // Points to a widget owned by the form; the checks live only as long as one call of
    // cmdOK_Click.
    QLineEdit* box;
    const char* empty;
    const char* notNumeric;
};

// The number of a box whose text is numeric: its leading number rounded,
// halves to even. One above the 32-bit range gives nullopt, one below it 0.
std::optional<qint32> boxNumber(const QLineEdit* box)
{
    // "2.5" gives 2 and "3.5" gives 4. The text must have passed isNumeric before.
    const double value = platform::leadingNumber(box->text()).value;
    if (const std::optional<qint32> number = platform::toLong(value)) {
        return number;
    }
    // The two ends differ on purpose for the caller: 3000000000 gives nullopt and is refused as
    // too many, while -3000000000 gives 0 and simply makes no rows or columns.
    return value > 0 ? std::nullopt : std::optional<qint32>(0);
}

} // namespace

frmQuarn2011WebHelpTable::frmQuarn2011WebHelpTable(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpTable", "Table", owner)
{
    createDialogControls(kControls);
    // These helpers fix the widget type for each kind of control; the name passed must be the one
    // in the table above.
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    const auto text = [this](const char* name) {
        return controlWidget<QLineEdit>(QString::fromLatin1(name));
    };
    const auto check = [this](const char* name) {
        return controlWidget<QCheckBox>(QString::fromLatin1(name));
    };
    const auto frame = [this](const char* name) {
        return controlWidget<QGroupBox>(QString::fromLatin1(name));
    };
    const auto option = [this](const char* name) {
        return controlWidget<QRadioButton>(QString::fromLatin1(name));
    };
    fraTable = frame("fraTable");
    lblRows = label("lblRows");
    txtRows = text("txtRows");
    lblColumns = label("lblColumns");
    txtColumns = text("txtColumns");
    chkFill = check("chkFill");
    chkVertical = check("chkVertical");
    chkFont = check("chkFont");
    txtFont = text("txtFont");
    cmdFont = controlWidget<QPushButton>(QStringLiteral("cmdFont"));
    fraSpacing = frame("fraSpacing");
    optNormal = option("optNormal");
    lblSpacing = label("lblSpacing");
    txtSpacing = text("txtSpacing");
    lblPadding = label("lblPadding");
    txtPadding = text("txtPadding");
    optBlank = option("optBlank");
    lblBlank = label("lblBlank");
    txtBlank = text("txtBlank");
    fraHeader = frame("fraHeader");
    lblHeader = label("lblHeader");
    chkNoTable = check("chkNoTable");
    // The caption names tags, which a label would otherwise show as rich text.
    lblHeader->setTextFormat(Qt::PlainText);
    // One of the two spacing options is always selected.
    optNormal->setChecked(true);
    // Connected to toggled and not to clicked, so the enabled states also follow when the caller
    // sets the boxes in code. Changing the spacing option fires both radio buttons; SetOptions
    // just reads the current state, so running twice does no harm. The selection made above comes
    // before these connections and triggers nothing.
    connect(chkFont, &QCheckBox::toggled, this, &frmQuarn2011WebHelpTable::chkFont_Click);
    connect(optNormal, &QRadioButton::toggled, this, &frmQuarn2011WebHelpTable::SetOptions);
    connect(optBlank, &QRadioButton::toggled, this, &frmQuarn2011WebHelpTable::SetOptions);
    connect(cmdFont, &QPushButton::clicked, this, &frmQuarn2011WebHelpTable::cmdFont_Click);
    Load();
}

void frmQuarn2011WebHelpTable::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    // These defaults are written during construction; a caller's own numbers must be set
    // afterwards or they would be lost.
    txtRows->setText(QStringLiteral("2"));
    txtColumns->setText(QStringLiteral("2"));
    txtPadding->setText(QStringLiteral("5"));
    txtSpacing->setText(QStringLiteral("5"));

    Helper::AlignLabel(lblRows, txtRows);
    Helper::AlignLabel(lblColumns, txtColumns);
    Helper::AlignLabel(lblSpacing, txtSpacing);
    Helper::AlignLabel(lblPadding, txtPadding);
    Helper::AlignLabel(lblBlank, txtBlank);
    Control font(txtFont);
    // Stretches the font box up to the button. By the design values that is 4920 - 120 = 4800, a
    // little less than the 4812 in the table, which would reach under the button.
    font.setWidth(Control(cmdFont).Left().value_or(0) - font.Left().value_or(0));
    DialogSubs::BoxRowPlace(nullptr, txtFont, cmdFont);

    // The header note wraps within the frame; the check box and the frame's
    // bottom follow it.
    Control header(lblHeader);
    // The width comes before the caption, because a label that wraps and sizes itself gets its
    // height from both. Reading the height earlier would put the check box in the wrong place.
    header.setWidth(Control(fraHeader).Width().value_or(0) - 240);
    header.setCaption(QStringLiteral("Normally the HTML <TABLE>...</TABLE> Tags are put at the "
                                     "start and the end of the Code Fragment generated.\r\n\r\n"
                                     "Check the box below, if you want to insert Cells into an "
                                     "existing Table."));
    Control noTable(chkNoTable);
    // Label and check box share the frame as parent, so their positions can be added directly.
    noTable.setTop(header.Top().value_or(0) + header.Height().value_or(0) + kBelow);
    Control(fraHeader).setHeight(noTable.Top().value_or(0) + noTable.Height().value_or(0) + kBelow);
    // Comes after the frame has its final height, since this is the lowest frame and the layout is
    // given it to go by.
    StandardLayout(cmdOK, fraHeader);
}

// Needed because toggled fires only on a change: with the font box left unticked no signal has
// come, and the font controls would still be enabled. By now the caller has had the chance to set
// the options.
void frmQuarn2011WebHelpTable::Form_FirstActivate()
{
    chkFont_Click();
    SetOptions();
    OnTopRule();
}

void frmQuarn2011WebHelpTable::SetOptions()
{
    // Exactly one way of spacing is open for input: the blank cell text, or the two numbers. The
    // disabled boxes keep their texts.
    const bool blank = optBlank->isChecked();
    txtBlank->setEnabled(blank);
    txtSpacing->setEnabled(!blank);
    txtPadding->setEnabled(!blank);
}

void frmQuarn2011WebHelpTable::chkFont_Click()
{
    const bool on = chkFont->isChecked();
    cmdFont->setEnabled(on);
    txtFont->setEnabled(on);
}

// Runs the font dialog modally on top of this one and takes over its result. After Cancel the font
// text and the three stored values stay as they were.
void frmQuarn2011WebHelpTable::cmdFont_Click()
{
    txtFont->setFocus();
    // A local object: its results have to be copied before the function returns.
    frmQuarn2011WebHelpFont font(this);
    qint32 top = 0;
    qint32 left = 0;
    // Placed as designed: the frame that holds the button is not counted.
    DialogSubs::PopupPosition(*this, cmdFont, false, top, left);
    font.setTop(top);
    font.setLeft(left);
    font.setIcon(Icon());
    font.DialogOnTop = DialogOnTop;
    font.ProgramName = ProgramName;
    // The dialog starts from the stored face, size and colour and not from the text in txtFont. A
    // tag typed there by hand is therefore not taken apart, and OK in the font dialog replaces it.
    font.txtFont->setText(ReturnFontFace);
    font.txtSize->setText(ReturnFontSize);
    font.txtColour->setText(ReturnFontColour);
    Helper::AdjustFormPosition(font);
    font.exec();
    if (!font.ReturnValue) {
        return;
    }
    // Kept separately because the finished tag below is not parsed again; the next opening starts
    // from these.
    ReturnFontFace = font.ReturnFontFace;
    ReturnFontSize = font.ReturnFontSize;
    ReturnFontColour = font.ReturnFontColour;
    txtFont->setText(
        Quarn2011WebHelpSubs::CreateFontStart(ReturnFontFace, ReturnFontSize, ReturnFontColour));
}

void frmQuarn2011WebHelpTable::cmdOK_Click()
{
    const NumberCheck checks[] = {
        {txtRows, "Must Enter the Number of Rows.", "Number of Rows must be Numeric."},
        {txtColumns, "Must Enter the Number of Columns.", "Number of Columns must be Numeric."},
        // Also under blank spacing, where the two boxes are disabled.
        {txtSpacing, "Must Enter the Spacing in Pixels.", "Spacing must be Numeric."},
        {txtPadding, "Must Enter the Padding in Pixels.", "Padding must be Numeric."},
    };
    // Stops at the first failure, in the order of the table. The focus moves to a box before it is
    // tested, so it is already in the right place when the message appears.
    for (const NumberCheck& check : checks) {
        check.box->setFocus();
        const char* failed = nullptr;
        // Blank text is tested first to get its own message, and blanks alone count as empty.
        if (platform::trimBlanks(check.box->text()).isEmpty()) {
            failed = check.empty;
        } else if (!platform::isNumeric(check.box->text())) {
            failed = check.notNumeric;
        }
        if (failed != nullptr) {
            Helper::MessageError(ProgramName, QString::fromLatin1(failed));
            return;
        }
    }
    // A mistyped count would build a text too large to handle.
    const std::optional<qint32> rows = boxNumber(txtRows);
    const std::optional<qint32> columns = boxNumber(txtColumns);
    // Each count is also checked by itself, because 200000 rows by 0 columns has the product 0.
    // The product is formed in 64 bits, as two large counts would overflow 32. With the limit
    // named in the message, 400 by 250 passes and 401 by 250, which is 100250, does not. That
    // message holds the number as fixed text and must be changed together with MaximumCells.
    if (!rows || !columns || *rows > MaximumCells || *columns > MaximumCells ||
        qint64(*rows) * *columns > MaximumCells) {
        txtRows->setFocus();
        Helper::MessageError(ProgramName,
                             QStringLiteral("Rows times Columns must not be more than 100000."));
        return;
    }

    // The blank cell HTML and the font are taken as typed, without trimming.
    ReturnTableBlank = txtBlank->text();
    ReturnTableColumns = *columns;
    ReturnTableFont = txtFont->text();
    // A number outside 32 bits leaves the member at its previous value; unlike the counts, it does
    // not stop OK.
    if (const std::optional<qint32> padding = platform::leadingLong(txtPadding->text())) {
        ReturnTablePadding = *padding;
    }
    ReturnTableRows = *rows;
    if (const std::optional<qint32> spacing = platform::leadingLong(txtSpacing->text())) {
        ReturnTableSpacing = *spacing;
    }

    // The letters come out in the order of this array: filled cells with top alignment give "LV".
    // "F" records the tick even if the font text is empty.
    ReturnTableOptions.clear();
    const std::pair<bool, QChar> options[] = {{chkNoTable->isChecked(), QLatin1Char('T')},
                                              {chkFill->isChecked(), QLatin1Char('L')},
                                              {chkFont->isChecked(), QLatin1Char('F')},
                                              {chkVertical->isChecked(), QLatin1Char('V')},
                                              {optBlank->isChecked(), QLatin1Char('B')}};
    for (const auto& [on, letter] : options) {
        if (on) {
            ReturnTableOptions += letter;
        }
    }

    // Must follow the assignments above, since BuildTable takes the counts, the spacing and the
    // blank cell text from the members.
    ReturnTable = BuildTable();
    ReturnValue = true;
    close();
}

// Prepares the parts that repeat, then writes the rows in order, each followed by a blank line.
// With 0 or fewer rows just the TABLE tags remain, or an empty text if these are switched off too.
QString frmQuarn2011WebHelpTable::BuildTable() const
{
    const QString crlf = QStringLiteral("\r\n");
    const bool blank = optBlank->isChecked();
    // An empty font text counts as no font, as otherwise the cells would get an end tag without a
    // start tag.
    const bool font = chkFont->isChecked() && !txtFont->text().isEmpty();
    const QString fontStart = font ? txtFont->text() : QString();
    const QString fontEnd = font ? QStringLiteral("</FONT>") : QString();
    const QString alignment =
        chkVertical->isChecked() ? QStringLiteral(" VALIGN=\"TOP\"") : QString();
    // Blank cells replace the attributes, so both are written as 0; the numbers typed by the user
    // stay in the members for the caller.
    const qint32 spacing = blank ? 0 : ReturnTableSpacing;
    const qint32 padding = blank ? 0 : ReturnTablePadding;
    // Spacer cells carry the font but not the alignment. Three columns have two of them in
    // between, five cells in a row, which is the COLSPAN of 2 * 3 - 1 used for the spacer rows
    // below.
    const QString spacerCell = QStringLiteral("    <TD>") + fontStart + ReturnTableBlank + fontEnd +
                               QStringLiteral("</TD>") + crlf;
    // Spacer cells between the columns widen the spacer rows' one cell.
    const QString spacerRow =
        QStringLiteral("  <TR>") + crlf + QStringLiteral("    <TD COLSPAN=\"") +
        QString::number(2 * qint64(ReturnTableColumns) - 1) + QStringLiteral("\">") + fontStart +
        ReturnTableBlank + fontEnd + QStringLiteral("</TD>") + crlf + QStringLiteral("  </TR>") +
        crlf + crlf;

    QString html;
    // With the default numbers the start tag is <TABLE CELLSPACING="5" CELLPADDING="5"
    // BORDER="0">.
    if (!chkNoTable->isChecked()) {
        html += QStringLiteral("<TABLE CELLSPACING=\"") + QString::number(spacing) +
                QStringLiteral("\" CELLPADDING=\"") + QString::number(padding) +
                QStringLiteral("\" BORDER=\"0\">") + crlf + crlf;
    }
    for (qint32 row = 1; row <= ReturnTableRows; ++row) {
        html += QStringLiteral("  <TR>") + crlf;
        for (qint32 column = 1; column <= ReturnTableColumns; ++column) {
            // The second cell of the first row reads Row1Column2; without filling the cell holds
            // at most the font tags.
            const QString fill = chkFill->isChecked()
                                     ? QStringLiteral("Row") + QString::number(row) +
                                           QStringLiteral("Column") + QString::number(column)
                                     : QString();
            html += QStringLiteral("    <TD") + alignment + QLatin1Char('>') + fontStart + fill +
                    fontEnd + QStringLiteral("</TD>") + crlf;
            // Spacers go between columns and not after the last one, which keeps the row as wide
            // as the COLSPAN says.
            if (blank && column < ReturnTableColumns) {
                html += spacerCell;
            }
        }
        html += QStringLiteral("  </TR>") + crlf + crlf;
        // The same rule for rows: two rows get one spacer row, a single row gets none.
        if (blank && row < ReturnTableRows) {
            html += spacerRow;
        }
    }
    // Must test the same box as the start tag above, so that the two tags appear together or not
    // at all.
    if (!chkNoTable->isChecked()) {
        html += QStringLiteral("</TABLE>") + crlf + crlf;
    }
    return html;
}
