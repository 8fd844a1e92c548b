/*
 * Checks finding, counting, deleting and downloading by mask, with the FTP server's folder on disk
 * as the reference. The derived fixture records found events in found and hands them to onFound,
 * through which a test cancels or stops a running find; outcomes of deletions and downloads are
 * read from deleted and downloaded. The order of a listing is not relied on, so names and outcomes
 * are sorted before lists of several are compared. The collected lists grow until cleared, and
 * handlers connected inside a test stay until its end, which is why the steps that use them come
 * last.
 */
#include "tests/register/ftp/RegisterFtpFixture.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace {

using Outcome = std::pair<QString, bool>;

// Call it after the content is written, since writing moves the time. ReadWrite opens the file
// without emptying it, where WriteOnly alone would truncate it. A failed ASSERT leaves only this
// helper, not the calling test.
void setWriteTime(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Sparse: a size beyond 32 bits without the disk space.
void writeSparse(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

// Works on its own copy, so the collected list keeps its order of arrival. Pairs compare by name
// first, then false before true.
QList<Outcome> sorted(QList<Outcome> outcomes) {
    std::sort(outcomes.begin(), outcomes.end());
    return outcomes;
}

// The sort is case-sensitive, so capitals come first: "B.TXT" stands before "a.txt" in the
// expected lists.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

class RegisterFtpFind : public RegisterFtp {
protected:
    // The event is stored before onFound is called, so the size of found is that event's number,
    // counted from 1. Cancel is passed on by reference, which is how a test's answer gets back to
    // the control.
    RegisterFtpFind() {
        QObject::connect(&control, &Quarn2011Register::FTPSessionFileFound, &control,
                         [this](bool directory, const QString& name, qint64 size,
                                const QString& date, const QString& time, bool& cancel) {
                             found.append({directory, name, size, date, time});
                             if (onFound) {
                                 onFound(qint32(found.size()), cancel);
                             }
                         });
    }

    QStringList foundNames() const {
        QStringList names;
        for (const Found& f : found) {
            names.append(std::get<1>(f));
        }
        return sorted(names);
    }

    // A file's content is its own name, so no two files of a call are alike.
    void writeFiles(const quarntest::FtpServer& on, const QStringList& names) {
        for (const QString& name : names) {
            quarntest::writeAll(on.file(name), name.toUtf8());
        }
    }

    // directory, name, size, write date, write time
    using Found = std::tuple<bool, QString, qint64, QString, QString>;
    QList<Found> found;
    // The n-th event (from 1) and its Cancel.
    std::function<void(qint32, bool&)> onFound;
};

TEST_F(RegisterFtpFind, FindsByMaskInAnyCaseWithOrWithoutTheMachineListing) {
    // A second server that offers only the plain listing; the loop puts the same files on both and
    // expects the same answers, apart from the time of an old file.
    quarntest::FtpServer older({.withoutMachineListing = true});
    ASSERT_TRUE(older.running());
    const QDateTime old(QDate(2023, 5, 6), QTime(17, 5), Qt::UTC);
    // Recent: the listing gives no year, and a date that would lie ahead moves back.
    const QDateTime recent(QDate::currentDate().addDays(-2), QTime(9, 30), Qt::UTC);
    const QString recentDate = recent.date().toString("yyyy-MM-dd");
    for (const quarntest::FtpServer* on : {&server, &older}) {
        const bool machine = on == &server;
        SCOPED_TRACE(machine ? "MLSD" : "LIST");
        writeFiles(*on, {"a.txt", "B.TXT", "notes"});
        quarntest::writeAll(on->file("recent.txt"), "recent");
        setWriteTime(on->file("recent.txt"), recent);
        QDir(on->root()).mkdir("docs");
        quarntest::writeAll(on->file("docs/inner.txt"), "i");
        // Past 4294967296, so a size cut to 32 bits would show up as 1073741824.
        writeSparse(on->file("big.bin"), Q_INT64_C(5368709120));
        setWriteTime(on->file("big.bin"), old);
        // Seeded so that the empty error checked after the first find shows the text was cleared,
        // not merely left alone.
        QString error = QStringLiteral("unchanged");
        // Opened by hand because the server changes from round to round; the session is closed at
        // the end of the round so that the next can open its own.
        ASSERT_TRUE(control.FTPSessionOpen(on->host(), on->user(), on->password(), error));

        found.clear();
        // The blanks are trimmed and case is ignored, so B.TXT matches as well. The file inside
        // docs does not count, as a mask without a folder looks only at the top level.
        EXPECT_EQ(control.FTPSessionFileFind(" *.txt ", error), 3);
        EXPECT_EQ(error, "");
        EXPECT_EQ(foundNames(), (QStringList{"B.TXT", "a.txt", "recent.txt"}));
        EXPECT_TRUE(found.contains(Found{false, "recent.txt", 6, recentDate, "09:30"}));
        found.clear();
        EXPECT_EQ(control.FTPSessionFileFind("docs/*.TXT", error), 1);
        // The event gives the bare name, without the folder from the mask.
        EXPECT_EQ(foundNames(), QStringList{"inner.txt"});
        found.clear();
        EXPECT_EQ(control.FTPSessionFileFind("big.*", error), 1);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(std::get<2>(found[0]), Q_INT64_C(5368709120));
        EXPECT_EQ(std::get<3>(found[0]), "2023-05-06");
        // The listing without the machine facts gives no time for an old file.
        EXPECT_EQ(std::get<4>(found[0]), machine ? "17:05" : "");

        // At the top level lie a.txt, B.TXT, notes, recent.txt and big.bin, and the one folder
        // docs. Starting from -1 shows that both counts are really written.
        qint32 files = -1;
        qint32 directories = -1;
        EXPECT_TRUE(control.FTPSessionFileFindCount("*", files, directories, error));
        EXPECT_EQ(files, 5);
        EXPECT_EQ(directories, 1);

        // Result arrays count from 1: slot 0 is never written, so a maximum of 2 needs three
        // slots. One folder matches, and the last slot stays empty.
        QStringList folders{"zero", "", ""};
        EXPECT_EQ(control.FTPSessionFileFindDirectories("D*", folders, 2, error), 1);
        EXPECT_EQ(folders, (QStringList{"zero", "docs", ""}));

        QStringList names(7, QString());
        names[0] = QStringLiteral("zero");
        // "*.*" also matches notes, which has no dot, and leaves out the folder docs.
        EXPECT_EQ(control.FTPSessionFileFindFiles("*.*", names, 6, error), 5);
        EXPECT_EQ(names[0], "zero");
        EXPECT_EQ(sorted(names.mid(1, 5)),
                  (QStringList{"B.TXT", "a.txt", "big.bin", "notes", "recent.txt"}));

        // Four parallel arrays share one index, so slot 1 of each describes the same file, and
        // slot 0 keeps its starting value.
        QStringList fullNames(2, QString());
        QList<qint64> sizes(2, -1);
        QStringList dates(2, QString());
        QStringList times(2, QString());
        EXPECT_EQ(control.FTPSessionFileFindFilesFull("RECENT.*", fullNames, sizes, dates, times, 1,
                                                      error),
                  1);
        EXPECT_EQ(fullNames[1], "recent.txt");
        EXPECT_EQ(sizes, (QList<qint64>{-1, 6}));
        EXPECT_EQ(dates[1], recentDate);
        EXPECT_EQ(times[1], "09:30");

        // A folder exists as much as a file does, and with wildcards a single match in any case is
        // enough.
        EXPECT_TRUE(control.FTPSessionFileExists("docs", error));
        EXPECT_TRUE(control.FTPSessionFileExists("*.TXT", error));
        EXPECT_TRUE(control.FTPSessionFileExists("docs/inner.txt", error));
        // A name without wildcards is exact.
        EXPECT_FALSE(control.FTPSessionFileExists("A.TXT", error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(control.FTPLastError(), "");

        // Marker values: a file that is not found must leave all three as they were.
        qint64 size = -1;
        QString date = QStringLiteral("d");
        QString time = QStringLiteral("t");
        EXPECT_FALSE(control.FTPSessionFileExistsFull("missing.bin", size, date, time, error));
        EXPECT_EQ(size, -1);
        EXPECT_EQ(date, "d");
        EXPECT_EQ(time, "t");
        EXPECT_TRUE(control.FTPSessionFileExistsFull("big.bin", size, date, time, error));
        EXPECT_EQ(size, Q_INT64_C(5368709120));
        EXPECT_EQ(date, "2023-05-06");
        EXPECT_EQ(time, machine ? "17:05" : "");
        EXPECT_FALSE(control.FTPSessionStopped());
        control.FTPSessionClose();
    }
    // The trace covers both rounds, so it must show both kinds of listing.
    EXPECT_GE(trace.count("> MLSD"), 1);
    EXPECT_GE(trace.count("> LIST"), 1);
}

TEST_F(RegisterFtpFind, ListFindsCountEveryMatchAndStoreWhatFits) {
    QStringList all;
    for (int i = 1; i <= 25; ++i) {
        // Padded to two digits, giving f01.txt to f25.txt.
        all.append(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    }
    writeFiles(server, all);
    ASSERT_TRUE(openSession());
    QString error;
    // Slots 0 and 11 are guards on either side of the ten that may be filled. The return value is
    // still 25, so a caller can tell that the maximum cut the list short.
    QStringList files(12, QStringLiteral("untouched"));
    EXPECT_EQ(control.FTPSessionFileFindFiles("*.txt", files, 10, error), 25);
    EXPECT_EQ(files[0], "untouched");
    EXPECT_EQ(files[11], "untouched");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(all.contains(files[n])) << files[n].toStdString();
    }
    // Ten distinct names in slots 1 to 10: no match was stored twice.
    EXPECT_EQ(QSet<QString>(files.begin() + 1, files.begin() + 11).size(), 10);
    // An array shorter than the maximum takes what it can hold.
    QStringList small(3);
    EXPECT_EQ(control.FTPSessionFileFindFiles("*", small, 10, error), 25);
    EXPECT_TRUE(all.contains(small[2]));

    // Nothing matched is no error.
    const qsizetype events = found.size();
    EXPECT_EQ(control.FTPSessionFileFind("*.doc", error), 0);
    EXPECT_EQ(control.FTPSessionFileFindFiles("*.doc", files, 10, error), 0);
    // Even "*" gives 0 here, because the server holds files only.
    EXPECT_EQ(control.FTPSessionFileFindDirectories("*", files, 10, error), 0);
    qint32 count = -1;
    qint32 folders = -1;
    EXPECT_TRUE(control.FTPSessionFileFindCount("none*", count, folders, error));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(folders, 0);
    // A folder that does not exist also reads as no match rather than as a failure.
    EXPECT_EQ(control.FTPSessionFileFind("missing/*", error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(control.FTPLastError(), "");
    EXPECT_EQ(found.size(), events);
}

TEST_F(RegisterFtpFind, TheFoundHandlerCancelsOrStops) {
    writeFiles(server, {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"});
    ASSERT_TRUE(openSession());
    QString error;
    QString refusal;
    onFound = [&](qint32 n, bool& cancel) {
        // The entry that cancels is still counted, so the find returns 3. Cancel ends only this
        // find and leaves the stopped state unset, unlike FTPSessionStop below.
        cancel = n == 3;
        // The find keeps the session to itself.
        QString message;
        if (!control.FTPSessionGet("1.txt", local.file("x"), false, message)) {
            refusal = message;
        }
    };
    EXPECT_EQ(control.FTPSessionFileFind("*", error), 3);
    EXPECT_FALSE(control.FTPSessionStopped());
    EXPECT_EQ(refusal, "Can't Get File [1.txt] - Find Handle is non-zero.");

    // Needed for the count as well: n is the size of found, so with three entries left over it
    // would start at 4 and never be 3.
    found.clear();
    onFound = [&](qint32 n, bool&) {
        if (n == 3) {
            control.FTPSessionStop();
        }
    };
    EXPECT_EQ(control.FTPSessionFileFind("*", error), 3);
    EXPECT_TRUE(control.FTPSessionStopped());

    // A stop from a timer before the first entry: no event at all.
    found.clear();
    // Drops the handler of the step before, so that only the timer can stop this find.
    onFound = nullptr;
    QTimer::singleShot(0, &control, [&] { control.FTPSessionStop(); });
    EXPECT_EQ(control.FTPSessionFileFind("*", error), 0);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(control.FTPSessionStopped());
    QStringList files(6);
    // A new find resets the stopped state left by the one before, and fills slots 1 to 5.
    EXPECT_EQ(control.FTPSessionFileFindFiles("*", files, 5, error), 5);
    EXPECT_FALSE(control.FTPSessionStopped());
    EXPECT_TRUE(control.FTPSessionTest(error));
}

TEST_F(RegisterFtpFind, FailuresNameTheirCause) {
    QStringList files(2);
    qint32 count = 0;
    qint32 folders = 0;
    // The table wants a bool, so the count is compared with 0; a find that fails returns 0. The
    // mask is copied because the inner callable runs after this one has returned.
    const auto find = [&](const char* mask) {
        return [this, mask](QString& e) { return control.FTPSessionFileFind(mask, e) != 0; };
    };
    const FailureCase closed[] = {
        {"exists", [&](QString& e) { return control.FTPSessionFileExists("x", e); },
         "Can't Find File [x] - Session is not opened.", "Session is not opened."},
        {"find", find(" * "), "Can't Find Files [*] - Session is not opened.",
         "Session is not opened."},
        {"count",
         [&](QString& e) { return control.FTPSessionFileFindCount("*", count, folders, e); },
         "Can't Find Files [*] - Session is not opened.", "Session is not opened."},
        {"delete", [&](QString& e) { return control.FTPSessionFileDeleteMask("*", e); },
         "Can't Delete Files [*] - Session is not opened.", "Session is not opened."},
        {"get", [&](QString& e) { return control.FTPSessionGetMask("*", local.path(), e); },
         "Can't Get Files [*] - Session is not opened.", "Session is not opened."},
    };
    // Runs while no session is open. The mask " * " shows up trimmed in its message.
    expectFailures(closed);

    ASSERT_TRUE(openSession());
    // FTP commands end at a line break, so the last mask would reach the server as two commands,
    // the second being DELE x. It is refused, and the message quotes it unchanged.
    const FailureCase open[] = {
        {"no name", [&](QString& e) { return control.FTPSessionFileExists("  ", e); },
         "File Name has not been defined.", "File Name has not been defined."},
        {"no mask", find(""), "File Mask has not been defined.", "File Mask has not been defined."},
        {"no mask to delete", [&](QString& e) { return control.FTPSessionFileDeleteMask(" ", e); },
         "File Mask has not been defined.", "File Mask has not been defined."},
        {"line break", find("*\r\nDELE x"),
         "Can't Find Files [*\r\nDELE x] - Name holds a line break or NUL.",
         "Name holds a line break or NUL."},
    };
    expectFailures(open);

    // A listing that fails is a find error, and the mask operations end on it.
    server.stop();
    // The delete and the get name FTPSessionFileFindCount as the place of the error: they count
    // the matches before they touch a file.
    const FailureCase down[] = {
        {"find", find("*"), "Error Finding Files - FTPSessionFileFind/12029.",
         "Error Finding Files - FTPSessionFileFind/12029"},
        {"count",
         [&](QString& e) { return control.FTPSessionFileFindCount("*", count, folders, e); },
         "Error Finding Files - FTPSessionFileFindCount/12029.",
         "Error Finding Files - FTPSessionFileFindCount/12029"},
        {"files",
         [&](QString& e) { return control.FTPSessionFileFindFiles("*", files, 1, e) != 0; },
         "Error Finding Files - FTPSessionFileFindFiles/12029.",
         "Error Finding Files - FTPSessionFileFindFiles/12029"},
        {"exists", [&](QString& e) { return control.FTPSessionFileExists("x", e); },
         "Error Finding Files - FTPSessionFileExists/12029.",
         "Error Finding Files - FTPSessionFileExists/12029"},
        {"delete", [&](QString& e) { return control.FTPSessionFileDeleteMask("*", e); },
         "Error Finding Files - FTPSessionFileFindCount/12029.",
         "Error Finding Files - FTPSessionFileFindCount/12029"},
        {"get", [&](QString& e) { return control.FTPSessionGetMask("*", local.path(), e); },
         "Error Finding Files - FTPSessionFileFindCount/12029.",
         "Error Finding Files - FTPSessionFileFindCount/12029"},
    };
    expectFailures(down);
    // The failed listings leave the session open; files[0] merely serves to take the error text.
    EXPECT_TRUE(control.FTPSessionTest(files[0]));
}

TEST_F(RegisterFtpFind, DeleteMaskDeletesTheMatchingFiles) {
    writeFiles(server, {"a.tmp", "b.TMP", "keep.txt"});
    // This folder's name matches the mask too, but only files may be deleted. The a.tmp in old has
    // a matching name one level down, which a mask without a folder must not reach.
    QDir(server.root()).mkpath("x.tmp");
    QDir(server.root()).mkpath("old");
    quarntest::writeAll(server.file("old/a.tmp"), "old");
    ASSERT_TRUE(openSession());
    QString error = QStringLiteral("unchanged");
    EXPECT_TRUE(control.FTPSessionFileDeleteMask("*.tmp", error));
    EXPECT_EQ(sorted(deleted), (QList<Outcome>{{"a.tmp", true}, {"b.TMP", true}}));
    EXPECT_TRUE(QFile::exists(server.file("keep.txt")));
    EXPECT_TRUE(QDir(server.file("x.tmp")).exists());
    EXPECT_TRUE(QFile::exists(server.file("old/a.tmp")));
    EXPECT_FALSE(control.FTPSessionStopped());

    // Only a directory matches now: nothing to delete.
    deleted.clear();
    EXPECT_TRUE(control.FTPSessionFileDeleteMask("*.tmp", error));
    EXPECT_TRUE(deleted.isEmpty());

    // A mask with a folder deletes there.
    quarntest::writeAll(server.file("a.tmp"), "top");
    EXPECT_TRUE(control.FTPSessionFileDeleteMask("old/*.TMP", error));
    EXPECT_EQ(deleted, (QList<Outcome>{{"old/a.tmp", true}}));
    EXPECT_FALSE(QFile::exists(server.file("old/a.tmp")));
    EXPECT_TRUE(QFile::exists(server.file("a.tmp")));

    // A file that cannot be deleted is reported by its event only.
    writeFiles(server, {"b.tmp", "c.tmp"});
    deleted.clear();
    // Qt calls slots in the order they were connected, so the fixture has already stored the
    // outcome and the size is 1 after the first deletion. The other files are then removed behind
    // the control's back and their deletions must fail. All three names are tried because the
    // order of deletion is not known.
    QObject::connect(&control, &Quarn2011Register::FTPSessionFileDeleted, &control, [&] {
        if (deleted.size() == 1) {
            for (const char* name : {"a.tmp", "b.tmp", "c.tmp"}) {
                QFile::remove(server.file(QString::fromLatin1(name)));
            }
        }
    });
    // Still true with two of the three deletions failed; only the outcomes in the list tell.
    EXPECT_TRUE(control.FTPSessionFileDeleteMask("*.tmp", error));
    ASSERT_EQ(deleted.size(), 3);
    EXPECT_TRUE(deleted[0].second);
    EXPECT_FALSE(deleted[1].second);
    EXPECT_FALSE(deleted[2].second);
    EXPECT_EQ(error, "");
}

TEST_F(RegisterFtpFind, DeleteMaskStopsWhereTheHostAsks) {
    writeFiles(server, {"a.tmp", "b.tmp", "c.tmp"});
    ASSERT_TRUE(openSession());
    QString error;

    // Stopped at its first pause: nothing deleted, and no failure.
    QTimer::singleShot(0, &control, [&] { control.FTPSessionStop(); });
    // Stopped before it has a file to delete, the call returns true with no error; stopped between
    // deletions, as below, it returns false with a message.
    EXPECT_TRUE(control.FTPSessionFileDeleteMask("*.tmp", error));
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(error, "");
    EXPECT_TRUE(control.FTPSessionStopped());

    // Stopped during the deletions.
    QObject::connect(&control, &Quarn2011Register::FTPSessionFileDeleted, &control,
                     [&] { control.FTPSessionStop(); });
    // The handler stops after the first deletion, which stands: one event, and two of the three
    // files left.
    EXPECT_FALSE(control.FTPSessionFileDeleteMask("*.tmp", error));
    EXPECT_EQ(kept(error), "Deletion of Files [*.tmp] - Interrupted.");
    EXPECT_EQ(control.FTPShortError(), "Interrupted");
    EXPECT_TRUE(control.FTPSessionStopped());
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files).size(), 2);
}

TEST_F(RegisterFtpFind, GetMaskDownloadsIntoTheLocalFolder) {
    quarntest::writeAll(server.file("a.txt"), "text\n");
    // The length is given because the data contains NULs, which would end the literal early.
    const QByteArray image("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);
    quarntest::writeAll(server.file("pic.gif"), image);
    // Names that are harmless on the server but must not name a local file.
    quarntest::writeAll(server.file("back\\slash.txt"), "b");
    quarntest::writeAll(server.file("c:d.txt"), "c");
    // A folder that matches "*.*" but must appear neither among the downloads nor on the local
    // side.
    QDir(server.root()).mkpath("sub.txt");
    QDir(server.root()).mkpath("pub");
    quarntest::writeAll(server.file("pub/a.txt"), "pub\n");
    ASSERT_TRUE(openSession());
    QString error;

    const QString into = local.file("into");
    QDir().mkpath(into);
    // A trailing slash on the local folder is accepted. The result is true although two names are
    // refused; those show up only as false outcomes.
    EXPECT_TRUE(control.FTPSessionGetMask("*.*", into + "/", error)) << kept(error).toStdString();
    EXPECT_EQ(
        sorted(downloaded),
        (QList<Outcome>{
            {"a.txt", true}, {"back\\slash.txt", false}, {"c:d.txt", false}, {"pic.gif", true}}));
    // Lists folders as well as files, so a "back" folder made from the name with the backslash
    // would be noticed. The check of the parent folder below shows that nothing landed beside
    // "into".
    EXPECT_EQ(sorted(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)),
              (QStringList{"a.txt", "pic.gif"}));
    // Text fetched by mask arrives with its line feed turned into CR LF, while the image must
    // match byte for byte.
    EXPECT_EQ(quarntest::readAll(into + "/a.txt"), "text\r\n");
    EXPECT_EQ(quarntest::readAll(into + "/pic.gif"), image);
    EXPECT_EQ(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"into"});

    // A mask with a folder fetches from there.
    downloaded.clear();
    EXPECT_TRUE(control.FTPSessionGetMask("pub/*.TXT", local.path(), error));
    EXPECT_EQ(downloaded, (QList<Outcome>{{"pub/a.txt", true}}));
    // The remote folder appears in the event but not on disk: the file lands directly in the local
    // folder.
    EXPECT_EQ(quarntest::readAll(local.file("a.txt")), "pub\r\n");

    // Stopped from the handler after the first download.
    downloaded.clear();
    QObject::connect(&control, &Quarn2011Register::FTPSessionFileDownloaded, &control,
                     [&] { control.FTPSessionStop(); });
    // The handler stops after the first file, so the call fails as interrupted and reports exactly
    // one download.
    EXPECT_FALSE(control.FTPSessionGetMask("*.*", into, error));
    EXPECT_EQ(kept(error), "Getting of Files [*.*] - Interrupted.");
    EXPECT_TRUE(control.FTPSessionStopped());
    EXPECT_EQ(downloaded.size(), 1);
}

// A folder as servers that pass names through list it: UTF-8 names beside a
// Latin-1 one. Every name reads as written and can be fetched, found,
// downloaded by mask and deleted.
TEST_F(RegisterFtpFind, NamesInMixedEncodingsCanBeFoundFetchedAndDeleted) {
    server.writeRaw("grüße.txt", "utf-8\n");
    server.makeFolderRaw("ümlaut-dir");
    // A lone E9 is é in Latin-1. In UTF-8 it would have to be followed by continuation bytes, and
    // the dot is not one, so this name cannot be read as UTF-8.
    server.writeRaw("caf\xE9.txt", "latin-1\n");
    const QString grusse = QString::fromUtf8("grüße.txt");
    const QString umlaut = QString::fromUtf8("ümlaut-dir");
    const QString cafe = QString::fromUtf8("café.txt");
    ASSERT_TRUE(openSession());
    QString error;

    // Fetched by the names as they read, before any find.
    for (const QString& name : {cafe, grusse}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(control.FTPSessionGet(name, local.file("one.txt"), false, error))
            << kept(error).toStdString();
        // Both names go to the same local file, the second replacing the first, so the content
        // tells which remote file was fetched. The line feed stays as it is here, unlike in the
        // downloads by mask below.
        EXPECT_EQ(quarntest::readAll(local.file("one.txt")),
                  name == cafe ? "latin-1\n" : "utf-8\n");
    }

    // The names stand in the order foundNames sorts them, with ü after the plain letters. The last
    // mask checks that case is ignored for É as well as for ASCII letters.
    static const struct {
        const char* mask;
        QStringList names;
    } finds[] = {
        {"*", {"café.txt", "grüße.txt", "ümlaut-dir"}},
        {"grüße.txt", {"grüße.txt"}},
        {"*ü*", {"grüße.txt", "ümlaut-dir"}},
        {"CAFÉ*", {"café.txt"}},
    };
    for (const auto& find : finds) {
        SCOPED_TRACE(find.mask);
        found.clear();
        const QString mask = QString::fromUtf8(find.mask);
        EXPECT_EQ(control.FTPSessionFileFind(mask, error), find.names.size())
            << kept(error).toStdString();
        EXPECT_EQ(foundNames(), find.names);
    }

    // By mask: every download succeeds, each under the name it was listed by.
    const QString into = local.file("into");
    QDir().mkpath(into);
    // The mask leaves out the folder, so two outcomes are expected. Local files carry the names as
    // read, whatever bytes the server uses for them.
    EXPECT_TRUE(control.FTPSessionGetMask("*.txt", into, error)) << kept(error).toStdString();
    EXPECT_EQ(sorted(downloaded), (QList<Outcome>{{cafe, true}, {grusse, true}}));
    EXPECT_EQ(quarntest::readAll(into + u'/' + cafe), "latin-1\r\n");
    EXPECT_EQ(quarntest::readAll(into + u'/' + grusse), "utf-8\r\n");

    // Succeeds only if the name is turned back into the single byte E9 that the server has on
    // disk.
    EXPECT_TRUE(control.FTPSessionFileDelete(cafe));
    EXPECT_EQ(deleted, (QList<Outcome>{{cafe, true}}));
    // Compared as raw bytes: the Latin-1 entry is gone and the two UTF-8 names are as they were
    // written.
    EXPECT_EQ(server.entriesRaw(), (QList<QByteArray>{"grüße.txt", "ümlaut-dir"}));
}

} // namespace
