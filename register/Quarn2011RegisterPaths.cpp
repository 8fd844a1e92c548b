/*
 * Gives users of the control the shared helpers for path text, file and directory operations,
 * Windows folders and file-related error texts. Each member passes its arguments to the function
 * of the same name in common and returns the result. Only BuildPathRun adds something from the
 * control, its run directory. Operations that can explain a failure return a bool and fill
 * ErrorMessage.
 */
#include "register/Quarn2011Register.h"

#include "common/Paths.h"

QString Quarn2011Register::AddMissingBackslash(const QString& InputString) {
    // Slash and backslash have separate helpers, so pick the one that fits the kind of path, such
    // as backslash for Windows folders and slash for FTP or web paths.
    return common::AddMissingBackslash(InputString);
}

QString Quarn2011Register::AddMissingSlash(const QString& InputString) {
    return common::AddMissingSlash(InputString);
}

QString Quarn2011Register::RemoveLastBackslash(const QString& InputString) {
    return common::RemoveLastBackslash(InputString);
}

QString Quarn2011Register::RemoveLastSlash(const QString& InputString) {
    return common::RemoveLastSlash(InputString);
}

QString Quarn2011Register::BuildPath(const QString& Directory, const QString& FilePath) {
    return common::BuildPath(Directory, FilePath);
}

// Same idea as BuildPath, with DirectoryRun() as the directory. It is read on each call, so the
// result follows the control's current value.
QString Quarn2011Register::BuildPathRun(const QString& FilePath) {
    return common::BuildPathRun(DirectoryRun(), FilePath);
}

QString Quarn2011Register::FileDirectory(const QString& FilePath) {
    return common::FileDirectory(FilePath);
}

// Within the class this name hides any FileName outside it, so the call below must keep its
// common:: qualifier to avoid calling itself.
QString Quarn2011Register::FileName(const QString& FilePath) {
    return common::FileName(FilePath);
}

QString Quarn2011Register::FileNameOnly(const QString& FilePath) {
    return common::FileNameOnly(FilePath);
}

QString Quarn2011Register::FileExtension(const QString& FilePath) {
    return common::FileExtension(FilePath);
}

// The file path comes first and the directory second, the reverse of BuildPath. Both are strings,
// so a swap compiles.
QString Quarn2011Register::FilePathSimplify(const QString& FilePath, const QString& Directory) {
    return common::FilePathSimplify(FilePath, Directory);
}

// Four qint32 limits follow each other: MaxLength, StartKeep, SlashesStart, SlashesEnd. Keep this
// order in the call, since the compiler cannot tell them apart.
QString Quarn2011Register::FilePathShorten(const QString& FilePath, const QString& Delimiter,
                                           qint32 MaxLength, qint32 StartKeep, qint32 SlashesStart,
                                           qint32 SlashesEnd) {
    return common::FilePathShorten(FilePath, Delimiter, MaxLength, StartKeep, SlashesStart,
                                   SlashesEnd);
}

bool Quarn2011Register::FileExists(const QString& FilePath) {
    return common::FileExists(FilePath);
}

bool Quarn2011Register::DirectoryExists(const QString& Directory) {
    return common::DirectoryExists(Directory);
}

bool Quarn2011Register::DirectoryChange(const QString& Directory, QString& ErrorMessage) {
    return common::DirectoryChange(Directory, ErrorMessage);
}

bool Quarn2011Register::DirectoryMake(const QString& Directory, QString& ErrorMessage) {
    return common::DirectoryMake(Directory, ErrorMessage);
}

bool Quarn2011Register::KillFile(const QString& FilePath, QString& ErrorMessage) {
    return common::KillFile(FilePath, ErrorMessage);
}

// NotExistError and ClearAttributes are two bools side by side, so check their order at each call.
// KillFile offers neither choice.
bool Quarn2011Register::KillFiles(const QString& FilePath, QString& ErrorMessage,
                                  bool NotExistError, bool ClearAttributes) {
    return common::KillFiles(FilePath, ErrorMessage, NotExistError, ClearAttributes);
}

// Takes a tag but no directory, so where to look is decided in common. Use the same tag as for
// WinTempFile when the aim is to remove files made with it.
bool Quarn2011Register::KillTempFiles(const QString& TempTag, QString& ErrorMessage) {
    return common::KillTempFiles(TempTag, ErrorMessage);
}

QString Quarn2011Register::WinDirectory() {
    return common::WinDirectory();
}

QString Quarn2011Register::WinSysDirectory() {
    return common::WinSysDirectory();
}

QString Quarn2011Register::WinTempPath() {
    return common::WinTempPath();
}

// DefaultFile is a second string after the tag; both go on unchanged, empty or not.
QString Quarn2011Register::WinTempFile(const QString& TempTag, const QString& DefaultFile) {
    return common::WinTempFile(TempTag, DefaultFile);
}

// Builds text only: nothing is shown, and the caller can pass the result to MessageError or return
// it as an ErrorMessage.
QString Quarn2011Register::ErrorMessageDoesNotExist(const QString& argMessage,
                                                    const QString& argFile) {
    return common::ErrorMessageDoesNotExist(argMessage, argFile);
}

QString Quarn2011Register::ErrorMessageNotDefined(const QString& argMessage) {
    return common::ErrorMessageNotDefined(argMessage);
}

// The path sits between the two message parts, in the parameter list as in the call, so Message2
// is the third argument and not the second.
QString Quarn2011Register::ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                                   const QString& Message2) {
    return common::ErrorMessageShortenFile(Message1, FilePath, Message2);
}
