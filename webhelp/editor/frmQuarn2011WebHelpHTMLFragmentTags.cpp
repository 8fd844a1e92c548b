// The editor window's two editing primitives and the tag buttons that need
// no dialog.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/EditBox.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QPushButton>

namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// The length of a text once it is in the box, where each line end is one
// character.
qint32 boxLength(const QString& text)
{
    // A CR LF pair counts once: "<BR>" with a CR LF after it is 6 characters long but 5 in the
    // box. Without this, selections set after an insertion would drift by one for each line.
    return qint32(text.size() - text.count(QLatin1String("\r\n")));
}

// Every line end as CR LF.
QString withCRLF(const QString& text)
{
    QString result = text;
    // Pairs are reduced to LF first. Otherwise the CR of a pair would be taken for a line end of
    // its own and the break would be doubled.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return result;
}

} // namespace

void frmQuarn2011WebHelpHTMLFragment::connectTagCommands()
{
    // The buttons are named by pointer to member, so the table can be constant and shared by all
    // windows. They must exist before this method runs.
    struct CommandRow {
        QPushButton* F::*button;
        void (F::*click)();
    };
    // In a member, where the private handlers can be named.
    static constexpr CommandRow kTagCommands[] = {
        {&F::cmdBold, &F::cmdBold_Click},
        {&F::cmdItalic, &F::cmdItalic_Click},
        {&F::cmdUnderline, &F::cmdUnderline_Click},
        {&F::cmdCentre, &F::cmdCentre_Click},
        {&F::cmdComment, &F::cmdComment_Click},
        {&F::cmdBreak, &F::cmdBreak_Click},
        {&F::cmdStartPara, &F::cmdStartPara_Click},
        {&F::cmdEndPara, &F::cmdEndPara_Click},
        {&F::cmdSpace, &F::cmdSpace_Click},
        {&F::cmdEncode, &F::cmdEncode_Click},
        {&F::cmdFontDecrease, &F::cmdFontDecrease_Click},
        {&F::cmdFontIncrease, &F::cmdFontIncrease_Click},
        {&F::cmdFontColour, &F::cmdFontColour_Click},
        {&F::cmdFontColour2, &F::cmdFontColour2_Click},
    };
    for (const CommandRow& row : kTagCommands) {
        connect(this->*row.button, &QPushButton::clicked, this, row.click);
    }
}

// Puts the texts around the selection and selects the original text again, so that further tags
// can be nested. With "word" selected at 10, "<B>" moves the start to 13 and the length stays 4.
// With nothing selected the caret ends between the two tags.
void frmQuarn2011WebHelpHTMLFragment::WrapSelection(const QString& StartText,
                                                    const QString& EndText)
{
    // Both values are read before the replacement, which changes the selection.
    const qint32 start = rtfFragment->SelStart();
    const qint32 length = rtfFragment->SelLength();
    rtfFragment->setSelText(StartText + rtfFragment->SelText() + EndText);
    rtfFragment->setSelStart(start + boxLength(StartText));
    rtfFragment->setSelLength(length);
    rtfFragment->setFocus();
}

// Replaces the selection, if there is one, and leaves the caret behind the new text with nothing
// selected.
void frmQuarn2011WebHelpHTMLFragment::InsertText(const QString& Text)
{
    const qint32 start = rtfFragment->SelStart();
    rtfFragment->setSelText(Text);
    rtfFragment->setSelStart(start + boxLength(Text));
    rtfFragment->setSelLength(0);
    rtfFragment->setFocus();
}

// TagReturn carries the opening tag only and is emitted first, so a directly connected slot runs
// before the box changes.
void frmQuarn2011WebHelpHTMLFragment::cmdBold_Click()
{
    emit TagReturn(QStringLiteral("<B>"));
    WrapSelection(QStringLiteral("<B>"), QStringLiteral("</B>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdItalic_Click()
{
    WrapSelection(QStringLiteral("<I>"), QStringLiteral("</I>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdUnderline_Click()
{
    WrapSelection(QStringLiteral("<U>"), QStringLiteral("</U>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdCentre_Click()
{
    WrapSelection(QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdComment_Click()
{
    // Style sheets take a different comment syntax from HTML.
    if (EditType == QLatin1String("C")) {
        WrapSelection(QStringLiteral("/* "), QStringLiteral(" */"));
    } else {
        WrapSelection(QStringLiteral("<!--"), QStringLiteral("-->"));
    }
}

void frmQuarn2011WebHelpHTMLFragment::cmdBreak_Click()
{
    emit TagReturn(QStringLiteral("<BR>"));
    InsertText(QStringLiteral("<BR>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdStartPara_Click()
{
    emit TagReturn(QStringLiteral("<P>"));
    InsertText(QStringLiteral("<P>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdEndPara_Click()
{
    emit TagReturn(QStringLiteral("</P>"));
    InsertText(QStringLiteral("</P>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdSpace_Click()
{
    InsertText(QStringLiteral("&nbsp;"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdEncode_Click()
{
    // Gives the focus back to the box even when nothing is selected and InsertText() is not
    // reached.
    rtfFragment->setFocus();
    const QString selected = rtfFragment->SelText();
    if (!selected.isEmpty()) {
        // The encoding turns CR into a line break and drops LF, so a text
        // with LF line ends keeps its breaks only as CR LF.
        InsertText(Quarn2011WebHelpHTML::CreateStringJavaScript(withCRLF(selected)));
    }
}

// HTML reads a signed font size as a step relative to the current one, here one smaller.
void frmQuarn2011WebHelpHTMLFragment::cmdFontDecrease_Click()
{
    WrapSelection(Quarn2011WebHelpSubs::CreateFontStart(QString(), QStringLiteral("-1")),
                  QStringLiteral("</FONT>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdFontIncrease_Click()
{
    WrapSelection(Quarn2011WebHelpSubs::CreateFontStart(QString(), QStringLiteral("+1")),
                  QStringLiteral("</FONT>"));
}

void frmQuarn2011WebHelpHTMLFragment::cmdFontColour_Click()
{
    rtfFragment->setFocus();
    qint32 Top = 0;
    qint32 Left = 0;
    dialogPosition(cmdFontColour, Top, Left);
    const qint32 colour = Quarn2011WebHelpHelperSubs::DialogColour(Icon(), Top, Left);
    // On -1 there is no colour to use: the text, the swatch and ReturnColour all stay as they
    // were.
    if (colour == -1) {
        return;
    }
    wrapInFontColour(colour);
    // The swatch keeps the colour, so cmdFontColour2_Click() can apply it again without the
    // dialog.
    setSwatchColour(colour);
    ReturnColour = colour;
}

// The swatch passes its clicks to this button.
void frmQuarn2011WebHelpHTMLFragment::cmdFontColour2_Click()
{
    wrapInFontColour(SwatchColour());
}

// Shared by both colour buttons; the colour goes into the tag in upper case, as the name that
// ColourActualToName() gives for it.
void frmQuarn2011WebHelpHTMLFragment::wrapInFontColour(qint32 colour)
{
    const QString name = Quarn2011WebHelpSubs::ColourActualToName(colour).toUpper();
    WrapSelection(Quarn2011WebHelpSubs::CreateFontStart(QString(), QString(), name),
                  QStringLiteral("</FONT>"));
}
