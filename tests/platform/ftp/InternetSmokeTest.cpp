#include "platform/Internet.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <QDebug>
using namespace platform::Internet;
TEST(Smoke, Basic) {
    quarntest::FtpServer server;
    ASSERT_TRUE(server.running()) << server.log().toStdString();
    QStringList trace;
    setTraceHandler([&](const QString& l){ trace << l; });
    Handle s = 0, c = 0;
    ASSERT_TRUE(open("x", s).ok());
    auto st = connect(s, server.host(), 0, server.user(), server.password(), Flag::Passive, c);
    ASSERT_TRUE(st.ok()) << st.number << st.description.toStdString() << trace.join("\n").toStdString();
    quarntest::writeAll(server.file("a.txt"), "one\r\ntwo\n");
    quarntest::TempDir dir;
    st = ftpGetFile(c, "a.txt", dir.file("a.txt"), TransferType::Ascii);
    EXPECT_TRUE(st.ok()) << st.number;
    EXPECT_EQ(quarntest::readAll(dir.file("a.txt")), QByteArray("one\r\ntwo\r\n"));
    st = ftpCreateDirectory(c, "sub");
    EXPECT_TRUE(st.ok()) << st.number;
    st = ftpCreateDirectory(c, "sub");
    EXPECT_EQ(st.number, 12003) << st.description.toStdString();
    st = ftpSetCurrentDirectory(c, "sub/");
    EXPECT_TRUE(st.ok()) << st.number;
    QString d; ftpGetCurrentDirectory(c, d); EXPECT_EQ(d, "/sub");
    st = ftpPutFile(c, dir.file("a.txt"), "b.txt", TransferType::Binary);
    EXPECT_TRUE(st.ok()) << st.number;
    EXPECT_TRUE(QFile::exists(server.file("sub/b.txt")));
    FindRecord r; Handle f = 0;
    st = ftpFindFirstFile(c, "*.txt", r, 0, f);
    EXPECT_TRUE(st.ok()) << st.number; EXPECT_EQ(r.name, "b.txt"); qDebug() << r.lastWriteTime << r.size;
    closeHandle(f);
    Handle file = 0;
    st = ftpOpenFile(c, "b.txt", Access::Read, TransferType::Binary, file);
    EXPECT_TRUE(st.ok()) << st.number;
    QByteArray buf; st = readFile(file, buf, 4); EXPECT_EQ(buf, "one\r");
    st = readFile(file, buf, 100); EXPECT_EQ(buf, "\ntwo\r\n");
    st = readFile(file, buf, 100); EXPECT_TRUE(buf.isEmpty()); EXPECT_TRUE(st.ok());
    closeHandle(file);
    st = ftpOpenFile(c, "w.bin", Access::Write, TransferType::Binary, file);
    EXPECT_TRUE(st.ok()) << st.number;
    qint32 w; EXPECT_TRUE(writeFile(file, "hello ", w).ok()); EXPECT_TRUE(writeFile(file, "world", w).ok());
    EXPECT_TRUE(finishFile(file).ok()); closeHandle(file);
    EXPECT_EQ(quarntest::readAll(server.file("sub/w.bin")), "hello world");
    closeHandle(s);
    EXPECT_EQ(openHandleCount(), 0);
    setTraceHandler({});
    qDebug().noquote() << trace.join("\n");
}
