// Cell formatting and the wrapping of page sources, in the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <vector>

namespace Quarn2011WebHelpHTML {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString CellBreak = QStringLiteral("<BR>");
constexpr qint32 CellWidthMinimum = 11;
constexpr qint32 PageWidthMinimum = 40;
constexpr qsizetype PageLengthMaximum = 50000;

// The width of a cell line as shown: each entity of the table as one character.
qsizetype shownLength(const QString& text)
{
    if (!text.contains(QLatin1Char('&'))) {
        return text.size();
    }
    const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    const qint32 rows = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
    QString shown = text;
    for (qint32 row = 0; row < rows; ++row) {
        if (!table.Entities[row].isEmpty()) {
            shown.replace(table.Entities[row], table.Characters[row], Qt::CaseInsensitive);
        }
    }
    return shown.size();
}

// Elements whose content is shown or run as written: wrapping there would
// change a preformatted text, a script, a style sheet or a text box.
constexpr std::array<QLatin1String, 4> UnwrappedElements = {
    QLatin1String("PRE"), QLatin1String("SCRIPT"), QLatin1String("STYLE"),
    QLatin1String("TEXTAREA")};

// True when the tag is a start tag (closing false) or an end tag (closing
// true) of one of the unwrapped elements, with or without attributes.
bool isUnwrappedTag(QStringView tag, bool closing)
{
    const qsizetype nameStart = closing ? 2 : 1;
    if (tag.size() <= nameStart || (closing && tag[1] != u'/')) {
        return false;
    }
    for (const QLatin1String name : UnwrappedElements) {
        const QStringView rest = tag.mid(nameStart);
        if (rest.size() > name.size() && rest.startsWith(name, Qt::CaseInsensitive)) {
            const QChar after = rest[name.size()];
            if (after == u'>' || after == u' ' || after == u'\t') {
                return true;
            }
        }
    }
    return false;
}

void updatePre(bool& Pre, QStringView tag)
{
    if (isUnwrappedTag(tag, false)) {
        Pre = true;
    } else if (isUnwrappedTag(tag, true)) {
        Pre = false;
    }
}

// The index of the last blank at or before `limit` where a line may end, or
// -1: not inside a tag, nor inside an unwrapped element (`pre` tells whether
// the line starts inside one). Text between tags holds no "<" unless no ">"
// follows it, so a "<" with a ">" after it opens a tag.
qsizetype lastBreakableBlank(QStringView line, qsizetype limit, bool pre)
{
    qsizetype found = -1;
    const qsizetype end = std::min(limit, line.size() - 1);
    for (qsizetype i = 0; i <= end; ++i) {
        const QChar c = line[i];
        if (c == u'<') {
            const qsizetype close = line.indexOf(u'>', i);
            if (close >= 0) {
                updatePre(pre, line.mid(i, close - i + 1));
                i = close;
                continue;
            }
        }
        if (c == u' ' && !pre) {
            found = i;
        }
    }
    return found;
}

// TextLineWrap for a line being built that may start inside an unwrapped
// element (`pre`, cleared once a line has been cut off: lines end only
// outside such elements).
void wrapText(QString& Output, QString& CurrentLine, QStringView Piece, qint32 Width, bool& pre)
{
    qsizetype start = CurrentLine.size();
    CurrentLine += Piece;
    const qsizetype width = std::max<qint32>(Width, 0);
    while (CurrentLine.size() > width) {
        qsizetype blank = -1;
        if (width > start) {
            blank = lastBreakableBlank(CurrentLine, width, pre);
        }
        if (blank < 0) {
            blank = CurrentLine.indexOf(QLatin1Char(' '), std::max(start, width));
        }
        if (blank < 0) {
            break;
        }
        if (!Output.isEmpty()) {
            Output += LineBreak;
        }
        // The blank stays at the end of the line it ends.
        Output += QStringView(CurrentLine).left(blank + 1);
        CurrentLine.remove(0, blank + 1);
        start = 0;
        pre = false;
    }
}

// The next line of `text` from `offset`, as LineNext gives it; `offset` moves
// past the line end's first character (to the end when there is none).
QString nextLine(const QString& text, qsizetype& offset, const QString& lineEnd)
{
    const qsizetype found = lineEnd.isEmpty() ? -1 : text.indexOf(lineEnd, offset);
    QString line;
    if (found < 0) {
        line = text.mid(offset);
        offset = text.size();
    } else {
        line = text.mid(offset, found - offset);
        offset = found + 1;
    }
    return Quarn2011WebHelpHelperSubs::TrimCrLfOnly(line);
}

} // namespace

QString FormatCell(const QString& InputString, qint32 CellWidth, const QString& TrailString,
                   const QString& LeadString)
{
    if (CellWidth < CellWidthMinimum) {
        return InputString;
    }
    const QString separator = TrailString + CellBreak + LeadString;
    QString out;
    const auto append = [&out](const QString& piece) {
        if (!out.isEmpty()) {
            out += CellBreak;
        }
        out += piece;
    };
    qsizetype from = 0;
    for (qsizetype found = platform::indexOfNoCase(InputString, CellBreak, from); found >= 0;
         found = platform::indexOfNoCase(InputString, CellBreak, from)) {
        if (found == from) {
            if (!out.isEmpty()) {
                out += CellBreak;
            }
        } else {
            append(FormatCellLine(InputString.mid(from, found - from), CellWidth, separator));
        }
        from = found + CellBreak.size();
    }
    append(FormatCellLine(InputString.mid(from), CellWidth, separator));
    return out;
}

namespace {

// The shown length of a cell line's tail, for starts that only grow. An
// entity of the table begins with "&" and holds no other "&", no blank and
// none of the table's characters, so no entity (not even one that an earlier
// row's character completes, as "&amp;lt;") reaches over a blank or a "&" of
// the text: the line falls into segments there, each measured once, and a
// tail that starts inside a segment holds no "&" up to the next one.
class TailLengths {
public:
    explicit TailLengths(const QString& text) : m_text(text), m_entities(text.contains(u'&'))
    {
        m_segmented = m_entities && entitiesStayInSegments();
        if (!m_segmented) {
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == 0 || text[i] == u'&' || text[i] == u' ' || text[i - 1] == u' ') {
                m_starts.push_back(i);
            }
        }
        m_shownFrom.assign(m_starts.size() + 1, 0);
        for (size_t segment = m_starts.size(); segment-- > 0;) {
            const qsizetype start = m_starts[segment];
            const qsizetype length = end(segment) - start;
            const qsizetype shown =
                text[start] == u'&' ? shownLength(text.mid(start, length)) : length;
            m_shownFrom[segment] = shown + m_shownFrom[segment + 1];
        }
    }

    qsizetype from(qsizetype position)
    {
        if (!m_entities || position >= m_text.size()) {
            return std::max<qsizetype>(m_text.size() - position, 0);
        }
        if (!m_segmented) {
            return shownLength(m_text.mid(position));
        }
        while (m_segment + 1 < m_starts.size() && m_starts[m_segment + 1] <= position) {
            ++m_segment;
        }
        if (position == m_starts[m_segment]) {
            return m_shownFrom[m_segment];
        }
        return end(m_segment) - position + m_shownFrom[m_segment + 1];
    }

private:
    static bool entitiesStayInSegments()
    {
        const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
        const qint32 rows = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
        for (qint32 row = 0; row < rows; ++row) {
            const QString& entity = table.Entities[row];
            if (entity.isEmpty()) {
                continue;
            }
            const QStringView inner = QStringView(entity).mid(1);
            if (entity.front() != u'&' || inner.contains(u'&') || inner.contains(u' ')) {
                return false;
            }
            for (qint32 other = 0; other < rows; ++other) {
                for (const QChar c : table.Characters[other]) {
                    if (inner.contains(c, Qt::CaseInsensitive)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    qsizetype end(size_t segment) const
    {
        return segment + 1 < m_starts.size() ? m_starts[segment + 1] : m_text.size();
    }

    const QString& m_text;
    bool m_entities = false;
    bool m_segmented = false;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_shownFrom; // from each segment's start to the end
    size_t m_segment = 0;
};

} // namespace

QString FormatCellLine(const QString& Line, qint32 Width, const QString& Separator)
{
    const QString text = platform::trimBlanks(Line);
    TailLengths shown(text);
    QString out;
    const auto append = [&out, &Separator](QStringView piece) {
        if (!out.isEmpty()) {
            out += Separator;
        }
        out += piece;
    };
    const qsizetype width = std::max<qint32>(Width, 1);
    qsizetype from = 0;
    while (shown.from(from) > width) {
        // The break is counted in the characters as they stand, entities in full.
        const QStringView rest = QStringView(text).mid(from);
        const qsizetype blank = rest.lastIndexOf(u' ', std::min(width, rest.size() - 1));
        if (blank >= 0) {
            append(rest.left(blank));
            from += blank + 1;
        } else {
            append(rest.left(width));
            from += std::min(width, rest.size());
        }
    }
    append(QStringView(text).mid(from));
    return out;
}

QString LineNext(QString& Text, const QString& LineEnd)
{
    qsizetype offset = 0;
    const QString line = nextLine(Text, offset, LineEnd);
    Text = Text.mid(offset);
    return line;
}

bool CreatePageWraps(qsizetype Length, qint32 Width)
{
    return Width >= PageWidthMinimum && Length <= PageLengthMaximum;
}

QString CreatePageWrap(bool& Pre, const QString& PageText, qint32 Width, const QString& LineEnd)
{
    Pre = false;
    if (!CreatePageWraps(PageText.size(), Width)) {
        return PageText;
    }
    QString out;
    out.reserve(PageText.size() + PageText.size() / 8);
    qsizetype offset = 0;
    platform::PacedYield yield;
    for (;;) {
        const QString line = nextLine(PageText, offset, LineEnd);
        out += HTMLLineWrap(Pre, line, Width);
        out += LineBreak;
        if (offset >= PageText.size()) {
            break;
        }
        yield();
    }
    return out;
}

QString HTMLLineWrap(bool& Pre, const QString& Line, qint32 Width)
{
    if (Line.size() <= Width) {
        for (qsizetype open = Line.indexOf(QLatin1Char('<')); open >= 0;
             open = Line.indexOf(QLatin1Char('<'), open + 1)) {
            const qsizetype close = Line.indexOf(QLatin1Char('>'), open);
            if (close < 0) {
                break;
            }
            updatePre(Pre, QStringView(Line).mid(open, close - open + 1));
        }
        return Line;
    }
    QString out;
    QString current;
    bool currentStartsInPre = Pre;
    qsizetype from = 0;
    const auto text = [&](qsizetype end) {
        const QStringView piece = QStringView(Line).mid(from, end - from);
        if (Pre) {
            current += piece;
        } else {
            wrapText(out, current, piece, Width, currentStartsInPre);
        }
        from = end;
    };
    for (qsizetype open = Line.indexOf(QLatin1Char('<'), from); open >= 0;
         open = Line.indexOf(QLatin1Char('<'), from)) {
        if (open > from) {
            text(open);
            continue;
        }
        const qsizetype close = Line.indexOf(QLatin1Char('>'), open);
        if (close < 0) {
            // A "<" that no ">" follows opens no tag: the rest is text.
            break;
        }
        // A tag is never split, even when it makes the line longer than the width.
        const QStringView tag = QStringView(Line).mid(open, close - open + 1);
        current += tag;
        updatePre(Pre, tag);
        from = close + 1;
    }
    text(Line.size());
    return out.isEmpty() ? current : out + LineBreak + current;
}

void TextLineWrap(QString& Output, QString& CurrentLine, const QString& Piece, qint32 Width)
{
    bool pre = false;
    wrapText(Output, CurrentLine, Piece, Width, pre);
}

} // namespace Quarn2011WebHelpHTML
