#pragma once

#include "common/Variant.h"

#include <QString>
#include <QtGlobal>

// Paths, files, directories and temporary files, and the error texts that
// name a file in square brackets. The directory separator is "/"; the
// splitting operations and FilePathShorten accept "\" as well, so that they
// also take apart addresses and paths written elsewhere.
namespace common {

// Text operations; none touches the disk.
QString AddMissingSlash(const QString& InputString);
QString AddMissingBackslash(const QString& InputString); // the same, with "/"
QString RemoveLastSlash(const QString& InputString);
QString RemoveLastBackslash(const QString& InputString); // the same, with "/"

// Directory + "/" + FilePath, unless FilePath already holds a "/" (a path of
// its own) or is empty.
QString BuildPath(const QString& Directory, const QString& FilePath);
// BuildPath with the folder the program runs from; FilePath alone while that
// is empty.
QString BuildPathRun(const QString& RunDirectory, const QString& FilePath);

QString FileDirectory(const QString& FilePath); // up to and with the last separator
QString FileName(const QString& FilePath);      // after the last separator
QString FileNameOnly(const QString& FilePath);  // FileName without its extension
QString FileExtension(const QString& FilePath); // after the last "." of the name, trimmed

// FilePath relative to Directory when it lies below it (letter case aside).
QString FilePathSimplify(const QString& FilePath, const QString& Directory);

// A long path or address for display, with "..." in place of middle levels.
QString FilePathShorten(const QString& FilePath, const QString& Delimiter = QString(),
                        qint32 MaxLength = 30, qint32 StartKeep = 2, qint32 SlashesStart = 2,
                        qint32 SlashesEnd = 2);

// Tests of the disk. FileExists of a pattern ("*", "?") asks for one matching
// file that is not hidden.
bool FileExists(const QString& FilePath);
// True for a directory that is not hidden; never for a file.
bool DirectoryExists(const QString& Directory);

// Folders. DirectoryMake makes every missing level; the web-help copy first
// turns "\" into "/".
bool DirectoryChange(const QString& Directory, QString& ErrorMessage);
bool DirectoryMake(const QString& Directory, QString& ErrorMessage,
                   Variant variant = Variant::Register);

// Deleting. FilePath may be a pattern. KillFiles clears the read-only
// attribute and tries once more when a file refuses (ClearAttributes).
bool KillFile(const QString& FilePath, QString& ErrorMessage, Variant variant = Variant::Register);
// KillFile's tests and texts without deleting anything: true when KillFile
// would delete the file(s).
bool KillFileCheck(const QString& FilePath, QString& ErrorMessage,
                   Variant variant = Variant::Register);
bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError = true,
               bool ClearAttributes = true, Variant variant = Variant::Register);
// Deletes TempTag + "*.tmp" in the temporary folder.
bool KillTempFiles(const QString& TempTag, QString& ErrorMessage,
                   Variant variant = Variant::Register);

// The original's Windows and system folders do not exist here: "".
QString WinDirectory();
QString WinSysDirectory();
// The system's private temporary folder, with "/" at its end ("" when it cannot be made).
QString WinTempPath();
// A fresh name in the temporary folder that no file has when the call returns:
// the first three letters of TempTag in lower case ("qzb" for a shorter tag),
// a unique part, ".tmp". DefaultFile when no name can be made.
QString WinTempFile(const QString& TempTag = QString(), const QString& DefaultFile = QString());

// The bracketed error texts. The register control shortens the path; the
// web-help copy inserts it whole and trims argMessage.
QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile,
                                 Variant variant = Variant::Register);
QString ErrorMessageNotDefined(const QString& argMessage, Variant variant = Variant::Register);
QString ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                const QString& Message2 = QString());
// Title + " - " + Detail, or Title + "." without a Detail.
QString JoinMessage(const QString& Title, const QString& Detail);

} // namespace common
