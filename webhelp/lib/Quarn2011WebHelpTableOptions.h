#pragma once

#include <QString>
#include <QtGlobal>

// The table generator's options that are not single values: the options of
// each column, the header links with their formats, the choice of bars and
// the link texts of the separate pages' navigation.
namespace Quarn2011WebHelpTableOptions {

// Columns 1 to kColumns carry options; the others read as the out-of-range
// column.
constexpr qint32 kColumns = 100;
constexpr qint32 kHeaderLinks = 100;
constexpr qint32 kHeaderLinkFormats = 50;
// The rows of a bar: a link's Row is kept inside 1 to kHeaderLinkRows.
constexpr qint32 kHeaderLinkRows = 100;

// A bar by its position, 1 to 4 (above and below the header row, above and
// below the repeated header row), as the QWHHeaderLinksPosition bit.
constexpr qint32 BarBit(qint32 Position)
{
    return Position >= 1 && Position <= 4 ? 1 << (Position - 1) : 0;
}

// The options of one column. All empty until PageReset, which gives Order
// "String".
struct ColumnOptions {
    bool Break = false;
    QString Color;
    bool Expose = false;
    bool Hide = false;
    QString Link;
    QString LinkTT;
    QString Order;
    bool Sort = false;
    bool SubRecord = false;
    bool Total = false;
    QString TotalFormat;
    bool TotalTime = false;
    QString Width;
};

struct HeaderLink {
    QString Name;
    QString Link;
    QString ToolTip;
    bool Right = true;
    qint32 Row = 1;
    // The bars that show it, as BarBit values.
    qint32 Bars = 0;
};

struct HeaderLinkFormat {
    qint32 Row = 0;
    // QWHHeaderLinksPosition bits; 0 for every bar.
    qint32 Position = 0;
    QString Size;
    bool Bold = false;
    bool Italic = false;
    QString NoLinkColour = QStringLiteral("GRAY");
    bool CentreAll = false;

    bool appliesTo(qint32 Row_, qint32 Bar) const
    {
        return Row == Row_ && (Position == 0 || (Position & BarBit(Bar)) != 0);
    }
};

// Which bars are drawn; none until PageReset, PageTableHeaderLinksClear or
// PageTableHeaderLinksShow chooses.
struct HeaderLinkShow {
    bool Above = false;
    bool Below = false;
    bool AboveRepeat = false;
    bool BelowRepeat = false;

    bool shows(qint32 Position) const
    {
        switch (Position) {
        case 1:
            return Above;
        case 2:
            return Below;
        case 3:
            return AboveRepeat;
        case 4:
            return BelowRepeat;
        default:
            return false;
        }
    }
};

struct SeparateNavNames {
    QString FirstName;
    QString PreviousName;
    QString NextName;
    QString LastName;
    QString AllName;
};

} // namespace Quarn2011WebHelpTableOptions
