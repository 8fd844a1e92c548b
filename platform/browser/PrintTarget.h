#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

namespace platform {

// Where the system's prints go: the system's default printer, or a PDF file
// (tests, and hosts that want a file). An empty path means the printer.
void setPrintToFile(const QString& pdfPath);
QString printToFile();

// Where one print goes, and on what paper.
struct PrintTarget {
    QString errorText;   // why the print cannot go anywhere; "" when it can
    QString pdfFile;     // the print is written into this file, or
    QString destination; // given to this printer of the print system
    QPageLayout pageLayout;
    int resolution = 0; // of the page layout's units, per inch

    bool ok() const { return errorText.isEmpty(); }
};

// The target of the next print. The print system is asked on a thread of its
// own: `found` gets its answer from the event loop, or a target whose text
// says that it did not answer within PrintSystemAnswerMs, so the user-interface
// thread never waits on it. Nothing is called once `context` has gone.
void findPrintTarget(QObject* context, std::function<void(const PrintTarget&)> found);

// Hands a laid-out print to its target: writes the file (before this returns),
// or gives the print system a copy with the title for its queue and the
// number of copies, on a thread of its own again. `done` gets "" or why the
// print failed; the print system has PrintSystemSubmitMs to take it.
void deliverPrint(const PrintTarget& target, const QByteArray& pdf, const QString& title,
                  qint32 copies, QObject* context, std::function<void(const QString&)> done);

} // namespace platform
