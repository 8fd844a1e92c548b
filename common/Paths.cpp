/*
 * Takes paths apart, joins and shortens them as text, and tests, makes and deletes files and
 * folders through the platform layer. Making, changing and deleting clear ErrorMessage first and
 * fill it on failure. Deleting runs through two shared cores: one serves the plain deletion and
 * its check-only twin, the other adds a second try after clearing attributes. The temporary file
 * functions build on these and on WinTempPath, whose empty result means that there is no folder.
 */
#include "common/Paths.h"

#include "common/SystemUtilities.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/files/TempFolder.h"

namespace common {

namespace {

const QChar kSlash = QLatin1Char('/');
const QChar kBackslash = QLatin1Char('\\');

// The defaults of FilePathShorten, which every bracketed text uses.
QString shortened(const QString& path) {
    return FilePathShorten(path);
}

// Gives -1 when the path has neither separator; FileDirectory and FileName add 1 to it, which then
// splits at the very beginning.
qsizetype lastSeparator(const QString& path) {
    return qMax(path.lastIndexOf(kSlash), path.lastIndexOf(kBackslash));
}

// RemoveLastSlash, except that the root stays the root.
QString withoutTrailingSlash(const QString& path) {
    // Without this case "/" would become an empty path.
    return path == QLatin1String("/") ? path : RemoveLastSlash(path);
}

QString descriptionOf(qint32 runtimeError) {
    return platform::Status::runtime(runtimeError).description;
}

// True for a folder step that worked; otherwise the text names the folder.
bool directoryStepDone(const platform::Status& status, const QString& directory,
                       QLatin1String complaint, QString& ErrorMessage) {
    // ErrorMessage is left alone on success, so the caller must have cleared it.
    if (!status) {
        ErrorMessage = JoinMessage(QStringLiteral("Directory [") + directory +
                                       QStringLiteral("] ") + complaint,
                                   status.description);
        return false;
    }
    return true;
}

bool DirectoryMakeLevel(const QString& Level, QString& ErrorMessage) {
    const QString level = withoutTrailingSlash(Level);
    return directoryStepDone(platform::makeDirectory(level), level,
                             QLatin1String("can't be created"), ErrorMessage);
}

bool clearAttributesOfMatches(const QString& FilePath) {
    // On the disk only "/" separates levels (a "\" is part of a name).
    const QString directory = FilePath.left(FilePath.lastIndexOf(kSlash) + 1);
    for (const platform::FoundFile& file : platform::findFiles(FilePath)) {
        // The name is joined to the pattern's own folder. The first refusal ends the loop; files
        // before it keep their changed attributes.
        if (!platform::setFileAttributes(BuildPath(directory, file.name),
                                         platform::FileAttribute::Normal)) {
            return false;
        }
    }
    return true;
}

QString filesCantBeDeleted(const QString& FilePath, const QString& description) {
    return QStringLiteral("Files [") + FilePath + QStringLiteral("] can't be deleted - ") +
           description;
}

bool KillFilesCore(const QString& FilePath, QString& ErrorMessage, bool NotExistError,
                   bool ClearAttributes, Variant variant) {
    ErrorMessage.clear();
    if (FilePath.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("File Path"), variant);
        return false;
    }
    // FileExists covers patterns as well: one that matches nothing stops here, as an error or,
    // without NotExistError, as a success with nothing to do.
    if (!FileExists(FilePath)) {
        if (!NotExistError) {
            return true;
        }
        ErrorMessage = QStringLiteral("Files [") + FilePath + QStringLiteral("] do not exist.");
        return false;
    }
    platform::Status status = platform::deleteFiles(FilePath);
    // The second try is made for an access error only; other failures are reported straight away.
    // If an attribute can't be changed, the status of the first try goes into the message.
    if (!status && status.number == platform::RuntimeError::PathFileAccessError &&
        ClearAttributes) {
        if (clearAttributesOfMatches(FilePath)) {
            status = platform::deleteFiles(FilePath);
        }
    }
    if (!status) {
        ErrorMessage = filesCantBeDeleted(FilePath, status.description);
        return false;
    }
    return true;
}

// Refuses "/", which would lead out of the folder, and control characters. An empty prefix passes,
// so the length is the caller's to test.
bool isSafeTempPrefix(const QString& prefix) {
    for (const QChar c : prefix) {
        if (c == kSlash || c.unicode() < 32) {
            return false;
        }
    }
    return true;
}

} // namespace

QString AddMissingSlash(const QString& InputString) {
    // An empty path must stay empty: with a slash it would become the root. BuildPath thus gives a
    // bare file name for an empty Directory.
    if (InputString.isEmpty() || InputString.endsWith(kSlash)) {
        return InputString;
    }
    return InputString + kSlash;
}

QString AddMissingBackslash(const QString& InputString) {
    return AddMissingSlash(InputString);
}

QString RemoveLastSlash(const QString& InputString) {
    return InputString.endsWith(kSlash) ? InputString.chopped(1) : InputString;
}

QString RemoveLastBackslash(const QString& InputString) {
    return RemoveLastSlash(InputString);
}

QString BuildPath(const QString& Directory, const QString& FilePath) {
    // A FilePath with a "/" anywhere counts as complete, even a relative one: "sub/a.txt" comes
    // back without Directory.
    if (FilePath.isEmpty() || FilePath.contains(kSlash)) {
        return FilePath;
    }
    return AddMissingSlash(Directory) + FilePath;
}

QString BuildPathRun(const QString& RunDirectory, const QString& FilePath) {
    if (FilePath.isEmpty() || FilePath.contains(kSlash) || RunDirectory.isEmpty()) {
        return FilePath;
    }
    return BuildPath(RunDirectory, FilePath);
}

QString FileDirectory(const QString& FilePath) {
    // Together with FileName this loses nothing: "/a/b.txt" splits into "/a/" and "b.txt", and a
    // bare name gives an empty directory.
    return FilePath.left(lastSeparator(FilePath) + 1);
}

QString FileName(const QString& FilePath) {
    return FilePath.mid(lastSeparator(FilePath) + 1);
}

QString FileNameOnly(const QString& FilePath) {
    const QString name = FileName(FilePath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The last dot decides: "a.tar.gz" gives "a.tar", and ".profile" an empty name.
    return dot < 0 ? name : name.left(dot);
}

QString FileExtension(const QString& FilePath) {
    // Only the name's dot counts: "/dir.old/readme" has no extension.
    const QString name = FileName(FilePath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : platform::trimBlanks(QStringView(name).mid(dot + 1));
}

QString FilePathSimplify(const QString& FilePath, const QString& Directory) {
    if (Directory.isEmpty()) {
        return FilePath;
    }
    const QString directory = AddMissingSlash(Directory);
    // The added slash keeps "/data" from matching "/database/x", while "/Data/x" still becomes
    // "x". The size test returns a path equal to the directory whole, so that it isn't cut down to
    // nothing.
    if (directory.size() < FilePath.size() && FilePath.startsWith(directory, Qt::CaseInsensitive)) {
        return FilePath.mid(directory.size());
    }
    return FilePath;
}

QString FilePathShorten(const QString& FilePath, const QString& Delimiter, qint32 MaxLength,
                        qint32 StartKeep, qint32 SlashesStart, qint32 SlashesEnd) {
    const QString path = platform::trimBlanks(FilePath);
    const qsizetype keep = qMax(0, StartKeep);
    if (path.isEmpty()) {
        return path;
    }
    SlashesStart = qMax(1, SlashesStart);
    SlashesEnd = qMax(1, SlashesEnd);
    if (path.size() <= MaxLength) {
        return path;
    }
    // The first StartKeep characters (a drive, a scheme) never count.
    const QString examined = path.mid(keep);
    const qint32 levelsKept = SlashesStart + SlashesEnd;
    QChar delimiter;
    if (Delimiter.isEmpty()) {
        const qint32 slashes = StringCountCharacters(examined, QString(kSlash), true, true);
        const qint32 backslashes = StringCountCharacters(examined, QString(kBackslash), true, true);
        // Both kinds are counted together here, but the cut is made at one kind alone, on a tie
        // the backslash. The count of that kind is therefore tested once more below.
        if (slashes + backslashes <= levelsKept) {
            return path;
        }
        delimiter = slashes > backslashes ? kSlash : kBackslash;
    } else if (Delimiter == QString(kSlash) || Delimiter == QString(kBackslash)) {
        delimiter = Delimiter.front();
    } else {
        // A delimiter other than the two separators gives the path back trimmed but at full
        // length.
        return path;
    }
    const qint32 runs = StringCountCharacters(examined, QString(delimiter), true, true);
    if (runs <= levelsKept) {
        return path;
    }

    // A run of separators counts once: at its first character going forwards,
    // at its last going backwards.
    qsizetype headEnd = keep;
    qint32 counted = 0;
    for (qsizetype i = keep; i < path.size(); ++i) {
        if (path[i] == delimiter && !(i > keep && path[i - 1] == delimiter) &&
            ++counted == SlashesStart) {
            headEnd = i;
            break;
        }
    }
    // With the defaults, "/home/user/projects/alpha/src/main.cpp" has 38 characters and 5 slashes
    // after the first two characters. The second of these ends the head, "/home/user/...", and the
    // tail begins at the second from the end, which gives "/home/user/.../src/main.cpp" with 27
    // characters.
    const QString head = path.left(headEnd + 1) + QStringLiteral("...");

    QString candidate;
    // Starts with the longest tail, which leaves out two levels, and shortens it until the text
    // fits. As runs exceeds levelsKept, the body runs at least once; if even SlashesEnd levels are
    // too long, that shortest text is returned although it exceeds MaxLength.
    for (qint32 tailRuns = runs - SlashesStart - 1; tailRuns >= SlashesEnd; --tailRuns) {
        qsizetype tailStart = path.size();
        counted = 0;
        for (qsizetype i = path.size() - 1; i >= keep; --i) {
            if (path[i] == delimiter && !(i + 1 < path.size() && path[i + 1] == delimiter) &&
                ++counted == tailRuns) {
                tailStart = i;
                break;
            }
        }
        candidate = head + path.mid(tailStart);
        if (candidate.size() <= MaxLength) {
            break;
        }
    }
    return candidate;
}

bool FileExists(const QString& FilePath) {
    if (FilePath.isEmpty()) {
        return false;
    }
    if (platform::hasWildcards(FilePath)) {
        return !platform::findFiles(FilePath).empty();
    }
    // A plain path must be openable for reading, so a file that refuses this counts as missing
    // here and in the deleting functions.
    return platform::canOpenForReading(FilePath);
}

bool DirectoryExists(const QString& Directory) {
    const QString path = withoutTrailingSlash(Directory);
    // The trailing slash had to go first: FileName of "/a/.b/" is empty, so the hidden test would
    // not see ".b".
    return !path.isEmpty() && platform::isDirectory(path) &&
           !platform::isHiddenName(FileName(path));
}

bool DirectoryChange(const QString& Directory, QString& ErrorMessage) {
    ErrorMessage.clear();
    const QString directory = withoutTrailingSlash(Directory);
    return directoryStepDone(platform::changeDirectory(directory), directory,
                             QLatin1String("can't be accessed"), ErrorMessage);
}

bool DirectoryMake(const QString& Directory, QString& ErrorMessage, Variant variant) {
    ErrorMessage.clear();
    QString directory = Directory;
    if (variant == Variant::WebHelp) {
        directory.replace(kBackslash, kSlash);
    }
    const QString path = withoutTrailingSlash(platform::trimBlanks(directory));
    // Levels that exist are left alone, hidden ones too: a dot folder on the
    // way ("~/.config/...") is no reason to fail.
    if (platform::isDirectory(path)) {
        return true;
    }
    // Each "/" after the first character ends a level; an absolute path starts
    // at the root, a relative one in the current folder.
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != kSlash) {
            continue;
        }
        // For "/a/b" the levels are "/a" (i = 2) and "/a/b" (i = 4, the end of the path). Starting
        // at 1 keeps a leading "/" from producing an empty level.
        const QString level = path.left(i);
        if (!platform::isDirectory(level) && !DirectoryMakeLevel(level, ErrorMessage)) {
            return false;
        }
    }
    // An empty path skips the loop, so its one attempt is made here, which puts a refusal by the
    // platform into ErrorMessage.
    if (path.isEmpty() && !DirectoryMakeLevel(path, ErrorMessage)) {
        return false;
    }
    if (!platform::isDirectory(path)) {
        ErrorMessage = QStringLiteral("Directory [") + path +
                       QStringLiteral("] may have been created, but can't be found!");
        return false;
    }
    return true;
}

namespace {

// Takes the deleting step as a function, so that KillFile and KillFileCheck share their tests and
// texts and can't drift apart. An access error is final here, unlike in KillFilesCore.
bool KillFileCore(const QString& FilePath, QString& ErrorMessage, Variant variant,
                  platform::Status (*deleting)(const QString&)) {
    ErrorMessage.clear();
    if (FilePath.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("File Path"), variant);
        return false;
    }
    if (!FileExists(FilePath)) {
        ErrorMessage = ErrorMessageDoesNotExist(QStringLiteral("File"), FilePath, variant);
        return false;
    }
    const platform::Status status = deleting(FilePath);
    if (!status) {
        ErrorMessage = QStringLiteral("File [") + FilePath +
                       QStringLiteral("] can't be deleted - ") + status.description;
        return false;
    }
    return true;
}

} // namespace

bool KillFile(const QString& FilePath, QString& ErrorMessage, Variant variant) {
    return KillFileCore(FilePath, ErrorMessage, variant, platform::deleteFiles);
}

bool KillFileCheck(const QString& FilePath, QString& ErrorMessage, Variant variant) {
    return KillFileCore(FilePath, ErrorMessage, variant, platform::checkDeleteFiles);
}

bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError,
               bool ClearAttributes, Variant variant) {
    return KillFilesCore(FilePath, ErrorMessage, NotExistError, ClearAttributes, variant);
}

bool KillTempFiles(const QString& TempTag, QString& ErrorMessage, Variant variant) {
    ErrorMessage.clear();
    const QString folder = WinTempPath();
    // Without the folder the pattern would name files of the current folder.
    if (folder.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("File Path"), variant);
        return false;
    }
    // Built before the tag is tested because the refusal text names it. For the tag "abc" it ends
    // in "abc*.tmp".
    const QString pattern = folder + TempTag + QStringLiteral("*.tmp");
    // The tag must not lead the pattern out of the temporary folder.
    if (TempTag.contains(kSlash)) {
        ErrorMessage =
            filesCantBeDeleted(pattern, descriptionOf(platform::RuntimeError::BadFileName));
        return false;
    }
    return KillFilesCore(pattern, ErrorMessage, true, true, variant);
}

QString WinDirectory() {
    return {};
}

QString WinSysDirectory() {
    return {};
}

QString WinTempPath() {
    // AddMissingSlash keeps an empty folder empty, which is what the callers test for.
    return AddMissingSlash(platform::privateTempFolder());
}

QString WinTempFile(const QString& TempTag, const QString& DefaultFile) {
    QString prefix = TempTag.left(3).toLower();
    // The length is tested on the whole tag because left(3) accepts a shorter one without
    // complaint: "Report" gives "rep", "ab" gives "qzb".
    if (TempTag.size() < 3 || !isSafeTempPrefix(prefix)) {
        prefix = QStringLiteral("qzb");
    }
    QString result = DefaultFile;
    const QString folder = WinTempPath();
    if (!folder.isEmpty()) {
        const QString made = platform::createUniqueFile(folder, prefix, QStringLiteral(".tmp"));
        if (!made.isEmpty()) {
            result = made;
        }
    }
    // The name was made by creating the file; the caller wants a free name.
    QString ignored;
    // This applies to DefaultFile too: an existing file of that name is deleted. With an empty
    // result KillFile merely refuses, and its text is dropped.
    KillFile(result, ignored);
    return result;
}

QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile,
                                 Variant variant) {
    const bool whole = variant == Variant::WebHelp;
    const QString message = whole ? platform::trimBlanks(argMessage) : argMessage;
    if (argFile.isEmpty()) {
        return message + QStringLiteral(" does not exist.");
    }
    return message + QStringLiteral(" [") + (whole ? argFile : shortened(argFile)) +
           QStringLiteral("] does not exist.");
}

QString ErrorMessageNotDefined(const QString& argMessage, Variant variant) {
    const QString message =
        variant == Variant::WebHelp ? platform::trimBlanks(argMessage) : argMessage;
    return message + QStringLiteral(" has not been defined.");
}

QString ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                const QString& Message2) {
    const QString bracketed = Message1 + QStringLiteral(" [") + shortened(FilePath);
    if (Message2.isEmpty()) {
        return bracketed + QStringLiteral("].");
    }
    return bracketed + QStringLiteral("] ") + Message2;
}

QString JoinMessage(const QString& Title, const QString& Detail) {
    if (Detail.isEmpty()) {
        return Title + QLatin1Char('.');
    }
    return Title + QStringLiteral(" - ") + Detail;
}

} // namespace common
