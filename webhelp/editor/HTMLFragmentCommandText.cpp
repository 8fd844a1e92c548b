/*
 * Builds the small texts behind the editor's dialog commands: option tests, link names,
 * style-sheet lines and a caret position. Each function works from its arguments alone, and
 * DeclarationLines walks a table of rows, fetches each value through a member pointer and hands it
 * to DeclarationLine.
 */
#include "webhelp/editor/HTMLFragmentCommandText.h"

#include <QtGlobal>

namespace HTMLFragmentCommandText {

bool OptionOn(const QString& Options, char Letter)
{
    return Options.contains(QLatin1Char(Letter), Qt::CaseInsensitive);
}

QString LinkNameCleaned(const QString& Selected)
{
    static const char* const kStarts[] = {"<B>", "<I>", "<U>"};
    static const char* const kEnds[] = {"</B>", "</I>", "</U>"};
    QString name = Selected;
    // Taking one tag off can uncover another: "<I><B>Go</B></I>" becomes "<B>Go</B>" in round one
    // and "Go" in round two, and round three changes nothing and returns.
    for (;;) {
        const QString before = name;
        for (const char* tag : kStarts) {
            if (name.startsWith(QLatin1String(tag), Qt::CaseInsensitive)) {
                name.remove(0, qstrlen(tag));
            }
        }
        for (const char* tag : kEnds) {
            if (name.endsWith(QLatin1String(tag), Qt::CaseInsensitive)) {
                name.chop(qstrlen(tag));
            }
        }
        if (name == before) {
            return name;
        }
    }
}

QString DeclarationLine(const QString& Property, const QString& Value)
{
    return QLatin1Char('\t') + Property + QStringLiteral(": ") + Value + QStringLiteral(";\r\n");
}

QString DeclarationLines(const HTMLFragmentStyleFields& Fields,
                         std::span<const DeclarationRow> Rows)
{
    QString lines;
    for (const DeclarationRow& row : Rows) {
        QString value = Fields.*row.Field;
        if (value.isEmpty()) {
            continue;
        }
        if (row.LowerCase) {
            value = value.toLower();
        }
        // Wrapped after the empty test, so an unset value gives no "url()" line.
        if (row.URL) {
            value = QStringLiteral("url(") + value + QLatin1Char(')');
        }
        lines += DeclarationLine(QString::fromLatin1(row.Property), value);
    }
    return lines;
}

qint32 NewRuleCaret(qint32 CaretAfter)
{
    return qMax(0, CaretAfter - 3);
}

} // namespace HTMLFragmentCommandText
