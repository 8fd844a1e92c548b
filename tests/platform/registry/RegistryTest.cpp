/*
 * Checks the text-file registry at three levels: RegistryTree parsing and serializing in memory,
 * RegistryKey and the registry functions working on the per-user file, and ProgramSettings built
 * above them. Tests that touch the per-user file construct a ScopedConfigHome first, because
 * registryFilePath() then resolves inside that folder. Results are read back through the interface
 * and often also from the raw file, so that what a process remembers and what it stored are
 * checked apart. Tests of locking, batches and killed writers start this same program again as a
 * second process, steered by environment variables and a go file.
 */
#include "platform/files/FileLock.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTree.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/FileReplacements.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;
using quarntest::ScopedConfigHome;

namespace {

// Permission bits only, with the file type masked off. A path that cannot be examined gives 0, so
// a missing file fails a comparison with 0600 or 0700 instead of passing by chance.
mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Decoding replaces bytes that are not valid UTF-8, so this suits files of readable text. The test
// with random bytes compares the raw result of readAll instead.
QString readText(const QString& path)
{
    return QString::fromUtf8(quarntest::readAll(path));
}

// The per-user file as the user left it.
void placeRegistryFile(const QByteArray& bytes)
{
    // The settings folder may not exist yet in a fresh config home, and the file cannot be created
    // without it. mkpath also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(registryFilePath()).absolutePath());
    quarntest::writeAll(registryFilePath(), bytes);
}

// The hidden temporaries that atomic writes make beside a file.
QStringList temporariesBeside(const QString& path)
{
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({QLatin1Char('.') + file.fileName() + QStringLiteral(".??????")},
                   QDir::Files | QDir::Hidden);
}

// The depth counts names, not separators: keyPath(3) gives k\k\k. Limits can thus be tested by
// passing the level count itself.
QString keyPath(int depth, const QString& name = QStringLiteral("k"))
{
    QStringList names;
    names.fill(name, depth);
    return names.join(QLatin1Char('\\'));
}

} // namespace

// Writes values of awkward content into one key, sends the tree through serialize and parse, and
// compares each value with what went in. A failure means that some character is not escaped on the
// way out or not restored on the way in.
TEST(RegistryTree, TextsSurviveTheFileLayout)
{
    struct Row {
        const char* name;
        QString valueName;
        RegistryValue value;
    };
    // The value names must differ from each other, since the rows share one key and the final
    // count expects one value per row. In the control character row a letter that is no hex digit
    // follows \x01, because a hex escape in C++ takes in as many hex digits as follow it.
    const Row rows[] = {
        {"plain", QStringLiteral("Left"), RegistryValue::string(QStringLiteral("2400"))},
        {"empty", QStringLiteral("Empty"), RegistryValue::string(QString())},
        {"default value", QString(), RegistryValue::string(QStringLiteral("x"))},
        {"quotes and backslashes", QStringLiteral("Q \"name\" \\"),
         RegistryValue::string(QStringLiteral("C:\\dir\\\"file\""))},
        {"line breaks and tabs", QStringLiteral("Multi"),
         RegistryValue::string(QStringLiteral("one\r\ntwo\nthree\tfour"))},
        {"control characters", QStringLiteral("Ctl"),
         RegistryValue::string(QStringLiteral("a\x01z\x7F") + QChar(0x1B))},
        {"blanks at the ends", QStringLiteral("  pad  "),
         RegistryValue::string(QStringLiteral("  both  "))},
        {"non-ASCII", QStringLiteral("Caf\u00E9"),
         RegistryValue::string(QStringLiteral("\u03A9 \u20AC \U0001F600"))},
        {"expandable", QStringLiteral("Path"),
         RegistryValue::expandString(QStringLiteral("%HOME%/bin"))},
        {"number", QStringLiteral("Flags"), RegistryValue::number(0xFFFFFFFFu)},
        {"small number", QStringLiteral("One"), RegistryValue::number(1)},
    };
    RegistryTree tree;
    RegistryTree::Key& key = tree.ensure({QStringLiteral("Software"), QStringLiteral("Test")});
    for (const Row& row : rows) {
        key.setValue(row.valueName, row.value);
    }
    // The header line goes through the parser too; it must not turn up as a value, which the count
    // at the end would show.
    const RegistryTree back = RegistryTree::parse(tree.serialize({QStringLiteral("header")}));
    // Looked up in another case than it was created in, so the comparison of key names has to
    // ignore case after parsing as well.
    const RegistryTree::Key* read = back.find({QStringLiteral("software"), QStringLiteral("TEST")});
    ASSERT_NE(read, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RegistryValue* value = read->value(row.valueName);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, row.value);
    }
    // The loop above finds missing or altered values but not surplus ones. The count catches
    // those, for instance a text with a line break that was split into a second value line.
    EXPECT_EQ(read->values.size(), std::size(rows));
}

// Feeds the parser a file with mixed line ends, blanks around brackets and equals signs, and lines
// that are not valid values. Good lines must be taken and bad ones passed over without losing what
// follows them.
TEST(RegistryTree, HandEditedFileIsReadLeniently)
{
    const QString text = QStringLiteral("; comment\r\n"
                                        "# another\r\n"
                                        "\"orphan\"=\"before any key\"\r\n"
                                        "  [Software\\\\Odd Case\\Key]  \r\n"
                                        "\"Name\" = \"value\"\r\n"
                                        "@=\"default\"\r\n"
                                        "\"Num\"=DWORD:1f\r\n"
                                        "\"Broken\"=\"no end\r\n"
                                        "\"TooWide\"=dword:123456789\r\n"
                                        "not a value line\r\n"
                                        "\n"
                                        "[Software\\odd case\\Other]\n"
                                        "\"x\"=expand:\"%Y%\"\n");
    const RegistryTree tree = RegistryTree::parse(text);
    // The key line in the text has two backslashes after Software. They count as one separator, so
    // the key is found under the plain path with three names.
    const RegistryTree::Key* key = tree.find(RegistryTree::splitPath(u"SOFTWARE\\ODD CASE\\KEY"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->name, QStringLiteral("Key"));
    // Name, the default value and Num are the three. Broken lacks its closing quote, TooWide has
    // nine hex digits where 32 bits hold eight, and the line without quotes or equals sign is no
    // value at all.
    EXPECT_EQ(key->values.size(), 3u);
    EXPECT_EQ(*key->value(u"name"), RegistryValue::string(QStringLiteral("value")));
    EXPECT_EQ(*key->value(u""), RegistryValue::string(QStringLiteral("default")));
    // Digits after dword: are hexadecimal, so 1f is 1 * 16 + 15 = 31. The type word is accepted in
    // capitals.
    EXPECT_EQ(*key->value(u"num"), RegistryValue::number(31));
    const RegistryTree::Key* parent = tree.find(RegistryTree::splitPath(u"software\\Odd Case"));
    ASSERT_NE(parent, nullptr);
    // The first spelling of a name is the one kept; children in case-insensitive order.
    EXPECT_EQ(parent->name, QStringLiteral("Odd Case"));
    // The two key lines spell the parent as Odd Case and odd case. Both must land under one
    // parent, so it has two children rather than appearing twice with one child.
    ASSERT_EQ(parent->children.size(), 2u);
    EXPECT_EQ(parent->children[0].name, QStringLiteral("Key"));
    EXPECT_EQ(parent->children[1].name, QStringLiteral("Other"));
    // The orphan line stands before the first key line and so belongs to no key. It must not be
    // filed under the root.
    EXPECT_TRUE(tree.root().values.empty());
}

// Tries the last accepted and the first refused size of both limits, the number of levels and the
// length of one name, and expects the parser and RegistryKey::create to agree on them.
TEST(RegistryTree, KeysBeyondTheLimitsAreRefused)
{
    // Built from the constant, so adding a single character gives a name just past the limit. The
    // row texts below state that limit as 255.
    const QString longName(RegistryTree::MaxKeyNameLength, QLatin1Char('n'));
    struct Row {
        const char* name;
        QString path;
        bool valid;
    };
    const Row rows[] = {
        {"512 levels", keyPath(512), true},
        {"513 levels", keyPath(513), false},
        {"a name of 255 characters", QStringLiteral("Software\\") + longName, true},
        {"a name of 256 characters", QStringLiteral("Software\\") + longName + u'n', false},
    };
    ScopedConfigHome home;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One key line followed by one value line, so a refused key leaves two lines to account
        // for.
        const RegistryTree tree = RegistryTree::parse(QLatin1Char('[') + row.path +
                                                      QStringLiteral("]\r\n\"v\"=\"1\"\r\n"));
        const RegistryTree::Key* key = tree.find(RegistryTree::splitPath(row.path));
        EXPECT_EQ(key != nullptr, row.valid);
        // A refused key is kept as text rather than dropped: its key line and the value line below
        // it become leading lines, as no accepted key stands before them. For an accepted key both
        // lines were understood and none is left over.
        EXPECT_EQ(tree.leadingLines().size(), row.valid ? 0 : 2);
        RegistryKey created;
        EXPECT_EQ(created.create(RegistryHive::CurrentUser, row.path).number,
                  row.valid ? 0 : SystemError::InvalidParameter);
    }
}

TEST(Registry, ExpandsEnvironmentStrings)
{
    // One variable is set and the other removed explicitly, so the expected texts do not depend on
    // the environment the tests are started from.
    qputenv("QUARN_EXPAND_A", "alpha");
    qunsetenv("QUARN_EXPAND_UNSET");
    struct Row {
        const char* name;
        QString text;
        QString expected;
    };
    // A known name between two percent signs is replaced. Everything else stays as written,
    // including the percent signs: an unset variable, a single percent sign and an empty name.
    // Text after an unset variable is still expanded, as the third row shows.
    const Row rows[] = {
        {"one variable", QStringLiteral("%QUARN_EXPAND_A%/bin"), QStringLiteral("alpha/bin")},
        {"twice", QStringLiteral("%QUARN_EXPAND_A%%QUARN_EXPAND_A%"), QStringLiteral("alphaalpha")},
        {"unset stays", QStringLiteral("%QUARN_EXPAND_UNSET%x%QUARN_EXPAND_A%"),
         QStringLiteral("%QUARN_EXPAND_UNSET%xalpha")},
        {"lone percent", QStringLiteral("100% sure"), QStringLiteral("100% sure")},
        {"empty name", QStringLiteral("a%%b"), QStringLiteral("a%%b")},
        {"no variables", QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(expandEnvironmentStrings(row.text), row.expected);
    }
}

// Walks one handle through creating, opening, listing, setting and deleting. The steps build on
// each other: later expectations name exactly the keys that earlier steps left behind.
TEST(Registry, KeysAndValuesStepByStep)
{
    ScopedConfigHome home;
    RegistryKey key;
    // Opening does not create. The error is checked before the first create, while the registry of
    // this config home is still empty.
    EXPECT_EQ(key.open(RegistryHive::CurrentUser, QStringLiteral("Software\\Steps")).number,
              SystemError::FileNotFound);
    // The parents Software and Steps do not exist yet and are made along with Beta.
    ASSERT_TRUE(key.create(RegistryHive::CurrentUser, QStringLiteral("Software\\Steps\\Beta")));
    ASSERT_TRUE(
        key.create(RegistryHive::CurrentUser, QStringLiteral("\\software\\STEPS\\alpha\\")));
    // Backslashes at both ends are dropped. Names that already exist keep their stored spelling,
    // so STEPS reads back as Steps, while the new last name keeps the spelling it was given.
    EXPECT_EQ(key.path(), QStringLiteral("Software\\Steps\\alpha"));

    ASSERT_TRUE(key.open(RegistryHive::CurrentUser, QStringLiteral("SOFTWARE\\steps")));
    EXPECT_EQ(key.path(), QStringLiteral("Software\\Steps"));
    QString name;
    // Beta was created first, yet alpha has index 0, because keys are listed in case-insensitive
    // order. Plain character order would put Beta first, since capital letters come before small
    // ones.
    ASSERT_TRUE(key.enumKey(0, name));
    EXPECT_EQ(name, QStringLiteral("alpha"));
    ASSERT_TRUE(key.enumKey(1, name));
    EXPECT_EQ(name, QStringLiteral("Beta"));
    // Two subkeys occupy indexes 0 and 1. An index past the end and a negative one give the same
    // answer, so a caller can loop until NoMoreItems.
    EXPECT_EQ(key.enumKey(2, name).number, SystemError::NoMoreItems);
    EXPECT_EQ(key.enumKey(-1, name).number, SystemError::NoMoreItems);

    ASSERT_TRUE(key.setValue(QStringLiteral("Text"), RegistryValue::string(QStringLiteral("a"))));
    // The same value name in another case: this replaces the text a with b and adds no second
    // value.
    ASSERT_TRUE(key.setValue(QStringLiteral("TEXT"), RegistryValue::string(QStringLiteral("b"))));
    ASSERT_TRUE(key.setValue(QStringLiteral("Count"), RegistryValue::number(7)));
    // A kind the registry does not take is refused as an invalid parameter, and the query for Bin
    // below confirms that nothing was stored under that name.
    EXPECT_EQ(key.setValue(QStringLiteral("Bin"), {RegBinary, {}, 0}).number,
              SystemError::InvalidParameter);
    RegistryValue value;
    ASSERT_TRUE(key.queryValue(QStringLiteral("text"), value));
    EXPECT_EQ(value, RegistryValue::string(QStringLiteral("b")));
    EXPECT_EQ(key.queryValue(QStringLiteral("Bin"), value).number, SystemError::FileNotFound);
    EXPECT_TRUE(key.deleteValue(QStringLiteral("COUNT")));
    EXPECT_EQ(key.deleteValue(QStringLiteral("Count")).number, SystemError::FileNotFound);

    // A handle sees what others did after it was opened.
    RegistryKey beta;
    ASSERT_TRUE(beta.open(RegistryHive::CurrentUser, QStringLiteral("Software\\Steps\\Beta")));
    // Removes the key that beta still has open. The other handle must then report FileNotFound
    // instead of answering from what it saw when it was opened.
    ASSERT_TRUE(key.deleteSubKey(QStringLiteral("beta")));
    EXPECT_EQ(beta.queryValue(QString(), value).number, SystemError::FileNotFound);
    EXPECT_EQ(key.deleteSubKey(QStringLiteral("beta")).number, SystemError::FileNotFound);
    EXPECT_EQ(key.subKeyNames(), QStringList{QStringLiteral("alpha")});

    // A whole subtree goes with its key.
    ASSERT_TRUE(key.create(RegistryHive::CurrentUser, QStringLiteral("Software\\Tree\\A\\B")));
    ASSERT_TRUE(key.setValue(QStringLiteral("v"), RegistryValue::string(QStringLiteral("1"))));
    ASSERT_TRUE(key.open(RegistryHive::CurrentUser, QStringLiteral("Software")));
    // Tree still has the nested keys A and B and a value inside. Deleting needs no emptying first,
    // and Steps beside it must remain.
    ASSERT_TRUE(key.deleteSubKey(QStringLiteral("tree")));
    EXPECT_EQ(key.subKeyNames(), QStringList{QStringLiteral("Steps")});

    key.close();
    EXPECT_FALSE(key.isOpen());
    // After close both reading and writing report InvalidHandle, which callers can tell apart from
    // a key that no longer exists.
    EXPECT_EQ(key.enumKey(0, name).number, SystemError::InvalidHandle);
    EXPECT_EQ(key.setValue(QString(), RegistryValue::number(1)).number, SystemError::InvalidHandle);
}

// A key path stands on one line of the file, so a name with a line break or a tab is turned away
// before anything is written. Values differ in this: their texts may contain both.
TEST(Registry, RefusesWhatTheLayoutCannotHold)
{
    ScopedConfigHome home;
    RegistryKey key;
    for (const QString& path :
         {QStringLiteral("Software\\Line\nBreak"), QStringLiteral("Software\\Tab\there")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(key.create(RegistryHive::CurrentUser, path).number,
                  SystemError::InvalidParameter);
        EXPECT_FALSE(registryWriteString(RegistryHive::CurrentUser, path, QString(), u"x"_s));
    }
    // Both paths were refused, so not even an empty file may have been created in this new config
    // home.
    EXPECT_FALSE(QFile::exists(registryFilePath()));
}

// registryReadString returns text whatever the stored kind: plain strings unchanged, expandable
// ones with their variables filled in, and numbers in decimal.
TEST(Registry, ReadsStringsOfEveryKind)
{
    ScopedConfigHome home;
    qputenv("QUARN_REGISTRY_DIR", "/opt/q");
    RegistryKey key;
    ASSERT_TRUE(key.create(RegistryHive::CurrentUser, QStringLiteral("Software\\Kinds")));
    // Holds the same variable as the expandable value below, but as a plain string, so the percent
    // signs must come back untouched.
    key.setValue(QStringLiteral("S"),
                 RegistryValue::string(QStringLiteral("%QUARN_REGISTRY_DIR%")));
    key.setValue(QStringLiteral("E"),
                 RegistryValue::expandString(QStringLiteral("%QUARN_REGISTRY_DIR%/bin")));
    // Larger than 2147483647, the highest signed 32-bit number. If it were treated as signed, it
    // would read back as -294967296.
    key.setValue(QStringLiteral("D"), RegistryValue::number(4000000000u));
    struct Row {
        const char* name;
        QString valueName;
        QString expected;
        bool found;
    };
    const Row rows[] = {
        {"string as stored", QStringLiteral("s"), QStringLiteral("%QUARN_REGISTRY_DIR%"), true},
        {"expandable expanded", QStringLiteral("e"), QStringLiteral("/opt/q/bin"), true},
        {"number as decimal", QStringLiteral("d"), QStringLiteral("4000000000"), true},
        {"missing value", QStringLiteral("none"), QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as the opposite of the expected answer, so the test passes only if the call
        // really sets the flag.
        bool found = !row.found;
        EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("software\\kinds"),
                                     row.valueName, &found),
                  row.expected);
        EXPECT_EQ(found, row.found);
    }
    // Here the key itself is missing, not just the value. The caller sees the same result in both
    // cases: an empty text and a cleared flag.
    bool found = true;
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("Software\\None"),
                                 QStringLiteral("S"), &found),
              QString());
    EXPECT_FALSE(found);
}

// The machine-wide part refuses writes through the normal interface. Its content comes in through
// RegistryTestSupport, from a file in the same layout or value by value.
TEST(Registry, LocalMachineIsReadOnlyAndFilledByTests)
{
    ScopedConfigHome home;
    // Cleared at the start and again at the end, so that entries put in by one test are not seen
    // by another.
    RegistryTestSupport::clearLocalMachine();
    const QString classes = QStringLiteral("SOFTWARE\\Classes\\.html");
    EXPECT_EQ(registryReadString(RegistryHive::LocalMachine, classes, QString()), QString());
    EXPECT_FALSE(registryWriteString(RegistryHive::LocalMachine, classes, QString(), u"x"_s));
    RegistryKey key;
    // The key does not exist at this point. Creating it is answered with AccessDenied, so the
    // refusal depends on the hive and not on what it holds.
    EXPECT_EQ(key.create(RegistryHive::LocalMachine, classes).number, SystemError::AccessDenied);

    quarntest::TempDir dir;
    // After C++ unescaping the command line in the file reads "viewer \"%1\"". The parser takes
    // off the file's own escaping, which leaves viewer "%1".
    quarntest::writeAll(dir.file(QStringLiteral("machine.txt")),
                        "[SOFTWARE\\Classes\\.html]\r\n@=\"htmlfile\"\r\n"
                        "[SOFTWARE\\Classes\\htmlfile\\shell\\open\\command]\r\n"
                        "@=\"viewer \\\"%1\\\"\"\r\n");
    ASSERT_TRUE(RegistryTestSupport::loadLocalMachine(dir.file(QStringLiteral("machine.txt"))));
    EXPECT_EQ(registryReadString(RegistryHive::LocalMachine,
                                 QStringLiteral("software\\classes\\.HTML"), QString()),
              QStringLiteral("htmlfile"));
    EXPECT_EQ(registryReadString(
                  RegistryHive::LocalMachine,
                  QStringLiteral("SOFTWARE\\Classes\\htmlfile\\shell\\open\\command"), QString()),
              QStringLiteral("viewer \"%1\""));
    // SOFTWARE\Test is not in the loaded file. Setting the value creates the key and adds it
    // beside Classes, without replacing what was loaded.
    RegistryTestSupport::setLocalMachineValue(QStringLiteral("SOFTWARE\\Test"), QStringLiteral("N"),
                                              RegistryValue::number(5));
    ASSERT_TRUE(key.open(RegistryHive::LocalMachine, QStringLiteral("software")));
    EXPECT_EQ(key.subKeyNames(), (QStringList{QStringLiteral("Classes"), QStringLiteral("Test")}));
    EXPECT_EQ(key.setValue(QStringLiteral("N"), RegistryValue::number(1)).number,
              SystemError::AccessDenied);
    EXPECT_EQ(key.deleteSubKey(QStringLiteral("Test")).number, SystemError::AccessDenied);
    // Nothing of it reaches the user's file.
    EXPECT_FALSE(QFile::exists(registryFilePath()));
    RegistryTestSupport::clearLocalMachine();
    EXPECT_EQ(registryReadString(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Test"),
                                 QStringLiteral("N")),
              QString());
}

// Follows one file through writes by this process and by others, checking its permissions, that
// foreign entries survive, and that a file which cannot be read is left alone.
TEST(Registry, FileIsPrivateAndFollowsOtherWriters)
{
    ScopedConfigHome home;
    EXPECT_EQ(registryFilePath(), home.path() + QStringLiteral("/quarn/registry.txt"));
    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, QStringLiteral("Software\\Mine"),
                                    QStringLiteral("A"), QStringLiteral("1")));
    // Only the owner may read or write the file, and only the owner may enter its folder. The same
    // file mode is checked again after the later write.
    EXPECT_EQ(modeOf(registryFilePath()), 0600u);
    EXPECT_EQ(modeOf(home.path() + QStringLiteral("/quarn")), 0700u);

    // Another program (or the user) replaces the file: the next read sees it,
    // and the next write keeps what it added.
    QString text = readText(registryFilePath());
    text += QStringLiteral("\r\n[Software\\Theirs]\r\n\"B\"=\"2\"\r\n");
    // Stands in for another program: the file changes without the registry code taking part. What
    // this process has read before is out of date from here on.
    quarntest::writeAll(registryFilePath(), text.toUtf8());
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("Software\\Theirs"),
                                 QStringLiteral("b")),
              QStringLiteral("2"));
    // This write must start from the changed file. If it started from the earlier content,
    // Software\Theirs would vanish, which the reads below would show.
    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, QStringLiteral("Software\\Mine"),
                                    QStringLiteral("C"), QStringLiteral("3")));
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("Software\\Theirs"),
                                 QStringLiteral("B")),
              QStringLiteral("2"));
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("Software\\Mine"),
                                 QStringLiteral("A")),
              QStringLiteral("1"));
    EXPECT_EQ(modeOf(registryFilePath()), 0600u);
    EXPECT_TRUE(
        readText(registryFilePath()).contains(QStringLiteral("\r\n[Software\\Theirs]\r\n")));

    // A file that cannot be read is never overwritten from an empty picture.
    if (::geteuid() != 0) {
        // Mode 0200 allows writing but not reading. The write has to fail because the present
        // content cannot be learned, although storing new content might succeed. The root user is
        // left out because permission bits do not stop it from reading.
        ASSERT_EQ(::chmod(QFile::encodeName(registryFilePath()).constData(), 0200), 0);
        EXPECT_FALSE(registryWriteString(RegistryHive::CurrentUser,
                                         QStringLiteral("Software\\Mine"), QStringLiteral("D"),
                                         QStringLiteral("4")));
        ::chmod(QFile::encodeName(registryFilePath()).constData(), 0600);
        // Readable again, the file still has the foreign entry, so the failed write did not touch
        // it.
        EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, QStringLiteral("Software\\Theirs"),
                                     QStringLiteral("B")),
                  QStringLiteral("2"));
    }
}

// A key 30,000 levels deep once overflowed the stack of the next write.
TEST(Registry, AKeyTooDeepIsKeptAsALineAndTheFileStillWritten)
{
    ScopedConfigHome home;
    const QByteArray fixture =
        quarntest::readAll(quarntest::fixture(QStringLiteral("faults/registry-deep-key.txt")));
    ASSERT_FALSE(fixture.isEmpty());
    placeRegistryFile(fixture);
    // 30,000 names of one letter, 29,999 backslashes and two brackets make a line of 60,001
    // characters.
    const QString deepLine = QLatin1Char('[') + keyPath(30000) + QLatin1Char(']');

    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Kept"_s, u"Name"_s),
              u"value"_s);
    RegistryKey deep;
    // Too deep is a fault of the path itself and is reported as InvalidParameter, not as a key
    // that was not found.
    EXPECT_EQ(deep.open(RegistryHive::CurrentUser, keyPath(30000)).number,
              SystemError::InvalidParameter);
    // The first name of the deep path does not exist either. A refused key line leaves no partial
    // chain of parents in the tree.
    EXPECT_EQ(deep.open(RegistryHive::CurrentUser, u"k"_s).number, SystemError::FileNotFound);

    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, u"Software\\Kept"_s, u"New"_s,
                                    u"written"_s));
    const QString text = readText(registryFilePath());
    // Guards against giving each level a key line of its own. Lines that grow by two characters
    // over 30,000 levels would add up to about 900 million characters.
    EXPECT_LT(text.size(), 2 * fixture.size());
    // The deep key's lines after every value of the key above them, so that
    // no value falls under the refused key when the file is read again.
    EXPECT_TRUE(
        text.contains(u"[Software\\Kept]\r\n\"Name\"=\"value\"\r\n\"New\"=\"written\"\r\n"_s +
                      deepLine + u"\r\n\"Deep\"=\"1\"\r\n"_s));
    // The line is carried over once. Keeping it both as a leftover line and as a key would double
    // it with the next write.
    EXPECT_EQ(text.count(deepLine), 1);
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Kept"_s, u"New"_s),
              u"written"_s);
}

// Lines the parser cannot use, comments and the broken value included, keep their place among the
// values when the file is rewritten.
TEST(Registry, HandEditedLinesSurviveAWriteWhereTheyStood)
{
    ScopedConfigHome home;
    // Start Page has no quotes and Broken has no closing one, so neither is a value. Line ends are
    // bare line feeds here and become CR LF when written.
    placeRegistryFile("; the user's own note\n"
                      "[Software\\Quarn\\Main]\n"
                      "Start Page=http://x\n"
                      "\"Search Page\"=\"http://y\"\n"
                      "  # why the next line is so\n"
                      "\"Broken\"=\"no end\n");
    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, u"Software\\Quarn\\Main"_s,
                                    u"Added"_s, u"z"_s));
    // Parent keys get key lines of their own.
    const QString kept = u"; the user's own note\r\n"
                         "\r\n"
                         "[Software]\r\n"
                         "\r\n"
                         "[Software\\Quarn]\r\n"
                         "\r\n"
                         "[Software\\Quarn\\Main]\r\n"
                         "Start Page=http://x\r\n"
                         "\"Search Page\"=\"http://y\"\r\n"
                         "  # why the next line is so\r\n"
                         "\"Broken\"=\"no end\r\n"
                         "\"Added\"=\"z\"\r\n"_s;
    const QString first = readText(registryFilePath());
    EXPECT_TRUE(first.startsWith(u"; Registry of the current user"_s));
    // Compared from the end because the registry's own header comes first. The whole text is
    // printed on failure, since a mismatch could be anywhere in it.
    EXPECT_TRUE(first.endsWith(kept)) << first.toStdString();

    // Written again, the file changes only where a value changed: the header
    // stays one header.
    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, u"Software\\Quarn\\Main"_s,
                                    u"Added"_s, u"zz"_s));
    QString second = readText(registryFilePath());
    // Turning the new value zz back into z must give the first text exactly. A repeated header, an
    // extra blank line or a moved comment would show up as a difference.
    EXPECT_EQ(second.replace(u"\"zz\""_s, u"\"z\""_s), first);
    EXPECT_EQ(
        registryReadString(RegistryHive::CurrentUser, u"Software\\Quarn\\Main"_s, u"Search Page"_s),
        u"http://y"_s);
}

// A file of random bytes yields no keys and no comments. Reading it gives empty results, and the
// first write sets the old content aside as .bad before starting a new file.
TEST(Registry, AFileWithNothingReadableIsKeptBesideTheNewOne)
{
    ScopedConfigHome home;
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(22);
    for (char& byte : noise) {
        byte = char(random.bounded(256));
        // No line may read as a comment.
        if (byte == ';' || byte == '#') {
            byte = 'x';
        }
    }
    placeRegistryFile(noise);
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\A"_s, u"B"_s), QString());
    // Reading alone does not set the file aside. That waits until a write is about to replace it.
    EXPECT_FALSE(QFile::exists(registryFilePath() + u".bad"_s));

    ASSERT_TRUE(registryWriteString(RegistryHive::CurrentUser, u"Software\\A"_s, u"B"_s, u"c"_s));
    // Compared byte for byte, since the user may still want to recover something from it.
    EXPECT_EQ(quarntest::readAll(registryFilePath() + u".bad"_s), noise);
    const QString fresh = readText(registryFilePath());
    EXPECT_TRUE(fresh.startsWith(u"; Registry of the current user"_s));
    EXPECT_TRUE(fresh.endsWith(u"[Software\\A]\r\n\"B\"=\"c\"\r\n"_s));
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\A"_s, u"B"_s), u"c"_s);
}

// Reading a FIFO can wait forever and reading /dev/zero has no end, so the registry must look at
// the kind of file before it reads. Reads, opens and writes all have to be refused quickly.
TEST(Registry, APathThatIsNoRegularFileIsRefusedAtOnce)
{
    struct Row {
        const char* name;
        // Returns nothing because the ASSERT macros need a void function. A failed assertion in it
        // leaves only the function, not the test around it.
        std::function<void(const QString&)> make;
    };
    const Row rows[] = {
        {"a FIFO",
         [](const QString& path) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         }},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"a device", [](const QString& path) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new config home for each row, because the object made by the previous row would still
        // occupy the path.
        ScopedConfigHome home;
        const QString path = registryFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        row.make(path);
        // Should a read wait on the FIFO after all, a writer that comes and
        // goes ends the wait, and the test fails instead of hanging.
        std::atomic<bool> done = false;
        // Waits up to 500 * 10 ms = 5 seconds before it steps in, well past the 2 seconds allowed
        // below. A read that had to be rescued therefore still fails the time check.
        std::thread rescue([&] {
            for (int i = 0; i < 500 && !done; ++i) {
                QThread::msleep(10);
            }
            if (!done) {
                // O_NONBLOCK keeps this thread from hanging in turn: opening a FIFO for writing
                // without waiting fails at once when nobody is reading. On the folder the open
                // fails as well, hence the check of fd.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        });
        QElapsedTimer clock;
        clock.start();
        bool found = true;
        EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software"_s, u"V"_s, &found),
                  QString());
        EXPECT_FALSE(found);
        RegistryKey key;
        const Status status = key.open(RegistryHive::CurrentUser, u"Software"_s);
        EXPECT_EQ(status.number, SystemError::AccessDenied);
        EXPECT_EQ(status.description, systemErrorText(SystemError::AccessDenied));
        EXPECT_FALSE(registryWriteString(RegistryHive::CurrentUser, u"Software"_s, u"V"_s, u"1"_s));
        // One limit for the read, the open and the write together, so none of the three may have
        // waited.
        EXPECT_LT(clock.elapsed(), 2000);
        // Must be set before join. The thread notices it after its current 10 ms sleep; otherwise
        // the join would take the full 5 seconds.
        done = true;
        rescue.join();
        // The refused write must not have replaced the object with a regular file, nor moved it
        // aside as .bad.
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_FALSE(QFile::exists(path + u".bad"_s));
    }
}

// ProgramSettings maps application, section and key to a value below Software\Program Settings.
// The test checks that path, the defaults, names that cannot be addressed, and deletion.
TEST(ProgramSettings, AreaBelowTheCurrentUser)
{
    ScopedConfigHome home;
    const QString app = QStringLiteral("Area App");
    ASSERT_TRUE(ProgramSettings::saveSetting(app, u"Startup"_s, u"Left"_s, u"2400"_s));
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser,
                                 QStringLiteral("Software\\Program Settings\\Area App\\Startup"),
                                 QStringLiteral("Left")),
              QStringLiteral("2400"));
    EXPECT_EQ(ProgramSettings::getSetting(u"AREA APP"_s, u"startup"_s, u"LEFT"_s, u"d"_s),
              QStringLiteral("2400"));
    // Left exists in this section but Top does not, so the caller's default comes back.
    EXPECT_EQ(ProgramSettings::getSetting(app, u"Startup"_s, u"Top"_s, u"d"_s), u"d"_s);
    ASSERT_TRUE(ProgramSettings::saveSetting(app, u"Startup"_s, u"Empty"_s, QString()));
    // A stored empty text is not the same as a missing value: it is returned as it is, and the
    // default d is not used.
    EXPECT_EQ(ProgramSettings::getSetting(app, u"Startup"_s, u"Empty"_s, u"d"_s), QString());

    struct Row {
        const char* name;
        QString app, section, key;
    };
    // With one of the three names empty there is no place to store to. Saving fails and reading
    // returns the default, instead of landing on a neighbouring key or its default value.
    const Row unaddressable[] = {
        {"no application", QString(), u"S"_s, u"K"_s},
        {"no section", app, QString(), u"K"_s},
        {"no key", app, u"S"_s, QString()},
    };
    for (const Row& row : unaddressable) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(ProgramSettings::saveSetting(row.app, row.section, row.key, u"v"_s));
        EXPECT_EQ(ProgramSettings::getSetting(row.app, row.section, row.key, u"d"_s), u"d"_s);
    }

    ASSERT_TRUE(ProgramSettings::deleteSetting(app, u"STARTUP"_s, u"left"_s));
    EXPECT_EQ(ProgramSettings::getSetting(app, u"Startup"_s, u"Left"_s, u"d"_s), u"d"_s);
    // Deleting what is already gone reports failure, for a single setting here and for a whole
    // section below.
    EXPECT_FALSE(ProgramSettings::deleteSetting(app, u"Startup"_s, u"Left"_s));
    ASSERT_TRUE(ProgramSettings::deleteSection(app, u"startup"_s));
    EXPECT_FALSE(ProgramSettings::deleteSection(app, u"Startup"_s));
    RegistryKey key;
    // The application's key outlives its last section: it can still be opened and has no subkeys.
    ASSERT_TRUE(key.open(RegistryHive::CurrentUser, ProgramSettings::applicationKeyPath(app)));
    EXPECT_TRUE(key.subKeyNames().isEmpty());
}

// The writer that the tests below start as a second process: this test
// program again, running only this test.
TEST(RegistryWriterProcess, DISABLED_Write)
{
    // The DISABLED_ prefix keeps this out of normal runs. If someone runs it by hand without the
    // variables, it stops here, before anything is written to that person's own registry.
    const QByteArray config = qgetenv("QUARN_WRITER_CONFIG");
    ASSERT_FALSE(config.isEmpty());
    // Set before the first registry call, so that this process works on the same file as the test
    // that started it.
    qputenv("XDG_CONFIG_HOME", config);
    const QString section = qEnvironmentVariable("QUARN_WRITER_SECTION");
    const int count = qEnvironmentVariableIntValue("QUARN_WRITER_COUNT");
    // An empty name means no waiting: the loop below is skipped and writing begins at once.
    const QString go = qEnvironmentVariable("QUARN_WRITER_GO");
    // Both writers start together, so that their writes overlap.
    while (!go.isEmpty() && !QFile::exists(go)) {
        QThread::msleep(1);
    }
    // Keys are numbered upward and each save is a write of its own. The test that kills a writer
    // depends on this order. With section A and i = 7, Key7 gets the value A-7. A failed save ends
    // the loop and makes the exit code nonzero.
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(ProgramSettings::saveSetting(QStringLiteral("Race"), section,
                                                 QStringLiteral("Key%1").arg(i),
                                                 QStringLiteral("%1-%2").arg(section).arg(i)));
    }
}

namespace {

// Starts this program again as a writer and returns without waiting. The parent object owns the
// process, so it must outlive the returned pointer's use; the caller does the waiting and looks at
// the exit code.
QProcess* startWriter(QObject* parent, const QString& config, const QString& section, int count,
                      const QString& go)
{
    auto* process = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUARN_WRITER_CONFIG"), config);
    env.insert(QStringLiteral("QUARN_WRITER_SECTION"), section);
    env.insert(QStringLiteral("QUARN_WRITER_COUNT"), QString::number(count));
    env.insert(QStringLiteral("QUARN_WRITER_GO"), go);
    process->setProcessEnvironment(env);
    // The child's output goes straight to this program's output, so its failed assertions can be
    // read in the same log.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The filter alone is not enough, because a disabled test is skipped even when it is named.
    // The second argument allows it to run.
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=RegistryWriterProcess.DISABLED_Write"),
                    QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_brief=1")});
    return process;
}

} // namespace

// Two processes each store 100 values in the same file at the same time. Each save reads, changes
// and replaces the whole file, so without a lock around these steps one process would overwrite
// values the other had just added.
TEST(Registry, TwoProcessesWritingAtOnceLoseNothing)
{
    ScopedConfigHome home;
    const QString go = home.path() + QStringLiteral("/go");
    QObject owner;
    QProcess* first = startWriter(&owner, home.path(), QStringLiteral("A"), 100, go);
    QProcess* second = startWriter(&owner, home.path(), QStringLiteral("B"), 100, go);
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(second->waitForStarted());
    // Written only when both processes are running. One that reaches its waiting loop later finds
    // the file already there and goes straight on.
    quarntest::writeAll(go, "go");
    ASSERT_TRUE(first->waitForFinished(120000));
    ASSERT_TRUE(second->waitForFinished(120000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(second->exitCode(), 0);

    int found = 0;
    for (const QString& section : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int i = 0; i < 100; ++i) {
            const QString value = ProgramSettings::getSetting(QStringLiteral("Race"), section,
                                                              QStringLiteral("Key%1").arg(i));
            // The comparison adds 1 or 0. Both sections use the names Key0 to Key99, but the
            // section is part of the value, so a value that ended up in the wrong section is not
            // counted.
            found += value == QStringLiteral("%1-%2").arg(section).arg(i);
        }
    }
    EXPECT_EQ(found, 200);
}

// A writer killed at some point of its work must leave a complete file: earlier entries intact,
// its own entries present up to some number, and no remaining temporaries once another writer has
// run.
TEST(Registry, KilledWriterLeavesAReadableFile)
{
    ScopedConfigHome home;
    for (int i = 0; i < 20; ++i) {
        ProgramSettings::saveSetting(QStringLiteral("Race"), QStringLiteral("Base"),
                                     QStringLiteral("Key%1").arg(i), QStringLiteral("kept"));
    }
    // Killed at different moments of its stream of writes.
    for (const int delay : {5, 20, 45}) {
        SCOPED_TRACE(delay);
        QObject owner;
        QProcess* writer =
            startWriter(&owner, home.path(), QStringLiteral("Killed%1").arg(delay), 100000, {});
        ASSERT_TRUE(writer->waitForStarted());
        // The delay counts from the writer's first visible entry, not from the start of the
        // process. Otherwise a slow start could mean a kill before anything was written.
        ASSERT_TRUE(quarntest::waitUntil([&] {
            return readText(registryFilePath()).contains(QStringLiteral("Killed%1").arg(delay));
        }));
        QThread::msleep(delay);
        // On Unix this is SIGKILL, which the writer cannot catch, so it gets no chance to tidy up
        // or finish its file.
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished());

        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(ProgramSettings::getSetting(QStringLiteral("Race"), QStringLiteral("Base"),
                                                  QStringLiteral("Key%1").arg(i)),
                      QStringLiteral("kept"));
        }
        // Each write was whole: the killed writer's keys are an unbroken run.
        RegistryKey section;
        ASSERT_TRUE(section.open(RegistryHive::CurrentUser,
                                 ProgramSettings::applicationKeyPath(QStringLiteral("Race")) +
                                     QStringLiteral("\\Killed%1").arg(delay)));
        int written = 0;
        // Counts from Key0 up to the first missing key. Stored values such as Killed5-0 are not
        // empty, so an empty answer means that the key is missing.
        while (ProgramSettings::getSetting(QStringLiteral("Race"),
                                           QStringLiteral("Killed%1").arg(delay),
                                           QStringLiteral("Key%1").arg(written))
                   .size() > 0) {
            ++written;
        }
        EXPECT_GT(written, 0);
        // Looks one place beyond the gap. If Key0 to Key11 exist, written is 12, Key12 is known to
        // be missing, and Key13 must be missing too.
        EXPECT_EQ(ProgramSettings::getSetting(QStringLiteral("Race"),
                                              QStringLiteral("Killed%1").arg(delay),
                                              QStringLiteral("Key%1").arg(written + 1)),
                  QString());
    }

    // Whatever temporaries the kills left go when the next writer opens the
    // registry.
    QObject owner;
    QProcess* next = startWriter(&owner, home.path(), QStringLiteral("Next"), 1, {});
    ASSERT_TRUE(next->waitForFinished(60000));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(temporariesBeside(registryFilePath()), QStringList());
}

// Within a RegistryWriteBatch changes gather in memory and reach the file in one replacement when
// the outermost batch ends. The test counts replacements of the file to prove it.
TEST(Registry, ABatchOfWritesReplacesTheFileOnce)
{
    ScopedConfigHome home;
    const QString app = QStringLiteral("Batch");
    const QString section = QStringLiteral("S");
    ASSERT_TRUE(ProgramSettings::saveSetting(app, section, u"Before"_s, u"1"_s));
    // Created after the first save, so that save is not part of the count.
    quarntest::FileReplacements replacements(registryFilePath());
    {
        RegistryWriteBatch batch;
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(
                ProgramSettings::saveSetting(app, section, u"Key%1"_s.arg(i), u"v%1"_s.arg(i)));
        }
        ASSERT_TRUE(ProgramSettings::deleteSetting(app, section, u"Before"_s));
        {
            // An inner batch joins the outer one.
            RegistryWriteBatch inner;
            // When the inner batch ends nothing is written yet: the count below is still 0,
            // although this value has been saved.
            ASSERT_TRUE(ProgramSettings::saveSetting(app, u"Other"_s, u"Key"_s, u"inner"_s));
        }
        // The process reads what it wrote; the file holds the old values
        // until the batch ends.
        EXPECT_EQ(ProgramSettings::getSetting(app, section, u"Key7"_s), u"v7"_s);
        EXPECT_EQ(ProgramSettings::getSetting(app, section, u"Before"_s, u"<none>"_s), u"<none>"_s);
        EXPECT_EQ(replacements.count(), 0);
        EXPECT_FALSE(readText(registryFilePath()).contains(u"Key7"_s));
    }
    EXPECT_EQ(replacements.count(), 1);
    // Parsed from the file itself, because asking ProgramSettings could be answered from what this
    // process holds in memory.
    const RegistryTree written = RegistryTree::parse(readText(registryFilePath()));
    const RegistryTree::Key* key =
        written.find(RegistryTree::splitPath(ProgramSettings::applicationKeyPath(app) + u"\\S"_s));
    ASSERT_NE(key, nullptr);
    // Key0 to Key29 make 30. Before was deleted in the same batch and must not be among them.
    EXPECT_EQ(key->values.size(), 30u);
    EXPECT_EQ(key->value(u"Key29"_s)->text, u"v29"_s);
    EXPECT_EQ(key->value(u"Before"_s), nullptr);

    // A batch that changes nothing writes nothing; outside a batch each write
    // lands on its own.
    {
        RegistryWriteBatch batch;
        // Key0 already has the value v0, so this save changes nothing and the count stays at 1
        // after the batch.
        ASSERT_TRUE(ProgramSettings::saveSetting(app, section, u"Key0"_s, u"v0"_s));
    }
    EXPECT_EQ(replacements.count(), 1);
    ASSERT_TRUE(ProgramSettings::saveSetting(app, section, u"Key0"_s, u"changed"_s));
    ASSERT_TRUE(ProgramSettings::saveSetting(app, section, u"Key1"_s, u"changed"_s));
    // One replacement from the first batch and one for each of the two saves above.
    EXPECT_EQ(replacements.count(), 3);
}

// A batch holds the registry's lock from its start to its end. A second process has to wait that
// long, and then has to add its values to what the batch wrote.
TEST(Registry, AnotherProcessWritesAfterABatchAndLosesNothing)
{
    ScopedConfigHome home;
    QObject owner;
    QProcess* writer = nullptr;
    {
        RegistryWriteBatch batch;
        ASSERT_TRUE(
            ProgramSettings::saveSetting(u"Race"_s, u"Mine"_s, u"Key"_s, u"in the batch"_s));
        // Started while the batch is open and told not to wait for a go file, so nothing but the
        // lock holds it back.
        writer = startWriter(&owner, home.path(), u"Theirs"_s, 5, {});
        ASSERT_TRUE(writer->waitForStarted());
        // It waits for the lock that the batch holds.
        EXPECT_FALSE(writer->waitForFinished(1500));
        EXPECT_FALSE(readText(registryFilePath()).contains(u"Theirs"_s));
    }
    // The batch has ended with the block above, which stored its changes and let go of the lock,
    // so the writer can now finish.
    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(writer->exitCode(), 0);
    // Still there after the other process wrote, so that process read the file after it got the
    // lock and not before.
    EXPECT_EQ(ProgramSettings::getSetting(u"Race"_s, u"Mine"_s, u"Key"_s), u"in the batch"_s);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ProgramSettings::getSetting(u"Race"_s, u"Theirs"_s, u"Key%1"_s.arg(i)),
                  u"Theirs-%1"_s.arg(i));
    }
}

// Opening the registry clears temporaries left by writers that have ended. The names are matched
// narrowly, so that the lock file, the .bad copy and files of others stay.
TEST(Registry, TemporariesOfEndedWritersGoWhenTheRegistryIsOpened)
{
    ScopedConfigHome home;
    placeRegistryFile("[Software\\Mine]\r\n\"A\"=\"1\"\r\n");
    const QString folder = QFileInfo(registryFilePath()).absolutePath();
    struct Row {
        const char* name;
        bool removed;
    };
    // Removed are names made of a leading dot, registry.txt or registry.txt.bad, another dot and
    // exactly six letters or digits. The rows that stay each miss one part: no leading dot, five
    // or seven characters, a hyphen among the six, or another file's name.
    const Row rows[] = {
        {".registry.txt.Ab12Cd", true},     {".registry.txt.000000", true},
        {".registry.txt.bad.xY9zQ1", true}, {"registry.txt.lock", false},
        {"registry.txt.bad", false},        {"registry.txt.Ab12Cd", false},
        {".registry.txt.Ab12C", false},     {".registry.txt.Ab12Cde", false},
        {".registry.txt.Ab-2Cd", false},    {".other.txt.Ab12Cd", false},
    };
    for (const Row& row : rows) {
        quarntest::writeAll(folder + QLatin1Char('/') + QString::fromLatin1(row.name), "left");
    }
    // A plain read is enough to start the clearing; nothing has to be written.
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"A"_s), u"1"_s);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QFile::exists(folder + QLatin1Char('/') + QString::fromLatin1(row.name)),
                  !row.removed);
    }
}

TEST(Registry, TheTemporariesOfALinkedStoreGoFromBesideItsTarget)
{
    // A store kept elsewhere and linked into the config folder: its writes
    // replace the target, so their temporaries stand beside the target.
    ScopedConfigHome home;
    quarntest::TempDir elsewhere;
    // Named differently from registry.txt, so the test also shows that the temporaries' names are
    // taken from the target and not from the link.
    const QString target = elsewhere.file(u"kept-registry.txt"_s);
    quarntest::writeAll(target, "[Software\\Mine]\r\n\"A\"=\"1\"\r\n");
    QDir().mkpath(QFileInfo(registryFilePath()).absolutePath());
    ASSERT_TRUE(QFile::link(target, registryFilePath()));
    const QString left = elsewhere.file(u".kept-registry.txt.Ab12Cd"_s);
    const QString other = elsewhere.file(u".other.txt.Ab12Cd"_s);
    quarntest::writeAll(left, "left");
    quarntest::writeAll(other, "left");
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"A"_s), u"1"_s);
    // Cleared by the read above, in the target's folder. The temporary of another file in that
    // folder stays.
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(other));
    ASSERT_TRUE(
        registryWriteString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"B"_s, u"2"_s));
    // Renaming a new file over the link would leave a regular file in the config folder and the
    // target out of date.
    EXPECT_TRUE(QFileInfo(registryFilePath()).isSymLink()) << "the link stays";
    EXPECT_TRUE(temporariesBeside(target).isEmpty());
}

TEST(Registry, TheTemporaryOfARunningWriterStays)
{
    ScopedConfigHome home;
    placeRegistryFile("[Software\\Mine]\r\n\"A\"=\"1\"\r\n");
    // Six letters and digits, so the name fits the pattern for clearing. Only the lock held below
    // protects the file.
    const QString temporary =
        QFileInfo(registryFilePath()).absolutePath() + u"/.registry.txt.Run123"_s;
    quarntest::writeAll(temporary, "being written");
    {
        // Held as a writer holds it while it writes its temporary.
        FileLock writer(registryFilePath() + u".lock"_s);
        // A timeout of zero means that the lock must be free right now. Nothing else uses this
        // config home, so waiting would only hide a mistake.
        ASSERT_TRUE(writer.acquire(std::chrono::milliseconds(0)));
        // The read gives its answer although the lock is taken. It leaves the temporary alone,
        // because a held lock means that its writer may still be at work.
        EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"A"_s),
                  u"1"_s);
        EXPECT_TRUE(QFile::exists(temporary));
    }
    // That writer has ended without renaming it: the next write clears it.
    ASSERT_TRUE(
        registryWriteString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"B"_s, u"2"_s));
    // The write took the lock itself, so no other writer could be active and the leftover could
    // go.
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(registryReadString(RegistryHive::CurrentUser, u"Software\\Mine"_s, u"A"_s), u"1"_s);
}
