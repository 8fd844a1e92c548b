#pragma once

#include <QPageLayout>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {

// A printer of the print system, with the paper and margins it prints on and
// its resolution. An empty name is no printer.
struct PrintDestination {
    QString name;
    QPageLayout pageLayout;
    int resolution = 0;
};

// A print handed to the print system: a PDF file for a printer.
struct PrintJob {
    QString destination;
    QString pdfFile;
    QString title; // what the print queue shows
    qint32 copies = 1;
};

// The calls into the print system. A print server that accepts a connection
// and never answers holds each of its requests for a minute or more, so the
// layer makes these calls on a thread of their own and the user-interface
// thread never waits for them (see PrintTarget.h). They may run at the same
// time as each other.
class PrintSystemCalls {
public:
    virtual ~PrintSystemCalls() = default;
    // The default printer, else the first one there is; no name when there
    // is none (or no print system).
    virtual PrintDestination defaultDestination() = 0;
    // Hands the job over; "" once the print system has it, else its reason.
    virtual QString submit(const PrintJob& job) = 0;
};

// How long the layer waits for the print system to name the printer, and to
// take a print.
inline constexpr int PrintSystemAnswerMs = 5000;
inline constexpr int PrintSystemSubmitMs = 10000;

// The calls in use: the system's own, unless a test has put others in place
// (nullptr puts the system's back).
std::shared_ptr<PrintSystemCalls> printSystemCalls();
void setPrintSystemCalls(std::shared_ptr<PrintSystemCalls> calls);

// The texts of a print that the print system did not answer in time.
QString printSystemNoAnswerText();
QString printSystemNotTakenText();

// The reason that the print command gave, without the command's own name or
// path in front of each line ("/usr/bin/lp: Destination ... " becomes
// "Destination ...").
QString printSystemReason(const QString& commandOutput, const QString& program);

} // namespace platform
