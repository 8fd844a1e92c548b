/*
 * Shows a buffer's bytes as decimal codes beside their characters, in a locked text box that
 * follows the window's size. LoadTextBox fills the box with what DumpText builds. Form_Load notes
 * the first outer size, and Form_Resize holds the window to it before fitting the box.
 */
#include "register/frmQuarn2011RegisterView.h"

#include "platform/files/Windows1252.h"
#include "register/Quarn2011RegisterSubs.h"

#include <QPlainTextEdit>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::TextBox, "txtData", "", 60, 60, 8385, 4200, 0, "", "",
     platform::MultiLine | platform::Locked},
};

// Sixteen codes of four characters each, 16 x 4 = 64, is where the characters of a full line
// start.
constexpr qsizetype kCodeColumn = 64;

} // namespace

frmQuarn2011RegisterView::frmQuarn2011RegisterView()
{
    setObjectName(QStringLiteral("frmQuarn2011RegisterView"));
    setBorderStyle(BorderSizable);
    setClientSize(8505, 4320);
    createControls(kControls);
    // The box is looked up by name, so createControls must have built it first.
    txtData = controlWidget<QPlainTextEdit>(QStringLiteral("txtData"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(7.5);
    txtData->setFont(font);
    // The columns must stay aligned: no wrapping, scroll bars where needed.
    txtData->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void frmQuarn2011RegisterView::Form_Load()
{
    m_minimumWidth = Width();
    m_minimumHeight = Height();
}

void frmQuarn2011RegisterView::Form_Resize()
{
    if (Width() < m_minimumWidth) {
        setWidth(m_minimumWidth);
    }
    if (Height() < m_minimumHeight) {
        setHeight(m_minimumHeight);
    }
    using namespace Quarn2011RegisterSubs;
    platform::Control data(txtData);
    data.setLeft(60);
    // The 120 is the 60 twips of margin on both sides.
    data.setWidth(Width() - 2 * SizableWidth() - 120);
    data.setTop(60);
    data.setHeight(Height() - 2 * SizableWidth() - 120 - CaptionHeight());
}

QString frmQuarn2011RegisterView::DumpText(const QString& Buffer, qint32 Bytes)
{
    QString text;
    QString codes;
    QString characters;
    for (qint32 position = 1; position <= Bytes; ++position) {
        unsigned char code = 0;
        // Positions past the end of Buffer keep code 0 and appear as 0 with a blank.
        if (position <= Buffer.size() &&
            !platform::Windows1252::byteFromChar(Buffer.at(position - 1), code)) {
            code = '?';
        }
        codes += QString::number(code).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ');
        // Control codes become blanks, since a CR or tab among the characters would break the
        // columns.
        characters += code < 33 ? QChar(QLatin1Char(' ')) : platform::Windows1252::charFromByte(code);
        if (position % 16 == 0) {
            text += codes + characters + QStringLiteral("\r\n");
            codes.clear();
            characters.clear();
            if (position % 128 == 0) {
                text += QStringLiteral("\r\n");
            }
        }
    }
    // A last line of fewer than 16 bytes is padded: 20 bytes leave four codes, 16 characters,
    // filled up to 64.
    if (!codes.isEmpty()) {
        text += codes.leftJustified(kCodeColumn, QLatin1Char(' ')) + characters +
                QStringLiteral("\r\n");
    }
    return text;
}

void frmQuarn2011RegisterView::LoadTextBox(const QString& Buffer, qint32 Bytes)
{
    txtData->setPlainText(DumpText(Buffer, Bytes));
}
