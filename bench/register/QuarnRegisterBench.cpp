// A program of the register control alone, for the whole-process rows of
// bench/compare: it links Qorn2011Register and nothing of the web-help
// control, as a host of the register control does.
//
//   quarn_register_bench start
//   quarn_register_bench csv FILE
//   quarn_register_bench ftp-get HOST USER REMOTE LOCAL
//   quarn_register_bench ftp-put HOST USER LOCAL REMOTE
//
// The FTP password is the first line of standard input, so that no process
// list shows it. Errors go to standard error with exit status 1.
#include "register/Quarn2011Register.h"

#include "platform/runtime/Application.h"
#include "platform/internet/Internet.h"
#include "platform/runtime/StringTable.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// The size first, then the whole file into tables of that size, as a host
// that knows nothing of the file does.
int readRecords(Quarn2011Register& control, const QString& path)
{
    qint32 rows = 0;
    qint32 columns = 0;
    QString error;
    if (!control.ReadFileToArrayGetSize(path, rows, columns, error)) {
        return fail(error);
    }
    QStringList names(columns + 1);
    platform::StringTable values(rows, columns);
    qint32 records = 0;
    qint32 fields = 0;
    if (!control.ReadFileToCSVDatabase(path, names, values, 1, rows, 1, columns, records, fields,
                                       error)) {
        return fail(error);
    }
    return records == rows - 1 && fields == columns ? 0 : fail(QStringLiteral("records lost"));
}

int transfer(Quarn2011Register& control, bool get, const QStringList& arguments)
{
    if (arguments.size() != 4) {
        return fail(QStringLiteral("HOST USER FROM TO expected"));
    }
    std::string password;
    std::getline(std::cin, password);
    // Servers on 127.0.0.1 count as reachable, whatever the machine's
    // other interfaces say.
    platform::Internet::setConnectedStateProvider([](qint32& flags) {
        flags = platform::Internet::ConnectionFlag::Lan;
        return true;
    });
    QString error;
    if (!control.FTPSessionOpen(arguments[0], arguments[1], QString::fromStdString(password),
                                error)) {
        return fail(error);
    }
    const bool done = get ? control.FTPSessionGet(arguments[2], arguments[3], false, error)
                          : control.FTPSessionPut(arguments[2], arguments[3], false, error);
    control.FTPSessionClose();
    return done ? 0 : fail(error);
}

} // namespace

int main(int argc, char** argv)
{
    platform::prepareApplication(platform::ApplicationKind::Program);
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();

    Quarn2011Register control;
    if (command == QLatin1String("start")) {
        return 0;
    }
    if (command == QLatin1String("csv") && arguments.size() == 1) {
        return readRecords(control, arguments[0]);
    }
    if (command == QLatin1String("ftp-get") || command == QLatin1String("ftp-put")) {
        return transfer(control, command == QLatin1String("ftp-get"), arguments);
    }
    return fail(QStringLiteral("usage: quarn_register_bench start | csv FILE | "
                               "ftp-get HOST USER REMOTE LOCAL | ftp-put HOST USER LOCAL REMOTE"));
}
