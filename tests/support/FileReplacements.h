#pragma once

#include <QString>

namespace quarntest {

// Counts the replacements of one file (a new file renamed over its name, as
// an atomic write does) from the moment the object is made. The file's folder
// must exist.
class FileReplacements {
public:
    explicit FileReplacements(const QString& path);
    ~FileReplacements();
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // The replacements so far; -1 when the folder cannot be watched.
    int count();

private:
    QString m_name;
    int m_fd = -1;
    int m_count = 0;
};

} // namespace quarntest
