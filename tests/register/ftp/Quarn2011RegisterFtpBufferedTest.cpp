/*
 * Runs buffered gets and puts, and reads of a file's first bytes, against an FTP server on disk,
 * and compares progress events, the bytes that arrive and the error text with what is expected.
 * Test data comes from bytesOf and the expected events from progressOf; the fixture gathers the
 * real events in getProgress and putProgress, which grow until a test clears them. Handlers tied
 * to the progress signals run in the middle of a transfer, which lets a test stop it, or the
 * server, at an exact byte count. After a stop or a failure the tests also check that the session
 * still counts as open.
 */
#include "tests/register/ftp/RegisterFtpFixture.h"

#include "platform/files/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

using Progress = std::tuple<QString, qint64, qint64>; // as the fixture collects them

// Bytes that show where they were cut: no two neighbouring chunks alike.
QByteArray bytesOf(qsizetype size) {
    // The bytes start out undefined, which is fine only because the loop writes every one of them.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        // The first term alone repeats after 256 bytes; i / 251 shifts the pattern on so that
        // equal stretches do not line up. Byte 0 is 0, byte 256 is 1792 + 1 = 1793, kept as 1, and
        // byte 10000, the start of a second chunk, is 70039, kept as 151.
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

// The expected events of a transfer: `steps` as "bytes so far", all of `total`.
QList<Progress> progressOf(const QString& file, std::initializer_list<qint64> steps, qint64 total) {
    // No steps give an empty list, so comparing with it asserts that no event was raised at all.
    QList<Progress> events;
    for (const qint64 step : steps) {
        events.append({file, step, total});
    }
    return events;
}

// While alive, this process may write files of at most `bytes` (root too).
class FileSizeLimit {
public:
    // Lowers only the soft limit: the hard one stays as it was, so the destructor may raise the
    // soft limit again without privileges. The limit covers the whole process, so keep the scope
    // down to the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // which is what the transfer has to report.
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back before the signal handler does, so no write can meet the small limit
    // with the default action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_signal);
    }

private:
    struct rlimit m_saved;
    void (*m_signal)(int);
};

TEST_F(RegisterFtp, GetBufferedRaisesProgressAfterEveryChunk) {
    ASSERT_TRUE(openSession());
    // A file no larger than the buffer, or a buffer of 0, expects no events. A buffer of 250000
    // still moves 100000 at a time. Where the size is a multiple of the chunk, as 20000 is of
    // 10000, the final count is expected twice; 25000 ends on a short chunk and reports it once.
    const struct {
        const char* name;
        qint64 size;
        qint32 bufferSize;
        std::initializer_list<qint64> steps; // empty: one whole download
    } cases[] = {
        {"three chunks", 25000, 10000, {0, 10000, 20000, 25000}},
        {"two full chunks", 20000, 10000, {0, 10000, 20000, 20000}},
        {"chunks at most 100000", 300000, 250000, {0, 100000, 200000, 300000, 300000}},
        {"one chunk", 10000, 10000, {}},
        {"no buffer", 25000, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = bytesOf(c.size);
        quarntest::writeAll(server.file("r.bin"), bytes);
        // A longer local file keeps nothing of its own.
        quarntest::writeAll(local.file("r.bin"), QByteArray(400000, 'x'));
        // Both collectors still hold the previous case, and the comparisons below are on whole
        // lists and counts.
        getProgress.clear();
        trace.clear();
        QString error = QStringLiteral("unchanged");
        // The blanks around the remote name must be trimmed: the events below carry plain "r.bin".
        EXPECT_TRUE(control.FTPSessionGetBuffered(" r.bin ", local.file("r.bin"), false, error,
                                                  c.bufferSize));
        EXPECT_EQ(error, "unchanged");
        EXPECT_EQ(getProgress, progressOf("r.bin", c.steps, c.size));
        EXPECT_EQ(quarntest::readAll(local.file("r.bin")), bytes);
        // One RETR shows that the chunks are pieces of a single download, not a request per chunk.
        EXPECT_EQ(trace.count("> RETR"), 1);
        EXPECT_TRUE(control.FTPSessionTest(error));
        EXPECT_FALSE(control.FTPSessionStopped());
    }
}

TEST_F(RegisterFtp, PutBufferedRaisesProgressAfterEveryChunk) {
    ASSERT_TRUE(openSession());
    const struct {
        const char* name;
        qint64 size;
        qint32 bufferSize;
        // Unlike a get, a put reports the final count once even when the size divides evenly:
        // 20000 in chunks of 10000 gives 0, 10000, 20000. A negative buffer size behaves like 0
        // does for a get.
        std::initializer_list<qint64> steps;
    } cases[] = {
        {"three chunks", 25000, 10000, {0, 10000, 20000, 25000}},
        {"two full chunks", 20000, 10000, {0, 10000, 20000}},
        {"chunks at most 100000", 300000, 250000, {0, 100000, 200000, 300000}},
        {"one chunk", 10000, 10000, {}},
        {"no buffer", 25000, -1, {}},
    };
    const QString file = local.file("up.bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = bytesOf(c.size);
        quarntest::writeAll(file, bytes);
        // Longer than the largest case, 300000, so a put that failed to cut the old file would
        // leave x bytes at the end and fail the comparison.
        quarntest::writeAll(server.file("up.bin"), QByteArray(400000, 'x'));
        putProgress.clear();
        trace.clear();
        QString error = QStringLiteral("unchanged");
        EXPECT_TRUE(control.FTPSessionPutBuffered(file + " ", "up.bin", false, error, c.bufferSize))
            << kept(error).toStdString();
        EXPECT_EQ(error, "unchanged");
        // A put names the local path in its events, here without the trailing blank that was
        // passed, where a get names the remote file.
        EXPECT_EQ(putProgress, progressOf(file, c.steps, c.size));
        EXPECT_EQ(quarntest::readAll(server.file("up.bin")), bytes);
        EXPECT_EQ(trace.count("> STOR"), 1);
        EXPECT_TRUE(control.FTPSessionTest(error));
    }
}

TEST_F(RegisterFtp, ABufferedGetStoppedKeepsWhatItWrote) {
    const QByteArray bytes = bytesOf(45000);
    quarntest::writeAll(server.file("r.bin"), bytes);
    ASSERT_TRUE(openSession());
    QString refusal;
    QObject::connect(&control, &Quarn2011Register::FTPSessionGetProgress, &control,
                     [&](const QString&, qint64 done, qint64) {
                         // This holds for two events, the one at 10000 of 45000 and the closing
                         // one at 10000 of 10000, so the body runs twice. The inner get must be
                         // refused both times, or the local file x would exist at the end.
                         if (done == 10000) {
                             // The transfer keeps the session to itself.
                             control.FTPSessionGet("r.bin", local.file("x"), false, refusal);
                             control.FTPSessionStop();
                         }
                     });
    QString error = QStringLiteral("unchanged");
    // A stopped get counts as success and leaves the error alone; a stopped put, in the next test,
    // returns false with "Interrupted."
    EXPECT_TRUE(control.FTPSessionGetBuffered("r.bin", local.file("r.bin"), false, error));
    EXPECT_EQ(error, "unchanged");
    EXPECT_TRUE(control.FTPSessionStopped());
    // After the stop comes one more event whose total is the number of bytes kept, so a progress
    // display ends at 100 percent of 10000.
    EXPECT_EQ(getProgress,
              progressOf("r.bin", {0, 10000}, 45000) + progressOf("r.bin", {10000}, 10000));
    EXPECT_EQ(quarntest::readAll(local.file("r.bin")), bytes.left(10000));
    EXPECT_EQ(refusal, "Can't Get File [r.bin] - Handle is non-zero.");
    EXPECT_TRUE(control.FTPSessionTest(error));
    EXPECT_FALSE(QFile::exists(local.file("x")));
}

TEST_F(RegisterFtp, ABufferedPutStoppedFromATimerIsInterrupted) {
    const QString file = local.file("up.bin");
    const QByteArray bytes = bytesOf(25000);
    quarntest::writeAll(file, bytes);
    ASSERT_TRUE(openSession());
    QString error;
    // The timer fires at the first pause, after the first chunk.
    QTimer::singleShot(0, &control, [&] { control.FTPSessionStop(); });
    // The zero-delay timer can run only once the put lets Qt process events, so this also shows
    // that it does so between chunks.
    EXPECT_FALSE(control.FTPSessionPutBuffered(file, "up.bin", false, error));
    EXPECT_EQ(kept(error), "Can't Put File [" + file + "] - Interrupted.");
    EXPECT_EQ(control.FTPShortError(), "Interrupted.");
    EXPECT_TRUE(control.FTPSessionStopped());
    // No closing event follows here, unlike after a stopped get.
    EXPECT_EQ(putProgress, progressOf(file, {0, 10000}, 25000));
    // The server keeps what was sent.
    EXPECT_EQ(quarntest::readAll(server.file("up.bin")), bytes.left(10000));
    EXPECT_TRUE(control.FTPSessionTest(error));
}

TEST_F(RegisterFtp, BufferedTransferFailuresNameTheirCause) {
    const QString big = local.file("big.bin");
    quarntest::writeAll(big, bytesOf(25000));
    quarntest::writeAll(local.file("empty.bin"), "");
    quarntest::writeAll(server.file("r.bin"), bytesOf(25000));
    quarntest::writeAll(server.file("empty.bin"), "");
    // The returned callable copies the path and the pointer because it runs later, from the table,
    // when these parameters are gone. The remote names are literals, so the pointer stays valid.
    const auto get = [this](const char* remote, QString localFile) {
        return [this, remote, localFile](QString& e) {
            return control.FTPSessionGetBuffered(remote, localFile, false, e);
        };
    };
    const auto put = [this](QString localFile, const char* remote) {
        return [this, remote, localFile](QString& e) {
            return control.FTPSessionPutBuffered(localFile, remote, false, e);
        };
    };
    // Captured by reference in the table below, so both must outlive it; buffer later also takes
    // the error text of the last session test.
    QString buffer;
    qint32 read = 0;
    // Without a session: the existence test fails, and the put's local file
    // is tested first.
    const FailureCase closed[] = {
        {"get", get("r.bin", local.file("r.bin")), "Can't Get File [r.bin] - File does not exist.",
         "File does not exist."},
        {"put of a missing file", put(local.file("none.bin"), "n.bin"),
         "Can't Put File [" + local.file("none.bin") + "] - File does not exist.",
         "File does not exist."},
        {"put", put(big, "n.bin"), "Can't Put File [" + big + "] - Session is not opened.",
         "Session is not opened."},
        {"buffer",
         [&](QString& e) { return control.FTPSessionGetBuffer("r.bin", 5, buffer, read, e); },
         "Can't Get File [r.bin] - Session is not opened.", "Session is not opened."},
    };
    // Has to run before the session opens, as these messages depend on there being none.
    expectFailures(closed);

    ASSERT_TRUE(openSession());
    const FailureCase open[] = {
        {"no remote file", get(" ", local.file("r.bin")),
         "Can't Get File - Remote File has not been defined.", "Remote File has not been defined."},
        {"no local file", get("r.bin", " "),
         "Can't Get File [r.bin] - Local File has not been defined.",
         "Local File has not been defined."},
        {"missing remote file", get("none.bin", local.file("r.bin")),
         "Can't Get File [none.bin] - File does not exist.", "File does not exist."},
        {"empty remote file", get("empty.bin", local.file("r.bin")),
         "Can't Get File [empty.bin] - File is empty.", "File is empty."},
        {"local folder missing", get("r.bin", local.file("none/r.bin")),
         "Can't Get File [r.bin] - Path not found.", "Path not found"},
        {"no local file to put", put(" ", "n.bin"),
         "Can't Put File - Local File has not been defined.", "Local File has not been defined."},
        {"empty local file", put(local.file("empty.bin"), "n.bin"),
         "Can't Put File [" + local.file("empty.bin") + "] - File is empty.", "File is empty."},
        {"no remote file to put", put(big, ""),
         "Can't Put File [" + big + "] - FTP Open Error - FTPSessionPutBuffered/87.",
         "FTPSessionPutBuffered/87"},
        {"remote folder missing", put(big, "none/n.bin"),
         "Can't Put File [" + big +
             "] - FTP Open Error - FTPSessionPutBuffered/550 No such file "
             "or directory.",
         "FTPSessionPutBuffered/550 No such file or directory."},
    };
    expectFailures(open);
    // Rows above name this path as their target, so its absence shows they failed before a local
    // file was made.
    EXPECT_FALSE(QFile::exists(local.file("r.bin")));

    // A remote file that will not open leaves the local file as it was, and
    // makes none.
    QDir(server.root()).mkdir("folder.bin");
    quarntest::writeAll(local.file("old.bin"), "old");
    for (const QString& name : {QStringLiteral("old.bin"), QStringLiteral("new.bin")}) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(
            control.FTPSessionGetBuffered("folder.bin", local.file(name), false, error, 1));
        EXPECT_EQ(kept(error), "Can't Open File [folder.bin] - FTP Open Error - "
                               "FTPSessionGetBuffered/550 Is a directory.");
    }
    EXPECT_EQ(quarntest::readAll(local.file("old.bin")), "old");
    EXPECT_FALSE(QFile::exists(local.file("new.bin")));
    // Checked before the disk-full case, which does raise events; the exact list compared after
    // that case relies on getProgress being empty here.
    EXPECT_TRUE(getProgress.isEmpty());
    EXPECT_TRUE(putProgress.isEmpty());

    // A local disk that takes no more fails the download.
    {
        // The limit falls inside the second chunk: the first ends at 10000 and fits, the second
        // would end at 20000. Hence the events 0 and 10000, then the failure.
        FileSizeLimit limit(15000);
        QString error;
        EXPECT_FALSE(control.FTPSessionGetBuffered("r.bin", local.file("r.bin"), false, error));
        EXPECT_EQ(kept(error), "Can't Get File [r.bin] - Disk full.");
    }
    EXPECT_EQ(getProgress, progressOf("r.bin", {0, 10000}, 25000));
    EXPECT_TRUE(control.FTPSessionTest(buffer));
}

// The server going away mid-transfer fails the transfer, under the local
// file's name for a download; neither reports success.
TEST_F(RegisterFtp, AServerThatGoesAwayFailsTheBufferedTransfer) {
    // Eighty chunks of 100000, so most of the file is still outstanding when the server stops
    // after the first.
    quarntest::writeAll(server.file("r.bin"), bytesOf(8000000));
    const QString file = local.file("up.bin");
    quarntest::writeAll(file, bytesOf(8000000));
    const auto stopServer = [this](const QString&, qint64 done, qint64) {
        if (done == 100000) {
            server.stop();
        }
    };
    const struct {
        const char* name;
        std::function<bool(QString&)> transfer;
        QString failure;
    } cases[] = {
        {"get",
         [&](QString& e) {
             return control.FTPSessionGetBuffered("r.bin", local.file("r.bin"), false, e, 100000);
         },
         "Can't Get File [" + local.file("r.bin") +
             "] - FTP Read Error - FTPSessionGetBuffered/12030."},
        {"put",
         [&](QString& e) {
             return control.FTPSessionPutBuffered(file, "up.bin", false, e, 100000);
         },
         "Can't Put File [" + file + "] - FTP Put Error - FTPSessionPutBuffered/12030."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before stopped the server, so it must be up again before a session can open.
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(openSession());
        // Kept so that it can be cut at the end of the round; otherwise handlers would pile up
        // from case to case.
        const QMetaObject::Connection get = QObject::connect(
            &control, &Quarn2011Register::FTPSessionGetProgress, &control, stopServer);
        const QMetaObject::Connection put = QObject::connect(
            &control, &Quarn2011Register::FTPSessionPutProgress, &control, stopServer);
        QString error;
        EXPECT_FALSE(c.transfer(error));
        EXPECT_EQ(kept(error), c.failure);
        // The session still counts as open although its server is gone, so it has to be closed
        // before the next round opens one.
        EXPECT_TRUE(control.FTPSessionTest(error)) << error.toStdString();
        QObject::disconnect(get);
        QObject::disconnect(put);
        control.FTPSessionClose();
    }
    ASSERT_TRUE(server.start());
}

TEST_F(RegisterFtp, GetBufferReadsTheFirstBytes) {
    QByteArray bytes = bytesOf(1000);
    // The length is given because the NUL would otherwise end the literal. In Windows-1252 the
    // first two bytes are the euro sign and é, and the NUL checks that the read does not stop
    // there.
    bytes.replace(0, 3, QByteArray("\x80\xE9\x00", 3));
    quarntest::writeAll(server.file("r.bin"), bytes);
    {
        // Sparse: beyond 2 GiB, which is not "empty".
        QFile file(server.file("huge.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(Q_INT64_C(5368709120)));
    }
    ASSERT_TRUE(openSession());
    QString buffer;
    qint32 read = -1;
    QString error = QStringLiteral("unchanged");
    EXPECT_TRUE(control.FTPSessionGetBuffer("r.bin", 5, buffer, read, error));
    EXPECT_EQ(read, 5);
    EXPECT_EQ(buffer, platform::Windows1252::decode(bytes.left(5)));
    EXPECT_EQ(buffer.left(2), QString::fromUtf8("\u20AC\u00E9"));
    // Asking for more than the file holds is no error: read gives the 1000 bytes that came, not
    // the 5000 asked for.
    EXPECT_TRUE(control.FTPSessionGetBuffer("r.bin", 5000, buffer, read, error));
    EXPECT_EQ(read, 1000);
    EXPECT_EQ(buffer.size(), 1000);
    EXPECT_TRUE(control.FTPSessionGetBuffer("huge.bin", 5, buffer, read, error));
    EXPECT_EQ(buffer, QString(5, QChar(0)));
    EXPECT_EQ(error, "unchanged");

    // Less than one byte is a read that fails.
    EXPECT_FALSE(control.FTPSessionGetBuffer("r.bin", 0, buffer, read, error));
    EXPECT_EQ(kept(error), "Can't Get File [r.bin] - FTP Read Error - FTPSessionGetBuffer/87.");
    // The count is reset on failure; it held 5 from the read before.
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(control.FTPSessionTest(error));
}

} // namespace
