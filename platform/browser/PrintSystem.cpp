/*
 * Finds the printer and submits print jobs, using Qt's printer classes for the first and the "lp"
 * command for the second. Both sit behind a replaceable object that is created on first use and
 * handed out as a shared pointer. The calls in it block, so callers run them on a thread of their
 * own. The texts for missed time limits and the tidying of the command's error output are here
 * too.
 */
#include "platform/browser/PrintSystem.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace platform {

namespace {

// The print system's own command takes the PDF as it is (its text stays
// text) and knows the printer's name and the copies.
constexpr char PrintCommand[] = "lp";
// How long a command that has been ended may take to go.
constexpr int CommandEndMs = 1000;

// It keeps no state between calls, so several may run at once.
class SystemPrintCalls final : public PrintSystemCalls {
public:
    PrintDestination defaultDestination() override
    {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            const QStringList names = QPrinterInfo::availablePrinterNames();
            if (!names.isEmpty()) {
                info = QPrinterInfo::printerInfo(names.first());
            }
        }
        if (info.isNull() || info.printerName().isEmpty()) {
            return {};
        }
        // The printer object is made just to read its default paper, margins and resolution;
        // nothing is printed through it.
        const QPrinter printer(info, QPrinter::HighResolution);
        return {info.printerName(), printer.pageLayout(), printer.resolution()};
    }

    QString submit(const PrintJob& job) override
    {
        QStringList arguments;
        if (!job.destination.isEmpty()) {
            arguments << QStringLiteral("-d") << job.destination;
        }
        if (job.copies > 1) {
            arguments << QStringLiteral("-n") << QString::number(job.copies);
        }
        if (!job.title.isEmpty()) {
            arguments << QStringLiteral("-t") << job.title;
        }
        // The "--" ends the options, so what follows is taken as a file name even if it begins
        // with a dash.
        arguments << QStringLiteral("--") << job.pdfFile;
        QProcess command;
        command.start(QString::fromLatin1(PrintCommand), arguments);
        if (!command.waitForStarted()) {
            return QStringLiteral("The print system could not be started [lp].");
        }
        // The layer stops waiting for the answer then; the command goes too.
        if (!command.waitForFinished(PrintSystemSubmitMs)) {
            command.kill();
            // Killing does not wait by itself; this gives the process a moment to go before its
            // QProcess object is destroyed.
            command.waitForFinished(CommandEndMs);
            return printSystemNotTakenText();
        }
        // The exit code has a meaning after a normal exit alone, so a crashed command counts as a
        // failure whatever its code.
        if (command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0) {
            return {};
        }
        const QString reason =
            printSystemReason(QString::fromLocal8Bit(command.readAllStandardError()),
                              QString::fromLatin1(PrintCommand));
        return reason.isEmpty() ? QStringLiteral("The printer refused the print.") : reason;
    }
};

// One place for the shared pointer, returned by reference so that it can be both read and
// replaced. No lock guards it; a worker thread should be given its own copy of the pointer instead
// of asking here.
std::shared_ptr<PrintSystemCalls>& callsInUse()
{
    static std::shared_ptr<PrintSystemCalls> calls;
    return calls;
}

} // namespace

std::shared_ptr<PrintSystemCalls> printSystemCalls()
{
    std::shared_ptr<PrintSystemCalls>& calls = callsInUse();
    if (!calls) {
        calls = std::make_shared<SystemPrintCalls>();
    }
    return calls;
}

void setPrintSystemCalls(std::shared_ptr<PrintSystemCalls> calls)
{
    // A call still running keeps the former object alive through its own copy of the pointer.
    // Storing nullptr makes the next printSystemCalls() create the system's calls again.
    callsInUse() = std::move(calls);
}

QString printSystemNoAnswerText()
{
    return QStringLiteral("The print system did not answer within %1 seconds.")
        .arg(PrintSystemAnswerMs / 1000);
}

QString printSystemNotTakenText()
{
    return QStringLiteral("The print system did not take the print within %1 seconds.")
        .arg(PrintSystemSubmitMs / 1000);
}

QString printSystemReason(const QString& commandOutput, const QString& program)
{
    // The command names itself as it was started, by its path.
    const QRegularExpression self(QStringLiteral("^(\\S*/)?") +
                                  QRegularExpression::escape(QFileInfo(program).fileName()) +
                                  QStringLiteral(":\\s*"));
    // The lines are split first because the pattern matches at the start of a text, not after each
    // line break. For "lp", the output "lp: first\n\nlp: second" becomes "first\nsecond"; output
    // with no words gives "", for which submit has a text of its own.
    QStringList lines;
    for (const QString& line : commandOutput.split(QLatin1Char('\n'))) {
        const QString reason = line.trimmed().remove(self);
        if (!reason.isEmpty()) {
            lines.append(reason);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace platform
