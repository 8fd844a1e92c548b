#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace platform {

// What the page-setup codes of a printed header or footer stand for.
struct PageSetupValues {
    QString title;      // &w
    QString address;    // &u
    QDateTime printed;  // &d, &D, &t, &T
    qint32 page = 1;    // &p
    qint32 pages = 1;   // &P
};

// One header or footer line, in its three places on the page.
struct PageSetupLine {
    QString left;
    QString centre;
    QString right;

    bool isEmpty() const { return left.isEmpty() && centre.isEmpty() && right.isEmpty(); }
};

// Expands a header or footer text: &w title, &u address, &d short date, &D
// long date, &t time, &T 24-hour time, &p page, &P pages, && an ampersand; an
// unknown code stays as written. &b separates the places: the text before the
// first &b is left-aligned; with one &b the rest is right-aligned, with two
// the middle part is centred and the last right-aligned (further &b stay in
// the right part). Values are not read for codes again, so a title holding
// "&b" prints as it is.
PageSetupLine expandPageSetupCodes(const QString& codes, const PageSetupValues& values,
                                   const QLocale& locale = QLocale());

} // namespace platform
