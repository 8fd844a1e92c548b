/*
 * Runs the FTP calls of platform::Internet against a test server and checks both ends: files on
 * the server, local files, status numbers and the commands that went out. A test gets a connection
 * from connectTo, works on it with transfers, listings or chunked file handles, and then compares
 * bytes and trace lines. Handles hang in a chain from session to connection to find or file, and
 * the fixture counts them before and after. Overrides such as file size limits, short time-outs
 * and the connected state are objects whose effect ends with their scope. The last test needs no
 * server and covers the connected state alone.
 */
#include "platform/internet/Internet.h"

#include "tests/support/network/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <sys/time.h>
#include <thread>
#include <vector>

using namespace platform::Internet;
using platform::Status;
namespace SystemError = platform::SystemError;

namespace {

// Gives 256 bytes per repeat, so everyByte(64) is 16 KiB. The run holds NUL, CR and LF, so a
// transfer that stops at a NUL or converts line ends in binary mode changes the result.
QByteArray everyByte(int repeats) {
    QByteArray bytes;
    for (int r = 0; r < repeats; ++r) {
        for (int b = 0; b < 256; ++b) {
            bytes += char(b);
        }
    }
    return bytes;
}

// Bytes that repeat nowhere within a download, so that a piece lost, doubled
// or moved shows.
QByteArray unrepeatedBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 0x2545F491u;
    for (char& byte : bytes) {
        // The arithmetic wraps at 32 bits. The top byte is used because the low bits of such a
        // generator repeat quickly: the lowest byte would come round again after 256 steps. The
        // fixed start gives the same bytes on every run.
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

// The write calls this process has made so far (reads, sends and receives
// not counted).
qint64 writeCallsSoFar() {
    // Linux keeps these counters for the whole process, so writes of other threads count too. The
    // result is -1 where the file cannot be opened or has no such line, and callers must check for
    // that before they subtract.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("syscw:")) {
            // The six characters of "syscw:" are cut off and the blank after them trimmed, so
            // "syscw: 42" gives 42.
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

void setWriteTime(const QString& path, const QDateTime& time) {
    // The first entry is the access time and the second the modification time. Both get whole
    // seconds, so a listing that is exact to the second can be compared for equality.
    const timeval times[2] = {{time_t(time.toSecsSinceEpoch()), 0},
                              {time_t(time.toSecsSinceEpoch()), 0}};
    ::utimes(QFile::encodeName(path).constData(), times);
}

// Holds every test to two rules at its end: as many handles are open as at its start, and the
// password shows up in none of the places searched. A test must close the sessions it opens
// itself; what hangs from m_session goes with it.
class InternetFtp : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(m_server.running()) << m_server.log().toStdString();
        m_handlesBefore = openHandleCount();
    }

    void TearDown() override {
        // The session must go before the handles are counted, since closing it also closes the
        // connections, finds and files opened through it. A test that closes the session itself
        // has to set m_session back to 0.
        if (m_session != 0) {
            closeHandle(m_session);
        }
        EXPECT_EQ(openHandleCount(), m_handlesBefore);
        for (const QString& line : m_trace.lines()) {
            EXPECT_FALSE(line.contains(m_server.password())) << line.toStdString();
        }
        // The reply text and the server's own log are searched as well as the trace, because a
        // password could turn up in one and not in another.
        EXPECT_FALSE(lastResponseInfo().contains(m_server.password()));
        EXPECT_FALSE(m_server.log().contains(m_server.password()));
    }

    // A logged-in connection of a session that TearDown closes.
    Handle connectTo(const quarntest::FtpServer& server, quint32 flags = Flag::Passive) {
        // The first call opens the session and later calls in the same test share it, so several
        // connections can hang from one session.
        if (m_session == 0) {
            EXPECT_TRUE(open(QStringLiteral("Quarn Test"), m_session).ok());
        }
        Handle connection = 0;
        const Status status = connect(m_session, server.host(), 0, server.user(), server.password(),
                                      flags, connection);
        // Non-fatal checks are used because the framework's fatal ones work only in functions that
        // return void. After a failed login the caller still gets a handle value back, and its
        // next call fails in turn.
        EXPECT_TRUE(status.ok()) << status.number << " " << status.description.toStdString();
        return connection;
    }

    // Held for the whole test, so that the connected state comes from a provider and not from the
    // machine the test runs on.
    quarntest::ConnectedState m_online;
    // Members are destroyed in reverse order and after TearDown, so the server and the trace can
    // still be read there.
    quarntest::FtpServer m_server;
    quarntest::FtpTrace m_trace;
    quarntest::TempDir m_local;
    Handle m_session = 0;
    // A count taken in SetUp and not an assumed zero, so handles that were open before the test do
    // not disturb the comparison.
    qsizetype m_handlesBefore = 0;
};

TEST_F(InternetFtp, TransfersWholeFilesInPassiveAndActiveMode) {
    // EPSV asks the server to open a port for the data, while EPRT names a port of the client for
    // the server to connect to. With no flag the transfer is expected to behave as in passive
    // mode.
    static const struct {
        const char* name;
        quint32 flags;
        const char* dataCommand;
    } modes[] = {{"passive", Flag::Passive, "> EPSV"},
                 {"active", Flag::Active, "> EPRT"},
                 {"no flag", 0, "> EPSV"}};
    const QByteArray bytes = everyByte(64);
    quarntest::writeAll(m_local.file("all.bin"), bytes);
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        // Without this the commands of the earlier modes would be counted too, and the passive and
        // the flagless rounds look for the same one.
        m_trace.clear();
        const Handle connection = connectTo(m_server, mode.flags);
        const QString remote = QString::fromLatin1(mode.name) + QStringLiteral(".bin");
        EXPECT_TRUE(
            ftpPutFile(connection, m_local.file("all.bin"), remote, TransferType::Binary).ok());
        EXPECT_EQ(quarntest::readAll(m_server.file(remote)), bytes);
        EXPECT_TRUE(
            ftpGetFile(connection, remote, m_local.file("back.bin"), TransferType::Binary).ok());
        EXPECT_EQ(quarntest::readAll(m_local.file("back.bin")), bytes);
        // The upload and the download each need a data connection of their own, which makes two
        // commands per mode.
        EXPECT_EQ(m_trace.count(QString::fromLatin1(mode.dataCommand)), 2);
        closeHandle(connection);
    }
}

TEST_F(InternetFtp, AsciiModeSendsCrLfAndKeepsItInTheDownload) {
    const Handle connection = connectTo(m_server);
    // The text mixes CR LF with a lone LF. Both must arrive as one line end, so a CR that is
    // already there may not be doubled when LF is turned into CR LF.
    quarntest::writeAll(m_local.file("text.txt"), "one\r\ntwo\nthree\r\n");
    ASSERT_TRUE(
        ftpPutFile(connection, m_local.file("text.txt"), "text.txt", TransferType::Ascii).ok());
    // The server keeps text in its own line ends.
    EXPECT_EQ(quarntest::readAll(m_server.file("text.txt")), "one\ntwo\nthree\n");

    ASSERT_TRUE(
        ftpGetFile(connection, "text.txt", m_local.file("a.txt"), TransferType::Ascii).ok());
    EXPECT_EQ(quarntest::readAll(m_local.file("a.txt")), "one\r\ntwo\r\nthree\r\n");
    ASSERT_TRUE(
        ftpGetFile(connection, "text.txt", m_local.file("b.txt"), TransferType::Binary).ok());
    EXPECT_EQ(quarntest::readAll(m_local.file("b.txt")), "one\ntwo\nthree\n");
    EXPECT_EQ(m_trace.count("> TYPE A"), 2);
}

TEST_F(InternetFtp, DownloadReplacesTheLocalFileOnlyWhenItIsComplete) {
    const Handle connection = connectTo(m_server);
    quarntest::writeAll(m_server.file("new.txt"), "new content");
    const QString local = m_local.file("kept.txt");
    quarntest::writeAll(local, "old content");

    // The local file exists beforehand, so a download that opened and emptied it before the server
    // answered would show up as lost content.
    const Status missing = ftpGetFile(connection, "missing.txt", local, TransferType::Binary);
    EXPECT_EQ(missing.number, SystemError::InternetExtendedError);
    // The status number says only that the server refused; its own words are kept for
    // lastResponseInfo.
    EXPECT_TRUE(lastResponseInfo().startsWith("550 ")) << lastResponseInfo().toStdString();
    EXPECT_EQ(quarntest::readAll(local), "old content");

    EXPECT_TRUE(ftpGetFile(connection, "new.txt", local, TransferType::Binary).ok());
    EXPECT_EQ(quarntest::readAll(local), "new content");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_local.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Here the local side fails and the remote file is fine, so the number is a file system one
    // and not that of a server's refusal.
    EXPECT_EQ(ftpGetFile(connection, "new.txt", m_local.file("no/such/dir/x"), TransferType::Binary)
                  .number,
              SystemError::PathNotFound);
    EXPECT_EQ(
        ftpPutFile(connection, m_local.file("absent.txt"), "x.txt", TransferType::Binary).number,
        SystemError::FileNotFound);
    // The upload fails on the local file, and no empty file of that name may be left on the
    // server.
    EXPECT_FALSE(QFile::exists(m_server.file("x.txt")));
}

// libcurl hands a download over in pieces of 16 KiB; the file gets them in
// far fewer writes, every byte in its place.
TEST_F(InternetFtp, DownloadGoesToTheFileInLargeWrites) {
    const Handle connection = connectTo(m_server);
    // 40000 bytes end within a piece, 1 MiB is a whole number of pieces, and the largest leaves
    // 1234 bytes over. The last bytes of a download need writing out in each of these situations.
    static const struct {
        const char* name;
        qsizetype size;
    } cases[] = {{"a few pieces", 40000},
                 {"many batches and a part", 3 * 1024 * 1024 + 1234},
                 {"exact batches", 1024 * 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = unrepeatedBytes(c.size);
        quarntest::writeAll(m_server.file("big.bin"), bytes);
        const qint64 before = writeCallsSoFar();
        // If the counter could not be read, both readings would be -1 and their difference 0,
        // which would pass the bound below without having measured anything.
        ASSERT_GE(before, 0);
        ASSERT_TRUE(
            ftpGetFile(connection, "big.bin", m_local.file("big.bin"), TransferType::Binary).ok());
        // Read straight after the download, before other work can add writes. The bound is one
        // write per 64 KiB plus one: 1 for 40000 bytes, 17 for 1 MiB and 49 for 3146962 bytes. One
        // write per piece would take 3, 64 and 193.
        const qint64 writes = writeCallsSoFar() - before;
        EXPECT_EQ(quarntest::readAll(m_local.file("big.bin")), bytes);
        // A write per piece would be one per 16 KiB.
        EXPECT_LE(writes, 1 + c.size / (64 * 1024)) << writes;
    }
}

// A file that cannot take the whole download, whether it fails in the middle
// or only with the last bytes, fails the download and keeps the old file.
TEST_F(InternetFtp, DownloadThatTheFileCannotTakeKeepsTheOldFile) {
    const Handle connection = connectTo(m_server);
    // In the second case 280 of 300 KiB fit, so the trouble starts in the last 20 KiB. With
    // batched writes it may not show until the rest is written out at the end, after the server
    // has already reported success.
    static const struct {
        const char* name;
        qsizetype size;
        qint64 limit;
    } cases[] = {{"in the middle", 3 * 1024 * 1024, 1024 * 1024},
                 {"with the last bytes", 300 * 1024, 280 * 1024}};
    const QString local = m_local.file("kept.bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quarntest::writeAll(m_server.file("large.bin"), unrepeatedBytes(c.size));
        quarntest::writeAll(local, "old content");
        Status status;
        {
            // The block keeps the limit to the download alone. The 3 MiB source file, for one, is
            // larger than the 1 MiB limit and has to be written before it begins.
            const quarntest::FileSizeLimit limit(c.limit);
            status = ftpGetFile(connection, "large.bin", local, TransferType::Binary);
        }
        EXPECT_EQ(status.number, SystemError::DiskFull);
        EXPECT_EQ(quarntest::readAll(local), "old content");
        // The one file left is the old one, so the part that did arrive has been removed.
        EXPECT_EQ(QDir(m_local.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    // The connection goes on as before.
    quarntest::writeAll(m_server.file("small.txt"), "small");
    EXPECT_TRUE(ftpGetFile(connection, "small.txt", local, TransferType::Binary).ok());
    EXPECT_EQ(quarntest::readAll(local), "small");
}

TEST_F(InternetFtp, KeepsTheCurrentDirectoryAndSendsAbsolutePaths) {
    const Handle connection = connectTo(m_server);
    QString directory;
    ASSERT_TRUE(ftpGetCurrentDirectory(connection, directory).ok());
    EXPECT_EQ(directory, "/");

    EXPECT_TRUE(ftpCreateDirectory(connection, "sub dir").ok());
    // The trailing slash does not stay in the kept path, and a relative name is joined to that
    // path: "sub dir/" and then "deeper" give "/sub dir/deeper".
    EXPECT_TRUE(ftpSetCurrentDirectory(connection, "sub dir/").ok());
    EXPECT_TRUE(ftpCreateDirectory(connection, "deeper").ok());
    EXPECT_TRUE(QDir(m_server.file("sub dir/deeper")).exists());
    EXPECT_TRUE(ftpSetCurrentDirectory(connection, "deeper").ok());
    ftpGetCurrentDirectory(connection, directory);
    EXPECT_EQ(directory, "/sub dir/deeper");
    // The server's answer is the directory kept.
    EXPECT_TRUE(ftpSetCurrentDirectory(connection, "..").ok());
    ftpGetCurrentDirectory(connection, directory);
    EXPECT_EQ(directory, "/sub dir");
    // The caller passed just "deeper". The command carries the whole path, so it does not depend
    // on which directory the server believes to be current.
    EXPECT_GE(m_trace.count("> MKD /sub dir/deeper"), 1);

    // A refused change must leave the kept directory as it was, or later relative names would
    // point to a place that does not exist.
    const Status missing = ftpSetCurrentDirectory(connection, "missing");
    EXPECT_EQ(missing.number, SystemError::InternetExtendedError);
    EXPECT_TRUE(missing.description.startsWith("550 ")) << missing.description.toStdString();
    ftpGetCurrentDirectory(connection, directory);
    EXPECT_EQ(directory, "/sub dir");

    quarntest::writeAll(m_server.file("sub dir/gone.txt"), "x");
    EXPECT_TRUE(ftpDeleteFile(connection, "gone.txt").ok());
    EXPECT_FALSE(QFile::exists(m_server.file("sub dir/gone.txt")));
    // The second delete of the same name is refused by the server, so a missing file is an error
    // and not a silent success.
    EXPECT_EQ(ftpDeleteFile(connection, "gone.txt").number, SystemError::InternetExtendedError);
    // A path with a leading slash is taken as it stands, although the current directory is "/sub
    // dir" at this point.
    EXPECT_TRUE(ftpRemoveDirectory(connection, "/sub dir/deeper").ok());
    EXPECT_FALSE(QDir(m_server.file("sub dir/deeper")).exists());
}

TEST_F(InternetFtp, LogsInAgainWhenTheControlConnectionWasDropped) {
    const Handle connection = connectTo(m_server);
    ASSERT_TRUE(ftpCreateDirectory(connection, "sub").ok());
    ASSERT_TRUE(ftpSetCurrentDirectory(connection, "sub").ok());
    quarntest::writeAll(m_local.file("x.bin"), "payload");

    // A refused command makes libcurl close the control connection.
    EXPECT_EQ(ftpCreateDirectory(connection, "/sub").number, SystemError::InternetExtendedError);
    // The name is relative and the file must land in "/sub". The kept directory therefore has to
    // survive the lost control connection, since a new login starts at "/".
    EXPECT_TRUE(
        ftpPutFile(connection, m_local.file("x.bin"), "after-refusal.bin", TransferType::Binary)
            .ok());
    EXPECT_EQ(quarntest::readAll(m_server.file("sub/after-refusal.bin")), "payload");
    // One login is from connectTo and the other from the upload after the refusal.
    EXPECT_EQ(m_trace.count("> USER "), 2);

    // The server goes away and comes back on the same port.
    m_server.stop();
    ASSERT_TRUE(m_server.start());
    EXPECT_TRUE(
        ftpGetFile(connection, "after-refusal.bin", m_local.file("back.bin"), TransferType::Binary)
            .ok());
    EXPECT_EQ(quarntest::readAll(m_local.file("back.bin")), "payload");
    // Asked once more after the restart: the answer must still be the directory set before the
    // server stopped.
    QString directory;
    ftpGetCurrentDirectory(connection, directory);
    EXPECT_EQ(directory, "/sub");
}

TEST_F(InternetFtp, ReadsAndWritesRemoteFilesInChunks) {
    const Handle connection = connectTo(m_server);
    // 25600 bytes are cut to 25000, which is no multiple of the chunk size, so the last chunk with
    // data is a short one.
    const QByteArray bytes = everyByte(100).left(25000);
    quarntest::writeAll(m_server.file("chunks.bin"), bytes);

    Handle file = 0;
    ASSERT_TRUE(
        ftpOpenFile(connection, "chunks.bin", Access::Read, TransferType::Binary, file).ok());
    // The connection waits for the file.
    QString directory;
    // An open file occupies its connection, and other calls on it get this number until the file
    // handle is closed.
    EXPECT_EQ(ftpGetCurrentDirectory(connection, directory).number,
              SystemError::FtpTransferInProgress);
    QByteArray read;
    QList<qsizetype> sizes;
    QByteArray chunk;
    // The end of the file is an empty chunk with a good status, not a short chunk: 25000 bytes
    // come as 10000, 10000, 5000 and 0. The fatal check inside also keeps a failing read from
    // looping on stale data.
    do {
        ASSERT_TRUE(readFile(file, chunk, 10000).ok());
        sizes.append(chunk.size());
        read += chunk;
    } while (!chunk.isEmpty());
    EXPECT_EQ(sizes, (QList<qsizetype>{10000, 10000, 5000, 0}));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(closeHandle(file).ok());

    ASSERT_TRUE(
        ftpOpenFile(connection, "written.txt", Access::Write, TransferType::Ascii, file).ok());
    qint32 written = 0;
    EXPECT_TRUE(writeFile(file, "first\n", written).ok());
    // The count is of the caller's bytes: "first" and its LF make 6, whatever line ends ASCII mode
    // sends.
    EXPECT_EQ(written, 6);
    EXPECT_TRUE(writeFile(file, "second\r\n", written).ok());
    // finishFile ends the upload and reports how it went while the handle still exists. The handle
    // then has to be closed separately.
    EXPECT_TRUE(finishFile(file).ok());
    EXPECT_TRUE(closeHandle(file).ok());
    EXPECT_EQ(quarntest::readAll(m_server.file("written.txt")), "first\nsecond\n");

    // A read broken off early leaves the connection usable.
    quarntest::writeAll(m_server.file("large.bin"), everyByte(16 * 1024));
    ASSERT_TRUE(
        ftpOpenFile(connection, "large.bin", Access::Read, TransferType::Binary, file).ok());
    // Just 1000 bytes of 4 MiB are taken, so closing the handle has to break off a transfer that
    // is far from done.
    ASSERT_TRUE(readFile(file, chunk, 1000).ok());
    EXPECT_EQ(chunk, everyByte(4).left(1000));
    EXPECT_TRUE(closeHandle(file).ok());
    EXPECT_TRUE(
        ftpGetFile(connection, "chunks.bin", m_local.file("c.bin"), TransferType::Binary).ok());
    EXPECT_EQ(quarntest::readAll(m_local.file("c.bin")), bytes);

    // The variable still holds the value of the handle closed above, so the 0 checked next shows
    // that a failed open overwrites it.
    EXPECT_EQ(
        ftpOpenFile(connection, "missing.bin", Access::Read, TransferType::Binary, file).number,
        SystemError::InternetExtendedError);
    EXPECT_EQ(file, 0);

    // A read cut short by the server going away is a failure, not the end of
    // the file.
    quarntest::writeAll(m_server.file("huge.bin"), everyByte(32 * 1024));
    ASSERT_TRUE(ftpOpenFile(connection, "huge.bin", Access::Read, TransferType::Binary, file).ok());
    ASSERT_TRUE(readFile(file, chunk, 10000).ok());
    m_server.stop();
    Status status;
    // Data that had already arrived may still be handed out after the server is gone, so reads go
    // on until one fails or comes up short. A short read with a good status would look like the
    // end of the file and fails the check.
    do {
        status = readFile(file, chunk, 100000);
    } while (status.ok() && chunk.size() == 100000);
    EXPECT_EQ(status.number, SystemError::InternetConnectionAborted);
    EXPECT_TRUE(closeHandle(file).ok());
    ASSERT_TRUE(m_server.start());
}

TEST_F(InternetFtp, FindsTheEntriesOfAListingWithOrWithoutTheMachineListing) {
    // A second server that lacks the machine listing, so the same checks run once on MLSD output
    // and once on LIST output.
    quarntest::FtpServer older({.withoutMachineListing = true});
    ASSERT_TRUE(older.running());
    const QDateTime written(QDate(2023, 5, 6), QTime(17, 5), Qt::UTC);
    for (const quarntest::FtpServer* server : {&m_server, &older}) {
        const bool machine = server == &m_server;
        SCOPED_TRACE(machine ? "MLSD" : "LIST");
        quarntest::writeAll(server->file("a.txt"), "a");
        quarntest::writeAll(server->file("B.TXT"), "bb");
        quarntest::writeAll(server->file("notes"), "n");
        QDir(server->root()).mkdir("docs");
        quarntest::writeAll(server->file("docs/inner.txt"), "i");
        // Sparse: a size beyond 32 bits without the disk space.
        QFile big(server->file("big.bin"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 5 GiB is above 4294967296; a size cut to 32 bits would read 1073741824.
        ASSERT_TRUE(big.resize(Q_INT64_C(5368709120)));
        big.close();
        // Set after the file is closed, because creating and resizing it would put the present
        // time there again.
        setWriteTime(server->file("big.bin"), written);

        const Handle connection = connectTo(*server);
        // Walks a find from its first match to the end and returns the names. The walk has to end
        // with NoMoreFiles even if nothing matched, so an empty list cannot hide some other error.
        const auto names = [&](const QString& pattern) {
            QStringList found;
            FindRecord record;
            Handle find = 0;
            Status status = ftpFindFirstFile(connection, pattern, record, Flag::Reload, find);
            while (status.ok()) {
                found.append(record.name);
                status = findNextFile(find, record);
            }
            EXPECT_EQ(status.number, SystemError::NoMoreFiles);
            // When the first call finds nothing there is no find handle, and closing 0 would
            // itself be an error.
            if (find != 0) {
                closeHandle(find);
            }
            // The order of a listing is up to the server. This sort goes by character code, which
            // puts capitals first: "B.TXT" comes before "a.txt".
            found.sort();
            return found;
        };
        // Wildcard patterns ignore case, both in the names found and in the pattern itself.
        EXPECT_EQ(names("*.txt"), (QStringList{"B.TXT", "a.txt"}));
        EXPECT_EQ(names("?.TxT"), (QStringList{"B.TXT", "a.txt"}));
        // A name without wildcards is exact.
        EXPECT_EQ(names("A.TXT"), QStringList{});
        EXPECT_EQ(names("B.TXT"), QStringList{"B.TXT"});
        // "*.*" stands for all entries here, including "docs" and "notes", which have no dot.
        EXPECT_EQ(names("*.*"), (QStringList{"B.TXT", "a.txt", "big.bin", "docs", "notes"}));
        // A directory in front of the pattern picks the folder to list, and the names come back
        // without it.
        EXPECT_EQ(names("/docs/*"), QStringList{"inner.txt"});
        EXPECT_EQ(names("nothing*"), QStringList{});
        // A folder that does not exist ends like a pattern without matches: the lambda expects
        // NoMoreFiles here too.
        EXPECT_EQ(names("missing/*"), QStringList{});

        FindRecord record;
        Handle find = 0;
        // The plain name of a folder finds the folder's own entry and not what is inside it.
        ASSERT_TRUE(ftpFindFirstFile(connection, "docs", record, Flag::Reload, find).ok());
        EXPECT_EQ(record.attributes & FindAttribute::Directory, FindAttribute::Directory);
        closeHandle(find);
        ASSERT_TRUE(ftpFindFirstFile(connection, "big.bin", record, Flag::Reload, find).ok());
        EXPECT_EQ(record.attributes, FindAttribute::Normal);
        EXPECT_EQ(record.size, Q_INT64_C(5368709120));
        EXPECT_EQ(record.lastWriteTime.date(), written.date());
        // MLSD gives the time to the second in UTC. A LIST line in the usual style shows the year
        // in place of the time for an old file, so there just the date can be compared.
        if (machine) {
            EXPECT_EQ(record.lastWriteTime, written);
        }
        closeHandle(find);
        closeHandle(connection);
    }
    // The trace covers both servers. These counts prove that both listing commands were really
    // used; otherwise the two rounds could have tested the same one.
    EXPECT_GE(m_trace.count("> MLSD"), 1);
    EXPECT_GE(m_trace.count("> LIST"), 1);
}

// A folder with UTF-8 names and a Latin-1 file and folder, which the server
// passes through as their bytes: every name reads as written and every name
// found can be used.
TEST_F(InternetFtp, NamesInMixedEncodingsReadAsWrittenAndGoBackAsTheirBytes) {
    quarntest::FtpServer older({.withoutMachineListing = true});
    ASSERT_TRUE(older.running());
    // In Latin-1 the byte E9 is é. In UTF-8 it would have to be followed by continuation bytes,
    // and a dot is none, so this name cannot be read as UTF-8.
    const QByteArray latinFile = "caf\xE9.txt";
    // One path in two encodings: the first level is UTF-8 and the second Latin-1. No single
    // decoding of the whole path can give both names, so it has to be done level by level.
    const QByteArray latinFolder = "ümlaut-dir/d\xE9j\xE0";
    const QString cafe = QString::fromUtf8("café.txt");
    for (const quarntest::FtpServer* server : {&m_server, &older}) {
        SCOPED_TRACE(server == &m_server ? "MLSD" : "LIST");
        server->writeRaw("grüße.txt", "utf-8");
        server->writeRaw(latinFile, "latin-1");
        server->makeFolderRaw(latinFolder);
        server->writeRaw(latinFolder + "/inner.txt", "inner");

        const Handle connection = connectTo(*server);
        // Collects the sorted names of a find, as they read after decoding.
        const auto names = [&](const QString& pattern) {
            QStringList found;
            FindRecord record;
            Handle find = 0;
            Status status = ftpFindFirstFile(connection, pattern, record, Flag::Reload, find);
            while (status.ok()) {
                found.append(record.name);
                status = findNextFile(find, record);
            }
            if (find != 0) {
                closeHandle(find);
            }
            found.sort();
            return found;
        };
        const QString grusse = QString::fromUtf8("grüße.txt");
        const QString umlaut = QString::fromUtf8("ümlaut-dir");
        EXPECT_EQ(names("*"), (QStringList{cafe, grusse, umlaut}));
        // The pattern is compared with the decoded names, so one ü matches both entries, whatever
        // bytes the server sent for them.
        EXPECT_EQ(names(QString::fromUtf8("*ü*")), (QStringList{grusse, umlaut}));
        EXPECT_EQ(names(grusse), QStringList{grusse});
        EXPECT_EQ(names(umlaut + "/*"), QStringList{QString::fromUtf8("déjà")});

        static const struct {
            const char* name;
            // The content tells which file was reached, so a name sent back as the wrong bytes
            // cannot pass by hitting the other file.
            QByteArray content;
        } files[] = {{"café.txt", "latin-1"}, {"grüße.txt", "utf-8"}};
        for (const auto& file : files) {
            SCOPED_TRACE(file.name);
            const QString name = QString::fromUtf8(file.name);
            const Status got =
                ftpGetFile(connection, name, m_local.file("got"), TransferType::Binary);
            EXPECT_TRUE(got.ok()) << got.number << " " << lastResponseInfo().toStdString();
            EXPECT_EQ(quarntest::readAll(m_local.file("got")), file.content);
            // Opening a file for chunked reads must turn the name into its bytes just as a whole
            // download does, so both ways are tried.
            Handle open = 0;
            ASSERT_TRUE(
                ftpOpenFile(connection, name, Access::Read, TransferType::Binary, open).ok());
            QByteArray chunk;
            EXPECT_TRUE(readFile(open, chunk, 100).ok());
            EXPECT_EQ(chunk, file.content);
            closeHandle(open);
        }

        // Into the Latin-1 folder inside the UTF-8 one: the current directory
        // reads level by level, and names relative to it still work.
        const QString deja = umlaut + QString::fromUtf8("/déjà");
        ASSERT_TRUE(ftpSetCurrentDirectory(connection, deja).ok())
            << lastResponseInfo().toStdString();
        QString current;
        EXPECT_TRUE(ftpGetCurrentDirectory(connection, current).ok());
        EXPECT_EQ(current, QLatin1Char('/') + deja);
        EXPECT_TRUE(ftpGetFile(connection, "inner.txt", m_local.file("inner"), 0).ok());
        EXPECT_EQ(quarntest::readAll(m_local.file("inner")), "inner");
        // Back to the root, because the names used below are relative and belong there.
        ASSERT_TRUE(ftpSetCurrentDirectory(connection, "/").ok());

        // An upload under a listed name replaces that file, and a delete
        // removes it.
        quarntest::writeAll(m_local.file("new"), "replaced");
        EXPECT_TRUE(ftpPutFile(connection, m_local.file("new"), cafe, TransferType::Binary).ok());
        // Read back through the Latin-1 bytes. Had the upload sent the name in UTF-8, this file
        // would keep its old content and a fourth entry would stand beside it, which the count of
        // 3 rules out.
        EXPECT_EQ(server->readRaw(latinFile), "replaced");
        EXPECT_EQ(server->entriesRaw().size(), 3);
        EXPECT_TRUE(ftpDeleteFile(connection, cafe).ok()) << lastResponseInfo().toStdString();
        EXPECT_FALSE(server->entriesRaw().contains(latinFile));
        closeHandle(connection);

        // A connection that never listed the folder looks the name up first.
        server->writeRaw(latinFile, "again");
        const Handle fresh = connectTo(*server);
        EXPECT_TRUE(ftpGetFile(fresh, cafe, m_local.file("again"), TransferType::Binary).ok())
            << lastResponseInfo().toStdString();
        EXPECT_EQ(quarntest::readAll(m_local.file("again")), "again");
        closeHandle(fresh);
    }
}

TEST_F(InternetFtp, RefusedLoginsAndUnreachableHostsGiveTheirNumbers) {
    // A session apart from m_session, so TearDown does not close it. The test has to do that
    // itself or the handle count will not match.
    Handle session = 0;
    ASSERT_TRUE(open(QStringLiteral("Quarn Test"), session).ok());
    const quarntest::SilentServer silent;
    // Keeps the silent case short: without it that case would wait for the ordinary time-out and
    // could break the limit of five seconds.
    const quarntest::ShortTimeouts shortTimeouts;
    // The last three hosts give one number for different reasons: a name that does not resolve, a
    // host with a blank in it, and a port above 65535.
    static const struct {
        const char* name;
        QString host;
        QString password;
        qint32 number;
    } cases[] = {
        {"wrong password", m_server.host(), QStringLiteral("wrong"),
         SystemError::InternetIncorrectPassword},
        {"refused", quarntest::refusingHost(), m_server.password(),
         SystemError::InternetCannotConnect},
        {"silent", silent.host(), m_server.password(), SystemError::InternetTimeout},
        {"unknown host", QStringLiteral("nonexistent-host.invalid"), m_server.password(),
         SystemError::InternetNameNotResolved},
        {"not a host name", QStringLiteral("bad host"), m_server.password(),
         SystemError::InternetNameNotResolved},
        {"bad port", QStringLiteral("127.0.0.1:99999"), m_server.password(),
         SystemError::InternetNameNotResolved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        // Starts at -1 so that the 0 expected below must have been written by the failed connect.
        Handle connection = -1;
        const Status status =
            connect(session, c.host, 0, m_server.user(), c.password, Flag::Passive, connection);
        EXPECT_EQ(status.number, c.number);
        EXPECT_EQ(connection, 0);
        EXPECT_LT(clock.elapsed(), 5000);
    }
    EXPECT_EQ(platform::errorDescription(platform::ErrorKind::System, SystemError::InternetTimeout),
              "The operation timed out.");
    closeHandle(session);
}

TEST_F(InternetFtp, RefusesLineBreaksAndNulsBeforeSendingAnything) {
    const Handle connection = connectTo(m_server);
    // Drops the lines of the login, so that whatever the trace holds at the end was sent by the
    // calls that should have been refused.
    m_trace.clear();
    // An FTP command ends at CR LF. Sent as it stands, this name would reach the server as two
    // commands, the second being DELE b.
    const QString injected = QStringLiteral("a\r\nDELE b");
    EXPECT_EQ(ftpCreateDirectory(connection, injected).number, SystemError::InvalidParameter);
    EXPECT_EQ(ftpDeleteFile(connection, QStringLiteral("a\nb")).number,
              SystemError::InvalidParameter);
    EXPECT_EQ(ftpSetCurrentDirectory(connection, QString(QStringLiteral("a")) + QChar(0)).number,
              SystemError::InvalidParameter);
    EXPECT_EQ(ftpGetFile(connection, injected, m_local.file("x"), TransferType::Binary).number,
              SystemError::InvalidParameter);
    // The password becomes part of a command as well, so connect has to check it before it sends
    // anything.
    Handle other = 0;
    EXPECT_EQ(connect(m_session, m_server.host(), 0, m_server.user(),
                      QStringLiteral("pw\r\nDELE b"), Flag::Passive, other)
                  .number,
              SystemError::InvalidParameter);
    EXPECT_TRUE(m_trace.lines().isEmpty()) << m_trace.lines().join('\n').toStdString();
    // A CR is refused even without an LF, while blanks and tabs pass because file names may
    // contain them.
    EXPECT_FALSE(isCommandSafe(u"a\rb"));
    EXPECT_TRUE(isCommandSafe(u"a b\t"));
}

TEST_F(InternetFtp, ClosingAHandleClosesWhatWasOpenedThroughIt) {
    EXPECT_EQ(closeHandle(0).number, SystemError::InvalidHandle);
    const Handle connection = connectTo(m_server);
    quarntest::writeAll(m_server.file("f.txt"), "f");
    FindRecord record;
    Handle find = 0;
    // An open find does not occupy the connection as an open file does: the file below is opened
    // while the find is still there.
    ASSERT_TRUE(ftpFindFirstFile(connection, "*", record, 0, find).ok());
    Handle file = 0;
    ASSERT_TRUE(ftpOpenFile(connection, "f.txt", Access::Read, TransferType::Binary, file).ok());
    // The four are the session, the connection, the find and the file.
    EXPECT_EQ(openHandleCount(), m_handlesBefore + 4);
    EXPECT_TRUE(closeHandle(m_session).ok());
    EXPECT_EQ(openHandleCount(), m_handlesBefore);
    // Handles closed along with the session are no longer valid, and using one gives an error
    // number.
    EXPECT_EQ(closeHandle(connection).number, SystemError::InvalidHandle);
    QByteArray buffer;
    EXPECT_EQ(readFile(file, buffer, 1).number, SystemError::InvalidHandle);
    // The session is already closed, and TearDown would otherwise try to close it again.
    m_session = 0;
    // The password went out masked, and only there.
    EXPECT_EQ(m_trace.count("> PASS ****"), 1);
}

// A reply that is there before libcurl looks for it (a quick server, or this
// process held up just after the command went out) is taken at once: the
// transfer goes on without waiting for a time-out.
TEST_F(InternetFtp, GoesOnAtOnceAfterAReplyThatCameFirst) {
    struct Line {
        qint64 ms;
        QString text;
    };
    // Guards the list of lines, which the trace handler fills and the test body clears and
    // searches, in case the handler is called on another thread.
    std::mutex mutex;
    std::vector<Line> lines;
    QElapsedTimer clock;
    clock.start();
    // The pause comes after the command has gone out, so the reply is already waiting when libcurl
    // gets to look for it. It is taken before the lock and before the clock is read, so the line's
    // time is that at the end of the pause.
    setTraceHandler([&](const QString& line) {
        if (line.startsWith(QLatin1String("> EPSV"))) {
            // The server answers meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::lock_guard lock(mutex);
        lines.push_back({clock.elapsed(), line});
    });
    const QByteArray bytes = everyByte(64);
    quarntest::writeAll(m_local.file("all.bin"), bytes);
    struct Case {
        const char* name;
        std::function<bool(Handle)> transfer;
    };
    // The order matters: the first case uploads "up.bin", which the other two read.
    const Case cases[] = {
        {"put",
         [&](Handle connection) {
             return ftpPutFile(connection, m_local.file("all.bin"), "up.bin", TransferType::Binary)
                 .ok();
         }},
        {"get",
         [&](Handle connection) {
             return ftpGetFile(connection, "up.bin", m_local.file("down.bin"),
                               TransferType::Binary)
                 .ok();
         }},
        {"chunked read",
         [&](Handle connection) {
             Handle file = 0;
             QByteArray buffer;
             const bool read =
                 ftpOpenFile(connection, "up.bin", Access::Read, TransferType::Binary, file)
                     .ok() &&
                 readFile(file, buffer, qint32(bytes.size())).ok() && buffer == bytes;
             // The close comes first in the expression, so it runs even when the read failed.
             // Otherwise the file would stay open and occupy the connection for later work.
             return closeHandle(file).ok() && read;
         }},
    };
    const Handle connection = connectTo(m_server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex);
            // Removes the lines of the login and of the earlier cases, so that the first 229 found
            // belongs to this transfer.
            lines.clear();
        }
        EXPECT_TRUE(c.transfer(connection));
        // Taken only after the transfer is done, because the handler needs the same lock for every
        // line. It is released at the end of the round, before the next transfer starts.
        std::lock_guard lock(mutex);
        // 229 is the reply to EPSV. The time from it to the next line shows how long the transfer
        // stood still.
        const auto reply = std::find_if(lines.begin(), lines.end(), [](const Line& line) {
            return line.text.startsWith(QLatin1String("< 229"));
        });
        ASSERT_NE(reply, lines.end());
        // The next line is read below, so it must exist; a reply at the very end would leave
        // nothing to measure.
        ASSERT_NE(reply + 1, lines.end());
        // Without it, a wait of the poll's whole time-out (100 ms) or libcurl's own.
        EXPECT_LT((reply + 1)->ms - reply->ms, 60) << (reply + 1)->text.toStdString();
        // TearDown searches only m_trace, so the lines gathered by this handler are checked here.
        for (const Line& line : lines) {
            EXPECT_FALSE(line.text.contains(m_server.password()));
        }
    }
    // The handler refers to the mutex, the list and the clock of this test, so it must be gone
    // before they are.
    setTraceHandler({});
    EXPECT_EQ(quarntest::readAll(m_local.file("down.bin")), bytes);
}

TEST(InternetConnectedState, ComesFromTheProviderWhileOneIsSet) {
    // Starts at a value that is neither 0 nor a connection flag, so the first check shows that
    // flags is written even when the answer is no.
    qint32 flags = -1;
    {
        // The provider lasts as long as this object; the block ends it before the next one is set.
        const quarntest::ConnectedState offline(false);
        EXPECT_FALSE(getConnectedState(flags));
        EXPECT_EQ(flags, 0);
    }
    {
        const quarntest::ConnectedState online(true);
        EXPECT_TRUE(getConnectedState(flags));
        EXPECT_EQ(flags, ConnectionFlag::Lan);
    }
    // The machine's own answer depends on it; it is given without a provider.
    const bool machine = getConnectedState(flags);
    // Whatever the machine answers, the two results must agree: Lan with true and 0 with false.
    EXPECT_EQ(flags, machine ? ConnectionFlag::Lan : 0);
}

} // namespace
