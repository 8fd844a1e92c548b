#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QString>

// The system's INI engine, with the semantics of the platform's profile-string
// functions:
// - a line "[Section]" opens a section, a line "key=value" is a value of it;
//   blanks and tabs around names and values are not part of them; lines
//   before the first section, lines starting with ";" and lines without "="
//   hold no values;
// - section and key names match without regard to case; the first match wins;
// - a write creates the file and the section as needed (a new section at the
//   end, a new key after the section's last line), keeps every line it does
//   not change, ends the lines it writes with CR LF and replaces the file
//   atomically in the encoding of the text-file rules;
// - a section name holding "]", a key name holding "=" or starting with "["
//   or ";", and any name or value holding CR or LF would not read back as
//   written: such writes are refused and nothing is written.
namespace platform {

// The value of `key` in `section` of the file, at most bufferSize - 1
// characters; the default as handed in (cut to the same length) when the
// file, the section or the key is missing. Returns the number of characters
// in `result`: "key=" gives 0.
qint32 readProfileString(const QString& filePath, const QString& section, const QString& key,
                         const QString& defaultValue, QString& result, qint32 bufferSize = 1024);

// Sets `key` in `section` to `value`.
Status writeProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& value);

// Removes `key` from `section`; nothing to remove (no file, section or key)
// is no error, and writes nothing.
Status deleteProfileKey(const QString& filePath, const QString& section, const QString& key);

} // namespace platform
