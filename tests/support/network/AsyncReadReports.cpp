/*
 * Collects the progress and completion reports of a UrlReader in the order they arrive and answers
 * questions about them. The connections made in the constructor fill the two lists, and the other
 * methods only read them, picking reports by property name or status code.
 */
#include "tests/support/network/AsyncReadReports.h"

namespace quarntest {

using platform::AsyncReadReport;
using platform::UrlReader;

AsyncReadReports::AsyncReadReports(UrlReader& reader)
{
    // The reader is the context object, so the connections end with it and not with this object,
    // which must therefore outlive the reader's last report.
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

const AsyncReadReport* AsyncReadReports::firstWithCode(qint32 code) const
{
    for (const AsyncReadReport& r : progress) {
        if (r.StatusCode == code) {
            // Points into progress, so use it before another report is appended.
            return &r;
        }
    }
    return nullptr;
}

bool AsyncReadReports::ended(const QString& name) const
{
    for (const AsyncReadReport& r : complete) {
        if (r.PropertyName == name) {
            return true;
        }
    }
    // A read can also end with an error, which shows up among the progress reports.
    for (const AsyncReadReport& r : progress) {
        if (r.PropertyName == name && r.StatusCode == UrlReader::AsyncStatusError) {
            return true;
        }
    }
    return false;
}

::testing::AssertionResult AsyncReadReports::completedInOrder(const QString& name,
                                                              const QList<qint32>& first,
                                                              qsizetype pieces) const
{
    QList<qint32> seen;
    QString file;
    qint64 last = 0;
    for (const AsyncReadReport& r : progress) {
        if (r.PropertyName != name) {
            continue;
        }
        seen.append(r.StatusCode);
        // The first file name seen is the one the later reports must repeat. Byte counts may stay
        // level but not fall: 0, 500, 500 passes, and a following 400 fails.
        if (file.isEmpty()) {
            file = r.Value;
        }
        if (r.Value != file || r.BytesRead < last) {
            return ::testing::AssertionFailure()
                   << "report " << seen.size() << " names " << r.Value.toStdString() << " with "
                   << r.BytesRead << " bytes after " << last;
        }
        last = r.BytesRead;
    }
    QList<qint32> expected = first;
    // What lies between the codes in first and the closing one: 6 reports with 2 in first leave 6
    // - 2 - 1 = 3, which must all be data codes.
    const qsizetype data = seen.size() - first.size() - 1;
    if (data >= pieces) {
        expected += QList<qint32>(data, UrlReader::AsyncStatusDownloadingData);
    }
    expected.append(UrlReader::AsyncStatusEndDownloadData);
    if (seen != expected) {
        QStringList codes;
        for (const qint32 code : seen) {
            codes.append(QString::number(code));
        }
        return ::testing::AssertionFailure() << "codes " << codes.join(' ').toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace quarntest
