#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>

#include <limits>
#include <memory>
#include <vector>

class QTextCursor;

namespace platform {

// The editor's text box: plain text with display colours, over Qt's plain
// text widget, which no code outside this class sees.
//
// Positions count from 0, and a line end counts as one character in every
// position and length (SelStart, SelLength, TextLength, Find, UpTo), so a
// caret moved back over "}" CR LF CR LF moves three characters. Texts that
// come in may end their lines with CR LF, LF or CR; Text() and SelText()
// give the line ends of the text last set (CR LF when it had CR LF or none),
// and a box that nobody has edited gives back exactly the text it was
// given, mixed line ends included. Every other character comes back as
// itself after any edit (lone surrogates aside: they stand in the document
// for U+2029, U+FDD0 and U+FDD1, which it would take for line ends), and
// Shift+Enter ends a line as Enter does.
//
// Selection: start min(anchor, caret), length |caret - anchor|. Setting the
// start puts anchor and caret there; setting the length keeps the start and
// moves the caret; both are clamped to the text. Each setSelText is one step
// of the widget's own undo (Ctrl+Z); beginEdit() and endEdit() make one step
// of the edits between them.
//
// Colours: setSelColor gives the selection a display colour that lives
// beside the document: it is never part of the text, the undo steps or the
// modified state. The ranges move with edits before them; text typed inside
// a range stays uncoloured. setText clears them.
//
// Keys and mouse: KeyDown(KeyCode, Shift) comes first for every key, with
// the original platform's key code (letters 65 to 90, digits 48 to 57, F1 to
// F12 112 to 123, Enter 13, ...; 0 for a key without one) and Shift 1 Shift,
// 2 Ctrl, 4 Alt summed; what a handler does to them stops nothing. Then,
// for a key that types a character as the original counted it (Ctrl+letter
// 1 to 26, Ctrl+Enter 10, Enter 13, Tab 9, Backspace 8, Esc 27),
// KeyPress(KeyAscii): a handler that sets KeyAscii to 0 drops the key, so it
// types nothing and the box takes no action of its own. MouseUp(Button,
// Shift, X, Y) follows each release, X and Y in twips from the box's top left
// corner. The box shows no context menu of its own.
class EditBox : public QWidget {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);
    ~EditBox() override;

    QString Text() const;
    void setText(const QString& text);
    qint32 TextLength() const;

    qint32 SelStart() const;
    void setSelStart(qint32 start);
    qint32 SelLength() const;
    void setSelLength(qint32 length);
    QString SelText() const;
    // Replaces the selection; the caret then stands after the new text.
    void setSelText(const QString& text);

    void beginEdit();
    void endEdit();
    // Replaces `length` characters from `start` as setSelText would, leaving
    // the selection where it stands (moved with the text): many edits in a
    // group then neither move the caret nor scroll per edit.
    void replaceRange(qint32 start, qint32 length, const QString& text);

    // The first match at or after `start`, selected; -1 (selection kept) when
    // there is none. A whole word has no letter, digit or "_" next to either
    // end. The text may hold line ends.
    qint32 Find(const QString& text, qint32 start = 0, bool matchCase = false,
                bool wholeWord = false);
    // Find's match over `text` (one character per line end, as the box
    // counts) without a box: the first position at or after `start`, or -1.
    // `before` is the character that stands before `text` where it is a part
    // of a longer one, for the whole-word test at its first position.
    static qint32 FindIn(QStringView text, const QString& find, qint32 start, bool matchCase,
                         bool wholeWord, QChar before = QChar());
    // The text as the positions count it: each line end as one "\n".
    const QString& PositionText() const;
    // Any text so: CR LF, CR and LF each as one "\n".
    static QString PositionForm(const QString& text);
    // Moves the caret forward to the first character at or after it that is
    // one of `characters`; without one the caret stays.
    void UpTo(const QString& characters);

    // A colour as the original stored it: red in the low byte, then green
    // and blue. Nothing happens without a selection.
    void setSelColor(qint32 colour);
    // The same for `length` characters from `start` (the part of them that
    // lies in the text), leaving the selection alone: colouring many runs
    // through the selection would move the caret, and scroll to it, per run.
    void setColour(qint32 start, qint32 length, qint32 colour);
    void clearColours();
    // The display colour of the character at `position`; -1 for none.
    qint32 colourAt(qint32 position) const;

signals:
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

private:
    class TextWidget;
    class Highlighter;
    struct Range {
        qint32 start;
        qint32 end;
        qint32 colour;
    };

    const QString& rawText() const;
    void edit(QTextCursor& cursor, const QString& text);
    QString withLineEnds(QStringView raw) const;
    void moveRanges(int position, int removed, int added);
    void repaintRanges(qint32 start, qint32 end);
    void repaintQueued();

    TextWidget* m_text = nullptr;
    Highlighter* m_highlighter = nullptr;
    std::unique_ptr<QTextCursor> m_editCursor;
    int m_editDepth = 0;
    // The text last set, its line end, and the document's text right after.
    QString m_setText;
    QString m_lineEnd = QStringLiteral("\r\n");
    QString m_setRaw;
    // The document's text with "\n" for each line end, made when first asked.
    mutable QString m_raw;
    mutable bool m_rawValid = false;
    // Sorted and apart.
    std::vector<Range> m_ranges;
    // The span whose colours are still to be drawn.
    qint32 m_dirtyStart = std::numeric_limits<qint32>::max();
    qint32 m_dirtyEnd = 0;
    bool m_repaintQueued = false;
    bool m_editedSinceQueued = false;
    // Set while the highlighter redraws, whose changes move no range.
    bool m_repainting = false;
    // Set while a group of edits ends: the document reports its edits only
    // then, merged, and setSelText has moved the ranges for each already.
    bool m_groupEnding = false;
};

} // namespace platform
