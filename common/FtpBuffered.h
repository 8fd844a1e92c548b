#pragma once

#include "common/Ftp.h"

#include <QString>

// Transfers of the open FTP session in chunks through a remote file kept in
// the session state, so that the host sees FTPSessionGetProgress or
// FTPSessionPutProgress after every chunk and can call FTPSessionStop; and the
// first bytes of a remote file as a text. A file not larger than the chunk
// (or any file with a BufferSize below 1) is moved whole, without events.
namespace common {

constexpr qint32 kFtpDefaultBufferSize = 10000;
// Larger buffer sizes give chunks of this many bytes.
constexpr qint32 kFtpMaxBufferSize = 100000;

// Opens the remote file for reading into the session's open-file handle.
bool FtpOpenRemoteForRead(FTPSessionState& State, const QString& Tag, const QString& RemoteFile,
                          qint32 TransferType, QString& ErrorMessage);

// Up to BytesRequired bytes from the start of the remote file, one character
// per byte (Windows-1252); BytesWritten is the number read.
bool FTPSessionGetBuffer(FTPSessionState& State, const FtpEvents& Events, const QString& RemoteFile,
                         qint32 BytesRequired, QString& Buffer, qint32& BytesWritten,
                         QString& ErrorMessage);

// The local file is written in place: a transfer that fails or is stopped
// leaves the part received so far. A stopped download ends True
// (FTPSessionStopped tells), a stopped upload False. TransferType is
// FtpTransferType.
bool FtpSessionGetBufferedCore(FTPSessionState& State, const FtpEvents& Events,
                               const QString& RemoteFile, const QString& LocalFile,
                               qint32 TransferType, QString& ErrorMessage, qint32 BufferSize);
bool FTPSessionGetBuffered(FTPSessionState& State, const FtpEvents& Events,
                           const QString& RemoteFile, const QString& LocalFile, bool AsciiFile,
                           QString& ErrorMessage, qint32 BufferSize = kFtpDefaultBufferSize);
bool FTPSessionPutBuffered(FTPSessionState& State, const FtpEvents& Events,
                           const QString& LocalFile, const QString& RemoteFile, bool AsciiFile,
                           QString& ErrorMessage, qint32 BufferSize = kFtpDefaultBufferSize);

} // namespace common
