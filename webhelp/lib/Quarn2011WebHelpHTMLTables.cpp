// The table builder of the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Quarn2011WebHelpHTML {

namespace {

// The table is written where it grows: a cell costs no texts of its own.
constexpr QStringView kLineEnd = u"\r\n";
constexpr QStringView kCellEnd = u"</TD>";
constexpr QStringView kFontEnd = u"</FONT>";
constexpr QStringView kCellAndLineEnd = u"</TD>\r\n";

// A text written where it ends, in memory sized ahead: a table of megabytes
// is written a few characters at a time, far too often for a call to the
// string's append each time. Out holds the text once the writer is gone.
class TextWriter {
public:
    explicit TextWriter(QString& out) : m_out(out) { open(out.size(), 0); }
    ~TextWriter() { m_out.resize(m_at - m_begin); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    TextWriter& operator+=(QStringView text)
    {
        const qsizetype n = text.size();
        if (n > m_end - m_at) {
            open(m_at - m_begin, n);
        }
        const char16_t* from = text.utf16();
        // Short texts, most of a table's, as two overlapping moves.
        if (n > 16) {
            copyLong(from, n);
        } else if (n >= 8) {
            std::memcpy(m_at, from, 16);
            std::memcpy(m_at + n - 8, from + n - 8, 16);
        } else if (n >= 4) {
            std::memcpy(m_at, from, 8);
            std::memcpy(m_at + n - 4, from + n - 4, 8);
        } else {
            for (qsizetype i = 0; i < n; ++i) {
                m_at[i] = from[i];
            }
        }
        m_at += n;
        return *this;
    }
    TextWriter& operator+=(QChar c)
    {
        if (m_at == m_end) {
            open(m_at - m_begin, 1);
        }
        *m_at++ = c.unicode();
        return *this;
    }

private:
    // Kept out of line: inlined with a short literal it only draws warnings.
    [[gnu::noinline]] void copyLong(const char16_t* from, qsizetype n)
    {
        std::memcpy(m_at, from, size_t(n) * sizeof(char16_t));
    }
    // Room for More characters after the Used ones, the string's whole
    // memory open to the writer.
    void open(qsizetype used, qsizetype more)
    {
        m_out.resize(used);
        if (m_out.capacity() - used < more) {
            m_out.reserve(std::max(used + more, 2 * used) + 256);
        }
        m_out.resize(std::max(m_out.capacity(), used));
        m_begin = reinterpret_cast<char16_t*>(m_out.data());
        m_at = m_begin + used;
        m_end = m_begin + m_out.size();
    }

    QString& m_out;
    char16_t* m_begin = nullptr;
    char16_t* m_at = nullptr;
    char16_t* m_end = nullptr;
};

template <class Out> void appendStartTag(Out& out, QStringView name, QStringView Tags)
{
    const QStringView tags = platform::blanksTrimmed(Tags);
    out += QChar(u'<');
    out += name;
    if (!tags.isEmpty()) {
        out += QChar(u' ');
        out += tags;
    }
    out += QChar(u'>');
}

QString startTag(QStringView name, QStringView Tags)
{
    QString tag;
    appendStartTag(tag, name, Tags);
    return tag;
}

// A cell's text in the table's font, unless it is empty or in that font already.
template <class Out>
void appendCellContent(Out& out, QStringView Font, QStringView Cell)
{
    if (Cell.isEmpty() || Font.isEmpty() ||
        (Cell.startsWith(Font, Qt::CaseInsensitive) &&
         Cell.endsWith(kFontEnd, Qt::CaseInsensitive))) {
        out += Cell;
    } else {
        out += Font;
        out += Cell;
        out += kFontEnd;
    }
}

template <class Out>
void appendTableCell(Out& out, QStringView Tags, QStringView Font, QStringView Cell)
{
    appendStartTag(out, u"TD", Tags);
    appendCellContent(out, Font, Cell);
    out += kCellEnd;
}

template <class Out> void appendBlanks(Out& RowTable, qint32& NumberBlanks)
{
    if (NumberBlanks == 0) {
        return;
    }
    if (NumberBlanks == 1) {
        RowTable += QStringView(u"<TD></TD>");
    } else if (NumberBlanks == 2) {
        RowTable += QStringView(u"<TD></TD><TD></TD>");
    } else {
        RowTable += QStringView(u"<TD COLSPAN=\"");
        RowTable += QString::number(NumberBlanks);
        RowTable += QStringView(u"\"></TD>");
    }
    RowTable += kLineEnd;
    NumberBlanks = 0;
}

// The cells of a table held in two arrays.
class ArrayRows : public TableRows {
public:
    ArrayRows(const platform::StringTable& values, const platform::StringTable& tags)
        : m_values(values), m_tags(tags)
    {
    }
    void Cells(qint32 Row, qint32 Columns, const QString** Texts, const QString** Tags) override
    {
        for (qint32 c = 1; c <= Columns; ++c) {
            Texts[c] = &m_values.at(Row, c);
            Tags[c] = &m_tags.at(Row, c);
        }
    }

private:
    const platform::StringTable& m_values;
    const platform::StringTable& m_tags;
};

// One table being built: the column flags of the whole table and the pending
// blank cells of the row at hand.
class TableBuilder {
public:
    TableBuilder(qint32 columns, TableRows& rows, bool spaceColumns, const QString& font,
                 const QString& spaceFill, const QString& emptyFill)
        : m_columns(columns), m_rows(rows), m_spaceColumns(spaceColumns), m_font(font),
          m_spaceFill(spaceFill), m_emptyFill(emptyFill),
          m_columnWritten(std::size_t(columns) + 1, false),
          m_spacerWritten(std::size_t(columns) + 1, false),
          m_values(std::size_t(columns) + 1, nullptr), m_tags(std::size_t(columns) + 1, nullptr),
          m_cellStarts(std::size_t(columns) + 1)
    {
    }

    void writeRow(qint32 r, const QString& rowTags, TextWriter& row)
    {
        m_rows.Cells(r, m_columns, m_values.data(), m_tags.data());
        m_pending = 0;
        bool anyValue = m_columns == 1;
        bool anyTags = false;
        for (qint32 c = 1; c <= m_columns && !(anyValue && anyTags); ++c) {
            anyValue = anyValue || !value(c).isEmpty();
            anyTags = anyTags || !tags(c).isEmpty();
        }
        if (anyValue) {
            writeCells(row);
        } else if (anyTags) {
            writeAttributesOnly(row);
        } else {
            writeWholeWidthCell(rowTags, row);
        }
    }

private:
    const QString& value(qint32 c) const { return *m_values[std::size_t(c)]; }
    const QString& tags(qint32 c) const { return *m_tags[std::size_t(c)]; }

    // Texts held alike: one text shared is the same text, whatever it says.
    static bool same(const QString& a, const QString& b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }

    qint32 span(const QString& tags)
    {
        if (tags.isEmpty()) {
            return 1;
        }
        // Most cells of a table have the attributes of the cell before.
        if (!same(tags, m_spanTags)) {
            m_span = tagSpan(tags);
            m_spanTags = tags;
        }
        return m_span;
    }

    qint32 tagSpan(const QString& tags) const
    {
        const QString colspan = ExtractTagValue(tags, QStringLiteral("COLSPAN"));
        if (colspan.isEmpty()) {
            return 1;
        }
        // Beyond the table's width every span ends the row alike.
        double value = platform::roundHalfEven(platform::leadingNumber(colspan).value);
        value = std::clamp(value, -1.0, double(m_columns) * 2 + 1);
        qint32 cells = qint32(value);
        if (m_spaceColumns) {
            cells = (cells + 1) / 2;
        }
        return std::clamp(cells, 1, m_columns);
    }

    // The BGCOLOR and HEIGHT of the next cell's tags, for the spacer before it.
    QString spacerAttributes(qint32 next) const
    {
        const QString& tags = this->tags(next);
        QString attributes;
        if (tags.isEmpty()) {
            return attributes;
        }
        for (const QString& name : {QStringLiteral("BGCOLOR"), QStringLiteral("HEIGHT")}) {
            const QString value = ExtractTagValue(tags, name);
            if (!value.isEmpty()) {
                AddHTMLTag(attributes, name, value);
            }
        }
        return attributes;
    }

    void flush(TextWriter& row) { appendBlanks(row, m_pending); }

    // An empty cell with its attributes, or one more pending blank without any.
    void emptyOrPending(const QString& attributes, TextWriter& row)
    {
        if (attributes.isEmpty()) {
            ++m_pending;
            return;
        }
        flush(row);
        appendTableCell(row, attributes, {}, {});
    }

    void writeCells(TextWriter& row)
    {
        for (qint32 c = 1; c <= m_columns;) {
            const QString& tags = this->tags(c);
            const QString& value = this->value(c);
            const qint32 cells = span(tags);
            if (!value.isEmpty()) {
                flush(row);
                writeValueCell(c, tags, value, row);
                m_columnWritten[c] = true;
            } else if (!m_columnWritten[c]) {
                flush(row);
                appendTableCell(row, tags, m_font, m_emptyFill);
                m_columnWritten[c] = true;
            } else {
                emptyOrPending(tags, row);
            }
            if (m_spaceColumns && c + cells <= m_columns) {
                const QString attributes = spacerAttributes(c + cells);
                if (!m_spacerWritten[c]) {
                    flush(row);
                    appendTableCell(row, attributes, m_font, m_spaceFill);
                    m_spacerWritten[c] = cells == 1;
                } else {
                    emptyOrPending(attributes, row);
                }
            }
            c += cells;
        }
        flush(row);
    }

    // A cell with a text and its line end, as appendTableCell writes it; the
    // start tag of a column's attributes made once while they stay the same.
    void writeValueCell(qint32 c, const QString& tags, const QString& value, TextWriter& row)
    {
        CellStart& start = m_cellStarts[size_t(c)];
        if (start.text.isNull() || !same(tags, start.tags)) {
            start.tags = tags;
            start.text = startTag(u"TD", tags);
        }
        row += start.text;
        appendCellContent(row, m_font, value);
        row += kCellAndLineEnd;
    }

    void writeAttributesOnly(TextWriter& row)
    {
        for (qint32 c = 1; c <= m_columns;) {
            const QString& tags = this->tags(c);
            const qint32 cells = span(tags);
            emptyOrPending(tags, row);
            if (m_spaceColumns && c + cells <= m_columns) {
                emptyOrPending(spacerAttributes(c + cells), row);
            }
            c += cells;
        }
        flush(row);
    }

    void writeWholeWidthCell(const QString& rowTags, TextWriter& row) const
    {
        const qint32 width = m_spaceColumns ? 2 * m_columns - 1 : m_columns;
        const QString attributes =
            QStringLiteral("COLSPAN = \"") + QString::number(width) + QLatin1Char('"');
        if (rowTags.isEmpty()) {
            appendTableCell(row, attributes, m_font, m_emptyFill);
        } else {
            appendTableCell(row, attributes, {}, {});
        }
        row += kLineEnd;
    }

    qint32 m_columns;
    TableRows& m_rows;
    bool m_spaceColumns;
    QString m_font;
    QString m_spaceFill;
    QString m_emptyFill;
    std::vector<bool> m_columnWritten;
    std::vector<bool> m_spacerWritten;
    // The row at hand, from cell 1.
    std::vector<const QString*> m_values;
    std::vector<const QString*> m_tags;
    qint32 m_pending = 0;
    // The last attribute text whose span was worked out.
    QString m_spanTags;
    qint32 m_span = 1;
    struct CellStart {
        QString tags;
        QString text;
    };
    // Per column, the TD start tag of the attributes its last cell had.
    std::vector<CellStart> m_cellStarts;
};

} // namespace

QString CreateTableStart(const QString& Tags)
{
    return startTag(u"TABLE", Tags);
}

QString CreateTableRowStart(const QString& Tags)
{
    return startTag(u"TR", Tags);
}

QString CreateTableCellStart(const QString& Tags)
{
    return startTag(u"TD", Tags);
}

QString CreateTableCellEnd()
{
    return kCellEnd.toString();
}

QString CreateTableRowEnd()
{
    return QStringLiteral("</TR>");
}

QString CreateTableEnd()
{
    return QStringLiteral("</TABLE>");
}

QString CreateTableCell(const QString& Tags, const QString& Font, const QString& Cell)
{
    QString cell;
    appendTableCell(cell, Tags, Font, Cell);
    return cell;
}

void CreateTableAddBlanks(QString& RowTable, qint32& NumberBlanks)
{
    appendBlanks(RowTable, NumberBlanks);
}

QString CreateTable(qint32 Rows, qint32 Columns, const platform::StringTable& CellValues,
                    const platform::StringTable& CellTags, bool SpaceColumns, const QString& Font,
                    const QString& TableTags, const QString& RowTags, const QString& SpaceCellHTML,
                    const QString& EmptyCellHTML)
{
    QString table;
    CreateTableAppend(table, Rows, Columns, CellValues, CellTags, SpaceColumns, Font, TableTags,
                      RowTags, SpaceCellHTML, EmptyCellHTML);
    return table;
}

void CreateTableAppend(QString& Out, qint32 Rows, qint32 Columns,
                       const platform::StringTable& CellValues,
                       const platform::StringTable& CellTags, bool SpaceColumns,
                       const QString& Font, const QString& TableTags, const QString& RowTags,
                       const QString& SpaceCellHTML, const QString& EmptyCellHTML)
{
    if (Rows < 1 || Columns < 1) {
        return;
    }
    // Room for the whole table at once (its texts and tags plus the markup
    // around each cell), so that a table of megabytes is not copied as it
    // grows; the lengths lie in the tables themselves.
    const qsizetype fills = std::max<qsizetype>(SpaceCellHTML.size(), 12);
    qsizetype room = Out.size() + TableTags.size() + 64;
    const qsizetype perCell =
        Font.size() + kFontEnd.size() + kCellEnd.size() + 16 + (SpaceColumns ? fills + 16 : 0);
    for (qint32 r = 1; r <= Rows; ++r) {
        room += RowTags.size() + 16;
        for (qint32 c = 1; c <= Columns; ++c) {
            room += CellValues.at(r, c).size() + CellTags.at(r, c).size() + perCell;
        }
    }
    Out.reserve(room);
    ArrayRows rows(CellValues, CellTags);
    CreateTableAppend(Out, Rows, Columns, rows, SpaceColumns, Font, TableTags, RowTags,
                      SpaceCellHTML, EmptyCellHTML);
}

void CreateTableAppend(QString& Out, qint32 Rows, qint32 Columns, TableRows& Cells,
                       bool SpaceColumns, const QString& Font, const QString& TableTags,
                       const QString& RowTags, const QString& SpaceCellHTML,
                       const QString& EmptyCellHTML)
{
    if (Rows < 1 || Columns < 1) {
        return;
    }
    const QString emptyFill = EmptyCellHTML.isEmpty() ? QStringLiteral("&nbsp;") : EmptyCellHTML;
    const QString spaceFill =
        SpaceCellHTML.isEmpty() ? QStringLiteral("&nbsp;&nbsp;") : SpaceCellHTML;
    QString rowStart;
    appendStartTag(rowStart, u"TR", RowTags);
    rowStart += kLineEnd;
    constexpr QStringView rowEnd = u"</TR>\r\n\r\n";
    TableBuilder builder(Columns, Cells, SpaceColumns, Font, spaceFill, emptyFill);
    // Rows are written straight into the table, which grows geometrically:
    // it is never copied as a whole for a row.
    TextWriter out(Out);
    appendStartTag(out, u"TABLE",
                   TableTags.isEmpty()
                       ? QStringView(u"CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\"")
                       : QStringView(TableTags));
    out += kLineEnd;
    out += kLineEnd;
    platform::PacedYield yield;
    for (qint32 r = 1; r <= Rows; ++r) {
        out += rowStart;
        builder.writeRow(r, RowTags, out);
        out += rowEnd;
        yield();
    }
    out += QStringView(u"</TABLE>");
}

} // namespace Quarn2011WebHelpHTML
