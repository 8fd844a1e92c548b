#pragma once

#include "platform/network/UrlReader.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace quarntest {

// Every report of a reader's reads, in the order they came.
struct AsyncReadReports {
    explicit AsyncReadReports(platform::UrlReader& reader);

    // The status codes of the reads of that name.
    QList<qint32> codes(const QString& name) const;
    const platform::AsyncReadReport* firstWithCode(qint32 code) const;
    // The read of that name completed or failed.
    bool ended(const QString& name) const;
    // The reports of a completed read: the codes `first`, then 5 for each of
    // at least `pieces` pieces of data, then 6; each naming the read's file,
    // its byte count never going down.
    ::testing::AssertionResult completedInOrder(const QString& name, const QList<qint32>& first,
                                                qsizetype pieces) const;

    QList<platform::AsyncReadReport> progress;
    QList<platform::AsyncReadReport> complete;
};

} // namespace quarntest
