#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

// The file system as the original platform showed it: attributes, file masks,
// deleting that refuses read-only files, folders made and entered. Failures
// come back as a Status in the runtime's numbering (53 file not found, 75
// path/file access error, 76 path not found, ...).
namespace platform {

// The original's attribute bits. On Linux an entry is hidden when its name
// begins with "." (not "." and ".." themselves), read-only when its owner may
// not write it, and "system" when it is neither a file nor a directory (a
// device, a pipe, a socket).
namespace FileAttribute {
enum : qint32 { Normal = 0, ReadOnly = 1, Hidden = 2, System = 4, Directory = 16 };
}

bool isHiddenName(QStringView name);

// The attributes of an entry (links followed); nullopt when it does not exist.
std::optional<qint32> fileAttributes(const QString& path);

// Sets the read-only bit as asked: set takes every write bit away, clear gives
// the owner the write bit. The other bits cannot be set and are ignored.
Status setFileAttributes(const QString& path, qint32 attributes);

// True for a path holding "*" or "?".
bool hasWildcards(QStringView path);

// A file mask with "*" (any run of characters) and "?" (one character),
// matched without regard to case unless asked (names on an FTP server keep
// their case). A mask ending in ".*" also matches a name without that
// extension, so "*.*" matches every name.
bool maskMatches(QStringView mask, QStringView name,
                 Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

// True when the file can be opened for reading (it is closed again at once);
// false for a directory.
bool canOpenForReading(const QString& path);

// True for an existing directory (links followed), hidden or not.
bool isDirectory(const QString& path);

// False for an entry (links followed) that others than its owner may write
// (the group or world write bit) while that owner is neither this user nor
// root: anyone could have put what it holds there. True otherwise, also for
// an entry that does not exist.
bool isTrustedEntry(const QString& path);

struct FoundFile {
    QString name; // as in the folder, without the folder
    qint32 attributes = FileAttribute::Normal;
};

// The files (no directories, no system entries) whose names match the last
// level of `pattern`, in the folder before it (the current folder when the
// pattern has no "/"). Hidden files are found only when the pattern names one
// exactly, without wildcards.
std::vector<FoundFile> findFiles(const QString& pattern);

// Deletes one file. A read-only file is refused with the path/file access error.
Status deleteFile(const QString& path);
// The tests deleteFile makes before it deletes (the entry is there, it is not
// read-only, its folder lets it go), without deleting anything.
Status checkDeleteFile(const QString& path);

// Deletes every file that findFiles(pattern) finds, stopping at the first
// failure (files deleted before it stay deleted); "file not found" when none.
Status deleteFiles(const QString& pattern);
// The tests deleteFiles makes, file by file, without deleting anything.
Status checkDeleteFiles(const QString& pattern);

// Renames an entry, also into another folder of the same file system (74
// across file systems). An entry at `to` is never replaced: 58 file already exists.
Status renameFile(const QString& from, const QString& to);

// Moves a file over `to`, replacing what is there in one step: the target
// holds either its old content or all of the new. A link at `to` has its
// target replaced. The file gets the mode of the file it replaces, or that of
// a new file. Across file systems the content is copied beside the target and
// renamed over it, and the source is removed once that succeeded. On a
// failure the target is as it was and the source stays.
Status moveFileReplacing(const QString& from, const QString& to);

std::optional<QDateTime> modificationTime(const QString& path);

// What tells one state of a file from another without reading it: the entry
// (device and inode), its size and its modification and change times to the
// nanosecond. A file replaced, written or truncated gets another stamp, within
// the clock steps of the file system's times.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of an entry (links followed); nullopt when it does not exist.
std::optional<FileStamp> fileStamp(const QString& path);

// Makes one directory; its parent must exist.
Status makeDirectory(const QString& path);
Status changeDirectory(const QString& path);
QString currentDirectory();

// Creates a new empty file `prefix` + a unique part + `suffix` in `folder`,
// atomically and only readable by the user, and returns its path ("" on a
// failure, described by `status`).
QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix,
                         Status* status = nullptr);

} // namespace platform
