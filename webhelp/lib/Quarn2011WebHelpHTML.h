#pragma once

#include "platform/runtime/StringTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

namespace Quarn2011WebHelpHelperSubs {
struct LocalFileTest;
}

// Plain text into HTML, URL and script text, and HTML taken apart without a
// parser: start tags, elements, double-quoted attribute values, META tags,
// plain text from a page, durations from table cells, and the removal of
// comments and tags. Also the writers of single tags and small fragments,
// tables, and the wrapping of cell texts and page sources.
//
// Written HTML has upper-case tag and attribute names; attribute values stand
// between double quotes as given, nothing escaped. Writers add no line ends
// of their own unless said so; a line end is CR LF.
//
// Tag names are compared without regard to case. A start tag of name T is
// written "<T>" or "<T " followed by attributes; where a text holds both, the
// searches take the first "<T>", and the first "<T " only when there is none.
// A start tag ends at the first ">" outside double quotes.
//
// The extraction remainder: ExtractTag, ExtractSingleTag, ExtractDoubleTag,
// ExtractMetaTag and the ExtractAll... procedures empty `Remain` first and, on
// success, set it to the text that follows what they found. A caller walks a
// page by passing `Remain` back in as the input (the same string may be
// passed as both).
//
// Arrays (Names, Values) are indexed from 1 and sized by the caller; entries
// 1 to the returned count are written where they fit, and the count includes
// those that did not.
namespace Quarn2011WebHelpHTML {

// Text conversions

// HTML text of a plain text: characters of the entity table other than blanks,
// digits and letters become their entities; wrapped in <B>, <I>, <U> as asked.
// "" for an empty text. Reads this thread's entity table.
QString CreateString(const QString& InputString, bool Bold = false, bool Italic = false,
                     bool Underline = false);
// The text between "<B>" and "</B>" (and likewise "<I>", "<U>") unconverted; "" for "".
QString CreateStringBold(const QString& InputString);
QString CreateStringItalic(const QString& InputString);
QString CreateStringUnderline(const QString& InputString);
// A script block that writes the text with document.write, with every "@",
// ":", "." and "_" a string literal of its own, so that an address does not
// stand whole in the page source. "" for "".
QString CreateStringJavaScript(const QString& InputString);
// The text with the 23 URL-reserved and unsafe characters as "%XX". "" for "".
QString CreateStringURL(const QString& InputString);
// Every character reference replaced by its character, in one pass, as a
// browser reads a text: decimal and hexadecimal ones ("&#8212;", "&#x2014;",
// the ";" optional) and the named ones of HTML ("&mdash;", and the older
// names that stand without ";" too, "&copy"). A reference that names no
// character ("&nosuch;", "&#0;", "&#xD800;", "&#x110000;") stays as written;
// markup stays.
QString DecodeCharacterReferences(QStringView Text);

// Extraction

// The first tag of the text, "<" through ">"; "" when there is none.
QString ExtractTag(const QString& InputString, QString& Remain);
// The attribute text of the first start tag of Tag (the whole tag with
// IncludeTag); a "<Tag>" tag gives "" without IncludeTag.
QString ExtractSingleTag(const QString& InputString, const QString& Tag, QString& Remain,
                         bool TrimOutput = true, bool IncludeTag = false);
// The content of the first start tag of Tag up to the first "</Tag>" (the
// whole element with IncludeTag).
QString ExtractDoubleTag(const QString& InputString, const QString& Tag, QString& Remain,
                         bool TrimOutput = true, bool IncludeTag = false);
// Empties the remainder, as a control does when it starts.
void ExtractReset(QString& Remain);

// Name="Value" pairs of a tag or attribute text; names in upper case. Reading
// stops at the first value not in double quotes, and after MaxValues pairs
// (the first pair is always read). Returns the pairs read.
qint32 ExtractTagValues(const QString& InputString, QStringList& Names, QStringList& Values,
                        qint32 MaxValues = 10);
// The value of attribute Name (any case) among the first ten pairs, or "".
QString ExtractTagValue(const QString& InputString, const QString& Name);
// The CONTENT of the first META tag whose NAME equals Tag (any case), or "".
QString ExtractMetaTag(const QString& InputString, const QString& Tag, QString& Remain);
// NAME and CONTENT of a META tag's text; true when both are not empty.
bool ExtractMetaTagValues(const QString& Tag, QString& Name, QString& Content);
// The distinct values (case counts) of attribute TagAttribute over the
// elements TagName (double: start and end tag; single: start tag only), at
// most MaxValues of them.
qint32 ExtractAllDoubleTagValues(const QString& InputString, const QString& TagName,
                                 const QString& TagAttribute, QStringList& Values,
                                 QString& Remain, qint32 MaxValues = 100);
qint32 ExtractAllSingleTagValues(const QString& InputString, const QString& TagName,
                                 const QString& TagAttribute, QStringList& Values,
                                 QString& Remain, qint32 MaxValues = 100);

// Plain text

// Plain text of HTML: tags removed, paragraphs, lists, rows and breaks as
// CR LF line breaks (at most two in a row), cells as blanks, runs of blanks as
// one. "&nbsp;" becomes a blank; other entities stay.
QString TextFromHTML(const QString& Text);
// As TextFromHTML, but list items are indented by two blanks (RemoveSpecials)
// and the entities of the entity table are replaced by their characters
// (RemoveSpecials), and the source's own line breaks become blanks
// (RemoveDouble).
QString ExtractContent(const QString& InputString, bool RemoveDouble = true,
                       bool RemoveSpecials = true);
// Seconds of a duration cell: "s", "m:s", "m:", ":s" or "h:m:s"; 0 for
// anything else or beyond a Long.
qint32 SecondsFromText(const QString& Text);

// Removing HTML

// Removes "<!-- " ... " -->" comments; an unclosed one drops the rest.
QString RemoveComments(const QString& InputString, bool TrimBlanks = false);
// Removes every "<Tag>" ... "</Tag>" (or ... "<TagEnd>") with what lies between.
QString RemoveBetweenTags(const QString& InputString, const QString& Tag,
                          const QString& TagEnd = QString(), bool TrimBlanks = false);
// Removes "<Tag>" and "</Tag>" (exact case), or with SubTag the start tags
// "<Tag SubTag..." (any case) with their end tags, keeping what lies between.
QString RemoveDoubleTag(const QString& InputString, const QString& Tag,
                        const QString& SubTag = QString(), bool TrimBlanks = false);

// Tag writer

// Appends ` TagName="TagValue"` (or ` TagName` without a value) to a tag
// text, trimmed of blanks, unless the text already holds `TagName=` (any
// case) at its start or after a blank.
void AddHTMLTag(QString& TagString, const QString& TagName, const QString& TagValue);

QString CreateAnchor(const QString& Anchor); // <A NAME="Anchor"> without an end tag
QString CreateBreak();
QString CreateFontEnd();
// The text in a colour FONT tag, inside <B>, <I> and <U> as asked; "" for "".
QString CreateStringColour(const QString& InputString, const QString& Colour, bool Bold = false,
                           bool Italic = false, bool Underline = false);
// An HR tag with HEIGHT, WIDTH and COLOR where given.
QString CreateLine(const QString& LineHeight = QStringLiteral("4"),
                   const QString& LineWidth = QStringLiteral("100%"),
                   const QString& Colour = QString());
QString CreateListStart(bool OrderedList); // <OL> or <UL>
QString CreateListEnd(bool OrderedList);
// "<LI>" and the element, with "</P>" after it when Space; "" for "".
QString CreateListItem(const QString& Element, bool Space = true);
QString CreateMeta(const QString& Name, const QString& Content);
// The refresh META that loads URL after Seconds.
QString CreateMetaClientPull(qint32 Seconds, const QString& URL);
// <P>, the text without line ends and blanks around it, </P>; centred when asked.
QString CreateParagraph(const QString& Paragraph, bool Centre = false);
QString CreateParagraphStart();
QString CreateParagraphEnd();
// A PRE element inside Font, a ready FONT start tag (none when empty).
QString CreateParagraphFixed(const QString& Font, const QString& Paragraph);
// Plain text as paragraphs: line feeds and carriage returns become paragraph
// breaks (or <BR> and a line end with Breaks) unless ignored, repeated ones
// only once unless Multiple; the other characters as CreateString writes them.
QString CreateParagraphsFromText(const QString& InputString, bool Breaks = false,
                                 bool Multiple = false, bool IgnoreReturn = false,
                                 bool IgnoreLineFeed = true);
// "&nbsp;" NumberSpaces times; "" below 1.
QString CreateSpaces(qint32 NumberSpaces);

// Tables
//
// Tag texts here are attribute lists without the tag name, written after a
// blank and trimmed. A font is a ready FONT start tag.

QString CreateTableStart(const QString& Tags);
QString CreateTableRowStart(const QString& Tags);
QString CreateTableCellStart(const QString& Tags);
QString CreateTableCellEnd();
QString CreateTableRowEnd();
QString CreateTableEnd();
// One cell; a non-empty Cell is put in Font unless it stands in it already.
QString CreateTableCell(const QString& Tags, const QString& Font, const QString& Cell);
// Writes NumberBlanks empty cells (one COLSPAN cell from three on) and a line
// end into RowTable and sets the count to 0; nothing for 0.
void CreateTableAddBlanks(QString& RowTable, qint32& NumberBlanks);
// "&nbsp;" Count times; "" below 1.
QString NonBreakingSpaces(qint32 Count);

// A whole table of Rows x Columns cells from CellValues (row, column) and the
// cells' attribute lists CellTags (row, column), both from (1, 1); cells
// beyond the tables' bounds are empty. With SpaceColumns a spacer column follows
// every data column but the last, and COLSPAN counts table columns. Empty
// SpaceCellHTML / EmptyCellHTML give "&nbsp;&nbsp;" / "&nbsp;"; an empty
// TableTags gives a table without spacing, padding or border. Yields to the
// event loop after every row. "" when Rows or Columns is below 1.
QString CreateTable(qint32 Rows, qint32 Columns, const platform::StringTable& CellValues,
                    const platform::StringTable& CellTags, bool SpaceColumns = true,
                    const QString& Font = QString(), const QString& TableTags = QString(),
                    const QString& RowTags = QString(), const QString& SpaceCellHTML = QString(),
                    const QString& EmptyCellHTML = QString());

// The cells of a table handed out one row at a time, for a table whose rows
// lie elsewhere than in two arrays.
class TableRows {
public:
    virtual ~TableRows() = default;
    // Points Texts[1] to Texts[Columns] and Tags[1] to Tags[Columns] at the
    // cells of Row (from 1); they stay valid until the next call.
    virtual void Cells(qint32 Row, qint32 Columns, const QString** Texts, const QString** Tags) = 0;
};
// CreateTable of the rows Cells hands out, appended to Out (which the caller
// may have sized for it); nothing when Rows or Columns is below 1.
void CreateTableAppend(QString& Out, qint32 Rows, qint32 Columns, TableRows& Cells,
                       bool SpaceColumns, const QString& Font, const QString& TableTags,
                       const QString& RowTags, const QString& SpaceCellHTML,
                       const QString& EmptyCellHTML);

// CreateTable of the two arrays, appended to Out, which is sized for it first.
void CreateTableAppend(QString& Out, qint32 Rows, qint32 Columns,
                       const platform::StringTable& CellValues,
                       const platform::StringTable& CellTags, bool SpaceColumns,
                       const QString& Font, const QString& TableTags, const QString& RowTags,
                       const QString& SpaceCellHTML, const QString& EmptyCellHTML);

// Wrapping

// A cell text with "<BR>" breaks put in so that no line is wider than
// CellWidth characters (an entity counting as one); a wrapped break carries
// TrailString before it and LeadString after it. Breaks of the text stay (as
// "<BR>"), those at its very start go. Widths below 11 leave the text as it is.
QString FormatCell(const QString& InputString, qint32 CellWidth,
                   const QString& TrailString = QString(), const QString& LeadString = QString());
// One line of a cell, trimmed of blanks, cut at blanks (or hard at the width)
// and joined with Separator.
QString FormatCellLine(const QString& Line, qint32 Width, const QString& Separator);

// The page source with every line longer than Width broken at blanks, each
// line ending in CR LF. Tags are never split, and nothing is wrapped inside
// PRE, SCRIPT, STYLE and TEXTAREA elements (Pre is true while inside one).
// Widths below 40 and pages over 50,000 characters come back unchanged.
// Yields to the event loop after every line but the last.
QString CreatePageWrap(bool& Pre, const QString& PageText, qint32 Width, const QString& LineEnd);
// Whether CreatePageWrap changes anything of a page of Length characters at
// Width: pages under 40 columns or of more than 50000 characters stay whole.
bool CreatePageWraps(qsizetype Length, qint32 Width);
// One line of page source wrapped as CreatePageWrap does, Pre carried in and out.
QString HTMLLineWrap(bool& Pre, const QString& Line, qint32 Width);
// Appends Piece to the line being built (CurrentLine) and moves whole lines
// that fit Width, cut after a blank, to Output (joined by CR LF).
void TextLineWrap(QString& Output, QString& CurrentLine, const QString& Piece, qint32 Width);
// The text up to the first LineEnd (the text after it stays in Text, less
// one character), without CR and LF at its ends; the whole text without one.
QString LineNext(QString& Text, const QString& LineEnd);

// Page builder
//
// The parts of a built page are joined by blank lines (CR LF CR LF).

// What the page builder reads of a control: the help-page template, the
// refresh address of the page being built, the control's ProgramName (the
// pages' generator) and the page generators' body prefix and suffix.
struct HelpPageTemplate {
    QString HelpTitle;
    QString HelpMeta;
    QString HelpAuthor;
    QString HelpCompany;
    QString HelpKeywords;
    QString HelpDescription;
    QString HelpRobots;
    qint32 HelpRefresh = 0;
    QString RefreshURL;
    // A ready FONT start tag.
    QString HelpFont;
    QString HelpBackground;
    QString HelpBackgroundColour;
    QString HelpLinkColour;
    QString HelpLinkVisibleColour;
    QString HelpLinkActiveColour;
    qint32 HelpPageWidth = 0;
    QString ProgramName;
    QString PageBodyPrefix;
    QString PageBodySuffix;
};

// The HEAD element: the title, the Content-Type META (windows-1252), the
// META tags given, the refresh META while HelpRefresh is above 0, the
// Generator META and those of the author, company, keywords, description and
// robots that are set. An argument left empty takes the template's value.
QString CreateHeader(const HelpPageTemplate& Template, const QString& Title = QString(),
                     const QString& Author = QString(), const QString& Keywords = QString(),
                     const QString& Description = QString(),
                     const QString& MetaTags = QString());
// The BODY element with the colours and background given (else the
// template's), the body inside the help font when there is one.
QString CreateBody(const HelpPageTemplate& Template, const QString& Body,
                   const QString& BackGround = QString(), const QString& BackGroundColour = QString(),
                   const QString& LinkColour = QString(),
                   const QString& LinkVisibleColour = QString(),
                   const QString& LinkActiveColour = QString());
// A whole page around a body, its head and body from the template, wrapped
// at HelpPageWidth. A text that holds an HTML, HEAD or BODY tag already is a
// page: it is only wrapped, and BodyElement stays "". Otherwise BodyElement
// receives the page's BODY element.
QString CreatePage(bool& Pre, const QString& Page, const HelpPageTemplate& Template,
                   QString& BodyElement);
// CreatePage of the text that Pieces make one after the other, written into
// Out in memory Out already holds where that is enough; BodyElement, when
// given, as CreatePage sets it.
void CreatePageInto(QString& Out, bool& Pre, std::span<const QStringView> Pieces,
                    const HelpPageTemplate& Template, QString* BodyElement);

// The help index: entries 1 to Count of five parallel lists, in the order
// they were added.
struct HelpIndex {
    qint32 Count = 0;
    QStringList Hyperlink;
    QStringList Name;
    QList<bool> Indent;
    QStringList Extra;
    QStringList IndexCharacter;
};

// The A-to-Z index of the entries: a table with a section per letter and a
// paragraph of letter links above it (TopIndex) and/or below it
// (BottomIndex); "" without entries. An entry is filed under the first
// letter of its IndexCharacter, else of its Name; an indented entry without
// an IndexCharacter stays in the section before it. Links are tested as
// Test says. StopFlag is cleared first; the builder yields to the event loop
// after every entry, and once StopFlag is set it writes no more entries and
// closes the table.
QString CreateIndex(const HelpIndex& Index, const QString& HelpFont, bool& StopFlag,
                    const Quarn2011WebHelpHelperSubs::LocalFileTest& Test,
                    const QString& Font = QString(), bool SpaceSections = true,
                    const QString& SpaceSectionHTML = QString(),
                    const QString& SpaceColumnHTML = QString(),
                    const QString& SpaceIdentHTML = QString(), bool TopIndex = true,
                    bool BottomIndex = false, const QString& IndexFont = QString(),
                    const QString& PadFont = QString());

// An attribute as the dialogs write it into a tag: a blank, the name, "="
// and the value in double quotes. The value stands as given: nothing is
// escaped, and an empty one gives an empty pair of quotes.
QString AttributeText(const QString& Name, const QString& Value);

} // namespace Quarn2011WebHelpHTML
