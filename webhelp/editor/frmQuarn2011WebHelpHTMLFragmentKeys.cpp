// The edit box's own shortcuts and its context menu.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// KeyDown compares Shift with these values for equality, not bit by bit, so a shortcut pressed
// with a further modifier matches no row and stays with the box.
constexpr qint16 kShiftNone = 0;
constexpr qint16 kShiftCtrl = 2;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyB = 66;
constexpr qint16 kKeyF = 70;
constexpr qint16 kKeyI = 73;
constexpr qint16 kKeyR = 82;
constexpr qint16 kKeyU = 85;
constexpr qint16 kKeyF1 = 112;
constexpr qint16 kKeyF3 = 114;
constexpr qint16 kKeyF10 = 121;
constexpr qint16 kRightButton = 2;
constexpr qint32 kInsertItems = 10;

// Searches the menu and its submenus by object name and gives null when nothing matches. Once
// popupInsertItems() has run, ten actions share the name mnuPopupInsertSub, so those are reached
// through m_PopupInsertItems instead.
QAction* menuItem(const QMenu* menu, const char* name)
{
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

void frmQuarn2011WebHelpHTMLFragment::connectBoxCommands()
{
    connect(cmdFind, &QPushButton::clicked, this, &F::cmdFind_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &F::cmdLoad_Click);
    // The handler is told which save button was pressed: 1 here, 2 from connectSaveAs().
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
    connect(rtfFragment, &platform::EditBox::KeyDown, this, &F::rtfFragment_KeyDown);
    connect(rtfFragment, &platform::EditBox::KeyPress, this, &F::rtfFragment_KeyPress);
    connect(rtfFragment, &platform::EditBox::MouseUp, this, &F::rtfFragment_MouseUp);
    struct MenuCommand {
        const char* name;
        void (F::*click)();
    };
    static constexpr MenuCommand kMenuCommands[] = {
        {"mnuPopupCut", &F::mnuPopupCut_Click},
        {"mnuPopupCopy", &F::mnuPopupCopy_Click},
        {"mnuPopupPaste", &F::mnuPopupPaste_Click},
        {"mnuPopupDelete", &F::mnuPopupDelete_Click},
        {"mnuPopupSelectAll", &F::mnuPopupSelectAll_Click},
    };
    for (const MenuCommand& row : kMenuCommands) {
        // An item that the menu lacks is passed over, leaving its command unconnected.
        if (QAction* item = menuItem(mnuPopup, row.name)) {
            connect(item, &QAction::triggered, this, row.click);
        }
    }
}

// The element made at the first activation of a file run.
void frmQuarn2011WebHelpHTMLFragment::connectSaveAs(QPushButton* element)
{
    connect(element, &QPushButton::clicked, this, [this] { cmdSave_Click(2); });
}

// Looks the key up in a table and runs the action of the first matching row. The action's answer
// stays in KeyHandled for the KeyPress that follows.
void frmQuarn2011WebHelpHTMLFragment::rtfFragment_KeyDown(qint16& KeyCode, qint16& Shift)
{
    struct KeyRow {
        qint16 shift;
        qint16 first;
        qint16 last;
        // False leaves the key to the box.
        bool (F::*action)(qint16 KeyCode);
    };
    // Shift is part of the match: F3 alone (114, shift 0) repeats the search, while Ctrl+F3 (114,
    // shift 2) passes the first row and ends at the last one, typing insert 3.
    static constexpr KeyRow kKeys[] = {
        {kShiftNone, kKeyF3, kKeyF3, &F::keyRepeatFind},
        {kShiftCtrl, kKeyB, kKeyB, &F::keyWrapBold},
        {kShiftCtrl, kKeyI, kKeyI, &F::keyWrapItalic},
        {kShiftCtrl, kKeyU, kKeyU, &F::keyWrapUnderline},
        {kShiftCtrl, kKeyF, kKeyF, &F::keyOpenFind},
        {kShiftCtrl, kKeyR, kKeyR, &F::keyOpenFind},
        {kShiftCtrl, kKeyEnter, kKeyEnter, &F::keyLineBreak},
        {kShiftCtrl, kKeyF1, kKeyF10, &F::keyInsert},
    };
    // Cleared for each key, or a shortcut handled earlier would make KeyPress swallow the next
    // ordinary character.
    KeyHandled = false;
    for (const KeyRow& row : kKeys) {
        if (Shift == row.shift && KeyCode >= row.first && KeyCode <= row.last) {
            KeyHandled = (this->*row.action)(KeyCode);
            return;
        }
    }
}

// Zeroing KeyAscii, a reference, drops the character, so that a handled shortcut does not also
// type something over the text it has just changed.
void frmQuarn2011WebHelpHTMLFragment::rtfFragment_KeyPress(qint16& KeyAscii)
{
    if (KeyHandled) {
        KeyAscii = 0;
    }
}

// Repeats whatever the find dialog was last used for: mode F searches on and beeps when nothing
// more is found, mode R replaces. With neither mode set there is nothing to repeat, so the dialog
// opens through the Find button's handler.
bool frmQuarn2011WebHelpHTMLFragment::keyRepeatFind(qint16 /*KeyCode*/)
{
    if (ReturnFindMode == QLatin1String("F")) {
        if (!FindNext()) {
            platform::Beep();
        }
    } else if (ReturnFindMode == QLatin1String("R")) {
        ReplaceNext(true);
    } else {
        cmdFind_Click();
    }
    return true;
}

// Inserts the same tags as cmdBold_Click() but does not emit TagReturn.
bool frmQuarn2011WebHelpHTMLFragment::keyWrapBold(qint16 /*KeyCode*/)
{
    WrapSelection(QStringLiteral("<B>"), QStringLiteral("</B>"));
    return true;
}

bool frmQuarn2011WebHelpHTMLFragment::keyWrapItalic(qint16 /*KeyCode*/)
{
    WrapSelection(QStringLiteral("<I>"), QStringLiteral("</I>"));
    return true;
}

bool frmQuarn2011WebHelpHTMLFragment::keyWrapUnderline(qint16 /*KeyCode*/)
{
    WrapSelection(QStringLiteral("<U>"), QStringLiteral("</U>"));
    return true;
}

// Serves both Ctrl+F and Ctrl+R.
bool frmQuarn2011WebHelpHTMLFragment::keyOpenFind(qint16 /*KeyCode*/)
{
    cmdFind_Click();
    return true;
}

// Unlike cmdBreak_Click(), this also ends the line in the source text and emits no TagReturn.
bool frmQuarn2011WebHelpHTMLFragment::keyLineBreak(qint16 /*KeyCode*/)
{
    InsertText(QStringLiteral("<BR>") + LineEnd);
    return true;
}

// Ctrl+F1 to Ctrl+F10 type insert 1 to 10 in full mode, also swallowing the
// key when that insert is empty.
bool frmQuarn2011WebHelpHTMLFragment::keyInsert(qint16 KeyCode)
{
    // Outside full mode the key counts as unhandled and is left to the box.
    if (!FullEdit) {
        return false;
    }
    // Inserts are numbered from 1: Ctrl+F1 gives 112 - 112 + 1 = 1 and Ctrl+F10 gives 121 - 112 +
    // 1 = 10, so m_Inserts must have entries up to index 10.
    const QString& text = m_Inserts.at(KeyCode - kKeyF1 + 1).Text;
    if (!text.isEmpty()) {
        InsertText(text);
    }
    return true;
}

void frmQuarn2011WebHelpHTMLFragment::rtfFragment_MouseUp(qint16 Button, qint16 /*Shift*/, float X,
                                                          float Y)
{
    if (Button == kRightButton) {
        ShowEditorPopup(X, Y);
    }
}

// X and Y are twips from the box's corner; the menu opens there on the
// screen.
void frmQuarn2011WebHelpHTMLFragment::ShowEditorPopup(float X, float Y)
{
    // The menu's state is worked out afresh at each opening, before exec() shows it. The items
    // named in this method must exist in the menu, as their pointers are used directly.
    const bool selected = rtfFragment->SelLength() >= 1;
    for (const char* name : {"mnuPopupCut", "mnuPopupCopy", "mnuPopupDelete"}) {
        menuItem(mnuPopup, name)->setEnabled(selected);
    }
    // The same test as in mnuPopupPaste_Click(): a clipboard without text offers nothing to paste.
    menuItem(mnuPopup, "mnuPopupPaste")
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    const bool hasText = rtfFragment->TextLength() >= 1;
    menuItem(mnuPopup, "mnuPopupSelectAll")->setEnabled(hasText);
    menuItem(mnuPopup, "mnuPopupCheckHTML")->setEnabled(hasText);

    // True when at least one insert has text. A name alone does not count, and outside full mode
    // the loop never starts, so the submenu stays hidden.
    bool inserts = false;
    for (qint32 n = 1; n <= kInsertItems && FullEdit; ++n) {
        inserts = inserts || !m_Inserts.at(n).Text.isEmpty();
    }
    QAction* insert = menuItem(mnuPopup, "mnuPopupInsert");
    menuItem(mnuPopup, "mnuPopupInsertDel")->setVisible(inserts);
    insert->setVisible(inserts);
    if (inserts) {
        insert->setEnabled(true);
        // Must come before the loop, which reads the list that this call fills at the first
        // showing.
        popupInsertItems();
        for (qint32 n = 1; n <= kInsertItems; ++n) {
            const NamedText& entry = m_Inserts.at(n);
            QAction* item = m_PopupInsertItems.at(n);
            // The label is the insert's name, or its number when it has only text: insert 4
            // without a name shows as "4". With neither, the item is hidden and its old label does
            // not matter.
            if (!entry.Name.isEmpty()) {
                item->setText(entry.Name);
            } else if (!entry.Text.isEmpty()) {
                item->setText(QString::number(n));
            }
            item->setVisible(!entry.Name.isEmpty() || !entry.Text.isEmpty());
        }
    }
    // The box reports twips, but mapToGlobal() works in pixels, so the conversion comes first.
    const QPoint at(platform::Metrics::twipsToPixelsX(qint32(X)),
                    platform::Metrics::twipsToPixelsY(qint32(Y)));
    mnuPopup->exec(rtfFragment->mapToGlobal(at));
}

// Items 2 to 10 of the Insert submenu are made at its first showing, beside
// the designed item 1; choosing one types that insert.
void frmQuarn2011WebHelpHTMLFragment::popupInsertItems()
{
    // A second pass would add the items again and connect each one twice, typing the insert twice.
    if (!m_PopupInsertItems.isEmpty()) {
        return;
    }
    QAction* first = menuItem(mnuPopup, "mnuPopupInsertSub");
    QMenu* submenu = menuItem(mnuPopup, "mnuPopupInsert")->menu();
    // The null at index 0 keeps list index and insert number equal, so item n belongs to
    // m_Inserts.at(n).
    m_PopupInsertItems = {nullptr, first};
    for (qint32 n = 2; n <= kInsertItems; ++n) {
        // The popup owns the new action. Its copied label is a placeholder that ShowEditorPopup()
        // replaces before the item is shown.
        auto* item = new QAction(first->text(), mnuPopup);
        item->setObjectName(first->objectName());
        submenu->addAction(item);
        m_PopupInsertItems.append(item);
    }
    for (qint32 n = 1; n <= kInsertItems; ++n) {
        // Only the number is captured. The text is read when the item is chosen, so later changes
        // to the inserts take effect without reconnecting.
        connect(m_PopupInsertItems.at(n), &QAction::triggered, this, [this, n] {
            const QString text = m_Inserts.at(n).Text;
            if (!text.isEmpty()) {
                InsertText(text);
            }
        });
    }
}

// Puts the selection on the clipboard and then removes it from the box. With nothing selected the
// clipboard is emptied rather than left as it was.
void frmQuarn2011WebHelpHTMLFragment::mnuPopupCut_Click()
{
    const QString selected = rtfFragment->SelText();
    if (selected.isEmpty()) {
        QGuiApplication::clipboard()->clear();
        return;
    }
    QGuiApplication::clipboard()->setText(selected);
    rtfFragment->setSelText(QString());
}

// Follows the same rule as Cut for an empty selection: the clipboard is cleared.
void frmQuarn2011WebHelpHTMLFragment::mnuPopupCopy_Click()
{
    const QString selected = rtfFragment->SelText();
    if (selected.isEmpty()) {
        QGuiApplication::clipboard()->clear();
    } else {
        QGuiApplication::clipboard()->setText(selected);
    }
}

void frmQuarn2011WebHelpHTMLFragment::mnuPopupPaste_Click()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Without this test an empty clipboard would replace the selected text with nothing.
    if (!text.isEmpty()) {
        rtfFragment->setSelText(text);
    }
}

void frmQuarn2011WebHelpHTMLFragment::mnuPopupDelete_Click()
{
    if (rtfFragment->SelLength() >= 1) {
        rtfFragment->setSelText(QString());
    }
}

void frmQuarn2011WebHelpHTMLFragment::mnuPopupSelectAll_Click()
{
    // The start is set first, so that the length then counts from the beginning of the text.
    rtfFragment->setSelStart(0);
    rtfFragment->setSelLength(rtfFragment->TextLength());
}
