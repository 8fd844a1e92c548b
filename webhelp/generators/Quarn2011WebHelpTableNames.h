#pragma once

#include <QString>
#include <QStringList>

// The file names of a table run's family of pages, all in the main page's
// folder and linked to each other by name only. A name is the main page's
// file name with a mark put before every "." (pages on disk link by that
// rule); a name without "." gets the mark at its end, so that no page of the
// family takes the main page's own name.
namespace Quarn2011WebHelpTableNames {

// The key of a page sorted by Column: its number, or with UseNames the
// column's name less every "<BR>", "_" and blank, keeping letters, digits
// and "-" only, so that a name cannot leave the folder or break a link. A
// name that gives no key, or the key of an earlier column, takes the
// column's number (then a further "-" and count while that is taken too),
// so that no two columns share pages. A name that ColumnNames does not hold
// reads as "".
QString SortKey(const QStringList& ColumnNames, qint32 Column, bool UseNames);
// FilePath's file name with "_" Key Suffix put in; "#" Anchor after it
// when there is an anchor.
QString SortPageFileName(const QString& FilePath, const QString& Key, const QString& Suffix,
                         const QString& Anchor = QString());
// The record-order twin of the main page FilePath, in its folder: "_D" put
// before every ".htm" of the file name, found in any letter case. A name
// without one gets "_D" before its last "." or at its end, so that the twin
// never takes the main page's own file.
QString TwinPagePath(const QString& FilePath);
// A column name as one line of plain text, as the run's CSV copy and the
// sorted pages' messages and titles show it: every "<BR>", in any letter
// case, a blank, then the markup gone.
QString PlainColumnName(const QString& Name);
// The separate page of Record: "_Rec_Num_" and the number put in.
QString RecordPageFileName(const QString& FilePath, qint32 Record);
// A record page with its fields in another order: Order ("_Name_U",
// "_Name_D", "_Value_U", "_Value_D") put into the record page's name.
QString RecordOrderPageFileName(const QString& RecordPageName, const QString& Order);

} // namespace Quarn2011WebHelpTableNames
