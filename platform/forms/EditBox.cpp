#include "platform/forms/EditBox.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace platform {

namespace {

// How the positions see every line end.
constexpr QChar kLineEnd = u'\n';

// Qt's keys and the original platform's key codes: the keys `first` to
// `last` have the codes from `code` on.
struct KeyCodeRun {
    int first;
    int last;
    qint16 code;
};
constexpr KeyCodeRun kKeyCodes[] = {
    {Qt::Key_Backspace, Qt::Key_Backspace, 8},
    {Qt::Key_Tab, Qt::Key_Tab, 9},
    {Qt::Key_Backtab, Qt::Key_Backtab, 9},
    {Qt::Key_Return, Qt::Key_Return, 13},
    {Qt::Key_Enter, Qt::Key_Enter, 13},
    {Qt::Key_Shift, Qt::Key_Shift, 16},
    {Qt::Key_Control, Qt::Key_Control, 17},
    {Qt::Key_Alt, Qt::Key_Alt, 18},
    {Qt::Key_Pause, Qt::Key_Pause, 19},
    {Qt::Key_Escape, Qt::Key_Escape, 27},
    {Qt::Key_Space, Qt::Key_Space, 32},
    {Qt::Key_PageUp, Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, Qt::Key_PageDown, 34},
    {Qt::Key_End, Qt::Key_End, 35},
    {Qt::Key_Home, Qt::Key_Home, 36},
    {Qt::Key_Left, Qt::Key_Left, 37},
    {Qt::Key_Up, Qt::Key_Up, 38},
    {Qt::Key_Right, Qt::Key_Right, 39},
    {Qt::Key_Down, Qt::Key_Down, 40},
    {Qt::Key_Insert, Qt::Key_Insert, 45},
    {Qt::Key_Delete, Qt::Key_Delete, 46},
    {Qt::Key_0, Qt::Key_9, 48},
    {Qt::Key_A, Qt::Key_Z, 65},
    {Qt::Key_F1, Qt::Key_F12, 112},
};

// 0 for a key the table does not know.
qint16 keyCode(int key)
{
    for (const KeyCodeRun& run : kKeyCodes) {
        if (key >= run.first && key <= run.last) {
            return qint16(run.code + (key - run.first));
        }
    }
    return 0;
}

// The character a key types as the original counted it, control
// characters included; none for a key that types nothing.
std::optional<qint16> keyAscii(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool alt = event.modifiers() & Qt::AltModifier;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return qint16(ctrl ? 10 : 13);
    }
    if (ctrl != alt) {
        if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) {
            return qint16(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return qint16(8);
    case Qt::Key_Tab:
        return qint16(9);
    case Qt::Key_Escape:
        return qint16(27);
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return qint16(text.at(0).unicode());
    }
    return std::nullopt;
}

// Characters that the document would take for a block separator (U+2029 and
// the frame marks U+FDD0, U+FDD1), so that they would come back as line
// ends: the document holds each as a lone low surrogate in its place, which
// no text holds otherwise, and the box reads it back as the character.
struct StandIn {
    char16_t character;
    char16_t standIn;
};
constexpr StandIn kStandIns[] = {
    {u'\u2029', u'\xDC29'},
    {u'\uFDD0', u'\xDFD0'},
    {u'\uFDD1', u'\xDFD1'},
};

bool hasStandInCharacter(QStringView text)
{
    for (const StandIn& row : kStandIns) {
        if (text.contains(QChar(row.character))) {
            return true;
        }
    }
    return false;
}

// The text as the document is to hold it.
QString withStandIns(QString text)
{
    if (!hasStandInCharacter(text)) {
        return text;
    }
    for (QChar& c : text) {
        for (const StandIn& row : kStandIns) {
            if (c == QChar(row.character)) {
                c = QChar(row.standIn);
                break;
            }
        }
    }
    return text;
}

// A stand-in's character; 0 for any other character.
char16_t standInCharacter(QChar c)
{
    for (const StandIn& row : kStandIns) {
        if (c == QChar(row.standIn)) {
            return row.character;
        }
    }
    return 0;
}

// CR LF, CR and LF each become one "\n".
QString oneCharacterLineEnds(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QString(kLineEnd));
    result.replace(QLatin1Char('\r'), kLineEnd);
    return result;
}

// CR LF when the text has one or no line end at all, else its first kind.
QString lineEndOf(QStringView text)
{
    if (text.contains(u"\r\n")) {
        return QStringLiteral("\r\n");
    }
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r') {
            return QString(c);
        }
    }
    return QStringLiteral("\r\n");
}

bool isWordCharacter(QStringView text, qsizetype i)
{
    if (i < 0 || i >= text.size()) {
        return false;
    }
    const QChar c = text.at(i);
    return c.isLetter() || c.isDigit() || c == u'_';
}

QColor colourOf(qint32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

class EditBox::TextWidget : public QPlainTextEdit {
public:
    explicit TextWidget(EditBox* box) : QPlainTextEdit(box), m_box(box)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A handler may close the window that holds the box.
        const QPointer<TextWidget> alive(this);
        qint16 code = keyCode(event->key());
        qint16 shift = mouseShiftCode(event->modifiers());
        emit m_box->KeyDown(code, shift);
        if (!alive) {
            return;
        }
        if (const std::optional<qint16> typed = keyAscii(*event)) {
            qint16 ascii = *typed;
            emit m_box->KeyPress(ascii);
            if (!alive) {
                return;
            }
            if (ascii == 0) {
                event->accept();
                return;
            }
        }
        // Shift+Enter would put in U+2028, which the box keeps as that
        // character: the user's Shift+Enter ends the line as Enter does.
        const bool lineSeparator = event->matches(QKeySequence::InsertLineSeparator);
        if (lineSeparator || hasStandInCharacter(event->text())) {
            QKeyEvent typed(
                event->type(), event->key(),
                lineSeparator ? event->modifiers() & ~Qt::ShiftModifier : event->modifiers(),
                event->nativeScanCode(), event->nativeVirtualKey(), event->nativeModifiers(),
                withStandIns(event->text()), event->isAutoRepeat(), event->count());
            QPlainTextEdit::keyPressEvent(&typed);
            event->setAccepted(typed.isAccepted());
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (!hasStandInCharacter(event->commitString())) {
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent typed(event->preeditString(), event->attributes());
        typed.setCommitString(withStandIns(event->commitString()), event->replacementStart(),
                              event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&typed);
        event->setAccepted(typed.isAccepted());
    }

    // Copies, drags and pastes carry the characters as the box reads them
    // (line ends as "\n"), so that no stand-in leaves the box and none of the
    // characters comes in as a line end.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(m_box->PositionText().mid(m_box->SelStart(), m_box->SelLength()));
        return data;
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        QMimeData typed;
        typed.setText(withStandIns(source->text()));
        QPlainTextEdit::insertFromMimeData(&typed);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseReleaseEvent(event);
        const QPointF at = viewport()->mapTo(m_box, event->position());
        emit m_box->MouseUp(mouseButtonCode(event->button()), mouseShiftCode(event->modifiers()),
                            float(at.x() * Metrics::twipsPerPixelX()),
                            float(at.y() * Metrics::twipsPerPixelY()));
    }

private:
    EditBox* m_box;
};

// Draws the colour ranges over the blocks that Qt asks for.
class EditBox::Highlighter : public QSyntaxHighlighter {
public:
    Highlighter(const EditBox* box, QTextDocument* document)
        : QSyntaxHighlighter(document), m_box(box)
    {
    }

protected:
    void highlightBlock(const QString& text) override
    {
        const qint32 blockStart = currentBlock().position();
        const qint32 blockEnd = blockStart + qint32(text.size());
        const std::vector<Range>& ranges = m_box->m_ranges;
        auto range = std::upper_bound(ranges.begin(), ranges.end(), blockStart,
                                      [](qint32 at, const Range& r) { return at < r.end; });
        for (; range != ranges.end() && range->start < blockEnd; ++range) {
            const qint32 from = std::max(range->start, blockStart);
            const qint32 to = std::min(range->end, blockEnd);
            if (from < to) {
                setFormat(from - blockStart, to - from, colourOf(range->colour));
            }
        }
    }

private:
    const EditBox* m_box;
};

EditBox::EditBox(QWidget* parent) : QWidget(parent), m_text(new TextWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    setFocusProxy(m_text);

    QTextDocument* document = m_text->document();
    // Connected before the highlighter connects itself, so that it draws the
    // ranges where the edit has moved them.
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                m_rawValid = false;
                if (!m_repainting) {
                    m_editedSinceQueued = true;
                    if (!m_groupEnding) {
                        moveRanges(position, removed, added);
                    }
                }
            });
    m_highlighter = new Highlighter(this, document);
    m_editCursor = std::make_unique<QTextCursor>(document);
}

EditBox::~EditBox() = default;

QString EditBox::Text() const
{
    const QString& raw = rawText();
    return raw == m_setRaw ? m_setText : withLineEnds(raw);
}

void EditBox::setText(const QString& text)
{
    m_ranges.clear();
    m_setText = text;
    m_lineEnd = lineEndOf(text);
    m_text->setPlainText(withStandIns(oneCharacterLineEnds(text)));
    // What the document made of it, so that an unedited box is told apart
    // also where the document keeps a character otherwise.
    m_setRaw = rawText();
}

qint32 EditBox::TextLength() const
{
    return qint32(m_text->document()->characterCount() - 1);
}

qint32 EditBox::SelStart() const
{
    return qint32(m_text->textCursor().selectionStart());
}

void EditBox::setSelStart(qint32 start)
{
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(std::clamp(start, 0, TextLength()));
    m_text->setTextCursor(cursor);
}

qint32 EditBox::SelLength() const
{
    const QTextCursor cursor = m_text->textCursor();
    return qint32(cursor.selectionEnd() - cursor.selectionStart());
}

void EditBox::setSelLength(qint32 length)
{
    const qint32 start = SelStart();
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + std::clamp(length, 0, TextLength() - start),
                       QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
}

QString EditBox::SelText() const
{
    return withLineEnds(QStringView(rawText()).mid(SelStart(), SelLength()));
}

void EditBox::setSelText(const QString& text)
{
    QTextCursor cursor = m_text->textCursor();
    edit(cursor, text);
    m_text->setTextCursor(cursor);
}

void EditBox::replaceRange(qint32 start, qint32 length, const QString& text)
{
    const qint32 from = std::clamp(start, 0, TextLength());
    QTextCursor cursor(m_text->document());
    cursor.setPosition(from);
    cursor.setPosition(std::clamp(from + std::max(length, 0), from, TextLength()),
                       QTextCursor::KeepAnchor);
    edit(cursor, text);
}

void EditBox::edit(QTextCursor& cursor, const QString& text)
{
    const int position = cursor.selectionStart();
    const int removed = cursor.selectionEnd() - position;
    const QString inserted = oneCharacterLineEnds(text);
    cursor.beginEditBlock();
    cursor.insertText(withStandIns(inserted));
    cursor.endEditBlock();
    if (m_editDepth > 0) {
        // Inside a group the document reports nothing yet: the text read
        // next must be the new one, and the ranges move now.
        m_rawValid = false;
        moveRanges(position, removed, int(inserted.size()));
    }
}

void EditBox::beginEdit()
{
    if (m_editDepth++ == 0) {
        m_editCursor->beginEditBlock();
    }
}

void EditBox::endEdit()
{
    if (m_editDepth > 0 && --m_editDepth == 0) {
        // The group's one merged report: its edits were setSelText's, which
        // moved the ranges already.
        m_groupEnding = true;
        m_editCursor->endEditBlock();
        m_groupEnding = false;
    }
}

qint32 EditBox::Find(const QString& text, qint32 start, bool matchCase, bool wholeWord)
{
    const qint32 at = FindIn(rawText(), text, start, matchCase, wholeWord);
    if (at >= 0) {
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + qint32(oneCharacterLineEnds(text).size()), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    }
    return at;
}

qint32 EditBox::FindIn(QStringView text, const QString& find, qint32 start, bool matchCase,
                       bool wholeWord, QChar before)
{
    const QString needle = oneCharacterLineEnds(find);
    if (needle.isEmpty()) {
        return -1;
    }
    const auto wordAt = [&](qsizetype i) {
        return i == -1 ? isWordCharacter(QStringView(&before, 1), 0) : isWordCharacter(text, i);
    };
    for (qsizetype from = std::max(start, 0); from <= text.size() - needle.size();) {
        const qsizetype at = matchCase ? text.indexOf(needle, from, Qt::CaseSensitive)
                                       : indexOfNoCase(text, needle, from);
        if (at < 0) {
            return -1;
        }
        if (!wholeWord || (!wordAt(at - 1) && !wordAt(at + needle.size()))) {
            return qint32(at);
        }
        from = at + 1;
    }
    return -1;
}

const QString& EditBox::PositionText() const
{
    return rawText();
}

QString EditBox::PositionForm(const QString& text)
{
    return oneCharacterLineEnds(text);
}

void EditBox::UpTo(const QString& characters)
{
    const QString set = oneCharacterLineEnds(characters);
    const QString& raw = rawText();
    for (qsizetype i = m_text->textCursor().position(); i < raw.size(); ++i) {
        if (set.contains(raw.at(i))) {
            setSelStart(qint32(i));
            return;
        }
    }
}

void EditBox::setSelColor(qint32 colour)
{
    setColour(SelStart(), SelLength(), colour);
}

void EditBox::setColour(qint32 start, qint32 length, qint32 colour)
{
    // The part of the range that lies in the text.
    const qint64 from = std::clamp<qint64>(start, 0, TextLength());
    const qint64 to = std::clamp<qint64>(qint64(start) + std::max(length, 0), from, TextLength());
    start = qint32(from);
    const qint32 end = qint32(to);
    if (start >= end) {
        return;
    }
    // The ranges that the new one overlaps give way; what sticks out of it stays.
    auto first = std::upper_bound(m_ranges.begin(), m_ranges.end(), start,
                                  [](qint32 at, const Range& r) { return at < r.end; });
    auto last = first;
    while (last != m_ranges.end() && last->start < end) {
        ++last;
    }
    std::optional<Range> before;
    std::optional<Range> after;
    if (first != last) {
        if (first->start < start) {
            before = Range{first->start, start, first->colour};
        }
        if (std::prev(last)->end > end) {
            after = Range{end, std::prev(last)->end, std::prev(last)->colour};
        }
    }
    auto at = m_ranges.erase(first, last);
    if (after) {
        at = m_ranges.insert(at, *after);
    }
    at = m_ranges.insert(at, Range{start, end, colour});
    if (before) {
        m_ranges.insert(at, *before);
    }
    repaintRanges(start, end);
}

void EditBox::clearColours()
{
    m_ranges.clear();
    repaintRanges(0, TextLength());
}

qint32 EditBox::colourAt(qint32 position) const
{
    const auto range = std::upper_bound(m_ranges.begin(), m_ranges.end(), position,
                                        [](qint32 at, const Range& r) { return at < r.end; });
    return range != m_ranges.end() && range->start <= position ? range->colour : -1;
}

const QString& EditBox::rawText() const
{
    if (!m_rawValid) {
        // toPlainText() would turn no-break spaces into blanks. Each block
        // separator is a line end; a stand-in after a high surrogate is the
        // second half of a character.
        m_raw = m_text->document()->toRawText();
        bool afterHighSurrogate = false;
        for (QChar& c : m_raw) {
            if (c == QChar::ParagraphSeparator) {
                c = kLineEnd;
            } else if (c.isLowSurrogate() && !afterHighSurrogate) {
                if (const char16_t character = standInCharacter(c)) {
                    c = QChar(character);
                }
            }
            afterHighSurrogate = c.isHighSurrogate();
        }
        m_rawValid = true;
    }
    return m_raw;
}

QString EditBox::withLineEnds(QStringView raw) const
{
    QString text = raw.toString();
    if (m_lineEnd != QStringView(&kLineEnd, 1)) {
        text.replace(kLineEnd, m_lineEnd);
    }
    return text;
}

// An edit removed `removed` characters at `position` and put `added` there:
// ranges after it move, ranges across it shrink, and text put inside a range
// splits it, so that the new text has no colour.
void EditBox::moveRanges(int position, int removed, int added)
{
    if (m_ranges.empty()) {
        return;
    }
    const qint32 removedEnd = position + removed;
    const auto afterRemoval = [&](qint32 at) {
        return at <= position ? at : (at >= removedEnd ? at - removed : position);
    };
    std::vector<Range> moved;
    moved.reserve(m_ranges.size() + 1);
    for (const Range& range : m_ranges) {
        Range kept{afterRemoval(range.start), afterRemoval(range.end), range.colour};
        if (kept.start >= kept.end) {
            continue;
        }
        if (kept.start >= position) {
            kept.start += added;
            kept.end += added;
        } else if (kept.end > position && added > 0) {
            moved.push_back(Range{kept.start, position, kept.colour});
            kept.start = position + added;
            kept.end += added;
        }
        moved.push_back(kept);
    }
    // Qt counts the document's last separator in some changes at the end.
    const qint32 length = TextLength();
    while (!moved.empty() && moved.back().end > length) {
        if (moved.back().start >= length) {
            moved.pop_back();
        } else {
            moved.back().end = length;
        }
    }
    m_ranges = std::move(moved);
}

// Drawn at the next turn of the event loop, once for all the colours given
// until then: a check that colours a long text run by run draws it once.
void EditBox::repaintRanges(qint32 start, qint32 end)
{
    m_dirtyStart = std::min(m_dirtyStart, start);
    m_dirtyEnd = std::max(m_dirtyEnd, end);
    if (!m_repaintQueued) {
        m_repaintQueued = true;
        m_editedSinceQueued = false;
        QTimer::singleShot(0, this, &EditBox::repaintQueued);
    }
}

void EditBox::repaintQueued()
{
    m_repaintQueued = false;
    const qint32 start = m_dirtyStart;
    const qint32 end = m_dirtyEnd;
    m_dirtyStart = std::numeric_limits<qint32>::max();
    m_dirtyEnd = 0;
    m_repainting = true;
    QTextDocument* document = m_text->document();
    QTextBlock last = document->findBlock(end);
    if (!last.isValid()) {
        last = document->lastBlock();
    }
    const int spanBlocks = last.blockNumber() - document->findBlock(start).blockNumber() + 1;
    // Block by block, each block is a change of its own for the document and
    // the view; past an eighth of the blocks one pass over all is quicker.
    if (m_editedSinceQueued || spanBlocks * 8 > document->blockCount()) {
        // The span may also have moved with the text.
        m_highlighter->rehighlight();
    } else {
        for (QTextBlock block = document->findBlock(start);
             block.isValid() && block.position() <= end; block = block.next()) {
            m_highlighter->rehighlightBlock(block);
        }
    }
    m_repainting = false;
}

} // namespace platform
