#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Replacing a file atomically: the new content goes into a temporary file in
// the same folder, which is renamed over the file only when it is complete.
// A failed or abandoned write leaves the old file as it was.
namespace platform {

class AtomicFile {
public:
    explicit AtomicFile(const QString& path, ErrorKind kind = ErrorKind::Runtime);
    ~AtomicFile(); // abandons an uncommitted write
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. An existing file keeps its permissions; a
    // read-only one, or a directory, is refused. A link is followed and its
    // target replaced.
    Status open();
    // False when the bytes could not be written; status() says why.
    bool write(const char* data, qint64 size);
    // Renames the temporary file over the target.
    Status commit();
    // Removes the temporary file; the target stays as it was.
    void abandon();
    Status status() const { return m_status; }

private:
    QString m_path;
    ErrorKind m_kind;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    Status m_status;
};

// The temporaries that writes of `path` left where open puts them (beside a
// link's target): those of writers that ended before their commit, or of one
// that runs.
QStringList leftoverTemporaries(const QString& path);

// The native path of a file, the target of a link in its place.
QByteArray resolvedNativePath(const QString& path);

// The status of an errno value for a path; a missing parent folder makes
// ENOENT "path not found".
Status pathStatusFromErrno(ErrorKind kind, int error, const QByteArray& nativePath);

// The mode of a newly created file: read and write for all, less the umask.
unsigned newFileMode();

// Writes every byte, retrying interrupted and partial writes.
bool writeAllToDescriptor(int fd, const char* data, qint64 size);

} // namespace platform
