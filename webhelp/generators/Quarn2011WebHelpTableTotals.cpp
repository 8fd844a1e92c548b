// The table generator's totals: values of cells, the sums, the total
// formats and the total rows.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <cmath>
#include <limits>

namespace HTML = Quarn2011WebHelpHTML;
namespace Subs = Quarn2011WebHelpHelperSubs;
namespace TableOptions = Quarn2011WebHelpTableOptions;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

const QString TimeFormat = QStringLiteral("Time");
const QString DefaultFormat = QStringLiteral("#.00");

// The column number is itself the index into m_PageTableColumns and the sums, so element 0 belongs
// to no column. The test has to come before a cast to size_t is used, as the cast would turn -1
// into a huge index.
bool inColumns(qint32 Column)
{
    return Column >= 1 && Column <= TableOptions::kColumns;
}

// A sum that would overflow keeps its value.
void addTo(double& sum, double value)
{
    const double next = sum + value;
    if (std::isfinite(next)) {
        sum = next;
    }
}

void addTo(qint32& sum, qint32 value)
{
    // Added in 64 bits because overflow of a signed 32-bit sum is undefined. With sum 2147483000
    // and value 1000 next is 2147484000, above the limit of 2147483647, so the sum stays at
    // 2147483000.
    const qint64 next = qint64(sum) + value;
    if (next >= std::numeric_limits<qint32>::min() && next <= std::numeric_limits<qint32>::max()) {
        sum = qint32(next);
    }
}

struct TotalStyle {
    QWHSpaceType above;
    QWHSpaceType below;
    const QString& colour;
    const QString& legend;
};

} // namespace

// Blank text and a number that does not fit both count as 0, so such a cell leaves a sum as it
// was.
double Quarn2011WebHelp::ValueFromHTML(const QString& Text)
{
    const QString plain = platform::trimBlanks(HTML::TextFromHTML(Text));
    if (plain.isEmpty()) {
        return 0.0;
    }
    const platform::LeadingNumber number = platform::readLeadingNumber(plain);
    return number.fits ? number.value : 0.0;
}

QString Quarn2011WebHelp::HoursMinutesSecondsBlank(qint32 Seconds)
{
    return Seconds <= 0 ? QString() : Subs::HoursMinutesSeconds(Seconds);
}

void Quarn2011WebHelp::PageCreateTableTotalsReset(bool All)
{
    if (!m_TableWork) {
        return;
    }
    Work::TableTotals& totals = m_TableWork->Totals;
    // The sort sums are cleared whatever All says, so a new sort group can start from zero while
    // the running totals carry on.
    totals.SortTotalValue.fill(0.0);
    totals.SortTotalSeconds.fill(0);
    if (All) {
        totals.TotalValue.fill(0.0);
        totals.TotalSeconds.fill(0);
        // The break marks have to be cleared together with the running totals: a break shows the
        // difference of the two, and an old mark of 120 against a new total of 30 would give -90.
        totals.BreakStartValue.fill(0.0);
        totals.BreakStartSeconds.fill(0);
    }
}

bool Quarn2011WebHelp::PageTableColumnNumericTotal(qint32 Column) const
{
    return inColumns(Column) && m_PageTableColumns[size_t(Column)].Total;
}

bool Quarn2011WebHelp::PageTableColumnTimeTotal(qint32 Column) const
{
    // A column with both Total and TotalTime set counts as numeric, so at most one of the two
    // tests holds and a cell goes into only one kind of sum.
    return inColumns(Column) && !m_PageTableColumns[size_t(Column)].Total &&
           m_PageTableColumns[size_t(Column)].TotalTime;
}

void Quarn2011WebHelp::PageCreateTableTotalsAdd(qint32 Column, const QString& CellText,
                                                bool SortLevel)
{
    if (!m_TableWork) {
        return;
    }
    Work::TableTotals& totals = m_TableWork->Totals;
    // m_PageTableTotal alone is enough. Without it a sort-level cell needs SortTotalsOn and any
    // other cell needs m_PageTableTotalBreak, since break totals are worked out from the same
    // running sums.
    const bool adding =
        m_PageTableTotal || (SortLevel ? totals.SortTotalsOn : m_PageTableTotalBreak);
    if (!adding) {
        return;
    }
    // The cast runs before the range is known, but the index is used only inside the two branches,
    // whose tests have refused a Column outside 1 to kColumns.
    const size_t column = size_t(Column);
    if (PageTableColumnNumericTotal(Column)) {
        const double value = ValueFromHTML(CellText);
        addTo(totals.TotalValue[column], value);
        if (SortLevel) {
            addTo(totals.SortTotalValue[column], value);
        }
    } else if (PageTableColumnTimeTotal(Column)) {
        const qint32 seconds = HTML::SecondsFromText(CellText);
        addTo(totals.TotalSeconds[column], seconds);
        if (SortLevel) {
            addTo(totals.SortTotalSeconds[column], seconds);
        }
    }
}

// The counterpart of PageCreateTableTotalsAdd with the roles swapped: the sort sums grow either
// way, the running totals only with Grand. With Grand false, cells that are already in the running
// totals can be summed by sort group without counting twice.
void Quarn2011WebHelp::PageCreateTableTotalsAddSorted(qint32 Column, const QString& CellText,
                                                      bool Grand)
{
    if (!m_TableWork || !(m_PageTableTotal || m_TableWork->Totals.SortTotalsOn)) {
        return;
    }
    Work::TableTotals& totals = m_TableWork->Totals;
    const size_t column = size_t(Column);
    if (PageTableColumnNumericTotal(Column)) {
        const double value = ValueFromHTML(CellText);
        addTo(totals.SortTotalValue[column], value);
        if (Grand) {
            addTo(totals.TotalValue[column], value);
        }
    } else if (PageTableColumnTimeTotal(Column)) {
        const qint32 seconds = HTML::SecondsFromText(CellText);
        addTo(totals.SortTotalSeconds[column], seconds);
        if (Grand) {
            addTo(totals.TotalSeconds[column], seconds);
        }
    }
}

void Quarn2011WebHelp::PageCreateTableTotalFormats(qint32 NumberRows, qint32 NumberColumns,
                                                   const platform::StringTable& CellValues)
{
    if (!m_TableWork) {
        return;
    }
    QStringList& formats = m_TableWork->Totals.TotalFormatColumn;
    // One element more than there are columns, so that formats is indexed by the column number;
    // the max keeps a negative NumberColumns from asking for a negative size.
    formats = QStringList(std::max(NumberColumns, 0) + 1);
    const QString& delimiter = m_DecimalDelimiter;
    for (qint32 column = 1; column <= NumberColumns; ++column) {
        // The later choice wins: the default, the page's format, the column's own, then the time
        // format, which also keeps a time column out of the auto branch.
        QString format = m_PageTableTotalFormat.isEmpty() ? DefaultFormat : m_PageTableTotalFormat;
        if (inColumns(column) && !m_PageTableColumns[size_t(column)].TotalFormat.isEmpty()) {
            format = m_PageTableColumns[size_t(column)].TotalFormat;
        }
        if (PageTableColumnTimeTotal(column)) {
            format = TimeFormat;
        }
        if (platform::equalsNoCase(format, u"auto")) {
            // -1 means that no number has been seen, which ends in DefaultFormat; 0 means that the
            // numbers seen have no decimals, which ends in "#".
            qsizetype places = -1;
            if (PageTableColumnNumericTotal(column)) {
                for (qint32 row = 1; row <= NumberRows; ++row) {
                    const QString plain =
                        platform::trimBlanks(HTML::TextFromHTML(CellValues.at(row, column)));
                    // A value written with the page's own delimiter is a
                    // number too.
                    const bool numeric = platform::isNumeric(plain) ||
                                         (!delimiter.isEmpty() && delimiter != QLatin1String(".") &&
                                          platform::isNumeric(QString(plain).replace(
                                              delimiter, QStringLiteral("."))));
                    if (plain.isEmpty() || !numeric) {
                        continue;
                    }
                    // Counts the characters after the last delimiter. For "3,125" with "," the
                    // size is 5 and point is 1, so 5 - 1 - 1 = 3 places; the highest count in the
                    // column wins.
                    const qsizetype point = delimiter.isEmpty() ? -1 : plain.lastIndexOf(delimiter);
                    places =
                        std::max(places, point < 0 ? 0 : plain.size() - point - delimiter.size());
                }
            }
            if (places < 0) {
                format = DefaultFormat;
            } else if (places == 0) {
                format = QStringLiteral("#");
            } else {
                places = std::min<qsizetype>(places, std::max(m_PageTableTotalFormatMaxPlaces, 0));
                format = QStringLiteral("#.") + QString(places, QLatin1Char('0'));
            }
        }
        formats[column] = format;
    }
}

void Quarn2011WebHelp::PageCreateTableTotalCell(qint32 FirstTotalCell, const QString& Legend,
                                                QString& CellText, QString& CellTags)
{
    // Where the totals begin at or before the legend's cell, or FirstTotalCell is 0 because the
    // row has none, both strings stay as they are, so a total already in that cell is kept.
    const qint32 start = m_TableWork ? m_TableWork->Totals.LegendStart : 0;
    // A legend column of 0 or below names no cell.
    if (start < 1 || FirstTotalCell <= start) {
        return;
    }
    QString text = Legend;
    if (m_PageTableTotalItalic) {
        text = QStringLiteral("<I>") + text + QStringLiteral("</I>");
    }
    if (m_PageTableTotalBold) {
        text = QStringLiteral("<B>") + text + QStringLiteral("</B>");
    }
    CellText = m_PageTableAddLeft + text + m_PageTableAddRight;
    // With FirstTotalCell 4 and start 1 the legend covers cells 1 to 3. When m_PageTableSpace is
    // on, the columns between them count as well: 3 + 2 = 5, which is 2 * 3 - 1.
    const qint32 cells = FirstTotalCell - start;
    HTML::AddHTMLTag(CellTags, QStringLiteral("COLSPAN"),
                     QString::number(m_PageTableSpace ? 2 * cells - 1 : cells));
}

// Needs a live m_TableWork and a column that passed one of the two total tests: neither is checked
// here, and a column that is not numeric is taken for a time column.
QString Quarn2011WebHelp::PageCreateTableTotalText(TableTotalKind Kind, qint32 Column) const
{
    const Work::TableTotals& totals = m_TableWork->Totals;
    const size_t column = size_t(Column);
    if (PageTableColumnNumericTotal(Column)) {
        double value = totals.TotalValue[column];
        if (Kind == TableTotalKind::Break) {
            value -= totals.BreakStartValue[column];
        } else if (Kind == TableTotalKind::Sort) {
            value = totals.SortTotalValue[column];
        }
        const QString format = totals.TotalFormatColumn.value(Column, DefaultFormat);
        return platform::formatPicture(value, format, m_DecimalDelimiter);
    }
    qint32 seconds = totals.TotalSeconds[column];
    if (Kind == TableTotalKind::Break) {
        seconds -= totals.BreakStartSeconds[column];
    } else if (Kind == TableTotalKind::Sort) {
        seconds = totals.SortTotalSeconds[column];
    }
    return HoursMinutesSecondsBlank(seconds);
}

// The steps build on each other: the total cells come first, then the plain copy of their tags,
// then the colours, and last the legend, which has to know the first total cell to span up to it.
void Quarn2011WebHelp::PageCreateTableTotalGroup(
    TableTotalKind Kind, qint32& RowCounter, qint32 NumberColumns, const QStringList& ColumnNames,
    const QList<bool>& ColumnRight, platform::StringTable& Texts, platform::StringTable& Tags,
    platform::StringTable* Plain, bool Below, const QString& AboveTopColour)
{
    if (!m_TableWork) {
        return;
    }
    const TotalStyle style = [&]() -> TotalStyle {
        switch (Kind) {
        case TableTotalKind::Break:
            return {m_PageTableTotalBreakAbove, m_PageTableTotalBreakBelow,
                    m_PageTableTotalBreakColour, m_PageTableTotalBreakLegend};
        case TableTotalKind::Sort:
            return {m_PageTableTotalSortAbove, m_PageTableTotalSortBelow,
                    m_PageTableTotalSortColour, m_PageTableTotalSortLegend};
        case TableTotalKind::Grand:
            break;
        }
        return {m_PageTableTotalAbove, m_PageTableTotalBelow, m_PageTableTotalColour,
                m_PageTableTotalLegend};
    }();
    QString bodyVAlign;
    QString headerVAlign;
    QString bodyAlign;
    QString headerAlign;
    PageCreateTableAlignments(bodyVAlign, headerVAlign, bodyAlign, headerAlign);

    PageCreateTableSpaceRows(RowCounter, NumberColumns, Texts, Tags, style.above, AboveTopColour,
                             style.colour, style.colour);
    const qint32 cells = PageCreateTableNewRow(RowCounter, NumberColumns, Texts, Tags);
    const qint32 row = RowCounter;
    // The column of each cell; 0 for the record-number cell.
    QList<qint32> columnOf;
    columnOf.reserve(cells + 1);
    // With the record number shown and column 2 of 3 hidden, columnOf becomes 0, 0, 1, 3: the
    // first 0 fills index 0, cell 2 holds column 1 and cell 3 holds column 3.
    columnOf << 0;
    if (PageTableRecordNumberShown()) {
        columnOf << 0;
    }
    qint32 firstTotalCell = 0;
    for (qint32 column = 1; column <= NumberColumns; ++column) {
        if (PageTableColumnHidden(column)) {
            continue;
        }
        columnOf << column;
        if (!PageTableColumnNumericTotal(column) && !PageTableColumnTimeTotal(column)) {
            continue;
        }
        const qint32 cell = qint32(columnOf.size() - 1);
        QString total = PageCreateTableTotalText(Kind, column);
        emit PageCreateTableTotalFormat(column, ColumnNames.value(column), total);
        QString cellText;
        QString cellTags;
        PageCreateTableCell(total, cellText, cellTags, ColumnRight.value(column, false), bodyAlign,
                            bodyVAlign, true);
        Texts.setValue(row, cell, cellText);
        Tags.setValue(row, cell, cellTags);
        if (firstTotalCell == 0) {
            firstTotalCell = cell;
        }
    }
    for (qint32 cell = 1; cell <= cells; ++cell) {
        if (Plain) {
            // Copied before BGCOLOR is added below, so Plain keeps the attributes without the
            // row's colour. Plain may be null when no such copy is wanted.
            Work::GrowToHold(*Plain, row, cell);
            Plain->setValue(row, cell, Tags.at(row, cell));
        }
        if (!style.colour.isEmpty()) {
            QString tags = Tags.value(row, cell);
            HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), style.colour);
            Tags.setValue(row, cell, tags);
        }
        PageCreateTableColumnColour(Tags, row, cell, columnOf.value(cell));
    }
    const qint32 legendCell = m_TableWork->Totals.LegendStart;
    if (legendCell >= 1 && legendCell <= cells) {
        QString text = Texts.value(row, legendCell);
        QString tags = Tags.value(row, legendCell);
        PageCreateTableTotalCell(firstTotalCell, style.legend, text, tags);
        Texts.setValue(row, legendCell, text);
        Tags.setValue(row, legendCell, tags);
    }
    if (Below) {
        PageCreateTableSpaceRows(RowCounter, NumberColumns, Texts, Tags, style.below, style.colour,
                                 QString(), style.colour);
    }
    if (Kind == TableTotalKind::Break) {
        Work::TableTotals& totals = m_TableWork->Totals;
        // Moves the marks up to the running totals only after the row's texts were made; done
        // earlier, it would turn each break total into 0. Hidden columns can be left out because
        // no total text is made for them.
        for (qint32 column = 1; column <= std::min(NumberColumns, TableOptions::kColumns);
             ++column) {
            if (!PageTableColumnHidden(column)) {
                totals.BreakStartValue[size_t(column)] = totals.TotalValue[size_t(column)];
                totals.BreakStartSeconds[size_t(column)] = totals.TotalSeconds[size_t(column)];
            }
        }
    }
}
