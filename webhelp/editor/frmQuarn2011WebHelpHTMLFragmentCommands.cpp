// The editor window's commands that open a dialog: each makes its dialog
// with the window as owner, presets it, opens it under its button, reads the
// results only after OK, and lets the dialog go when the command ends.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAddRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpBGStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpEMail.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpImage.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLAStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLYStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLink.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpList.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpParams.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpTable.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

using F = frmQuarn2011WebHelpHTMLFragment;
using HTMLFragmentCommandText::OptionOn;
namespace Text = HTMLFragmentCommandText;
namespace Helper = Quarn2011WebHelpHelperSubs;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// The quoted words are placeholders for the user to type over. This is an array even with one
// line, because skeleton() takes a span of lines; a single line comes out with no LineEnd at all.
constexpr const char* kImageSkeleton[] = {
    "<IMG SRC=\"image\" ALT=\"name\" WIDTH=\"width\" HEIGHT=\"height\" BORDER=\"border\">"};
// Only the opening tag, so InsertReference() puts it in with InsertText() and not with
// WrapSelection(), which needs a closing half.
constexpr const char* kReferenceSkeleton[] = {"<A NAME=\"name\">"};
// Each empty string becomes a blank line in the inserted text, since skeleton() puts one LineEnd
// between neighbouring elements. The indent is part of the strings.
constexpr const char* kTableSkeleton[] = {
    "<TABLE CELLSPACING=\"space\" CELLPADDING=\"pad\" BORDER=\"0\">",
    "",
    "  <TR>",
    "    <TD>Row 1 Column1</TD>",
    "    <TD>Row 1 Column2</TD>",
    "  </TR>",
    "",
    "  <TR>",
    "    <TD>Row 2 Column1</TD>",
    "    <TD>Row 2 Column2</TD>",
    "  </TR>",
    "",
    "</TABLE>",
};
// Four elements give three line ends: the text after "</UL>" carries on in the same line of the
// box, as the last element gets no LineEnd behind it.
constexpr const char* kListSkeleton[] = {"<UL>", "  <LI>Item 1", "  <LI>Item 2", "</UL>"};
constexpr const char* kLineSkeleton[] = {"<HR WIDTH=\"width\" HEIGHT=\"height\" COLOR=\"colour\">"};

// Sets the box both ways: a letter missing from the options clears it, whatever the dialog started
// with. The option strings come back from the dialog after OK, so the letters used in this file
// must match those the dialogs write.
void tick(QAbstractButton* box, const QString& options, char letter)
{
    box->setChecked(OptionOn(options, letter));
}

// A count the dialog shows only when there is one; else its start value stays.
void presetCount(QLineEdit* box, qint32 count)
{
    // The count fields of the window begin at 0, so the first opening in a run shows the dialog's
    // own numbers unless the host has set the fields. A negative count is treated like 0.
    if (count > 0) {
        box->setText(QString::number(count));
    }
}

// Once the frame of earlier entries is shown and filled: its columns lined
// up and the dialog made as tall as the frame needs.
void showHistoryFrame(platform::Form& dialog, QGroupBox* fraPrevious, QListWidget* lisPrevious,
                      qint32 columns)
{
    // One slot more than there are columns, all starting at 0: four columns for links make five
    // slots, two for e-mails and images make three.
    QList<qint32> widths(columns + 1, 0);
    // The widths are worked out from the rows in the list, so the callers add every history entry
    // before they call this.
    Helper::ListBoxTabPositionsSet(lisPrevious, columns, widths, true, 2);
    const platform::Control frame(fraPrevious);
    // The new height is the frame's bottom edge plus the caption, the form margin and twice the
    // dialog border. It has to be final before openDialog(), which moves the dialog into the work
    // area and so needs to know how tall it is. A frame without a top or height counts as 0 there.
    dialog.setHeight(platform::roundToLong(frame.Top().value_or(0) + frame.Height().value_or(0)) +
                     Helper::CaptionHeight() + Helper::FormMarginY() + 2 * Helper::DialogWidth());
}

// For lists whose rows are two texts with a tab between them. It must run after the rows are
// added, and unlike showHistoryFrame() it leaves the dialog's height alone.
void lineUpTwoColumns(QListWidget* list)
{
    QList<qint32> widths(3, 0);
    Helper::ListBoxTabPositionsSet(list, 2, widths, true, 2);
}

} // namespace

// Ties each dialog button to its handler through one table of member pointers. The buttons must
// exist by then, because the pointers are read when connecting, not when clicked. It should run
// once per window: Qt would accept a second connection, and one click would then open the dialog
// twice.
void frmQuarn2011WebHelpHTMLFragment::connectDialogCommands()
{
    // A local type, so that the table can name the private handlers of the class. A new dialog
    // command needs a row here as well as its button and its handler.
    struct CommandRow {
        QPushButton* F::*button;
        void (F::*click)();
    };
    static constexpr CommandRow kDialogCommands[] = {
        {&F::cmdLink, &F::cmdLink_Click},
        {&F::cmdEMail, &F::cmdEMail_Click},
        {&F::cmdImage, &F::cmdImage_Click},
        {&F::cmdReference, &F::cmdReference_Click},
        {&F::cmdTable, &F::cmdTable_Click},
        {&F::cmdList, &F::cmdList_Click},
        {&F::cmdLine, &F::cmdLine_Click},
        {&F::cmdFont, &F::cmdFont_Click},
        {&F::cmdSize, &F::cmdSize_Click},
        {&F::cmdGeneral, &F::cmdGeneral_Click},
        {&F::cmdAttributes, &F::cmdAttributes_Click},
        {&F::cmdSpecial, &F::cmdSpecial_Click},
        {&F::cmdBackground, &F::cmdBackground_Click},
        {&F::cmdLayers, &F::cmdLayers_Click},
        {&F::cmdLayout, &F::cmdLayout_Click},
        {&F::cmdAddRule, &F::cmdAddRule_Click},
        {&F::cmdFragment, &F::cmdFragment_Click},
        {&F::cmdParameters, &F::cmdParameters_Click},
    };
    // The row holds a pointer to a member, so this->*row.button fetches the button of this very
    // window, while the table itself is shared by all windows.
    for (const CommandRow& row : kDialogCommands) {
        connect(this->*row.button, &QPushButton::clicked, this, row.click);
    }
}

// Joins the lines with LineEnd between them and none at the end, so the list skeleton becomes
// "<UL>", three line ends and the other three lines. LineEnd must be set before the first command
// runs. The strings are read as Latin-1, so a skeleton line must not hold characters beyond that.
QString frmQuarn2011WebHelpHTMLFragment::skeleton(std::span<const char* const> lines) const
{
    QStringList joined;
    for (const char* line : lines) {
        joined << QString::fromLatin1(line);
    }
    return joined.join(LineEnd);
}

// --- link, e-mail, image, reference ---

void frmQuarn2011WebHelpHTMLFragment::cmdLink_Click()
{
    // Focus goes to the box before the dialog opens, not only when text is inserted. When the
    // dialog closes, Qt gives focus back to the window's last focus widget, so after a Cancel the
    // user is in the text again and not on the button. The other commands do the same.
    rtfFragment->setFocus();
    if (!FullEdit) {
        // Outside full mode no dialog opens and nothing is remembered: the selection is put
        // between the two tags, with "link" left for the user to replace.
        WrapSelection(QStringLiteral("<A HREF=\"link\">"), QStringLiteral("</A>"));
        return;
    }
    frmQuarn2011WebHelpLink dialog(this);
    dialog.txtLink->clear();
    dialog.txtName->clear();
    dialog.txtTitle->clear();
    dialog.txtTarget->clear();
    // The cleaned selection serves twice: as the proposed link name, and below as the key for
    // finding an earlier link of that name. The name box is filled only when something is
    // selected.
    const QString name = Text::LinkNameCleaned(rtfFragment->SelText());
    if (rtfFragment->SelLength() > 0) {
        dialog.txtName->setText(name);
    }
    tick(dialog.chkBold, ReturnLinkOptions, 'B');
    tick(dialog.chkItalic, ReturnLinkOptions, 'I');
    tick(dialog.chkFullLink, ReturnLinkOptions, 'F');
    dialog.DirectoryRun = DirectoryRun;
    dialog.DirectoryFragment = DirectoryFragment;
    if (!m_Links.isEmpty()) {
        dialog.fraPrevious->setVisible(true);
        // The loop does two jobs, filling the list of earlier links and presetting the boxes from
        // a link with the same name. It does not stop at a match, so the last one wins: with
        // "Home" to a.htm and later "HOME" to b.htm, selecting "home" proposes b.htm.
        // std::as_const keeps the loop from detaching the Qt list.
        for (const LinkEntry& entry : std::as_const(m_Links)) {
            dialog.AddLink(entry.URL, entry.Name, entry.Title, entry.Target);
            if (QString::compare(entry.Name, name, Qt::CaseInsensitive) == 0) {
                dialog.txtLink->setText(entry.URL);
                dialog.txtTarget->setText(entry.Target);
                dialog.txtTitle->setText(entry.Title);
            }
        }
        showHistoryFrame(dialog, dialog.fraPrevious, dialog.lisPrevious, 4);
    }
    // Any answer other than OK ends here, before the first assignment, so the remembered values,
    // the history and the text all stay as they were.
    if (!openDialog(dialog, cmdLink)) {
        return;
    }
    // These fields outlive the local dialog. The host can read them after the window has closed,
    // and the options preset the check boxes next time.
    ReturnLinkURL = dialog.ReturnLinkURL;
    ReturnLinkName = dialog.ReturnLinkName;
    ReturnLinkTarget = dialog.ReturnLinkTarget;
    ReturnLinkTitle = dialog.ReturnLinkTitle;
    ReturnLinkOptions = dialog.ReturnLinkOptions;
    InsertText(dialog.ReturnLink);
    // The braces fill a LinkEntry in the order its fields are declared: URL, Name, Title, Target.
    // All four are strings, so a swapped pair would compile without complaint and spoil the
    // history.
    Text::HistoryUpdate(m_Links, {ReturnLinkURL, ReturnLinkName, ReturnLinkTitle, ReturnLinkTarget},
                        &LinkEntry::Name, &LinkEntry::URL, &LinkEntry::Name);
}

// Works like cmdLink_Click() with the e-mail history, except that the selected text is not taken
// over as a name: both boxes open empty and only the options carry over from last time.
void frmQuarn2011WebHelpHTMLFragment::cmdEMail_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        WrapSelection(QStringLiteral("<A HREF=\"mailto:E-MailAddress\">"), QStringLiteral("</A>"));
        return;
    }
    frmQuarn2011WebHelpEMail dialog(this);
    dialog.txtEMail->clear();
    dialog.txtName->clear();
    dialog.chkBold->setChecked(false);
    dialog.chkItalic->setChecked(false);
    // Encode is only ever ticked here: a new dialog starts without it.
    if (OptionOn(ReturnEMailOptions, 'E')) {
        dialog.chkEncode->setChecked(true);
    }
    tick(dialog.chkBold, ReturnEMailOptions, 'B');
    tick(dialog.chkItalic, ReturnEMailOptions, 'I');
    // With an empty history the frame is not shown and the dialog keeps its own height; only a
    // filled one makes it grow.
    if (!m_EMails.isEmpty()) {
        dialog.fraPrevious->setVisible(true);
        for (const EMailEntry& entry : std::as_const(m_EMails)) {
            dialog.AddEMail(entry.Address, entry.Name);
        }
        showHistoryFrame(dialog, dialog.fraPrevious, dialog.lisPrevious, 2);
    }
    // As designed, the E-Mail dialog opens under the Link button.
    if (!openDialog(dialog, cmdLink)) {
        return;
    }
    ReturnEMailAddress = dialog.ReturnEMailAddress;
    ReturnEMailName = dialog.ReturnEMailName;
    ReturnEMailOptions = dialog.ReturnEMailOptions;
    InsertText(dialog.ReturnEMail);
    Text::HistoryUpdate(m_EMails, {ReturnEMailAddress, ReturnEMailName}, &EMailEntry::Address,
                        &EMailEntry::Address, &EMailEntry::Name);
}

// The size and border of the last image are proposed again, while the address and the name start
// empty, so that a series of images of one size needs only those two typed in.
void frmQuarn2011WebHelpHTMLFragment::cmdImage_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        InsertText(skeleton(kImageSkeleton));
        return;
    }
    frmQuarn2011WebHelpImage dialog(this);
    dialog.DirectoryRun = DirectoryRun;
    dialog.DirectoryFragment = DirectoryFragment;
    dialog.txtImage->clear();
    dialog.chkFullLink->setChecked(false);
    dialog.txtHeight->setText(ReturnImageHeight);
    dialog.txtWidth->setText(ReturnImageWidth);
    dialog.txtBorderWidth->setText(ReturnImageBorder);
    tick(dialog.chkFullLink, ReturnImageOptions, 'F');
    dialog.txtName->clear();
    if (!m_Images.isEmpty()) {
        dialog.fraPrevious->setVisible(true);
        for (const ImageEntry& entry : std::as_const(m_Images)) {
            dialog.AddImage(entry.URL, entry.Name);
        }
        showHistoryFrame(dialog, dialog.fraPrevious, dialog.lisPrevious, 2);
    }
    if (!openDialog(dialog, cmdImage)) {
        return;
    }
    ReturnImageURL = dialog.ReturnImageURL;
    ReturnImageName = dialog.ReturnImageName;
    ReturnImageBorder = dialog.ReturnImageBorder;
    ReturnImageHeight = dialog.ReturnImageHeight;
    ReturnImageOptions = dialog.ReturnImageOptions;
    ReturnImageWidth = dialog.ReturnImageWidth;
    InsertText(dialog.ReturnImage);
    // The history entry is built from the window's fields, so they must be assigned first. It
    // holds only the address and the name; height, width and border live on in the fields alone.
    Text::HistoryUpdate(m_Images, {ReturnImageURL, ReturnImageName}, &ImageEntry::Name,
                        &ImageEntry::URL, &ImageEntry::Name);
}

// One button with two meanings: in style-sheet mode it adds a rule, in the other modes an anchor.
// Only the anchor depends on FullEdit; the rule dialog opens either way.
void frmQuarn2011WebHelpHTMLFragment::cmdReference_Click()
{
    rtfFragment->setFocus();
    if (EditType == QLatin1String("C")) {
        InsertStyleRule();
    } else {
        InsertReference();
    }
}

void frmQuarn2011WebHelpHTMLFragment::InsertReference()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        InsertText(skeleton(kReferenceSkeleton));
        return;
    }
    frmQuarn2011WebHelpReference dialog(this);
    // ReturnReferenceName is shared with InsertStyleRule(), so a name confirmed in one of the two
    // dialogs is proposed in the other.
    dialog.txtName->setText(ReturnReferenceName);
    if (!openDialog(dialog, cmdReference)) {
        return;
    }
    ReturnReferenceName = dialog.ReturnReferenceName;
    InsertText(dialog.ReturnReference);
}

// --- table, list, line ---

void frmQuarn2011WebHelpHTMLFragment::cmdTable_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        InsertText(skeleton(kTableSkeleton));
        return;
    }
    frmQuarn2011WebHelpTable dialog(this);
    // The dialog gets the last font in parts here and as a finished tag in txtFont below.
    dialog.ReturnFontFace = ReturnFontFace;
    dialog.ReturnFontSize = ReturnFontSize;
    dialog.ReturnFontColour = ReturnFontColour;
    presetCount(dialog.txtColumns, ReturnTableColumns);
    presetCount(dialog.txtPadding, ReturnTablePadding);
    presetCount(dialog.txtRows, ReturnTableRows);
    presetCount(dialog.txtSpacing, ReturnTableSpacing);
    tick(dialog.chkFill, ReturnTableOptions, 'L');
    tick(dialog.chkVertical, ReturnTableOptions, 'V');
    tick(dialog.chkNoTable, ReturnTableOptions, 'T');
    tick(dialog.chkFont, ReturnTableOptions, 'F');
    // The normal choice is set first as the fallback; the letter B then picks the blank one. The
    // order matters, as the later call decides which button ends up chosen.
    dialog.optNormal->setChecked(true);
    if (OptionOn(ReturnTableOptions, 'B')) {
        dialog.optBlank->setChecked(true);
    }
    // A cell font confirmed earlier wins. Only while there is none is a font tag made from the
    // last face, size and colour, so changing the font later does not alter a table font already
    // remembered.
    dialog.txtFont->setText(!ReturnTableFont.isEmpty()
                                ? ReturnTableFont
                                : Quarn2011WebHelpSubs::CreateFontStart(
                                      ReturnFontFace, ReturnFontSize, ReturnFontColour));
    dialog.txtBlank->setText(ReturnTableBlank);
    if (!openDialog(dialog, cmdTable)) {
        return;
    }
    // The dialog's own font fields stay there: its font lives on as the
    // cell font text.
    ReturnTableBlank = dialog.ReturnTableBlank;
    ReturnTableColumns = dialog.ReturnTableColumns;
    ReturnTableFont = dialog.ReturnTableFont;
    ReturnTableOptions = dialog.ReturnTableOptions;
    ReturnTablePadding = dialog.ReturnTablePadding;
    ReturnTableRows = dialog.ReturnTableRows;
    ReturnTableSpacing = dialog.ReturnTableSpacing;
    InsertText(dialog.ReturnTable);
}

// Follows the table command: the number of items is preset only when above 0, and the bulleted
// list is the fallback unless the options hold the letter O. Here the letter L ticks Fill and N
// ticks No List; letters have their meaning per dialog, so B or P in another option string says
// nothing about this one.
void frmQuarn2011WebHelpHTMLFragment::cmdList_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        InsertText(skeleton(kListSkeleton));
        return;
    }
    frmQuarn2011WebHelpList dialog(this);
    presetCount(dialog.txtItems, ReturnListItems);
    tick(dialog.chkFill, ReturnListOptions, 'L');
    tick(dialog.chkNoList, ReturnListOptions, 'N');
    tick(dialog.chkAddP, ReturnListOptions, 'P');
    dialog.optUL->setChecked(true);
    if (OptionOn(ReturnListOptions, 'O')) {
        dialog.optOL->setChecked(true);
    }
    if (!openDialog(dialog, cmdList)) {
        return;
    }
    ReturnListOptions = dialog.ReturnListOptions;
    ReturnListItems = dialog.ReturnListItems;
    InsertText(dialog.ReturnList);
}

// The three texts are preset even when empty, unlike the counts of the table and list dialogs, so
// an emptied value stays empty at the next opening.
void frmQuarn2011WebHelpHTMLFragment::cmdLine_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        InsertText(skeleton(kLineSkeleton));
        return;
    }
    frmQuarn2011WebHelpLine dialog(this);
    dialog.txtColour->setText(ReturnLineColour);
    dialog.txtHeight->setText(ReturnLineHeight);
    dialog.txtWidth->setText(ReturnLineWidth);
    tick(dialog.chkCentre, ReturnLineOptions, 'C');
    tick(dialog.chkPara, ReturnLineOptions, 'P');
    if (!openDialog(dialog, cmdLine)) {
        return;
    }
    ReturnLineColour = dialog.ReturnLineColour;
    ReturnLineHeight = dialog.ReturnLineHeight;
    ReturnLineWidth = dialog.ReturnLineWidth;
    ReturnLineOptions = dialog.ReturnLineOptions;
    InsertText(dialog.ReturnLine);
}

// --- font, size, general tag, attributes, special characters ---

void frmQuarn2011WebHelpHTMLFragment::cmdFont_Click()
{
    rtfFragment->setFocus();
    if (EditType == QLatin1String("C")) {
        InsertFontRules();
    } else {
        InsertFontTag();
    }
}

// Opens its dialog in every case, as there is no short form for FullEdit being off. The three
// values are stored first and the start tag is made from the stored ones; cmdSize_Click() and the
// table command use the same fields later.
void frmQuarn2011WebHelpHTMLFragment::InsertFontTag()
{
    frmQuarn2011WebHelpFont dialog(this);
    dialog.txtFont->setText(ReturnFontFace);
    dialog.txtSize->setText(ReturnFontSize);
    dialog.txtColour->setText(ReturnFontColour);
    if (!openDialog(dialog, cmdFont)) {
        return;
    }
    ReturnFontFace = dialog.ReturnFontFace;
    ReturnFontSize = dialog.ReturnFontSize;
    ReturnFontColour = dialog.ReturnFontColour;
    WrapSelection(
        Quarn2011WebHelpSubs::CreateFontStart(ReturnFontFace, ReturnFontSize, ReturnFontColour),
        QStringLiteral("</FONT>"));
}

// Changes only the size: the tag is made with an empty face and no colour argument. The chosen
// size goes into ReturnFontSize, so the Font dialog proposes it next time, together with the face
// and colour remembered there.
void frmQuarn2011WebHelpHTMLFragment::cmdSize_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpFontSize dialog(this);
    // The first row is the starting choice, and the last size is looked up after it. The other way
    // round, row 0 would always replace the size found.
    dialog.lisFonts->setCurrentRow(0);
    DialogSubs::ListSelectText(dialog.lisFonts, ReturnFontSize);
    if (!openDialog(dialog, cmdSize)) {
        return;
    }
    ReturnFontSize = dialog.ReturnFontSize;
    WrapSelection(Quarn2011WebHelpSubs::CreateFontStart(QString(), ReturnFontSize),
                  QStringLiteral("</FONT>"));
}

// The dialog builds both halves of the tag, and they go straight around the selection; the name
// and the three parameter pairs are kept so that the next opening starts with them.
void frmQuarn2011WebHelpHTMLFragment::cmdGeneral_Click()
{
    rtfFragment->setFocus();
    if (!FullEdit) {
        WrapSelection(QStringLiteral("<TAG NAME=\"VALUE\">"), QStringLiteral("</TAG>"));
        return;
    }
    frmQuarn2011WebHelpGeneral dialog(this);
    dialog.txtName->setText(ReturnGeneralName);
    dialog.txtParam1->setText(ReturnGeneralParam1);
    dialog.txtParam2->setText(ReturnGeneralParam2);
    dialog.txtParam3->setText(ReturnGeneralParam3);
    dialog.txtValue1->setText(ReturnGeneralValue1);
    dialog.txtValue2->setText(ReturnGeneralValue2);
    dialog.txtValue3->setText(ReturnGeneralValue3);
    // As designed, the General Tag dialog opens under the Line button.
    if (!openDialog(dialog, cmdLine)) {
        return;
    }
    ReturnGeneralName = dialog.ReturnGeneralName;
    ReturnGeneralParam1 = dialog.ReturnGeneralParam1;
    ReturnGeneralParam2 = dialog.ReturnGeneralParam2;
    ReturnGeneralParam3 = dialog.ReturnGeneralParam3;
    ReturnGeneralValue1 = dialog.ReturnGeneralValue1;
    ReturnGeneralValue2 = dialog.ReturnGeneralValue2;
    ReturnGeneralValue3 = dialog.ReturnGeneralValue3;
    WrapSelection(dialog.ReturnGeneralStart, dialog.ReturnGeneralEnd);
}

void frmQuarn2011WebHelpHTMLFragment::cmdAttributes_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpAttribute dialog(this);
    // Each row is the start tag, a tab and the label; the tab is what lets lineUpTwoColumns() set
    // the label in a column of its own.
    for (const AttributeRow& row : AttributeList) {
        dialog.lisAttribute->addItem(QString::fromLatin1(row.StartTag) + QLatin1Char('\t') +
                                     QString::fromLatin1(row.Label));
    }
    lineUpTwoColumns(dialog.lisAttribute);
    if (!openDialog(dialog, cmdAttributes)) {
        return;
    }
    // The dialog returns the opening and the closing text separately, and the selection ends up
    // between them. Nothing is remembered for the next opening.
    WrapSelection(dialog.ReturnAttribute, dialog.ReturnAttribute2);
}

void frmQuarn2011WebHelpHTMLFragment::cmdSpecial_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpSpecial dialog(this);
    const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    // Keeps the loop inside the table whatever Count says: a count of -1 gives no rows, and one
    // above Rows gives just Rows. Without it, at() could be asked for an entry that does not
    // exist.
    const qint32 rows = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
    for (qint32 i = 0; i < rows; ++i) {
        dialog.lisCharacters->addItem(table.Characters.at(i) + QLatin1Char('\t') +
                                      table.Entities.at(i));
    }
    lineUpTwoColumns(dialog.lisCharacters);
    if (!openDialog(dialog, cmdSpecial)) {
        return;
    }
    InsertText(dialog.ReturnCharacter);
}

// --- style-sheet rules ---

// An OK with every value empty leaves the text and its selection alone.
void frmQuarn2011WebHelpHTMLFragment::insertDeclarations(
    std::span<const HTMLFragmentCommandText::DeclarationRow> rows)
{
    // The values are read from the window's own style fields, not from a dialog. Every command
    // that calls this must therefore copy the dialog's results into the fields first, or the lines
    // would show the values from before.
    const QString lines = Text::DeclarationLines(*this, rows);
    if (!lines.isEmpty()) {
        InsertText(lines);
    }
}

// Presets, stores and then writes the declarations from the stored values. The text colour is the
// same field as in InsertFontRules(), so a colour set in one dialog appears in the other.
void frmQuarn2011WebHelpHTMLFragment::cmdBackground_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpBGStyle dialog(this);
    dialog.DirectoryRun = DirectoryRun;
    dialog.DirectoryFragment = DirectoryFragment;
    dialog.txtColour->setText(ReturnStyleColour);
    dialog.txtBackground->setText(ReturnStyleBGColour);
    dialog.txtImage->setText(ReturnStyleBGImage);
    // setEditText() takes any text, also one that is not among the choices of the list, so a value
    // the user typed freely comes back unchanged.
    dialog.cboRepeat->setEditText(ReturnStyleBGRepeat);
    dialog.cboAttach->setEditText(ReturnStyleBGAttach);
    dialog.cboPosition->setEditText(ReturnStyleBGPosition);
    if (!openDialog(dialog, cmdBackground)) {
        return;
    }
    ReturnStyleColour = dialog.ReturnStyleColour;
    ReturnStyleBGColour = dialog.ReturnStyleBGColour;
    ReturnStyleBGImage = dialog.ReturnStyleBGImage;
    ReturnStyleBGRepeat = dialog.ReturnStyleBGRepeat;
    ReturnStyleBGAttach = dialog.ReturnStyleBGAttach;
    ReturnStyleBGPosition = dialog.ReturnStyleBGPosition;
    insertDeclarations(Text::kBackgroundRules);
}

// The style-sheet side of the Font button. Its fields are separate from those of InsertFontTag(),
// and all twelve are copied back before the rules are written, because insertDeclarations() reads
// them from the window.
void frmQuarn2011WebHelpHTMLFragment::InsertFontRules()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpFontStyle dialog(this);
    dialog.txtFont->setText(ReturnStyleFontFamily);
    dialog.cboSize->setEditText(ReturnStyleFontSize);
    dialog.cboStyle->setEditText(ReturnStyleFontStyle);
    dialog.cboWeight->setEditText(ReturnStyleFontWeight);
    dialog.cboDecoration->setEditText(ReturnStyleFontDecoration);
    dialog.cboWordSpacing->setEditText(ReturnStyleWordSpacing);
    dialog.cboLetterSpacing->setEditText(ReturnStyleLetterSpacing);
    dialog.cboLineHeight->setEditText(ReturnStyleLineHeight);
    dialog.cboTextAlign->setEditText(ReturnStyleTextAlign);
    dialog.cboVerticalAlign->setEditText(ReturnStyleVerticalAlign);
    dialog.cboTextIdent->setEditText(ReturnStyleTextIdent);
    dialog.txtColour->setText(ReturnStyleColour);
    if (!openDialog(dialog, cmdFont)) {
        return;
    }
    ReturnStyleFontFamily = dialog.ReturnStyleFontFamily;
    ReturnStyleFontSize = dialog.ReturnStyleFontSize;
    ReturnStyleFontStyle = dialog.ReturnStyleFontStyle;
    ReturnStyleFontWeight = dialog.ReturnStyleFontWeight;
    ReturnStyleFontDecoration = dialog.ReturnStyleFontDecoration;
    ReturnStyleWordSpacing = dialog.ReturnStyleWordSpacing;
    ReturnStyleLetterSpacing = dialog.ReturnStyleLetterSpacing;
    ReturnStyleLineHeight = dialog.ReturnStyleLineHeight;
    ReturnStyleTextAlign = dialog.ReturnStyleTextAlign;
    ReturnStyleVerticalAlign = dialog.ReturnStyleVerticalAlign;
    ReturnStyleTextIdent = dialog.ReturnStyleTextIdent;
    ReturnStyleColour = dialog.ReturnStyleColour;
    insertDeclarations(Text::kFontRules);
}

// Height and width are shared with cmdLayout_Click(): 200px confirmed here is what the layout
// dialog proposes next. The position is its own field, apart from the background position.
void frmQuarn2011WebHelpHTMLFragment::cmdLayers_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpLAStyle dialog(this);
    dialog.cboHeight->setEditText(ReturnStyleHeight);
    dialog.cboLeft->setEditText(ReturnStyleLeft);
    dialog.cboPosition->setEditText(ReturnStylePosition);
    dialog.cboTop->setEditText(ReturnStyleTop);
    dialog.cboVisibility->setEditText(ReturnStyleVisibility);
    dialog.cboWidth->setEditText(ReturnStyleWidth);
    dialog.cboZIndex->setEditText(ReturnStyleZIndex);
    if (!openDialog(dialog, cmdLayers)) {
        return;
    }
    ReturnStyleHeight = dialog.ReturnStyleHeight;
    ReturnStyleLeft = dialog.ReturnStyleLeft;
    ReturnStylePosition = dialog.ReturnStylePosition;
    ReturnStyleTop = dialog.ReturnStyleTop;
    ReturnStyleVisibility = dialog.ReturnStyleVisibility;
    ReturnStyleWidth = dialog.ReturnStyleWidth;
    ReturnStyleZIndex = dialog.ReturnStyleZIndex;
    insertDeclarations(Text::kLayersRules);
}

void frmQuarn2011WebHelpHTMLFragment::cmdLayout_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpLYStyle dialog(this);
    dialog.cboBorder->setEditText(ReturnStyleBorder);
    // txtColour stands for the border colour in this dialog, not for the text colour that the
    // background and font dialogs keep in ReturnStyleColour.
    dialog.txtColour->setText(ReturnStyleBorderColour);
    dialog.cboBorderStyle->setEditText(ReturnStyleBorderStyle);
    dialog.cboBorderWidth->setEditText(ReturnStyleBorderWidth);
    dialog.cboClear->setEditText(ReturnStyleClear);
    dialog.cboFloat->setEditText(ReturnStyleFloat);
    dialog.cboHeight->setEditText(ReturnStyleHeight);
    dialog.cboMargin->setEditText(ReturnStyleMargin);
    dialog.cboPadding->setEditText(ReturnStylePadding);
    dialog.cboWidth->setEditText(ReturnStyleWidth);
    if (!openDialog(dialog, cmdLayout)) {
        return;
    }
    ReturnStyleBorder = dialog.ReturnStyleBorder;
    ReturnStyleBorderColour = dialog.ReturnStyleBorderColour;
    ReturnStyleBorderStyle = dialog.ReturnStyleBorderStyle;
    ReturnStyleBorderWidth = dialog.ReturnStyleBorderWidth;
    ReturnStyleClear = dialog.ReturnStyleClear;
    ReturnStyleFloat = dialog.ReturnStyleFloat;
    ReturnStyleHeight = dialog.ReturnStyleHeight;
    ReturnStyleMargin = dialog.ReturnStyleMargin;
    ReturnStylePadding = dialog.ReturnStylePadding;
    ReturnStyleWidth = dialog.ReturnStyleWidth;
    insertDeclarations(Text::kLayoutRules);
}

void frmQuarn2011WebHelpHTMLFragment::cmdAddRule_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpAddRule dialog(this);
    // The selection empties the value box, so the value comes after it.
    DialogSubs::ListSelectText(dialog.lisRules, ReturnStyleProperty);
    // Without a remembered property there is nothing the old value could belong to, so the value
    // box is left as it is.
    if (!ReturnStyleProperty.isEmpty()) {
        dialog.txtValue->setText(ReturnStyleValue);
    }
    if (!openDialog(dialog, cmdAddRule)) {
        return;
    }
    ReturnStyleProperty = dialog.ReturnStyleProperty;
    ReturnStyleValue = dialog.ReturnStyleValue;
    // An OK without a property inserts nothing, though both fields have been stored by then and
    // the next opening starts from them. An empty value alone does not stop the insertion.
    if (!ReturnStyleProperty.isEmpty()) {
        InsertText(Text::DeclarationLine(ReturnStyleProperty, ReturnStyleValue));
    }
}

void frmQuarn2011WebHelpHTMLFragment::InsertStyleRule()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpRule dialog(this);
    dialog.txtName->setText(ReturnReferenceName);
    if (!openDialog(dialog, cmdReference)) {
        return;
    }
    ReturnReferenceName = dialog.ReturnReferenceName;
    InsertText(dialog.ReturnReference);
    // The caret is worked out from where InsertText() left it, so this has to follow the
    // insertion. A selection length of 0 then makes sure that the next typing goes into the new
    // rule and replaces nothing.
    rtfFragment->setSelStart(Text::NewRuleCaret(rtfFragment->SelStart()));
    rtfFragment->setSelLength(0);
}

// --- inserts and parameters ---

void frmQuarn2011WebHelpHTMLFragment::cmdFragment_Click()
{
    rtfFragment->setFocus();
    // The directory is looked up only when file inserts are switched on. If it is missing, the
    // command falls back to the ten stored inserts instead of opening an empty file dialog.
    if (EditHTMLInsertFile && Helper::DirectoryExists(EditHTMLInsertDirectory)) {
        ShowInsertFiles();
    } else {
        ShowInserts();
    }
}

// Copies the stored inserts into the dialog, lets the user choose or edit, and copies all of them
// back. There is no early return after a Cancel, since the copying back below must run in either
// case.
void frmQuarn2011WebHelpHTMLFragment::ShowInserts()
{
    frmQuarn2011WebHelpInsert dialog(this);
    // Slots count from 1; m_Inserts has eleven elements and element 0 is unused. InsertCount must
    // not exceed 10, or at() would go past the end.
    for (qint32 i = 1; i <= frmQuarn2011WebHelpInsert::InsertCount; ++i) {
        dialog.AddInsert(i, m_Inserts.at(i).Name, m_Inserts.at(i).Text);
    }
    // ReturnPosition is 0 until the host or an earlier opening sets it, and 0 is no slot, so the
    // first insert is loaded then. The slots must be filled before this call.
    dialog.LoadInsert(ReturnPosition >= 1 ? ReturnPosition : 1);
    dialog.SelectedText = rtfFragment->SelText();
    if (openDialog(dialog, cmdFragment)) {
        InsertText(dialog.ReturnInsert);
    }
    // Names and texts edited in the dialog are kept, confirmed or not.
    for (qint32 i = 1; i <= frmQuarn2011WebHelpInsert::InsertCount; ++i) {
        m_Inserts[i] = {dialog.GetName(i), dialog.GetInsert(i)};
    }
    ReturnPosition = dialog.ReturnPosition;
}

// Hands over the selected text and the directory, and inserts the result after OK. Unlike
// ShowInserts() it keeps nothing, as no slots are involved.
void frmQuarn2011WebHelpHTMLFragment::ShowInsertFiles()
{
    frmQuarn2011WebHelpInsertFile dialog(this);
    dialog.SelectedText = rtfFragment->SelText();
    dialog.EditHTMLInsertDirectory = EditHTMLInsertDirectory;
    if (openDialog(dialog, cmdFragment)) {
        InsertText(dialog.ReturnInsert);
    }
}

void frmQuarn2011WebHelpHTMLFragment::cmdParameters_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpParams dialog(this);
    dialog.lisNames->clear();
    // The host sets NumberParameters freely, so it is held between 0 and the last slot: 250
    // becomes 200, and -3 becomes 0 and leaves the list empty.
    const qint32 count = std::clamp(NumberParameters, 0, qint32(m_Parameters.size() - 1));
    for (qint32 i = 1; i <= count; ++i) {
        // The list is sorted by name, so a row's place says nothing about its slot. The slot
        // number i goes along with each name for that reason.
        DialogSubs::ListAddSorted(dialog.lisNames, m_Parameters.at(i).Name, i);
    }
    if (!ReturnParameterName.isEmpty()) {
        DialogSubs::ListSelectText(dialog.lisNames, ReturnParameterName);
    } else {
        dialog.lisNames->setCurrentRow(0);
    }
    if (!openDialog(dialog, cmdParameters)) {
        return;
    }
    // The answer is a slot of m_Parameters. The check keeps 0, negative numbers and anything from
    // 201 up away from at(); in those cases nothing is inserted and the remembered name stays.
    const qint32 k = dialog.ReturnParameter;
    if (k < 1 || k >= m_Parameters.size()) {
        return;
    }
    // Remembering the name, not the slot, lets the next opening find the parameter again even if
    // the host has since filled the slots in another order.
    ReturnParameterName = m_Parameters.at(k).Name;
    InsertText(m_Parameters.at(k).Text);
}
