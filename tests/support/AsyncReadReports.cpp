/*
 * Collects the progress and completion reports of one UrlReader in two lists, in the order they
 * are raised, and answers questions about them.
 */
#include "tests/support/AsyncReadReports.h"

namespace quarntest {

using platform::AsyncReadReport;
using platform::UrlReader;

// The connections end with the reader and not with this object, so this object must stay alive
// while the reader can still report.
AsyncReadReports::AsyncReadReports(UrlReader& reader)
{
    QObject::connect(&reader, &UrlReader::AsyncReadProgress, &reader,
                     [this](const AsyncReadReport& r) { progress.append(r); });
    QObject::connect(&reader, &UrlReader::AsyncReadComplete, &reader,
                     [this](const AsyncReadReport& r) { complete.append(r); });
}

QList<qint32> AsyncReadReports::codes(const QString& name) const
{
    QList<qint32> out;
    for (const AsyncReadReport& r : progress) {
        if (r.PropertyName == name) {
            out.append(r.StatusCode);
        }
    }
    return out;
}

// Points into the progress list, so a later report may leave it dangling; null if no report has
// the code.
const AsyncReadReport* AsyncReadReports::firstWithCode(qint32 code) const
{
    for (const AsyncReadReport& r : progress) {
        if (r.StatusCode == code) {
            return &r;
        }
    }
    return nullptr;
}

// An error counts as an end as well, although it arrives as a progress report.
bool AsyncReadReports::ended(const QString& name) const
{
    for (const AsyncReadReport& r : complete) {
        if (r.PropertyName == name) {
            return true;
        }
    }
    for (const AsyncReadReport& r : progress) {
        if (r.PropertyName == name && r.StatusCode == UrlReader::AsyncStatusError) {
            return true;
        }
    }
    return false;
}

} // namespace quarntest
