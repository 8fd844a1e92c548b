// The table generator's options of each column and the header-link store.
#include "webhelp/core/Quarn2011WebHelp.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace TableOptions = Quarn2011WebHelpTableOptions;

// One option of every column: its property, where each column keeps it, what
// a column outside 1 to 100 reads and what PageReset gives.
struct Quarn2011WebHelp::ColumnOption {
    const char* name;
    // The alternative held here fixes the option's type: columnOption and setColumnOption must be
    // called with that same T, or std::get throws std::bad_variant_access.
    std::variant<bool TableOptions::ColumnOptions::*, QString TableOptions::ColumnOptions::*> field;
    // Both defaults are kept as text, which fromText turns into a bool or a QString. They can
    // differ: Color reads "#FFFFFF" outside the columns but resets to an empty string.
    const char* outside;
    const char* reset;
};

namespace {

// The rows of the table below, by name.
enum ColumnOptionRow : qsizetype {
    // Each name is the index of its row in columnOptions(), so the two lists must keep the same
    // order. A row moved in only one of them would make a getter read another option, or throw
    // where the types differ.
    ColumnBreak,
    ColumnColor,
    ColumnExpose,
    ColumnHide,
    ColumnLink,
    ColumnLinkTT,
    ColumnOrder,
    ColumnSort,
    ColumnSubRecord,
    ColumnTotal,
    ColumnTotalFormat,
    ColumnTotalTime,
    ColumnWidth,
};

bool inColumns(qint16 X)
{
    return X >= 1 && X <= TableOptions::kColumns;
}

template <class T> T fromText(const char* text)
{
    if constexpr (std::is_same_v<T, bool>) {
        // Only the exact text "True" gives true; "true" or an empty text gives false.
        return qstrcmp(text, "True") == 0;
    } else {
        return QString::fromLatin1(text);
    }
}

} // namespace

std::span<const Quarn2011WebHelp::ColumnOption> Quarn2011WebHelp::columnOptions()
{
    using C = TableOptions::ColumnOptions;
    // Static, so that the returned span stays valid after the call and the table is built once.
    static const ColumnOption rows[] = {
        {"PageTableColumnBreak", &C::Break, "False", "False"},
        {"PageTableColumnColor", &C::Color, "#FFFFFF", ""},
        {"PageTableColumnExpose", &C::Expose, "False", "False"},
        {"PageTableColumnHide", &C::Hide, "False", "False"},
        {"PageTableColumnLink", &C::Link, "", ""},
        {"PageTableColumnLinkTT", &C::LinkTT, "", ""},
        {"PageTableColumnOrder", &C::Order, "", "String"},
        {"PageTableColumnSort", &C::Sort, "False", "False"},
        {"PageTableColumnSubRecord", &C::SubRecord, "False", "False"},
        {"PageTableColumnTotal", &C::Total, "False", "False"},
        {"PageTableColumnTotalFormat", &C::TotalFormat, "", ""},
        {"PageTableColumnTotalTime", &C::TotalTime, "False", "False"},
        {"PageTableColumnWidth", &C::Width, "", ""},
    };
    return rows;
}

template <class T> T Quarn2011WebHelp::columnOption(qsizetype option, qint16 X) const
{
    const ColumnOption& row = columnOptions()[option];
    // A column out of range is answered from the option table, without an error.
    if (!inColumns(X)) {
        return fromText<T>(row.outside);
    }
    return m_PageTableColumns[size_t(X)].*std::get<T TableOptions::ColumnOptions::*>(row.field);
}

template <class T>
void Quarn2011WebHelp::setColumnOption(qsizetype option, qint16 X, const T& value)
{
    const ColumnOption& row = columnOptions()[option];
    // Out of range the value is dropped, yet announce still runs, as it does when the new value
    // equals the old one.
    if (inColumns(X)) {
        m_PageTableColumns[size_t(X)].*std::get<T TableOptions::ColumnOptions::*>(row.field) =
            value;
    }
    announce(row.name);
}

void Quarn2011WebHelp::PageTableColumnsReset()
{
    for (const ColumnOption& row : columnOptions()) {
        // The visitor runs once per option with the real member pointer, from which T follows, so
        // a new row in the table is reset with no change here. The text is converted once and
        // copied to columns 1 to kColumns; element 0 is not touched and nothing is announced.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(TableOptions::ColumnOptions{}.*member)>;
                const T value = fromText<T>(row.reset);
                for (qint32 X = 1; X <= TableOptions::kColumns; ++X) {
                    m_PageTableColumns[size_t(X)].*member = value;
                }
            },
            row.field);
    }
}

bool Quarn2011WebHelp::PageTableColumnBreak(qint16 X) const
{
    return columnOption<bool>(ColumnBreak, X);
}

void Quarn2011WebHelp::setPageTableColumnBreak(qint16 X, bool value)
{
    setColumnOption(ColumnBreak, X, value);
}

QString Quarn2011WebHelp::PageTableColumnColor(qint16 X) const
{
    return columnOption<QString>(ColumnColor, X);
}

void Quarn2011WebHelp::setPageTableColumnColor(qint16 X, const QString& value)
{
    setColumnOption(ColumnColor, X, value);
}

bool Quarn2011WebHelp::PageTableColumnExpose(qint16 X) const
{
    return columnOption<bool>(ColumnExpose, X);
}

void Quarn2011WebHelp::setPageTableColumnExpose(qint16 X, bool value)
{
    setColumnOption(ColumnExpose, X, value);
}

bool Quarn2011WebHelp::PageTableColumnHide(qint16 X) const
{
    return columnOption<bool>(ColumnHide, X);
}

void Quarn2011WebHelp::setPageTableColumnHide(qint16 X, bool value)
{
    setColumnOption(ColumnHide, X, value);
}

QString Quarn2011WebHelp::PageTableColumnLink(qint16 X) const
{
    return columnOption<QString>(ColumnLink, X);
}

void Quarn2011WebHelp::setPageTableColumnLink(qint16 X, const QString& value)
{
    setColumnOption(ColumnLink, X, value);
}

QString Quarn2011WebHelp::PageTableColumnLinkTT(qint16 X) const
{
    return columnOption<QString>(ColumnLinkTT, X);
}

void Quarn2011WebHelp::setPageTableColumnLinkTT(qint16 X, const QString& value)
{
    setColumnOption(ColumnLinkTT, X, value);
}

// Gives an empty text outside the columns, but "String" for a column that was reset and not set
// since.
QString Quarn2011WebHelp::PageTableColumnOrder(qint16 X) const
{
    return columnOption<QString>(ColumnOrder, X);
}

void Quarn2011WebHelp::setPageTableColumnOrder(qint16 X, const QString& value)
{
    setColumnOption(ColumnOrder, X, value);
}

bool Quarn2011WebHelp::PageTableColumnSort(qint16 X) const
{
    return columnOption<bool>(ColumnSort, X);
}

void Quarn2011WebHelp::setPageTableColumnSort(qint16 X, bool value)
{
    setColumnOption(ColumnSort, X, value);
}

bool Quarn2011WebHelp::PageTableColumnSubRecord(qint16 X) const
{
    return columnOption<bool>(ColumnSubRecord, X);
}

void Quarn2011WebHelp::setPageTableColumnSubRecord(qint16 X, bool value)
{
    setColumnOption(ColumnSubRecord, X, value);
}

bool Quarn2011WebHelp::PageTableColumnTotal(qint16 X) const
{
    return columnOption<bool>(ColumnTotal, X);
}

// Setting this to true also ends a time total of the same column, since PageTableColumnTimeTotal
// wants Total to be false.
void Quarn2011WebHelp::setPageTableColumnTotal(qint16 X, bool value)
{
    setColumnOption(ColumnTotal, X, value);
}

QString Quarn2011WebHelp::PageTableColumnTotalFormat(qint16 X) const
{
    return columnOption<QString>(ColumnTotalFormat, X);
}

// An empty value hands the column back to the page's total format, and "auto", in upper or lower
// case, makes the format follow the decimals found in a numeric column. A time total ignores it.
void Quarn2011WebHelp::setPageTableColumnTotalFormat(qint16 X, const QString& value)
{
    setColumnOption(ColumnTotalFormat, X, value);
}

bool Quarn2011WebHelp::PageTableColumnTotalTime(qint16 X) const
{
    return columnOption<bool>(ColumnTotalTime, X);
}

void Quarn2011WebHelp::setPageTableColumnTotalTime(qint16 X, bool value)
{
    setColumnOption(ColumnTotalTime, X, value);
}

QString Quarn2011WebHelp::PageTableColumnWidth(qint16 X) const
{
    return columnOption<QString>(ColumnWidth, X);
}

void Quarn2011WebHelp::setPageTableColumnWidth(qint16 X, const QString& value)
{
    setColumnOption(ColumnWidth, X, value);
}

bool Quarn2011WebHelp::PageTableHeaderLinksAdd(const QString& Name, const QString& Link,
                                               QString& Error, const QString& ToolTip, bool Right,
                                               qint32 Options, qint32 Row)
{
    // A full list is left as it was. The 100 in the message is plain text and has to be changed
    // together with kHeaderLinks.
    if (m_HeaderLinkTable.size() >= TableOptions::kHeaderLinks) {
        Error = QStringLiteral("Only 100 Header Links are allowed.");
        return false;
    }
    Error.clear();
    // Only the low four bits count, and none of them set means all four: 18 & 15 gives 2, while 16
    // & 15 gives 0 and is stored as 15.
    const qint32 bars = Options & 15;
    // A Row outside the bar's rows would make it draw rows without end (or
    // before its first row).
    m_HeaderLinkTable.append({Name, Link, ToolTip, Right,
                              std::clamp(Row, 1, TableOptions::kHeaderLinkRows),
                              bars == 0 ? 15 : bars});
    return true;
}

void Quarn2011WebHelp::PageTableHeaderLinksClear()
{
    m_HeaderLinkTable.clear();
    // In the order of PageTableHeaderLinksShow: not above, below, repeated above, not repeated
    // below.
    m_HeaderLinkShow = {false, true, true, false};
    m_HeaderLinkFormatTable.clear();
}

bool Quarn2011WebHelp::PageTableHeaderLinksFormat(qint32 Row, qint32 Position, const QString& Size,
                                                  bool Bold, bool Italic,
                                                  const QString& NoLinkColour, bool CentreAll)
{
    // At the limit the new format is dropped and false is the only sign of it. Row and Position
    // are otherwise stored as given.
    if (m_HeaderLinkFormatTable.size() >= TableOptions::kHeaderLinkFormats) {
        return false;
    }
    m_HeaderLinkFormatTable.append({Row, Position, Size, Bold, Italic, NoLinkColour, CentreAll});
    return true;
}

void Quarn2011WebHelp::PageTableHeaderLinksShow(bool Above, bool Below, bool AboveRepeat,
                                                bool BelowRepeat)
{
    m_HeaderLinkShow = {Above, Below, AboveRepeat, BelowRepeat};
}

void Quarn2011WebHelp::PageTableHeaderNavNames(const QString& FirstName,
                                               const QString& PreviousName, const QString& NextName,
                                               const QString& LastName, const QString& AllName)
{
    m_SeparateNavNames = {FirstName, PreviousName, NextName, LastName, AllName};
}

qint32 Quarn2011WebHelp::PageCreateTableMaxSubHeader() const
{
    if (m_HeaderLinkTable.isEmpty()) {
        return 0;
    }
    // Links hold rows of 1 to kHeaderLinkRows after the clamp in PageTableHeaderLinksAdd, so the
    // result stays in that range: rows 1, 3 and 1 give 3.
    qint32 highest = 1;
    for (const TableOptions::HeaderLink& link : m_HeaderLinkTable) {
        highest = std::max(highest, link.Row);
    }
    return highest;
}
