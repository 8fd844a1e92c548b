#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// A local file read or written a chunk at a time, for the transfers that
// report their progress between chunks. Failures come back as a Status in the
// runtime's numbering (53 file not found, 76 path not found, 70 permission
// denied, 61 disk full, ...).
namespace platform {

class FileStream {
public:
    enum class Mode { Read, Write };

    FileStream() = default;
    ~FileStream(); // closes
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Write creates a missing file and keeps an existing one's bytes until
    // truncate(); a link is followed.
    Status open(const QString& path, Mode mode);
    bool isOpen() const { return m_fd >= 0; }
    // Whether open() made the file.
    bool created() const { return m_created; }
    qint64 size() const;

    Status truncate();
    // Exactly `size` bytes; a file that ends sooner gives "Input past end of
    // file" (62).
    Status read(QByteArray& buffer, qint64 size);
    // Every byte, or the reason why not.
    Status write(QByteArrayView bytes);
    Status close();
    // Closes and deletes a file that open() made; one that was there stays.
    void discardCreated();

private:
    QString m_path;
    int m_fd = -1;
    bool m_created = false;
};

} // namespace platform
