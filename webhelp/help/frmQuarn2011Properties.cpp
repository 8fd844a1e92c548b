/*
 * Shows names and values in a two-column grid whose rows fit their wrapped text. The constructor
 * sets up the controls, and loading records the starting size and the frame metrics;
 * FillProperties then fills the grid, and Form_Resize lays it out again for a new window size.
 * Both call fitValueColumn, which matches the hidden lblTest to the value column, before
 * valueHeight measures text on that label. Layout sums are in twips, while the grid's column
 * widths and row heights are pixels and are converted on the way in and out.
 */
#include "webhelp/help/frmQuarn2011Properties.h"

#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

using platform::Control;
using platform::ControlKind;
namespace Metrics = platform::Metrics;
namespace Subs = Quarn2011WebHelpHelperSubs;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Grid, "grdData", "", 120, 120, 5610, 3243, 0},
    {ControlKind::CommandButton, "cmdClose", "Close", 4758, 3483, 972, 372, 1},
    {ControlKind::Label, "lblTest", "", 0, 0, 0, 0, -1, "", "",
     platform::AutoSize | platform::Hidden},
};

// The grid's left edge, its width and an equal margin on the right: 120 + 5610 + 120 = 5850.
constexpr qint32 kDesignScaleWidth = 5850;
constexpr qint32 kDesignScaleHeight = 3945;
// Added to a value's measured height to give its row's.
constexpr qint32 RowPadding = 36;
// Room kept right of the value column for the grid's scroll bar.
constexpr qint32 kScrollBarRoom = 360;
// Between the grid and cmdClose.
constexpr qint32 kButtonGap = 120;
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignTop;

// The new item has no owner until the table takes it over in setItem or setHorizontalHeaderItem.
// Its flags leave out ItemIsEditable, so the text is read-only.
QTableWidgetItem* cellItem(const QString& text, bool bold)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kCellAlignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    return item;
}

} // namespace

frmQuarn2011Properties::frmQuarn2011Properties(QWidget* owner) : platform::Form(owner)
{
    setObjectName(QStringLiteral("frmQuarn2011Properties"));
    setWindowTitle(QStringLiteral("Database Properties"));
    createControls(kControls);
    grdData = controlWidget<QTableWidget>(QStringLiteral("grdData"));
    cmdClose = controlWidget<QPushButton>(QStringLiteral("cmdClose"));
    lblTest = controlWidget<platform::Label>(QStringLiteral("lblTest"));
    setCancelButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmQuarn2011Properties::cmdClose_Click);

    grdData->verticalHeader()->hide();
    grdData->verticalHeader()->setMinimumSectionSize(1);
    grdData->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdData->horizontalHeader()->setHighlightSections(false);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->setWordWrap(true);
    grdData->setTextElideMode(Qt::ElideNone);

    // The size is set before Load because Form_Load keeps the outer size it finds as the smallest
    // that Form_Resize allows.
    setClientSize(kDesignScaleWidth, kDesignScaleHeight);
    Load();
}

void frmQuarn2011Properties::Form_Load()
{
    DesignWidth = Width();
    DesignHeight = Height();
    const double twipsY = Metrics::twipsPerPixelY();
    // System metrics come in pixels: a border of 4 pixels at 15 twips each is kept as 60.
    FrameBorderHeight = platform::roundToLong(Metrics::systemMetric(Metrics::SM_CYFRAME) * twipsY);
    CaptionBarHeight = platform::roundToLong(Metrics::systemMetric(Metrics::SM_CYCAPTION) * twipsY);

    lblTest->hide();
    grdData->setColumnCount(2);
    grdData->setRowCount(1);
    grdData->setHorizontalHeaderItem(0, cellItem(QStringLiteral("Property"), true));
    grdData->setHorizontalHeaderItem(1, cellItem(QStringLiteral("Value"), true));
}

void frmQuarn2011Properties::FillProperties(qint32 Count, const QStringList& Names,
                                            const QStringList& Values)
{
    const qint32 rows = std::max(Count, 0);
    grdData->setRowCount(rows);

    // Bold and unwrapped, the label gives a name's width on one line. The two spaces appended in
    // the loop are measured but not put in the cell.
    lblTest->setWordWrap(false);
    QFont bold = font();
    bold.setBold(true);
    lblTest->setFont(bold);
    Control test(lblTest);
    float widest = 0;
    // Pairs count from 1, so entry 0 of either list is not read. QStringList::value gives an empty
    // string past a list's end.
    for (qint32 i = 1; i <= rows; ++i) {
        QString name = Names.value(i);
        if (!name.isEmpty() && !name.endsWith(QLatin1Char(':'))) {
            name += QLatin1Char(':');
        }
        test.setCaption(name + QStringLiteral("  "));
        widest = std::max(widest, test.Width().value_or(0));
        grdData->setItem(i - 1, 0, cellItem(name, true));
        grdData->setItem(i - 1, 1, cellItem(Values.value(i), false));
    }
    // The cell's own margins come on top, so that the longest name shows whole.
    grdData->setColumnWidth(0, Metrics::twipsToPixelsX(widest + cellTextMargins()));

    // Values are plain and wrapped, so the label changes over before they are measured.
    // fitValueColumn reads the name column's width, which therefore has to be set already.
    lblTest->setFont(font());
    lblTest->setWordWrap(true);
    fitValueColumn();
    for (qint32 i = 1; i <= rows; ++i) {
        const qint32 height = valueHeight(Values.value(i));
        // Rows only grow here; Form_Resize sets the exact height and can shrink them too.
        if (height > rowHeight(i - 1)) {
            setRowHeight(i - 1, height + RowPadding);
        }
    }
}

void frmQuarn2011Properties::Form_Resize()
{
    if (WindowState() == StateNormal) {
        if (Width() < DesignWidth) {
            setWidth(DesignWidth);
        }
        if (Height() < DesignHeight) {
            setHeight(DesignHeight);
        }
    }
    Control grid(grdData);
    Control close(cmdClose);
    const float gridLeft = grid.Left().value_or(0);
    const float gridTop = grid.Top().value_or(0);
    // Width() is the outer width, so the borders on both sides come off along with the margin.
    grid.setWidth(Width() - gridLeft - Subs::FormMarginX() - 2 * FrameBorderHeight);
    grid.setHeight(Height() - gridTop - Subs::FormMarginY() - 2 * FrameBorderHeight -
                   CaptionBarHeight - kButtonGap - close.Height().value_or(0));
    // The button is placed from the grid's new size, so the grid goes first. With the designed
    // sizes this gives 120 + 5610 - 972 = 4758 across and 120 + 3243 + 120 = 3483 down.
    close.setLeft(gridLeft + grid.Width().value_or(0) - close.Width().value_or(0));
    close.setTop(gridTop + grid.Height().value_or(0) + kButtonGap);

    fitValueColumn();
    for (int row = 0; row < grdData->rowCount(); ++row) {
        // The blank row made at load has no items, so a null item is measured as empty text.
        const QTableWidgetItem* value = grdData->item(row, 1);
        const qint32 height =
            valueHeight(value != nullptr ? value->text() : QString()) + RowPadding;
        if (height != rowHeight(row)) {
            setRowHeight(row, height);
        }
    }
}

void frmQuarn2011Properties::cmdClose_Click()
{
    close();
}

void frmQuarn2011Properties::fitValueColumn()
{
    const float gridWidth = Control(grdData).Width().value_or(0);
    const qint32 nameWidth = Metrics::pixelsToTwipsX(grdData->columnWidth(0));
    // A grid of 5610 with a name column of 1500 leaves 5610 - 1500 - 360 = 3750. A very wide name
    // column makes this negative, hence the floors of 0 below.
    const float valueWidth = gridWidth - nameWidth - kScrollBarRoom;
    grdData->setColumnWidth(1, std::max(0, Metrics::twipsToPixelsX(valueWidth)));
    Control(lblTest).setWidth(std::max(0.0f, valueWidth - cellTextMargins()));
}

// Relies on fitValueColumn having set the label's width and on wrapping being on; it overwrites
// the label's caption.
qint32 frmQuarn2011Properties::valueHeight(const QString& value)
{
    Control test(lblTest);
    test.setCaption(value);
    return platform::roundToLong(test.Height().value_or(0));
}

qint32 frmQuarn2011Properties::rowHeight(int row) const
{
    return Metrics::pixelsToTwipsY(grdData->rowHeight(row));
}

void frmQuarn2011Properties::setRowHeight(int row, qint32 twips)
{
    grdData->setRowHeight(row, std::max(1, Metrics::twipsToPixelsY(twips)));
}

qint32 frmQuarn2011Properties::cellTextMargins() const
{
    // The item views draw a cell's text inside the grid line and one focus
    // margin and a pixel on either side.
    const int margin =
        grdData->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdData) + 1;
    // With a focus margin of 2 the margin is 3 a side, so 2 * 3 + 1 = 7 pixels with the grid line.
    return Metrics::pixelsToTwipsX(2 * margin + (grdData->showGrid() ? 1 : 0));
}
