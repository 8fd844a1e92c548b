#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "common/MessageBoxes.h"
#include "common/Paths.h"
#include "common/TextFiles.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/SystemInformation.h"
#include "platform/TextFile.h"
#include "platform/Windows1252.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <QByteArray>
#include <QPointer>
#include <QStringView>

#include <algorithm>
#include <utility>

namespace Quarn2011WebHelpHelperSubs {

namespace {

QPointer<platform::SystemInformation>& sysInfoReference()
{
    thread_local QPointer<platform::SystemInformation> reference;
    return reference;
}

constexpr common::Variant WebHelp = common::Variant::WebHelp;
constexpr qint32 YesNoDefaultNo = 260;
constexpr qint32 AnswerNo = 7;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of a URI scheme and its ":" at the start of the text (a letter,
// then letters, digits, "+", "-" or "."), or 0.
qsizetype schemeLength(QStringView text)
{
    if (text.isEmpty() || !isAsciiLetter(text[0])) {
        return 0;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u':') {
            return i + 1;
        }
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.') {
            return 0;
        }
    }
    return 0;
}

qint32 hexValue(QChar c)
{
    if (isAsciiDigit(c)) {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

// The byte of a "%XX" escape at `at`, or -1 when it is not one (too short, not
// hex, or "%00").
qint32 escapedByte(QStringView text, qsizetype at)
{
    if (at + 2 >= text.size() || text[at] != u'%') {
        return -1;
    }
    const qint32 high = hexValue(text[at + 1]);
    const qint32 low = hexValue(text[at + 2]);
    if (high < 0 || low < 0 || high * 16 + low == 0) {
        return -1;
    }
    return high * 16 + low;
}

QString decodedBytes(const QByteArray& bytes)
{
    return platform::TextFile::isValidUtf8(bytes) ? QString::fromUtf8(bytes)
                                                  : platform::Windows1252::decode(bytes);
}

bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

bool hasWildcards(const QString& path)
{
    return path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'));
}

} // namespace

platform::SystemInformation* SysInfo()
{
    return sysInfoReference().data();
}

void setSysInfo(platform::SystemInformation* control)
{
    sysInfoReference() = control;
}

QString BuildURL(const QString& Domain, const QString& Directory, const QString& FileName)
{
    QString url = Domain;
    const qsizetype scheme = schemeLength(url);
    if (scheme == 0 || QStringView(url).mid(scheme, 2) != QLatin1String("//")) {
        url.prepend(QLatin1String("http://"));
    }
    if (!Directory.isEmpty()) {
        url = common::AddMissingSlash(url) + Directory;
    }
    if (!FileName.isEmpty()) {
        url = common::AddMissingSlash(url) + FileName;
    }
    return url;
}

QString FileExtensionChange(const QString& FilePath, const QString& Extension)
{
    const QString path = platform::trimBlanks(FilePath);
    if (path.isEmpty()) {
        return QString();
    }
    const qsizetype nameStart = common::FileDirectory(path).size();
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart) {
        dot = -1;
    }
    if (Extension.isEmpty()) {
        return dot < 0 ? path : path.left(dot);
    }
    const QString base = dot < 0 ? path + QLatin1Char('.') : path.left(dot + 1);
    return base + (Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension);
}

bool FileHTML(const QString& FilePath, const std::function<QString(const QString&)>& ReadFile)
{
    if (!common::FileExists(FilePath) || !ReadFile) {
        return false;
    }
    const QString text = platform::trimBlanks(ReadFile(FilePath));
    return !text.isEmpty() && text.contains(QLatin1String("<HTML"), Qt::CaseInsensitive) &&
           text.contains(QLatin1String("</HTML"), Qt::CaseInsensitive);
}

bool FileInternet(const QString& FilePath)
{
    const qsizetype separator = FilePath.indexOf(QLatin1String("://"));
    if (separator < 2) {
        return false;
    }
    const QString scheme = FilePath.left(separator).toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("gopher");
}

QString FilePathFromURL(const QString& FilePath)
{
    // "file:///home/u/a.html" is the path "/home/u/a.html": only "file://" goes.
    const QLatin1String prefix("file://");
    const QString rest =
        FilePath.startsWith(prefix, Qt::CaseInsensitive) ? FilePath.mid(prefix.size()) : FilePath;
    return FilePathFromURLCharacters(rest, true);
}

QString FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes)
{
    Q_UNUSED(ConvertSlashes);
    const QStringView text(FilePath);
    QString out;
    out.reserve(text.size());
    QByteArray run;
    qsizetype i = 0;
    while (i < text.size()) {
        const qint32 byte = escapedByte(text, i);
        if (byte > 0) {
            run.append(char(byte));
            i += 3;
            continue;
        }
        if (!run.isEmpty()) {
            out += decodedBytes(run);
            run.clear();
        }
        if (text[i] == u'%' && i + 2 < text.size()) {
            out += text.mid(i, 3);
            i += 3;
        } else {
            out += text[i];
            ++i;
        }
    }
    if (!run.isEmpty()) {
        out += decodedBytes(run);
    }
    return out;
}

QString FilePathLocal(const QString& Target, bool Remote, const QString& Directory)
{
    if (Target.isEmpty() || schemeLength(Target) > 0 || Target.startsWith(QLatin1String("//"))) {
        return QString();
    }
    if (isAbsolute(Target)) {
        return Target;
    }
    if (Remote || Directory.isEmpty()) {
        return QString();
    }
    return common::AddMissingBackslash(Directory) + Target;
}

bool FileRename(const QString& OldPath, const QString& NewPath, QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (OldPath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("File"), WebHelp);
        return false;
    }
    if (!isAbsolute(OldPath)) {
        ErrorMessage =
            QStringLiteral("File [") + OldPath + QStringLiteral("] must be a full path.");
        return false;
    }
    if (!common::FileExists(OldPath)) {
        ErrorMessage = common::ErrorMessageDoesNotExist(QStringLiteral("File"), OldPath, WebHelp);
        return false;
    }
    if (NewPath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("New File Name"), WebHelp);
        return false;
    }
    const QString target = common::BuildPath(common::FileDirectory(OldPath), NewPath);
    if (common::FileExists(target)) {
        ErrorMessage = QStringLiteral("New File [") + target + QStringLiteral("] exists.");
        return false;
    }
    const platform::Status status = platform::renameFile(OldPath, target);
    if (!status) {
        ErrorMessage = QStringLiteral("File [") + OldPath + QStringLiteral("] was not renamed - ") +
                       status.description;
        return false;
    }
    return true;
}

QString WriteFilePathCheck(const QString& Title, const QString& FilePath, QString& ErrorMessage,
                           bool Ask, bool Overwrite)
{
    ErrorMessage.clear();
    if (FilePath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("File Path"), WebHelp);
        return QString();
    }
    const QString path = platform::trimBlanks(FilePath);
    if (!isAbsolute(path)) {
        ErrorMessage = QStringLiteral("Path [") + FilePath + QStringLiteral("] is not a full one.");
        return QString();
    }
    // The existence tests and the deleting of an old backup read "*" and "?"
    // as a mask: such a name would reach other files of the folder.
    if (hasWildcards(path)) {
        ErrorMessage =
            QStringLiteral("Path [") + FilePath + QStringLiteral("] may not hold \"*\" or \"?\".");
        return QString();
    }
    const QString directory = common::FileDirectory(path);
    // A dot folder is a folder to write into like any other.
    if (!platform::isDirectory(directory)) {
        ErrorMessage =
            common::ErrorMessageDoesNotExist(QStringLiteral("Directory"), directory, WebHelp);
        return QString();
    }
    if (!common::FileExists(path)) {
        return path;
    }
    if (Ask) {
        const qint32 answer =
            common::MessageQuery(Title,
                                 QStringLiteral("File [") + path +
                                     QStringLiteral("] exists.  Do you want to Overwrite?"),
                                 YesNoDefaultNo);
        return answer == AnswerNo ? QString() : path;
    }
    if (!Overwrite) {
        ErrorMessage = QStringLiteral("File [") + path + QStringLiteral("] exists.");
        return QString();
    }
    return path;
}

bool WriteFileWithBackup(const QString& Title, const QString& FilePath, const QString& Text,
                         QString& ErrorMessage, bool Backup, bool Ask, bool Overwrite)
{
    ErrorMessage.clear();
    const QString target = WriteFilePathCheck(Title, FilePath, ErrorMessage, Ask, Overwrite);
    if (target.isEmpty()) {
        return ErrorMessage.isEmpty();
    }
    if (common::FileExists(target)) {
        const QString backup = FileExtensionChange(target, QStringLiteral("bak"));
        // A ".bak" file is its own backup name: it is replaced without one.
        if (Backup && backup != target) {
            if (common::FileExists(backup) && !common::KillFile(backup, ErrorMessage, WebHelp)) {
                return false;
            }
            if (!FileRename(target, backup, ErrorMessage)) {
                return false;
            }
        } else if (!common::KillFileCheck(target, ErrorMessage, WebHelp)) {
            // The old file goes only when the new one takes its place; a file
            // that could not be deleted (read-only) is refused as before.
            return false;
        }
    }
    // The whole text replaces the file, atomically.
    return common::WriteFile(target, Text, ErrorMessage);
}

QString SearchTextNormalise(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == u'\n') {
            continue;
        }
        const QChar kept = c == u'\r' ? QChar(u' ') : c;
        if (kept == u' ' && out.endsWith(u' ')) {
            continue;
        }
        out += kept;
    }
    return out;
}

QString LettersOnly(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c >= u'a' && c <= u'z') {
            out += c;
        } else if (c >= u'A' && c <= u'Z') {
            out += QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return out;
}

QString TrimCrLfOnly(const QString& Text)
{
    const auto isCrLf = [](QChar c) { return c == u'\r' || c == u'\n'; };
    qsizetype first = 0;
    qsizetype end = Text.size();
    while (first < end && isCrLf(Text[first])) {
        ++first;
    }
    while (end > first && isCrLf(Text[end - 1])) {
        --end;
    }
    return Text.mid(first, end - first);
}

QString CreateAnchorName(const QString& AnchorName)
{
    const QString heading =
        platform::trimBlanks(Quarn2011WebHelpHTML::TextFromHTML(AnchorName)).toUpper();
    if (heading.isEmpty()) {
        return QString();
    }
    QString name;
    name.reserve(heading.size() + 2);
    QChar previous;
    for (const QChar c : heading) {
        const bool kept = (c >= u'A' && c <= u'Z') || isAsciiDigit(c) || c == u'-' || c == u'.';
        const QChar mapped = kept ? c : QChar(u'-');
        if (!(mapped == u'-' && previous == u'-')) {
            name += mapped;
        }
        previous = mapped;
    }
    if (name[0] < u'A' || name[0] > u'Z') {
        name.prepend(QLatin1String("X-"));
    }
    return name;
}

namespace {

void testLocalFile(const QString& Target, const LocalFileTest& Test)
{
    if (!Test.Missing) {
        return;
    }
    const QString path = FilePathLocal(Target, Test.Remote, Test.Directory);
    if (!path.isEmpty() && !common::FileExists(path)) {
        Test.Missing(path);
    }
}

} // namespace

QString CreateImage(const QString& Image, const QString& Alt, const QString& Border,
                    const QString& Width, const QString& Height, const QString& Align,
                    const LocalFileTest& Test)
{
    QString tag = QStringLiteral("<IMG SRC=\"") + Image + QLatin1Char('"');
    if (!Alt.isEmpty()) {
        Quarn2011WebHelpHTML::AddHTMLTag(tag, QStringLiteral("ALT"), Alt);
    }
    Quarn2011WebHelpHTML::AddHTMLTag(tag, QStringLiteral("BORDER"),
                                     Border.isEmpty() ? QStringLiteral("0") : Border);
    const std::pair<QString, const QString&> optional[] = {
        {QStringLiteral("WIDTH"), Width},
        {QStringLiteral("HEIGHT"), Height},
        {QStringLiteral("ALIGN"), Align},
    };
    for (const auto& [name, value] : optional) {
        if (!value.isEmpty()) {
            Quarn2011WebHelpHTML::AddHTMLTag(tag, name, value);
        }
    }
    tag += QLatin1Char('>');
    if (!Image.isEmpty()) {
        testLocalFile(Image, Test);
    }
    return tag;
}

QString CreateLinkTitle(const QString& Hyperlink, const QString& Description, const QString& Title,
                        bool Bold, bool Italic, bool NewWindow, const LocalFileTest& Test)
{
    QString link = QStringLiteral("<A HREF=\"") + Hyperlink + QLatin1Char('"');
    if (!Title.isEmpty()) {
        link += QStringLiteral(" TITLE=\"") + Title + QLatin1Char('"');
    }
    if (NewWindow) {
        link += QStringLiteral(" TARGET=\"_blank\"");
    }
    link += QLatin1Char('>');
    link += Bold ? QStringLiteral("<B>") : QString();
    link += Italic ? QStringLiteral("<I>") : QString();
    link += Description;
    link += Italic ? QStringLiteral("</I>") : QString();
    link += Bold ? QStringLiteral("</B>") : QString();
    link += QStringLiteral("</A>");
    // The whole link, a "#" part included, names the file.
    if (!Hyperlink.isEmpty() && !Hyperlink.startsWith(QLatin1Char('#')) &&
        !Hyperlink.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        testLocalFile(Hyperlink, Test);
    }
    return link;
}

QString CreateLink(const QString& Hyperlink, const QString& Description, bool Bold, bool Italic,
                   bool NewWindow, const LocalFileTest& Test)
{
    return CreateLinkTitle(Hyperlink, Description, QString(), Bold, Italic, NewWindow, Test);
}

QString CreateLinkTitleSplit(const QString& Hyperlink, const QString& Description,
                             const QString& Title, bool Bold, bool Italic, bool NewWindow,
                             const LocalFileTest& Test)
{
    const QString lineBreak = QStringLiteral("<BR>");
    const QLatin1String space("&nbsp;");
    const qsizetype paragraphEnd = platform::indexOfNoCase(Description, u"</P>");
    const QString head = paragraphEnd < 0 ? Description : Description.left(paragraphEnd);
    const QString tail = paragraphEnd < 0 ? QString() : Description.mid(paragraphEnd);
    const auto link = [&](const QString& text) {
        return CreateLinkTitle(Hyperlink, text, Title, Bold, Italic, NewWindow, Test);
    };
    if (platform::indexOfNoCase(head, lineBreak) < 0) {
        return link(head) + tail;
    }
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = platform::indexOfNoCase(head, lineBreak, from);
        const qsizetype end = found < 0 ? head.size() : found;
        QStringView piece = QStringView(head).mid(from, end - from);
        QString leader;
        QString trailer = found < 0 ? QString() : lineBreak;
        // Blanks and non-breaking spaces at either end stay outside the link.
        for (qsizetype before = -1; !piece.isEmpty() && piece.size() != before;) {
            before = piece.size();
            if (piece.endsWith(u' ')) {
                trailer.prepend(QLatin1Char(' '));
                piece.chop(1);
            }
            if (piece.endsWith(space, Qt::CaseInsensitive)) {
                trailer.prepend(space);
                piece.chop(space.size());
            }
            if (piece.startsWith(u' ')) {
                leader += QLatin1Char(' ');
                piece = piece.mid(1);
            }
            if (piece.startsWith(space, Qt::CaseInsensitive)) {
                leader += space;
                piece = piece.mid(space.size());
            }
        }
        out += leader;
        if (!piece.isEmpty()) {
            out += link(piece.toString());
        }
        out += trailer;
        if (found < 0) {
            break;
        }
        from = found + lineBreak.size();
    }
    return out + tail;
}

QString CreateZeroBlank(const QString& Value, const QString& DecimalDelimiter)
{
    const QString value = platform::trimBlanks(Value);
    if (value.isEmpty()) {
        return QString();
    }
    QString digits = value;
    qsizetype delimiters = 0;
    if (!DecimalDelimiter.isEmpty()) {
        delimiters = digits.count(DecimalDelimiter);
        digits.remove(DecimalDelimiter);
    }
    const bool zero = delimiters <= 1 && std::all_of(digits.cbegin(), digits.cend(),
                                                     [](QChar c) { return c == u'0'; });
    return zero ? QString() : Value;
}

} // namespace Quarn2011WebHelpHelperSubs
