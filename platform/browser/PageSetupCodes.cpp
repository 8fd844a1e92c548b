/*
 * Turns a header or footer text with codes into its left, centre and right parts in one pass. Text
 * collects in the last entry of a list, each &b opens a new entry, and the entries are shared out
 * to the three places at the end.
 */
#include "platform/browser/PageSetupCodes.h"

#include <QStringList>

namespace platform {

PageSetupLine expandPageSetupCodes(const QString& codes, const PageSetupValues& values,
                                   const QLocale& locale)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar c = codes.at(i);
        // An "&" as the last character has no code after it and is kept as text.
        if (c != QLatin1Char('&') || i + 1 >= codes.size()) {
            parts.last().append(c);
            continue;
        }
        // Both characters are consumed here, so "&&p" gives "&p" and not a page number.
        const QChar code = codes.at(++i);
        QString& out = parts.last();
        switch (code.unicode()) {
        case 'w':
            out += values.title;
            break;
        case 'u':
            out += values.address;
            break;
        case 'd':
            out += locale.toString(values.printed.date(), QLocale::ShortFormat);
            break;
        case 'D':
            out += locale.toString(values.printed.date(), QLocale::LongFormat);
            break;
        case 't':
            out += locale.toString(values.printed.time(), QLocale::ShortFormat);
            break;
        case 'T':
            out += values.printed.time().toString(QStringLiteral("HH:mm:ss"));
            break;
        case 'p':
            out += QString::number(values.page);
            break;
        case 'P':
            out += QString::number(values.pages);
            break;
        case '&':
            out += QLatin1Char('&');
            break;
        case 'b':
            // The append may move the list's entries, so `out` must not be used after it.
            parts.append(QString());
            break;
        default:
            out += c;
            out += code;
            break;
        }
    }

    // For example "A&bB&bC&bD" gives left "A", centre "B" and right "CD", while "A&bB" leaves the
    // centre empty.
    PageSetupLine line;
    line.left = parts.value(0);
    if (parts.size() == 2) {
        line.right = parts.at(1);
    } else if (parts.size() > 2) {
        line.centre = parts.at(1);
        line.right = parts.mid(2).join(QString());
    }
    return line;
}

} // namespace platform
