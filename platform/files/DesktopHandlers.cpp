/*
 * Finds the program the desktop would open a kind of file with. An extension becomes a MIME type,
 * xdg-mime names the default .desktop file for that type, the file is looked up in the
 * applications folders, and its Name and Exec values are turned into a DesktopHandler. A step that
 * finds nothing ends the search with an empty result. The query runs a child process and waits for
 * it, so the caller is blocked meanwhile.
 */
#include "platform/files/DesktopHandlers.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

constexpr int kQueryTimeoutMs = 5000;

// The desktop's default for a MIME type: a .desktop file's id.
QString defaultDesktopId(const QString& mimeType) {
    QProcess query;
    // With no input to read, the child cannot wait on the caller's terminal.
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted(kQueryTimeoutMs)) {
        return {};
    }
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        // Waits again after the kill, so that the process has ended before its QProcess is
        // destroyed.
        query.waitForFinished(kQueryTimeoutMs);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return {};
    }
    const QString answer = QString::fromLocal8Bit(query.readAllStandardOutput());
    // Takes the first line and the first entry of a list: "a.desktop;b.desktop" gives "a.desktop".
    return answer.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
}

// A desktop file id "vendor-app.desktop" may also live as vendor/app.desktop.
QString locateDesktopFile(const QString& id) {
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.'))) {
        return {};
    }
    // Turns one dash into a slash per round, from the left: "a-b-c.desktop", then "a/b-c.desktop",
    // then "a/b/c.desktop". The search ends when no dash remains.
    QString relative = id;
    while (true) {
        const QString found =
            QStandardPaths::locate(QStandardPaths::ApplicationsLocation, relative);
        if (!found.isEmpty()) {
            return found;
        }
        const qsizetype dash = relative.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            return {};
        }
        relative[dash] = QLatin1Char('/');
    }
}

// The escapes of a desktop file's string values.
QString unescapeValue(QStringView value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // Steps over the escaped character too, so an escaped backslash followed by "n" stays a
        // backslash and an "n" and does not become a line break.
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += next;
        }
    }
    return out;
}

// Exec= field codes: the file or address codes become "%1", "%%" a "%", and
// the codes for icons, names, locations and the deprecated ones go.
QString programCallFromExec(const QString& exec) {
    // "viewer %U --zoom 50%%" becomes "viewer %1 --zoom 50%". Other codes vanish but the spaces
    // around them stay, and a call without a file code gets no "%1".
    QString call;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != QLatin1Char('%') || i + 1 == exec.size()) {
            call += exec[i];
            continue;
        }
        const QChar code = exec[++i];
        if (QStringLiteral("uUfF").contains(code)) {
            call += QStringLiteral("%1");
        } else if (code == QLatin1Char('%')) {
            call += QLatin1Char('%');
        }
    }
    return call.trimmed();
}

std::optional<DesktopHandler> readDesktopFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    DesktopHandler handler;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those for a program's extra actions, have a Name and Exec of
            // their own, which must not be taken.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry) {
            continue;
        }
        // Splits at the first "=", so "Exec=env A=1 app" keeps "env A=1 app" as its value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QStringView key = QStringView(line).left(equals).trimmed();
        const QStringView value = QStringView(line).mid(equals + 1).trimmed();
        // The first non-empty value wins. A translated key such as "Name[de]" is not equal to
        // "Name" and is passed over.
        if (key == QLatin1String("Name") && handler.name.isEmpty()) {
            handler.name = unescapeValue(value);
        } else if (key == QLatin1String("Exec") && handler.call.isEmpty()) {
            // The string escapes are undone before the field codes are read, since the codes
            // belong to the unescaped value.
            handler.call = programCallFromExec(unescapeValue(value));
        }
    }
    // A handler without a call is of no use, while one without a name is still returned.
    if (handler.call.isEmpty()) {
        return std::nullopt;
    }
    return handler;
}

} // namespace

std::optional<DesktopHandler> defaultHandlerForExtension(const QString& extension) {
    QString suffix = extension;
    if (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    if (suffix.isEmpty()) {
        return std::nullopt;
    }
    const QMimeDatabase mimes;
    // Matching by extension goes by the made-up name alone, so no such file has to exist. An
    // unknown extension gives the database's default type, which is refused below.
    const QMimeType type =
        mimes.mimeTypeForFile(QStringLiteral("file.") + suffix, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return std::nullopt;
    }
    const QString desktopFile = locateDesktopFile(defaultDesktopId(type.name()));
    if (desktopFile.isEmpty()) {
        return std::nullopt;
    }
    return readDesktopFile(desktopFile);
}

} // namespace platform
