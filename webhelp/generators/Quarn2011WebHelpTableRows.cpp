// The table generator's work tables: rows, cells, their colours, separator
// rows, the header row, the title block and the header-link bars.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <algorithm>

namespace HTML = Quarn2011WebHelpHTML;
namespace Names = Quarn2011WebHelpTableNames;
namespace TableOptions = Quarn2011WebHelpTableOptions;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

const QString Break = QStringLiteral("<BR>");
const QString NonBreakingSpace = QStringLiteral("&nbsp;");
// Between two links of a bar's group, and between the groups in one cell.
const QString LinkGap = QStringLiteral("&nbsp; ");

QString quoted(const char* name, const QString& value)
{
    return QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

// An empty setting gives no attribute at all, which is how PageCreateTableCell knows that it may
// right-align a cell by itself.
QString alignmentText(const char* name, const QString& value)
{
    return value.isEmpty() ? QString() : quoted(name, value);
}

// Guards every index into m_PageTableColumns here. Column 0, which stands for the record number,
// is refused as well, so it never takes a column's colour or sort link.
bool inColumns(qint32 Column)
{
    return Column >= 1 && Column <= TableOptions::kColumns;
}

// Blank and white, with or without the "#" and in any letter case, count as no paint, so such a
// body colour adds no BGCOLOR to the cells.
bool paintsBody(const QString& colour)
{
    const QStringView plain = platform::blanksTrimmed(colour);
    if (plain.isEmpty()) {
        return false;
    }
    // Asked for every body cell: ASCII, the usual colour, is compared in
    // place; other text goes through the upper case, where a letter can
    // become two.
    if (QtPrivate::isAscii(plain)) {
        return plain.compare(u"#FFFFFF", Qt::CaseInsensitive) != 0 &&
               plain.compare(u"FFFFFF", Qt::CaseInsensitive) != 0;
    }
    const QString upper = plain.toString().toUpper();
    return upper != QLatin1String("#FFFFFF") && upper != QLatin1String("FFFFFF");
}

// Italic goes inside bold: "x" with both becomes "<B><I>x</I></B>".
QString wrapped(const QString& text, bool italic, bool bold)
{
    QString result = text;
    if (italic) {
        result = QStringLiteral("<I>") + result + QStringLiteral("</I>");
    }
    if (bold) {
        result = QStringLiteral("<B>") + result + QStringLiteral("</B>");
    }
    return result;
}

bool hasBackground(const QString& tags)
{
    // As the pages always tested it: a lower-case bgcolor is no background.
    return tags.contains(QLatin1String("BGCOLOR="));
}

// One separator row: its HEIGHT, which colour it takes, and the space row's text.
enum class SpacerColour : quint8 { None, Black, Top, Bottom, Gap };
// A null height leaves the HEIGHT attribute out, and space puts a non-breaking space into the
// row's cell.
struct SpacerRow {
    const char* height;
    SpacerColour colour;
    bool space = false;
};

// The building blocks of the drawn lines. The 2-high spacers take the colours of the areas above
// and below the line, the gap separates two black lines, and only the black rows have a fixed
// colour.
constexpr SpacerRow kTopSpacer{"2", SpacerColour::Top};
constexpr SpacerRow kBottomSpacer{"2", SpacerColour::Bottom};
constexpr SpacerRow kGap{"1", SpacerColour::Gap};
constexpr SpacerRow kThin{"1", SpacerColour::Black};
constexpr SpacerRow kThick{"2", SpacerColour::Black};

// The one place that says which rows a separator has, used both for counting and for building
// them, so the two cannot disagree. The spans point into static arrays and stay valid after the
// return. A thin-thick line, for example, is five rows of heights 2, 1, 1, 2 and 2.
std::span<const SpacerRow> spacerRows(QWHSpaceType SpaceType)
{
    static constexpr SpacerRow space[] = {{nullptr, SpacerColour::None, true}};
    static constexpr SpacerRow half[] = {{"6", SpacerColour::None}};
    static constexpr SpacerRow line[] = {kTopSpacer, kThin, kBottomSpacer};
    static constexpr SpacerRow doubleLine[] = {kTopSpacer, kThin, kGap, kThin, kBottomSpacer};
    static constexpr SpacerRow thick[] = {kTopSpacer, kThick, kBottomSpacer};
    static constexpr SpacerRow thinThick[] = {kTopSpacer, kThin, kGap, kThick, kBottomSpacer};
    static constexpr SpacerRow thickThin[] = {kTopSpacer, kThick, kGap, kThin, kBottomSpacer};
    static constexpr SpacerRow other[] = {{nullptr, SpacerColour::None}};
    switch (SpaceType) {
    case qwhSpaceNone:
        return {};
    case qwhSpaceSpace:
        return space;
    case qwhSpaceHalf:
        return half;
    case qwhSpaceLine:
        return line;
    case qwhSpaceLineDouble:
        return doubleLine;
    case qwhSpaceLineThick:
        return thick;
    case qwhSpaceLineThinThick:
        return thinThick;
    case qwhSpaceLineThickThin:
        return thickThin;
    }
    // A type not listed above still takes one row, with neither height, colour nor text.
    return other;
}

} // namespace

// Replaces the work state of any earlier run. The list of hidden columns has one entry more than
// there are columns, since index 0 is the record number: 5 columns give 6 entries, and a negative
// count gives 1.
void Quarn2011WebHelp::PageCreateTableWorkStart(qint32 NumberColumns)
{
    m_TableWork = std::make_unique<Work::TableWorkState>();
    m_TableWork->ColumnHidden.fill(false, std::max(NumberColumns, 0) + 1);
}

// Without work tables, before PageCreateTableWorkStart or after PageCreateTableClear, no column
// counts as hidden.
bool Quarn2011WebHelp::PageTableColumnHidden(qint32 Column) const
{
    return m_TableWork && m_TableWork->hidden(Column);
}

bool Quarn2011WebHelp::PageTableRecordNumberShown() const
{
    return m_PageTableRecordNumber && !PageTableColumnHidden(0);
}

// Starts a row in both work tables and returns how many cells it has, counting shown columns only.
// With 5 columns, one of them hidden, and the record number shown, that is 5. Texts and Tags must
// stay in step, because a cell's text and attributes are found under the same row and cell.
qint32 Quarn2011WebHelp::PageCreateTableNewRow(qint32& RowCounter, qint32 NumberColumns,
                                               platform::StringTable& Texts,
                                               platform::StringTable& Tags)
{
    // The counter names the last row in use, so it moves before the row is made, and the caller
    // finds the new row's number in it afterwards.
    ++RowCounter;
    qint32 cells = PageTableRecordNumberShown() ? 1 : 0;
    for (qint32 column = 1; column <= NumberColumns; ++column) {
        if (!PageTableColumnHidden(column)) {
            ++cells;
        }
    }
    Work::EmptyRow(Texts, RowCounter, cells);
    Work::EmptyRow(Tags, RowCounter, cells);
    return cells;
}

// Counts the cell even when there are no work tables, so the caller's numbering goes on. Otherwise
// the cell is made to exist in both sorted-page tables and set to an empty string, whatever it
// held before.
void Quarn2011WebHelp::PageCreateTableAddCell(qint32 Row, qint32& CellCounter)
{
    ++CellCounter;
    if (!m_TableWork) {
        return;
    }
    for (platform::StringTable* table : {&m_TableWork->SortPageText, &m_TableWork->SortPageTag}) {
        Work::GrowToHold(*table, Row, CellCounter);
        table->setValue(Row, CellCounter, QString());
    }
}

// Tells how far PageCreateTableSpaceRows will move the row counter for this type, without making
// any rows.
qint32 Quarn2011WebHelp::PageCreateTableSpaceRowCount(QWHSpaceType SpaceType)
{
    return qint32(spacerRows(SpaceType).size());
}

// Appends the separator's rows, each with its content in cell 1 only, stretched over the whole
// table by COLSPAN. Afterwards RowCounter is the last row added, or unchanged for a type without
// rows.
void Quarn2011WebHelp::PageCreateTableSpaceRows(qint32& RowCounter, qint32 NumberColumns,
                                                platform::StringTable& Texts,
                                                platform::StringTable& Tags, QWHSpaceType SpaceType,
                                                const QString& TopColour,
                                                const QString& BottomColour,
                                                const QString& GapColour)
{
    QString span;
    for (const SpacerRow& spacer : spacerRows(SpaceType)) {
        const qint32 cells = PageCreateTableNewRow(RowCounter, NumberColumns, Texts, Tags);
        // The cell count is the same for each row of one separator, so the span is worked out on
        // the first row and kept.
        if (span.isEmpty()) {
            // With m_PageTableSpace the span also covers one extra position between each two
            // cells: 4 cells give 7 instead of 4.
            span = QString::number(m_PageTableSpace ? 2 * cells - 1 : cells);
        }
        QString colour;
        switch (spacer.colour) {
        case SpacerColour::None:
            break;
        case SpacerColour::Black:
            colour = QStringLiteral("BLACK");
            break;
        case SpacerColour::Top:
            colour = TopColour;
            break;
        case SpacerColour::Bottom:
            colour = BottomColour;
            break;
        case SpacerColour::Gap:
            colour = GapColour;
            break;
        }
        QString tags = Tags.value(RowCounter, 1);
        AddHTMLTag(tags, QStringLiteral("COLSPAN"), span);
        if (spacer.height) {
            AddHTMLTag(tags, QStringLiteral("HEIGHT"), QString::fromLatin1(spacer.height));
        }
        // An empty colour leaves BGCOLOR out. The header row uses this for the spacer on the side
        // that faces away from it.
        if (!colour.isEmpty()) {
            AddHTMLTag(tags, QStringLiteral("BGCOLOR"), colour);
        }
        Work::GrowToHold(Tags, RowCounter, 1);
        Tags.setValue(RowCounter, 1, tags);
        if (spacer.space) {
            Work::GrowToHold(Texts, RowCounter, 1);
            Texts.setValue(RowCounter, 1, NonBreakingSpace);
        }
    }
}

// Turns the alignment settings into finished attributes such as VALIGN="TOP", ready for
// PageCreateTableCell. A header setting that is empty falls back to the body's, which may itself
// be empty.
void Quarn2011WebHelp::PageCreateTableAlignments(QString& BodyVAlign, QString& HeaderVAlign,
                                                 QString& BodyAlign, QString& HeaderAlign) const
{
    BodyVAlign = alignmentText("VALIGN", m_PageTableVAlign);
    HeaderVAlign = m_PageTableHeaderVAlign.isEmpty()
                       ? BodyVAlign
                       : alignmentText("VALIGN", m_PageTableHeaderVAlign);
    BodyAlign = alignmentText("ALIGN", m_PageTableAlign);
    HeaderAlign = m_PageTableHeaderAlign.isEmpty() ? BodyAlign
                                                   : alignmentText("ALIGN", m_PageTableHeaderAlign);
}

// Makes one cell's text and attributes from a raw value. CellTags is read as well as written:
// attributes already there are kept and suppress the alignment, so a background has to be added
// after this call if the cell is to be aligned too.
void Quarn2011WebHelp::PageCreateTableCell(const QString& Text, QString& CellText,
                                           QString& CellTags, bool RightAligned,
                                           const QString& AlignText, const QString& VAlignText,
                                           bool AddLeftRight)
{
    // Zero blanking comes before the test for blank text, so that a value it blanks ends as an
    // empty cell.
    QString text = m_PageTableZeroBlank ? CreateZeroBlank(Text) : Text;
    if (platform::blanksTrimmed(text).isEmpty()) {
        CellText.clear();
        // A blank cell needs no alignment, but one that already has a background keeps its
        // attributes, or it would leave a hole in the coloured row.
        if (!hasBackground(CellTags)) {
            CellTags.clear();
        }
        return;
    }
    // Styling waits until blank values are gone; the markup would otherwise make an empty cell
    // look filled.
    if (m_PageTableItalic) {
        text = HTML::CreateStringItalic(text);
    }
    if (m_PageTableBold) {
        text = HTML::CreateStringBold(text);
    }
    // Header cells pass false here, because PageCreateTableHeaderCell and
    // PageCreateTableRNHeaderCell have already put these texts around each line or link.
    if (AddLeftRight) {
        // One text for the three: every cell of a table page is made here.
        QString cell;
        cell.reserve(m_PageTableAddLeft.size() + text.size() + m_PageTableAddRight.size());
        cell += m_PageTableAddLeft;
        cell += text;
        cell += m_PageTableAddRight;
        CellText = std::move(cell);
    } else {
        CellText = text;
    }
    if (!CellTags.isEmpty()) {
        return;
    }
    // An alignment that was set wins over RightAligned, which only fills in when there is none.
    // Trimming removes the leading blank that an empty VAlignText would leave.
    if (!AlignText.isEmpty()) {
        CellTags = platform::trimBlanks(VAlignText + QLatin1Char(' ') + AlignText);
    } else if (RightAligned) {
        CellTags = platform::trimBlanks(VAlignText + QLatin1Char(' ') +
                                        quoted("ALIGN", QStringLiteral("RIGHT")));
    } else {
        CellTags = VAlignText;
    }
}

void Quarn2011WebHelp::PageCreateTableBodyColour(QString& CellTags) const
{
    if (paintsBody(m_PageTableBodyColor)) {
        HTML::AddHTMLTag(CellTags, QStringLiteral("BGCOLOR"), m_PageTableBodyColor);
    }
}

void Quarn2011WebHelp::PageCreateTableBodyColour2(QString& CellTags) const
{
    if (paintsBody(m_PageTableBodyColor2)) {
        HTML::AddHTMLTag(CellTags, QStringLiteral("BGCOLOR"), m_PageTableBodyColor2);
    }
}

// Colours a cell of a work table in place. Row finds the cell, while PatternRow decides odd or
// even, so the pattern need not follow the table's own row numbers. Asking
// PageCreateTableCellColours first spares reading and writing the cell when no colour applies.
void Quarn2011WebHelp::PageCreateTableCellColour(platform::StringTable& Tags, qint32 Row,
                                                 qint32 PatternRow, qint32 Cell,
                                                 qint32 Column) const
{
    if (!PageCreateTableCellColours(PatternRow, Cell, Column)) {
        return;
    }
    QString tags = Tags.value(Row, Cell);
    if (hasBackground(tags)) {
        return;
    }
    PageCreateTableCellColourTags(tags, PatternRow, Cell, Column);
    Tags.setValue(Row, Cell, tags);
}

// The first colour found wins: a background already in the tags, then the column's own colour,
// then the body pattern.
void Quarn2011WebHelp::PageCreateTableCellColourTags(QString& Tags, qint32 PatternRow, qint32 Cell,
                                                     qint32 Column) const
{
    if (hasBackground(Tags)) {
        return;
    }
    if (inColumns(Column) && !m_PageTableColumns[size_t(Column)].Color.isEmpty()) {
        HTML::AddHTMLTag(Tags, QStringLiteral("BGCOLOR"), m_PageTableColumns[size_t(Column)].Color);
    }
    // Asked again because the column's colour may just have been added; without this the body
    // colour would be applied on top of it.
    if (hasBackground(Tags)) {
        return;
    }
    const QString* colour = PageCreateTableBodyColourOf(PatternRow, Cell);
    // Compares addresses, not colour texts, so the two body colours are told apart even when they
    // are equal. PageCreateTableBodyColourOf must therefore return the members themselves, never
    // copies. A null pointer matches neither.
    if (colour == &m_PageTableBodyColor) {
        PageCreateTableBodyColour(Tags);
    } else if (colour == &m_PageTableBodyColor2) {
        PageCreateTableBodyColour2(Tags);
    }
}

// Foretells whether PageCreateTableCellColourTags has a colour for a cell without a background,
// and has to follow the same order of choice. A column's colour counts whenever it is set, even
// white; a body colour must pass paintsBody.
bool Quarn2011WebHelp::PageCreateTableCellColours(qint32 PatternRow, qint32 Cell,
                                                  qint32 Column) const
{
    if (inColumns(Column) && !m_PageTableColumns[size_t(Column)].Color.isEmpty()) {
        return true;
    }
    const QString* colour = PageCreateTableBodyColourOf(PatternRow, Cell);
    return colour && paintsBody(*colour);
}

// Picks the body colour by odd and even, or null without a pattern. For checkers, row 1 cell 1 and
// row 2 cell 2 take the first colour, while row 1 cell 2 and row 2 cell 1 take the second.
const QString* Quarn2011WebHelp::PageCreateTableBodyColourOf(qint32 PatternRow, qint32 Cell) const
{
    const bool oddRow = PatternRow % 2 != 0;
    const bool oddCell = Cell % 2 != 0;
    switch (m_PageTableBodyPattern) {
    case qwhPatternRows:
        return oddRow ? &m_PageTableBodyColor : &m_PageTableBodyColor2;
    case qwhPatternColumns:
        return oddCell ? &m_PageTableBodyColor : &m_PageTableBodyColor2;
    case qwhPatternCheckers:
        return oddRow == oddCell ? &m_PageTableBodyColor : &m_PageTableBodyColor2;
    case qwhPatternAll:
        return &m_PageTableBodyColor;
    case qwhPatternNone:
        break;
    }
    return nullptr;
}

// Applies the column's own colour only. Unlike PageCreateTableCellColour it does not fall back to
// the body pattern, so a column without a colour leaves the cell as it is.
void Quarn2011WebHelp::PageCreateTableColumnColour(platform::StringTable& Tags, qint32 Row,
                                                   qint32 Cell, qint32 Column) const
{
    QString tags = Tags.value(Row, Cell);
    if (hasBackground(tags) || !inColumns(Column) ||
        m_PageTableColumns[size_t(Column)].Color.isEmpty()) {
        return;
    }
    HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), m_PageTableColumns[size_t(Column)].Color);
    Tags.setValue(Row, Cell, tags);
}

// Builds the heading of one column, with each of its lines styled and linked by itself. For a
// sortable column, "Unit<BR>Price</P>" gives two links to the same page, joined by "<BR>", with
// "</P>" after the second. LinkUp chooses both the page suffix and the tooltip.
QString Quarn2011WebHelp::PageCreateTableHeaderCell(qint32 Column, const QStringList& ColumnNames,
                                                    const QString& PagePath, bool LinkUp,
                                                    const QString& Anchor)
{
    QString name = ColumnNames.value(Column);
    QString tail;
    // Everything from a closing paragraph tag on is set aside, so that it ends up behind the links
    // and not inside one.
    const qsizetype end = name.indexOf(QLatin1String("</P>"), 0, Qt::CaseInsensitive);
    if (end >= 0) {
        tail = name.mid(end);
        name.truncate(end);
    }
    const bool sortable = inColumns(Column) && m_PageTableColumns[size_t(Column)].Sort;
    QStringList lines;
    // Splitting an empty name would still give one empty line, which would then get a link and the
    // added left and right texts.
    if (!name.isEmpty()) {
        lines = name.split(Break, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    }
    for (QString& line : lines) {
        line = wrapped(line, m_PageTableHeaderItalic, m_PageTableHeaderBold);
        if (sortable) {
            const QString target = PageCreateTableSortFileName(
                PagePath, ColumnNames, Column, LinkUp ? QStringLiteral("_U") : QStringLiteral("_D"),
                Anchor);
            line = CreateLinkTitle(target, line,
                                   LinkUp ? m_PageTableOrderUpTT : m_PageTableOrderDownTT, false,
                                   false, false);
        }
        line = m_PageTableAddLeft + line + m_PageTableAddRight;
    }
    const QString text = lines.join(Break) + tail;
    // No font markup around nothing, so that PageCreateTableCell still sees a blank cell.
    if (text.isEmpty()) {
        return text;
    }
    return PageFontStart(qwhFontTableHeader) + text + PageFontEnd(qwhFontTableHeader);
}

// The file name of a sorted page, with the key chosen by the order-by-names setting. Without
// names, "sales.htm", column 3 and "_D" give "sales_3_D.htm".
QString Quarn2011WebHelp::PageCreateTableSortFileName(const QString& FilePath,
                                                      const QStringList& ColumnNames, qint32 Column,
                                                      const QString& Suffix,
                                                      const QString& Anchor) const
{
    return Names::SortPageFileName(
        FilePath, Names::SortKey(ColumnNames, Column, m_PageTableOrderUseNames), Suffix, Anchor);
}

// The record number's heading links to PagePath's own file name, with no sort key put in. Without
// a configured heading the result is empty, and the cell stays blank.
QString Quarn2011WebHelp::PageCreateTableRNHeaderCell(const QString& PagePath,
                                                      const QString& ToolTip, const QString& Anchor)
{
    if (m_PageTableHeaderRNName.isEmpty()) {
        return QString();
    }
    QString target = Quarn2011WebHelpHelperSubs::FileName(PagePath);
    if (!Anchor.isEmpty()) {
        target += QLatin1Char('#') + Anchor;
    }
    const QString link = CreateLinkTitle(
        target, wrapped(m_PageTableHeaderRNName, m_PageTableHeaderItalic, m_PageTableHeaderBold),
        ToolTip, false, false, false);
    return PageFontStart(qwhFontTableHeader) + m_PageTableAddLeft + link + m_PageTableAddRight +
           PageFontEnd(qwhFontTableHeader);
}

// Adds the separator above, the header row and the separator below, and reports the header's row
// number in HeaderRow. On the main page a sortable column's heading is made in two versions,
// linking to the descending and the ascending page. Both are handed back in HeaderTextDown and
// HeaderTextUp, and the ascending one remains in Texts.
void Quarn2011WebHelp::PageCreateTableHeaderRow(
    bool MainPage, qint32& RowCounter, qint32& HeaderRow, qint32 NumberColumns,
    const QStringList& ColumnNames, QStringList& HeaderTextDown, QStringList& HeaderTextUp,
    platform::StringTable& Texts, platform::StringTable& Tags, platform::StringTable& Plain,
    const QString& RecordLinkPath, const QString& SortLinkPath, const QString& HeaderAlign,
    const QString& HeaderVAlign, const QString& Anchor)
{
    // The colours are arranged so that the header's background reaches the line: above the header
    // the lower spacer takes it, and in the separator below the upper one does.
    PageCreateTableSpaceRows(RowCounter, NumberColumns, Texts, Tags, m_PageTableHeaderAbove,
                             QString(), m_PageTableHeaderBGColor, m_PageTableHeaderBGColor);
    HeaderRow = ++RowCounter;
    qint32 cell = 0;
    // Each cell's text and attributes, built into the work table.
    const auto build = [&](const QString& text, bool right, QString* keep) {
        // Writes to the cell that the counter names at the time of the call, so the counter has to
        // move before each new cell and stay put between the two versions of one heading.
        QString cellText;
        QString cellTags;
        PageCreateTableCell(text, cellText, cellTags, right, HeaderAlign, HeaderVAlign, false);
        if (keep) {
            *keep = cellText;
        }
        Work::GrowToHold(Texts, HeaderRow, cell);
        Work::GrowToHold(Tags, HeaderRow, cell);
        Texts.setValue(HeaderRow, cell, cellText);
        Tags.setValue(HeaderRow, cell, cellTags);
    };
    const auto kept = [&](QStringList& texts) {
        // The lists are indexed by cell, not by column, and entry 0 is unused. With the record
        // number shown, entry 1 stays empty and the first shown column is entry 2. The pointer
        // handed out is good only until the same list grows again, so it is used at once.
        if (texts.size() <= cell) {
            texts.resize(cell + 1);
        }
        return &texts[cell];
    };
    if (PageTableRecordNumberShown()) {
        ++cell;
        // Without sorting by record number the cell is still made, but blank, to keep the header
        // in line with the body.
        build(m_PageTableRecordNumberSort
                  ? PageCreateTableRNHeaderCell(RecordLinkPath, m_PageTableOrderUpTT, Anchor)
                  : QString(),
              true, nullptr);
    }
    for (qint32 column = 1; column <= NumberColumns; ++column) {
        if (PageTableColumnHidden(column)) {
            continue;
        }
        ++cell;
        if (MainPage) {
            build(PageCreateTableHeaderCell(column, ColumnNames, SortLinkPath, false, Anchor),
                  false, kept(HeaderTextDown));
        }
        build(PageCreateTableHeaderCell(column, ColumnNames, SortLinkPath, true, Anchor), false,
              MainPage ? kept(HeaderTextUp) : nullptr);
    }
    // The background comes in a second pass, after alignment is settled, since PageCreateTableCell
    // leaves attributes off a cell that already has some. It reaches blank cells too. On the main
    // page, Plain receives the attributes as they were before the background.
    for (qint32 each = 1; each <= cell; ++each) {
        QString tags = Tags.value(HeaderRow, each);
        if (MainPage) {
            Work::GrowToHold(Plain, HeaderRow, each);
            Plain.setValue(HeaderRow, each, tags);
        }
        if (!m_PageTableHeaderBGColor.isEmpty()) {
            HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), m_PageTableHeaderBGColor);
            Tags.setValue(HeaderRow, each, tags);
        }
    }
    PageCreateTableSpaceRows(RowCounter, NumberColumns, Texts, Tags, m_PageTableHeaderBelow,
                             m_PageTableHeaderBGColor, QString(), m_PageTableHeaderBGColor);
}

void Quarn2011WebHelp::PageCreateTableTitles(const QString& TitleType, const QString& Title,
                                             const QString& Body, const QString& SortBy,
                                             bool SortUp, const QString& TopAnchorText,
                                             qint32 RecordNumber)
{
    // The host may change the title and the body of this page only.
    QString title = Title;
    QString body = Body;
    // A directly connected slot runs inside the emit, so its changes to title and body are in
    // place when the title blocks are built from them.
    emit PageCreateTableTitle(TitleType, title, body, SortBy, SortUp, RecordNumber);
    m_HelpPart1 = PageCreateTitleBlocks(TopAnchorText, title, body);
}

// From here on no column counts as hidden and PageCreateTableAddCell only counts, until
// PageCreateTableWorkStart makes new work tables.
void Quarn2011WebHelp::PageCreateTableClear()
{
    m_TableWork.reset();
    m_SeparatePageFields = 0;
}

// The left and right texts go inside the font markup, so they take the bar's size as well; without
// a size there is no font markup.
QString Quarn2011WebHelp::PageCreateTableHeaderLinkText(const QString& Text, const QString& Size)
{
    const QString text = m_PageTableAddLeft + Text + m_PageTableAddRight;
    if (Size.isEmpty()) {
        return text;
    }
    return CreateFontStart(QString(), Size, QString()) + text + CreateFontEnd();
}

// Adds one table row per row of header links for the bar at Position. Each row gathers its links
// into a left and a right group, then spreads these over the table's cells. Links belonging only
// to other bars are passed over.
void Quarn2011WebHelp::PageCreateTableHeaderLinks(bool SortedPage, bool SeparatePage,
                                                  qint32 Position, const QString& CSVPath,
                                                  qint32& RowCounter, qint32 CellsPerRow,
                                                  platform::StringTable& Texts,
                                                  platform::StringTable& Tags,
                                                  platform::StringTable& Plain)
{
    if (!m_HeaderLinkShow.shows(Position) || m_HeaderLinkTable.isEmpty()) {
        return;
    }
    // The range of rows comes from all links, whichever bar they belong to, so that every bar has
    // the same number of rows. It always reaches at least up to row 1.
    qint32 lowest = m_HeaderLinkTable.first().Row;
    qint32 highest = 1;
    for (const TableOptions::HeaderLink& link : std::as_const(m_HeaderLinkTable)) {
        lowest = std::min(lowest, link.Row);
        highest = std::max(highest, link.Row);
    }
    const qint32 bar = TableOptions::BarBit(Position);
    // Row 1 lies next to the table body: the bars above it run downward.
    const bool upward = Position >= 3;
    for (qint32 step = 0; step <= highest - lowest; ++step) {
        // With link rows 1 to 3, a position below 3 gives 3, 2, 1 and the others give 1, 2, 3, so
        // row 1 is nearest the table either way.
        const qint32 linkRow = upward ? lowest + step : highest - step;
        // The general settings hold unless a format entry applies to this row and position.
        // Entries are searched once, at the first link found for the row, and the first match
        // replaces the general format as a whole. A row without links therefore keeps the general
        // size.
        TableOptions::HeaderLinkFormat format;
        format.Size = m_PageTableHeaderLinksSize;
        format.Bold = m_PageTableHeaderLinksBold;
        format.Italic = m_PageTableHeaderLinksItalic;
        bool formatChosen = false;
        QString left;
        QString right;
        for (const TableOptions::HeaderLink& link : std::as_const(m_HeaderLinkTable)) {
            if (link.Row != linkRow || (link.Bars & bar) == 0) {
                continue;
            }
            if (!formatChosen) {
                formatChosen = true;
                for (const TableOptions::HeaderLinkFormat& each : m_HeaderLinkFormatTable) {
                    if (each.appliesTo(linkRow, Position)) {
                        format = each;
                        break;
                    }
                }
            }
            QString& group = link.Right ? right : left;
            if (!group.isEmpty()) {
                group += LinkGap;
            }
            // A link with an address of its own is used as it stands, even if its name is one of
            // the special words below.
            if (!link.Link.isEmpty()) {
                group += CreateLinkTitle(link.Link, link.Name, link.ToolTip, format.Bold,
                                         format.Italic, false);
                continue;
            }
            // Without an address the name itself decides the target, in any letter case. "Excel"
            // leads to the CSV copy, by file name only, and the words for the top and bottom lead
            // to anchors on the same page.
            QString text = link.Name;
            QString target;
            const QString special = link.Name.toLower();
            if (special == QLatin1String("excel")) {
                target = Quarn2011WebHelpHelperSubs::FileName(CSVPath);
            } else if (special == QLatin1String("top")) {
                target = QLatin1Char('#') + m_PageAnchorTop;
            } else if (special == QLatin1String("bottom")) {
                target = QLatin1Char('#') + m_PageAnchorBottom;
            } else if (SeparatePage) {
                // On separate record pages five more words are known, and their shown text is
                // replaced by the configured one. The entries refer to the members without copying
                // them.
                const struct {
                    const char* name;
                    const QString& target;
                    const QString& text;
                } navigation[] = {
                    {"first", m_LinkSeparateFirst, m_SeparateNavNames.FirstName},
                    {"previous", m_LinkSeparatePrevious, m_SeparateNavNames.PreviousName},
                    {"next", m_LinkSeparateNext, m_SeparateNavNames.NextName},
                    {"last", m_LinkSeparateLast, m_SeparateNavNames.LastName},
                    {"all", m_LinkSeparateAll, m_SeparateNavNames.AllName},
                };
                for (const auto& each : navigation) {
                    if (special == QLatin1String(each.name)) {
                        target = each.target;
                        text = each.text;
                        break;
                    }
                }
            }
            // Without a target the text is shown in the no-link colour instead of as a link, for
            // example "next" while m_LinkSeparateNext is empty, or a name that is no special word.
            if (!target.isEmpty()) {
                group +=
                    CreateLinkTitle(target, text, link.ToolTip, format.Bold, format.Italic, false);
            } else {
                group += CreateFontStart(QString(), QString(), format.NoLinkColour) +
                         HTML::CreateString(text, format.Bold, format.Italic) + CreateFontEnd();
            }
        }
        // With links in row 1 only, a bar without any is left out altogether. With more rows, an
        // empty one is kept as a row holding a non-breaking space, so the rows keep their places.
        if (left.isEmpty() && right.isEmpty() && highest <= 1) {
            return;
        }

        const qint32 row = ++RowCounter;
        for (platform::StringTable* table : {&Texts, &Tags}) {
            Work::EmptyRow(*table, row, CellsPerRow);
        }
        // Plain belongs to the main page's run; a sorted page must leave it alone, here and in
        // fill.
        if (!SortedPage) {
            Work::EmptyRow(Plain, row, CellsPerRow);
        }
        // Counts as in PageCreateTableSpaceRows, so that a bar is exactly as wide as the
        // separators: 5 cells span 9 with m_PageTableSpace.
        const auto span = [this](qint32 cells) {
            return QString::number(m_PageTableSpace ? 2 * cells - 1 : cells);
        };
        const auto fill = [&](qint32 cell, const QString& text, const QString& tags) {
            Work::GrowToHold(Texts, row, cell);
            Work::GrowToHold(Tags, row, cell);
            Texts.setValue(row, cell, PageCreateTableHeaderLinkText(text, format.Size));
            Tags.setValue(row, cell, tags);
            if (!SortedPage) {
                Work::GrowToHold(Plain, row, cell);
                Plain.setValue(row, cell, tags);
            }
        };
        const QString colspan = quoted("COLSPAN", span(CellsPerRow));
        const QString alignRight = quoted("ALIGN", QStringLiteral("RIGHT"));
        if (left.isEmpty() && right.isEmpty()) {
            fill(1, NonBreakingSpace, colspan);
        } else if (format.CentreAll) {
            fill(1, left + LinkGap + right,
                 quoted("ALIGN", QStringLiteral("CENTER")) + QLatin1Char(' ') + colspan);
        } else if (!left.isEmpty() && !right.isEmpty() && CellsPerRow < 2) {
            // A table one cell wide has no second cell for the right group, so both share the
            // first.
            fill(1, left + LinkGap + right, QString());
        } else if (!left.isEmpty() && !right.isEmpty()) {
            // As equal as they go; an odd cell to the longer text, the left
            // on a tie.
            qint32 leftShare = 1;
            qint32 rightShare = 1;
            // The lengths include the links' markup, not just the text a reader sees.
            const bool rightFirst = left.size() < right.size();
            // Both shares start at 1 and grow in turn. With 5 cells and a longer right group,
            // right goes to 2, left to 2, then right to 3, and the row is full at 2 and 3. With
            // m_PageTableSpace these span 3 and 5, which with the one position between them makes
            // the full 9.
            while (leftShare + rightShare < CellsPerRow) {
                qint32& first = rightFirst ? rightShare : leftShare;
                qint32& second = rightFirst ? leftShare : rightShare;
                ++first;
                if (leftShare + rightShare < CellsPerRow) {
                    ++second;
                }
            }
            fill(1, left, quoted("COLSPAN", span(leftShare)));
            // The right group starts in the first cell after the left share, cell 3 in that case;
            // any cells in between stay empty.
            fill(leftShare + 1, right,
                 alignRight + QLatin1Char(' ') + quoted("COLSPAN", span(rightShare)));
        } else if (!left.isEmpty()) {
            fill(1, left, colspan);
        } else {
            fill(1, right, alignRight + QLatin1Char(' ') + colspan);
        }
    }
}
