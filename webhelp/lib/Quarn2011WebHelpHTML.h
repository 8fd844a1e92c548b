#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Plain text into HTML, URL and script text, and HTML taken apart without a
// parser: start tags, elements, double-quoted attribute values, META tags,
// plain text from a page, durations from table cells, and the removal of
// comments and tags.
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

} // namespace Quarn2011WebHelpHTML
