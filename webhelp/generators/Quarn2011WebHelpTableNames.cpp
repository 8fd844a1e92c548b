/*
 * Works out page file names from the main page's path by putting a mark into its file name, using
 * string work alone. Sort, record and record-order names all go through one marking step, while
 * the twin page has its own rule built around ".htm". A sort key is settled first and then passed
 * in as part of the mark. Since a name depends only on the arguments, a link and the page it leads
 * to agree as long as both are built from the same values.
 */
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QSet>

namespace Quarn2011WebHelpTableNames {

namespace {

// Mark before every ".", or at the end of a name without one.
QString marked(QString name, const QString& mark)
{
    if (name.contains(QLatin1Char('.'))) {
        // "a.b.htm" with the mark "_2_U" becomes "a_2_U.b_2_U.htm".
        name.replace(QLatin1Char('.'), mark + QLatin1Char('.'));
    } else {
        name += mark;
    }
    return name;
}

QString nameKey(QString name)
{
    // Only the upper-case break goes: the key of a page on disk depends on it.
    name.remove(QStringLiteral("<BR>"));
    QString key;
    key.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        if (c.isLetter() || c.isDigit() || c == QLatin1Char('-')) {
            key += c;
        }
    }
    return key;
}

} // namespace

QString SortKey(const QStringList& ColumnNames, qint32 Column, bool UseNames)
{
    if (!UseNames || Column < 1) {
        return QString::number(Column);
    }
    QSet<QString> taken;
    QString key;
    // Every column up to the wanted one is keyed again, because a key depends on those taken
    // before it. "A_B" and "AB" as columns 1 and 2 give "AB" and "2"; were column 1 named "2", an
    // unnamed column 2 would get "2-2".
    for (qint32 column = 1; column <= Column; ++column) {
        key = nameKey(ColumnNames.value(column));
        if (key.isEmpty() || taken.contains(key)) {
            const QString number = QString::number(column);
            key = number;
            for (qint32 count = 2; taken.contains(key); ++count) {
                key = number + QLatin1Char('-') + QString::number(count);
            }
        }
        taken.insert(key);
    }
    return key;
}

QString SortPageFileName(const QString& FilePath, const QString& Key, const QString& Suffix,
                         const QString& Anchor)
{
    QString name =
        marked(Quarn2011WebHelpHelperSubs::FileName(FilePath), QLatin1Char('_') + Key + Suffix);
    if (!Anchor.isEmpty()) {
        name += QLatin1Char('#') + Anchor;
    }
    return name;
}

QString TwinPagePath(const QString& FilePath)
{
    if (FilePath.isEmpty()) {
        return QString();
    }
    const QString name = Quarn2011WebHelpHelperSubs::FileName(FilePath);
    // Relies on FileName returning the end of the path, so that the rest is the folder with its
    // separator.
    const QString folder = FilePath.left(FilePath.size() - name.size());
    static const QString htm = QStringLiteral(".htm");
    static const QString mark = QStringLiteral("_D");
    QString twin = name;
    if (twin.contains(htm, Qt::CaseInsensitive)) {
        // Each search starts behind the mark and the ".htm" just handled; from the same place it
        // would find that ".htm" again and never end.
        for (qsizetype at = twin.indexOf(htm, 0, Qt::CaseInsensitive); at >= 0;
             at = twin.indexOf(htm, at + mark.size() + htm.size(), Qt::CaseInsensitive)) {
            twin.insert(at, mark);
        }
    } else {
        const qsizetype dot = twin.lastIndexOf(QLatin1Char('.'));
        twin.insert(dot < 0 ? twin.size() : dot, mark);
    }
    return folder + twin;
}

QString PlainColumnName(const QString& Name)
{
    QString name = Name;
    name.replace(QStringLiteral("<BR>"), QStringLiteral(" "), Qt::CaseInsensitive);
    return Quarn2011WebHelpHTML::TextFromHTML(name);
}

QString RecordPageFileName(const QString& FilePath, qint32 Record)
{
    return marked(Quarn2011WebHelpHelperSubs::FileName(FilePath),
                  QStringLiteral("_Rec_Num_") + QString::number(Record));
}

QString RecordOrderPageFileName(const QString& RecordPageName, const QString& Order)
{
    return marked(RecordPageName, Order);
}

} // namespace Quarn2011WebHelpTableNames
