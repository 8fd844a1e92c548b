/*
 * Moves FTP data through a buffer, either into a string or between a remote and a local file. The
 * three members share m_FTPSessionState and pass ftpEvents(), so progress can reach the control's
 * signals. None takes a host or credentials, so the session has to be set up beforehand.
 */
#include "register/Quarn2011Register.h"

#include "common/FtpBuffered.h"

bool Quarn2011Register::FTPSessionGetBuffer(const QString& RemoteFile, qint32 BytesRequired,
                                            QString& Buffer, qint32& BytesWritten,
                                            QString& ErrorMessage) {
    return common::FTPSessionGetBuffer(m_FTPSessionState, ftpEvents(), RemoteFile, BytesRequired,
                                       Buffer, BytesWritten, ErrorMessage);
}

// The transfer type is a bool here, while the one-shot members pass an FtpTransferType. BufferSize
// goes on without a range check.
bool Quarn2011Register::FTPSessionGetBuffered(const QString& RemoteFile, const QString& LocalFile,
                                              bool AsciiFile, QString& ErrorMessage,
                                              qint32 BufferSize) {
    return common::FTPSessionGetBuffered(m_FTPSessionState, ftpEvents(), RemoteFile, LocalFile,
                                         AsciiFile, ErrorMessage, BufferSize);
}

bool Quarn2011Register::FTPSessionPutBuffered(const QString& LocalFile, const QString& RemoteFile,
                                              bool AsciiFile, QString& ErrorMessage,
                                              qint32 BufferSize) {
    return common::FTPSessionPutBuffered(m_FTPSessionState, ftpEvents(), LocalFile, RemoteFile,
                                         AsciiFile, ErrorMessage, BufferSize);
}
