#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>

// The platform's internet functions for FTP, as handles: a session (the
// program's agent name, no proxy), a connection to an FTP server (logged in
// when it is made), a remote file opened for reading or writing in chunks, and
// a find over a directory listing. Every call is synchronous and reports its
// failure as a Status in the system numbering (the internet codes 12001 on);
// 12003 means that the server's reply explains it (lastResponseInfo()).
//
// A connection keeps its current directory itself and sends every command
// with an absolute path, so it does not depend on where the server's own
// current directory is. When the server or the transport drops the control
// connection, the next call logs in again with the login kept and carries on
// in the same directory.
namespace platform::Internet {

using Handle = qint32; // 0 = none

namespace TransferType {
enum : quint32 { Ascii = 1, Binary = 2 };
}

namespace Flag {
enum : quint32 {
    Active = 0x00000001,  // connect: the server opens the data connections
    Passive = 0x08000000, // connect: passive data connections, also without the flag
    Reload = 0x80000000,  // transfers and finds: from the server (there is no cache)
};
}

namespace Access {
enum : quint32 { Read = 0x80000000, Write = 0x40000000 };
}

// Bits of the connected state.
namespace ConnectionFlag {
enum : qint32 { Lan = 0x02 };
}

// Attribute bits of a find record.
namespace FindAttribute {
enum : qint32 { Directory = 16, Normal = 128 };
}

// One entry of a directory listing. Times are as the server gives them,
// without a change of time zone; invalid when it gives none.
struct FindRecord {
    qint32 attributes = 0;
    QDateTime creationTime;
    QDateTime lastAccessTime;
    QDateTime lastWriteTime;
    qint64 size = 0;
    QString name;
    // The name's bytes as the listing sent them; commands on the name send
    // these back.
    QByteArray wireName;
};

// A connection gives up on a server that does not accept it within `connect`
// or, once connected, lets `idle` pass without an answer or a byte moved.
struct Timeouts {
    std::chrono::milliseconds connect{30000};
    std::chrono::milliseconds idle{60000};
};
Timeouts timeouts();
// For connections made from now on.
void setTimeouts(const Timeouts& value);

// Whether the machine is online: true while an interface other than the
// loopback is up; `flags` gets the connection-type bits.
bool getConnectedState(qint32& flags);
// Replaces that test (tests count a server on 127.0.0.1 as reachable); an
// empty provider restores the system's.
using ConnectedStateProvider = std::function<bool(qint32& flags)>;
void setConnectedStateProvider(ConnectedStateProvider provider);

// Receives the commands sent and the replies read, one line each, with the
// password of the PASS command masked. Nothing is traced without a handler.
using TraceHandler = std::function<void(const QString& line)>;
void setTraceHandler(TraceHandler handler);

// Lets another thread break off what the calling thread does here, as
// closing its handles from another thread did on the original platform: once
// `flag` is set, the call that runs on this thread and every later one ends
// within a moment with 12017 (the operation was cancelled). nullptr takes the
// flag away; the flag must outlive its use.
void setThreadInterruptFlag(const std::atomic<bool>* flag);

// False for a text that holds CR, LF or NUL: such a name or login would end
// an FTP command early and add another. Every call here refuses one.
bool isCommandSafe(QStringView text);

Status open(const QString& agent, Handle& session);

// Connects and logs in; the data connections are passive unless
// Flag::Active asks otherwise. `server` may carry a port ("host:21",
// "[::1]:21") when `port` is 0, the FTP port otherwise.
Status connect(Handle session, const QString& server, quint16 port, const QString& user,
               const QString& password, quint32 flags, Handle& connection);

// Closes a handle and every handle opened through it. 0 and a handle that is
// not open are refused.
Status closeHandle(Handle handle);

// The text of the server's last reply on this thread, every line with its
// CR LF.
QString lastResponseInfo();

// A download replaces the local file atomically: it keeps its old content
// until the whole file has arrived. ASCII mode reads and writes line ends as
// CR LF on the wire; the downloaded file keeps them so.
Status ftpGetFile(Handle connection, const QString& remoteFile, const QString& localFile,
                  quint32 flags);
Status ftpPutFile(Handle connection, const QString& localFile, const QString& remoteFile,
                  quint32 flags);

// A remote file for chunked reading (Access::Read) or writing
// (Access::Write). While it is open, its connection refuses other calls.
Status ftpOpenFile(Handle connection, const QString& remoteFile, quint32 access, quint32 flags,
                   Handle& file);
// `size` bytes into `buffer`, fewer only at the end of the file (an empty
// buffer once it is read); a transfer broken off fails the read.
Status readFile(Handle file, QByteArray& buffer, qint32 size);
Status writeFile(Handle file, QByteArrayView bytes, qint32& written);
// Ends the transfer of an open file and gives its outcome: a write sends its
// end and waits for the server to confirm the whole upload. closeHandle does
// the same for a file not finished, but always succeeds.
Status finishFile(Handle file);

// The first entry whose name matches the last level of `pattern` in the
// directory before it: a mask ("*" and "?", without regard to case; "*.*"
// matches every name) or a name, which must match exactly. A pattern ending
// in "/" lists the whole directory. 18 (no more files) when nothing matches.
Status ftpFindFirstFile(Handle connection, const QString& pattern, FindRecord& record,
                        quint32 flags, Handle& find);
Status findNextFile(Handle find, FindRecord& record);

Status ftpCreateDirectory(Handle connection, const QString& directory);
Status ftpRemoveDirectory(Handle connection, const QString& directory);
Status ftpSetCurrentDirectory(Handle connection, const QString& directory);
Status ftpGetCurrentDirectory(Handle connection, QString& directory);
Status ftpDeleteFile(Handle connection, const QString& file);

// How many handles are open, for tests that check that nothing is left.
qsizetype openHandleCount();

} // namespace platform::Internet
