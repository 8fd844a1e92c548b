// The table builder of the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/Runtime.h"
#include "platform/Waits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quarn2011WebHelpHTML {

namespace {

// The table is written where it grows: a cell costs no texts of its own.
constexpr QStringView kLineEnd = u"\r\n";
constexpr QStringView kCellEnd = u"</TD>";
constexpr QStringView kFontEnd = u"</FONT>";

void appendStartTag(QString& out, QStringView name, QStringView Tags)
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

void appendTableCell(QString& out, QStringView Tags, QStringView Font, QStringView Cell)
{
    appendStartTag(out, u"TD", Tags);
    if (Cell.isEmpty() || Font.isEmpty() ||
        (Cell.startsWith(Font, Qt::CaseInsensitive) &&
         Cell.endsWith(kFontEnd, Qt::CaseInsensitive))) {
        out += Cell;
    } else {
        out += Font;
        out += Cell;
        out += kFontEnd;
    }
    out += kCellEnd;
}

// One table being built: the column flags of the whole table and the pending
// blank cells of the row at hand.
class TableBuilder {
public:
    TableBuilder(qint32 columns, const platform::StringTable& values,
                 const platform::StringTable& tags, bool spaceColumns, const QString& font,
                 const QString& spaceFill, const QString& emptyFill)
        : m_columns(columns), m_values(values), m_tags(tags), m_spaceColumns(spaceColumns),
          m_font(font), m_spaceFill(spaceFill), m_emptyFill(emptyFill),
          m_columnWritten(std::size_t(columns) + 1, false),
          m_spacerWritten(std::size_t(columns) + 1, false)
    {
    }

    void writeRow(qint32 r, const QString& rowTags, QString& row)
    {
        m_pending = 0;
        bool anyValue = m_columns == 1;
        bool anyTags = false;
        for (qint32 c = 1; c <= m_columns && !(anyValue && anyTags); ++c) {
            anyValue = anyValue || !m_values.at(r, c).isEmpty();
            anyTags = anyTags || !m_tags.at(r, c).isEmpty();
        }
        if (anyValue) {
            writeCells(r, row);
        } else if (anyTags) {
            writeAttributesOnly(r, row);
        } else {
            writeWholeWidthCell(rowTags, row);
        }
    }

private:
    qint32 span(const QString& tags) const
    {
        if (tags.isEmpty()) {
            return 1;
        }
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
    QString spacerAttributes(qint32 r, qint32 next) const
    {
        const QString& tags = m_tags.at(r, next);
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

    void flush(QString& row) { CreateTableAddBlanks(row, m_pending); }

    // An empty cell with its attributes, or one more pending blank without any.
    void emptyOrPending(const QString& attributes, QString& row)
    {
        if (attributes.isEmpty()) {
            ++m_pending;
            return;
        }
        flush(row);
        appendTableCell(row, attributes, {}, {});
    }

    void writeCells(qint32 r, QString& row)
    {
        for (qint32 c = 1; c <= m_columns;) {
            const QString& tags = m_tags.at(r, c);
            const QString& value = m_values.at(r, c);
            const qint32 cells = span(tags);
            if (!value.isEmpty()) {
                flush(row);
                appendTableCell(row, tags, m_font, value);
                row += kLineEnd;
                m_columnWritten[c] = true;
            } else if (!m_columnWritten[c]) {
                flush(row);
                appendTableCell(row, tags, m_font, m_emptyFill);
                m_columnWritten[c] = true;
            } else {
                emptyOrPending(tags, row);
            }
            if (m_spaceColumns && c + cells <= m_columns) {
                const QString attributes = spacerAttributes(r, c + cells);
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

    void writeAttributesOnly(qint32 r, QString& row)
    {
        for (qint32 c = 1; c <= m_columns;) {
            const QString& tags = m_tags.at(r, c);
            const qint32 cells = span(tags);
            emptyOrPending(tags, row);
            if (m_spaceColumns && c + cells <= m_columns) {
                emptyOrPending(spacerAttributes(r, c + cells), row);
            }
            c += cells;
        }
        flush(row);
    }

    void writeWholeWidthCell(const QString& rowTags, QString& row) const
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
    const platform::StringTable& m_values;
    const platform::StringTable& m_tags;
    bool m_spaceColumns;
    QString m_font;
    QString m_spaceFill;
    QString m_emptyFill;
    std::vector<bool> m_columnWritten;
    std::vector<bool> m_spacerWritten;
    qint32 m_pending = 0;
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

QString CreateTable(qint32 Rows, qint32 Columns, const platform::StringTable& CellValues,
                    const platform::StringTable& CellTags, bool SpaceColumns, const QString& Font,
                    const QString& TableTags, const QString& RowTags, const QString& SpaceCellHTML,
                    const QString& EmptyCellHTML)
{
    if (Rows < 1 || Columns < 1) {
        return QString();
    }
    const QString emptyFill = EmptyCellHTML.isEmpty() ? QStringLiteral("&nbsp;") : EmptyCellHTML;
    const QString spaceFill =
        SpaceCellHTML.isEmpty() ? QStringLiteral("&nbsp;&nbsp;") : SpaceCellHTML;
    QString table;
    appendStartTag(table, u"TABLE",
                   TableTags.isEmpty()
                       ? QStringView(u"CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\"")
                       : QStringView(TableTags));
    table += kLineEnd;
    table += kLineEnd;
    QString rowStart;
    appendStartTag(rowStart, u"TR", RowTags);
    rowStart += kLineEnd;
    constexpr QStringView rowEnd = u"</TR>\r\n\r\n";
    // Room for the whole table at once (its texts and tags plus the markup
    // around each cell), so that a table of megabytes is not copied as it
    // grows; the lengths lie in the tables themselves.
    qsizetype room = table.size() + 16;
    const qsizetype perCell = Font.size() + kFontEnd.size() + kCellEnd.size() + 16 +
                              (SpaceColumns ? spaceFill.size() + 16 : 0);
    for (qint32 r = 1; r <= Rows; ++r) {
        room += rowStart.size() + rowEnd.size();
        for (qint32 c = 1; c <= Columns; ++c) {
            room += CellValues.at(r, c).size() + CellTags.at(r, c).size() + perCell;
        }
    }
    table.reserve(room);
    TableBuilder builder(Columns, CellValues, CellTags, SpaceColumns, Font, spaceFill, emptyFill);
    // Rows are written straight into the table, which grows geometrically:
    // it is never copied as a whole for a row.
    platform::PacedYield yield;
    for (qint32 r = 1; r <= Rows; ++r) {
        table += rowStart;
        builder.writeRow(r, RowTags, table);
        table += rowEnd;
        yield();
    }
    table += QStringView(u"</TABLE>");
    return table;
}

} // namespace Quarn2011WebHelpHTML
